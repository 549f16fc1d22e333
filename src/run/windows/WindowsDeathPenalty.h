#pragma once
// Shown after a won battle in which heroes fell: each fallen hero and the curse card it took into its deck.
// Confirming leads on to the battle's rewards.
#include <cstddef>
#include <memory>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/canvas/image.h"
#include "engine/canvas/ui_text.h"
#include "engine/world/handle.h"
#include "engine/world/object.h"
#include "engine/world/singleton.h"
#include "run/PlayerManager.h"

class Card;
class GameWay;
class ILanguageLocalization;
class UICard;

class WindowsDeathPenalty : public engine::SingletonComponent<WindowsDeathPenalty> {
public:
    engine::Handle<engine::Object> main;
    engine::Handle<engine::ui::Text> title;
    // Entry i of each list belongs to panel i.
    std::vector<engine::Handle<engine::Object>> penaltys;
    std::vector<engine::Handle<engine::ui::Image>> images;
    std::vector<engine::Handle<engine::ui::Text>> names;
    std::vector<engine::Handle<engine::ui::Text>> tips;
    std::vector<engine::Handle<UICard>> cards;
    engine::Handle<engine::ui::Text> confirm;
    std::shared_ptr<GameWay> gameWay;
    std::vector<DeathPenaltyInfo> list;
    BOOST_DESCRIBE_CLASS(WindowsDeathPenalty, (), (main, title, confirm), (), ())

    void Awake() override;

    void Open(const std::shared_ptr<GameWay>& way, std::vector<DeathPenaltyInfo> penalties);
    void SetTextContent();
    // Hides the window and opens the battle's rewards.
    void Confirm();
    void Close();
    void SetLanguage();

private:
    void ShowPenalty(std::size_t slot, const DeathPenaltyInfo& penalty);
    void ShowCard(std::size_t slot, const std::shared_ptr<Card>& card);
    void RefreshCards();
    static void OpenRewards(const std::shared_ptr<GameWay>& way);

    // The window was given its list; before that a language switch has nothing to fill.
    bool hasList = false;
    std::shared_ptr<ILanguageLocalization> languageLink;
};
