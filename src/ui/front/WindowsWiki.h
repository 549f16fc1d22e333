#pragma once
// The collection, opened from the title: each hero's card library, every relic on its own page and the
// history of won runs.
#include <memory>
#include <vector>

#include <boost/describe/class.hpp>

#include "data/LanguageData.h"
#include "engine/world/handle.h"
#include "engine/world/object.h"
#include "engine/world/singleton.h"

namespace engine::ui {
class Text;
}

class Relic;
class UIBaseHero;
class UIRelic;

class WindowsWiki : public engine::SingletonComponent<WindowsWiki> {
public:
    static constexpr int TitleTextId = 251;
    static constexpr int CollectCardTextId = 252;
    static constexpr int CollectRelicTextId = 253;
    static constexpr int RelicsTextId = 254;
    static constexpr int HistoryTextId = 255;

    engine::Handle<engine::Object> main;
    engine::Handle<engine::ui::Text> title;
    engine::Handle<engine::ui::Text> collectCard;
    engine::Handle<engine::ui::Text> collectRelic;
    engine::Handle<engine::ui::Text> relics;
    engine::Handle<engine::ui::Text> history;
    std::vector<engine::Handle<UIBaseHero>> heros;
    BOOST_DESCRIBE_CLASS(WindowsWiki, (), (main, title, collectCard, collectRelic, relics, history, heros), (), ())

    void Awake() override;

    void Open();
    void Close();
    // A hero button: that hero's card library in the card list window.
    void Click(int roleId);
    // The relic page.
    void Relic();
    void History();
    void SetLanguage();

    // The hero class of a role; 0 when the role or its unit record is missing.
    static int OccupationOfRole(int roleId);

private:
    void FillLabels();

    std::shared_ptr<ILanguageLocalization> languageLink;
};

class WindowsWIkiRelics : public engine::SingletonComponent<WindowsWIkiRelics> {
public:
    static constexpr int TitleTextId = 254;

    engine::Handle<engine::Object> main;
    engine::Handle<engine::ui::Text> title;
    std::vector<engine::Handle<UIRelic>> uIRelics;
    BOOST_DESCRIBE_CLASS(WindowsWIkiRelics, (), (main, title, uIRelics), (), ())

    // Every relic record of the data store, in its order; built once, before the page first fills its icons.
    std::vector<std::shared_ptr<::Relic>> relics;

    void Awake() override;
    void Start() override;

    void Open();
    void Close();
    void SetLanguage();

private:
    void BuildRelicList();

    bool relicsBuilt = false;
    std::shared_ptr<ILanguageLocalization> languageLink;
};
