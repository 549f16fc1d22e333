#pragma once
// The hero picker: every item a node offers between battles (a store good, a store service, a campfire action,
// a reward relic) goes to one hero the player chooses here. The widget that offered the item opens the picker
// with itself and the item; once the hero has the item the widget is called back, and only then does it charge
// the price or mark itself used.
#include <memory>
#include <vector>

#include <boost/describe/class.hpp>

#include "combat/BaseItem.h"
#include "data/LanguageData.h"
#include "engine/canvas/ui_text.h"
#include "engine/world/component.h"
#include "engine/world/handle.h"
#include "engine/world/object.h"
#include "engine/world/singleton.h"
#include "run/PlayerManager.h"
#include "ui/UICard.h"

class Card;
class Relic;

// An attribute on sale in the store: the hero gains `AttrValue` of `AttrId`.
class Attr4Store : public IActionItem {
public:
    Attr4Store(int attrId, int attrValue) : AttrId(attrId), AttrValue(attrValue) {}
    int GetId() const override { return AttrId; }

    int AttrId = 0;
    int AttrValue = 0;
};

// A store service done on one card of the hero's deck.
class Action4Store : public IActionItem {
public:
    static constexpr int Store_Action_DelCard = 1;
    static constexpr int Store_Action_UpgradeCard = 2;

    explicit Action4Store(int actionId) : ActionId(actionId) {}
    int GetId() const override { return ActionId; }

    int ActionId = 0;
};

// A campfire action: remove or upgrade a card, or raise an attribute (a rest raises HP by a share of max HP).
class Action4Campfire : public IActionItem {
public:
    static constexpr int Campfire_Action_DelCard = 1;
    static constexpr int Campfire_Action_UpgradeCard = 2;
    static constexpr int Campfire_Action_AddAttr = 3;

    Action4Campfire(int actionId, int attrId, float attrValue)
        : ActionId(actionId), AttrId(attrId), AttrValue(attrValue) {}
    int GetId() const override { return ActionId; }

    int ActionId = 0;
    int AttrId = 0;
    float AttrValue = 0;
};

// The base of every node widget that offers an item through the picker. `Action` runs after the chosen hero
// received the item: that is where a widget charges its price, marks itself sold or counts the choice.
class UIItem4Action : public engine::Component {
public:
    virtual void Action() {}

    bool isSell = false;
    BOOST_DESCRIBE_CLASS(UIItem4Action, (), (isSell), (), ())
};

// The controls of one hero's summary panel; the map event's own picker shows the same panels.
struct UIHeroInfo {
    engine::Handle<engine::Object> main;
    engine::Handle<engine::ui::Text> nameTMP;
    engine::Handle<engine::ui::Text> hpTMP;
    engine::Handle<engine::ui::Text> apTMP;
    engine::Handle<engine::ui::Text> defenseTMP;
    engine::Handle<engine::ui::Text> strengthTMP;
    engine::Handle<engine::ui::Text> agilityTMP;
    engine::Handle<engine::ui::Text> moveSpeedTMP;
    engine::Handle<engine::ui::Text> rangeTMP;
    engine::Handle<engine::ui::Text> SummonTMP;
    engine::Handle<engine::ui::Text> TrapTMP;
    engine::Handle<engine::ui::Text> showTMP;
    std::vector<engine::Handle<UIRelic>> relics;
    engine::Handle<engine::Object> showDeck;
};

// Fills a hero's summary panel from the run; the deck control shows only with `showDeck`.
void FillHeroInfo(UIHeroInfo& panel, const RoleInfo& roleInfo, bool showDeck);
// The hero's run-deck cards that can still be upgraded: skill level 1 and not a curse, in deck order.
std::vector<std::shared_ptr<Card>> UpgradableCards(int occupation);

class WindowsSelectHeros : public engine::SingletonComponent<WindowsSelectHeros> {
public:
    // A relic refused because the hero holds too many: the tip shown, and for how long.
    static constexpr int Tip_RelicTooMuch = 107;
    static constexpr float TipSeconds = 3.0f;
    static constexpr int ShowDeckTextId = 152;

    engine::Handle<engine::Object> main;
    std::vector<UIHeroInfo> uiHeroInfos;
    engine::Handle<UIItem4Action> uiItem4Action;
    std::shared_ptr<IActionItem> actionItem;
    std::vector<RoleInfo> roleInfos;
    bool showDeck = false;
    BOOST_DESCRIBE_CLASS(WindowsSelectHeros, (), (main), (), ())

    void Awake() override;

    // Holds the widget and the item until a hero received it (or the next Open) and shows one panel a hero.
    void Open(UIItem4Action* uiItem4Action, std::shared_ptr<IActionItem> actionItem, bool showDeck);
    void SetTextContent();
    void SetLanguage();
    // Gives the held item to hero `index` of the run.
    void OnSelectHero(int index);
    // Lists hero `index`'s run deck for viewing.
    void OpenDeck(int index);
    // Hides the picker; what it holds stays until the next Open.
    void Close();
    // The pick in the deck list is done: the held widget is called back and forgotten.
    void Action();

    bool IsOpen() const;

private:
    void Completion();
    void OpenDeckForPick(int occupation, int actionId);

    std::shared_ptr<ILanguageLocalization> languageLink;
};
