#pragma once
// The map event: a short story with a picture and a list of options. An option may cost gold or a hero's
// attributes, may need a hero (chosen in the event's own hero picker), and may start a battle in place of the
// event. After the choice the event shows its follow-up with an exit control, or closes and returns to the map.
#include <memory>
#include <vector>

#include <boost/describe/class.hpp>

#include "data/LanguageData.h"
#include "engine/canvas/image.h"
#include "engine/canvas/ui_text.h"
#include "engine/world/handle.h"
#include "engine/world/object.h"
#include "engine/world/singleton.h"
#include "run/windows/WindowsSelectHeros.h"
#include "ui/UICard.h"
#include "ui/WindowRules.h"

class GameWay;
class MapEvent;
class MapEventSelect;

// One option button of the event.
class WindowsEventSelect : public engine::ComponentBase<WindowsEventSelect> {
public:
    engine::Handle<engine::ui::Text> text;
    // The disabled mark, shown over an option the run cannot pay.
    engine::Handle<engine::Object> invalid;
    int mySelectId = 0;
    BOOST_DESCRIBE_CLASS(WindowsEventSelect, (), (text, invalid, mySelectId), (), ())

    void SetEventSelectId(int selectId, bool allowed);
    void SetTextContent();

    // ---- Info windows
    // The option whose follow panel is shown; 0 for none.
    static inline int selectId = 0;
};

class WindowsEvents : public engine::SingletonComponent<WindowsEvents, PageWindows> {
public:
    static constexpr int EventTextType = 3;
    static constexpr int SelectTextType = 4;
    static constexpr int FollowUpTextType = 5;
    static constexpr int ExitTextId = 999;
    static constexpr int PreviewSlots = 2;

    engine::Handle<engine::Object> main;
    engine::Handle<engine::ui::Text> eventName;
    engine::Handle<engine::ui::Text> eventDesc;
    engine::Handle<engine::ui::Image> eventImg;
    engine::Handle<engine::Object> selectPanel;
    std::vector<engine::Handle<WindowsEventSelect>> selects;
    engine::Handle<engine::Object> exitPanel;
    engine::Handle<engine::ui::Text> exitDesc;
    engine::Handle<engine::Object> showPanel;
    // Preview slots 0 and 1: a card widget, or a relic panel with its icon and name.
    std::vector<engine::Handle<UICard>> uICards;
    std::vector<engine::Handle<engine::Object>> uIRelicBgs;
    std::vector<engine::Handle<UIRelic>> uIRelics;
    std::vector<engine::Handle<engine::ui::Text>> uIRelicNames;
    std::shared_ptr<MapEvent> mapEvent;
    std::shared_ptr<MapEventSelect> mapEventSelect;
    std::vector<bool> allowSelects;
    std::shared_ptr<GameWay> gameWay;
    BOOST_DESCRIBE_CLASS(WindowsEvents, (),
                         (main, eventName, eventDesc, eventImg, selectPanel, selects, exitPanel, exitDesc, showPanel,
                          uICards, uIRelicBgs, uIRelics, uIRelicNames),
                         (), ())

    void Awake() override;

    void Open(std::shared_ptr<GameWay> gameWay);
    void SetTextContent();
    void ShowSelectItem();
    void OnSelect(int index);
    // Finishes the chosen option: its cost (once), the node used, then the follow-up or the way out.
    void SelectDone();
    void SetEventConsum();
    void Exit();
    void SetLanguage();

    // Pays the chosen option's cost unless it was paid: the every-hero costs here, the rest on the picker's hero
    // or, without a hero choice, on the run's first hero. A battle option pays before the battle is set up.
    void PayCost();
    // Starts the option's battle (normal or elite) in place of the event; false when none could start.
    bool StartBattle(const std::shared_ptr<MapEventSelect>& option);

    bool IsOpen() const;
    // A battle of this event's option really started: leaving must not reopen the map.
    bool BattleStarted() const { return battleStarted; }

private:
    bool costPaid = false;
    bool battleStarted = false;
    std::shared_ptr<ILanguageLocalization> languageLink;
};

// The event's own hero picker: the hero an option concerns, and for card options the card.
class WindowsEventSelectHeros : public engine::SingletonComponent<WindowsEventSelectHeros, PageWindows> {
public:
    static constexpr int NoHero = -1;

    engine::Handle<engine::Object> main;
    engine::Handle<engine::ui::Text> title;
    std::vector<UIHeroInfo> uiHeroInfos;
    engine::Handle<engine::Object> curRelic;
    engine::Handle<UIRelic> uiRelic;
    engine::Handle<engine::ui::Image> curRelicImg;
    engine::Handle<engine::ui::Text> curRelicName;
    engine::Handle<engine::ui::Text> curRelicDesc;
    engine::Handle<UICard> uiCard;
    std::vector<int> relicIds;
    std::vector<int> cardIds;
    std::shared_ptr<GameWay> gameWay;
    std::shared_ptr<MapEventSelect> mapEventSelect;
    std::vector<RoleInfo> roleInfos;
    int selectIndex = NoHero;
    BOOST_DESCRIBE_CLASS(WindowsEventSelectHeros, (),
                         (main, title, curRelic, uiRelic, curRelicImg, curRelicName, curRelicDesc, uiCard, selectIndex),
                         (), ())

    void Awake() override;

    // Forgets the option, the heroes and the chosen hero.
    void Clear();
    void Open(std::shared_ptr<MapEventSelect> option, std::shared_ptr<GameWay> gameWay);
    void InitInfo();
    // The hero row keeps left of a shown relic or card and stands centred when nothing is shown.
    void PlaceHeroRow(bool besidePreview);
    void SetLanguage();
    void OnSelectHero(int index);
    void OpenDeck(int index);
    // Hides the window and, when it holds an option, charges its cost to the chosen hero.
    bool OverAndConsum();
    // Leaves without a choice: hidden, cleared, nothing paid; the event waits for another option.
    void Back();

    bool IsOpen() const;

private:
    std::shared_ptr<ILanguageLocalization> languageLink;
};
