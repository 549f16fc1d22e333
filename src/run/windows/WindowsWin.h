#pragma once
// The reward window after a won battle: per hero a choice of reward cards, two groups of reward relics, and the
// gold. A normal battle's gold is taken with the confirm control; an elite's or boss's only after a watched
// rewarded ad, otherwise the window can only be skipped. Leaving marks the node used and goes back to the run
// map, or after the boss of level 1 or 2 loads the next level.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/world/handle.h"
#include "engine/world/object.h"
#include "engine/world/singleton.h"
#include "run/PlayerManager.h"
#include "run/windows/WindowsSelectHeros.h"
#include "ui/UICard.h"

namespace engine {
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class Card;
class GameWay;
class ILanguageLocalization;
class Relic;
struct SceneLoadOperation;
class UIRewardRelic;

// One hero's reward cards: the choices until one is taken, then the taken card alone.
class UIRewardCard : public engine::ComponentBase<UIRewardCard> {
public:
    engine::Handle<engine::ui::Image> image;
    engine::Handle<engine::ui::Text> tvName;
    engine::Handle<engine::ui::Text> tvTip;
    engine::Handle<UICard> selectUICard;
    engine::Handle<engine::Object> reward;
    std::vector<engine::Handle<UICard>> rewardUICards;
    BOOST_DESCRIBE_CLASS(UIRewardCard, (), (image, tvName, tvTip, selectUICard, reward, rewardUICards), (), ())

    RoleInfo role;
    int occupation = 0;

    void Open(const RoleInfo& roleInfo, const std::shared_ptr<GameWay>& gameWay);
    void SetText();
    // Shows `card` as taken when it belongs to this panel's hero.
    void SelectCard(const std::shared_ptr<Card>& card);
    // The avatar opens the hero's page.
    void ImageClick();
    void SetTextContent();
};

// One relic of a reward group; the hero picker calls `Action` once the chosen hero has it.
class UIRelic4Reward : public engine::ComponentBase<UIRelic4Reward, UIItem4Action> {
public:
    engine::Handle<engine::ui::Image> image;
    engine::Handle<UIRewardRelic> uIRewardRelic;
    BOOST_DESCRIBE_CLASS(UIRelic4Reward, (UIItem4Action), (image, uIRewardRelic), (), ())

    int rewardQueueIndex = 0;
    int relicId = 0;
    std::shared_ptr<Relic> relic;

    void Init(UIRewardRelic& owner, int queueIndex, int id);
    void Click();
    void CallBack();
    void Action() override;
};

// The two reward relic groups; one relic may be taken from each.
class UIRewardRelic : public engine::ComponentBase<UIRewardRelic> {
public:
    engine::Handle<engine::Object> relics1;
    engine::Handle<engine::Object> relics2;
    engine::Handle<engine::ui::Text> tvTip1;
    engine::Handle<engine::ui::Text> tvTip2;
    std::vector<engine::Handle<UIRelic4Reward>> uIRelics1;
    std::vector<engine::Handle<UIRelic4Reward>> uIRelics2;
    BOOST_DESCRIBE_CLASS(UIRewardRelic, (), (relics1, relics2, tvTip1, tvTip2, uIRelics1, uIRelics2), (), ())

    std::vector<int> relicIds1;
    std::vector<int> relicIds2;
    int relicIds1SelectCount = 0;
    int relicIds2SelectCount = 0;

    void Awake() override;
    void Open(const std::shared_ptr<GameWay>& gameWay);
    int GetCount(int index) const;
    void AddCount(int index);
    void SetTextContent();
    void SetLanguage();

private:
    std::shared_ptr<ILanguageLocalization> languageLink;
};

class WindowsWin : public engine::SingletonComponent<WindowsWin> {
public:
    static constexpr int VictoryTextId = 123;
    static constexpr int ConfirmTextId = 132;
    static constexpr int WinAdTipTextId = 159;
    static constexpr int WinSkipAdTextId = 160;
    static constexpr int WinPlayAdTextId = 161;
    static constexpr int RewardGoldTextId = 122;
    static constexpr int SelectRewardCardTextId = 120;
    static constexpr int SelectRewardRelicTextId = 121;
    static constexpr int TipAdLoadFail = 149;
    static constexpr float AdTipSeconds = 3;

    engine::Handle<engine::Object> main;
    engine::Handle<engine::ui::Text> title;
    std::vector<engine::Handle<UIRewardCard>> rewardCards;
    engine::Handle<UIRewardRelic> rewardRelic;
    engine::Handle<engine::ui::Text> rewardGold;
    engine::Handle<engine::ui::Text> confirm;
    engine::Handle<engine::Object> adPanel;
    engine::Handle<engine::ui::Text> adTip;
    engine::Handle<engine::ui::Text> skip;
    engine::Handle<engine::ui::Text> playAd;
    engine::Handle<engine::Object> spinner;
    BOOST_DESCRIBE_CLASS(WindowsWin, (),
                         (main, title, rewardCards, rewardRelic, rewardGold, confirm, adPanel, adTip, skip, playAd,
                          spinner),
                         (), ())

    std::shared_ptr<GameWay> gameWay;
    int gold = 0;

    void Awake() override;
    void Update() override;

    void Open(const std::shared_ptr<GameWay>& way);
    void SetTextContent();
    void SetLanguage();
    void Confirm();
    void Skip();
    void NextWay();
    void SelectCard(const std::shared_ptr<Card>& card);
    // The next level's scene load has ended: the new level starts; a level that could not be loaded puts the
    // title back, and the saved run (from the boss's entry) stays for Load.
    void NewSceneLevel(const SceneLoadOperation* ao);
    void Close();
    void PlayAd();
    void CloseAdPanel();
    void AdLoadFail();

    bool IsOpen() const;

private:
    void SetGoldText();
    // The reward of a watched ad: the ad panel gives way to the confirm control.
    std::function<void()> RewardCallback();
    // The confirm control is the parent of its label.
    engine::Object* ConfirmControl() const;

    std::shared_ptr<ILanguageLocalization> languageLink;
};
