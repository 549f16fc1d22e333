// The hero picker: only heroes who can take the item are offered; the item reaches the chosen hero first and the
// offering widget is called back after; a removal or an upgrade goes through the hero's deck list.
#include "NodeWindowsFixture.h"

#include "run/Relic.h"

namespace nodes {
namespace {

// Adds the hero picker and a fresh counting widget to the small run of the base fixture. A hero's
// index in the picker follows the order of occupationsData, so 0 is the knight and 1 the mage; the
// tests use these indexes for panels and for picks alike.
class HeroPicker : public NodeWindows {
protected:
    void SetUp() override {
        // The base set-up builds the node windows, so it has to run before the Instance below is
        // read.
        NodeWindows::SetUp();
        picker = WindowsSelectHeros::Instance;
        widget = &engine::CreateObject("widget").AddComponent<CountingWidget>();
    }
    bool PanelShown(int index) const {
        const auto& panel = picker->uiHeroInfos[static_cast<std::size_t>(index)];
        // The object is tested first, so a panel without one counts as hidden and is not
        // dereferenced.
        return panel.main && panel.main->activeSelf();
    }
    WindowsPile& Pile() { return *CardGameBattleUIManager::Instance->windowsPile; }

    WindowsSelectHeros* picker = nullptr;
    CountingWidget* widget = nullptr;
};

TEST_F(HeroPicker, AStoreCardOffersOnlyItsOwnClassAndGoesIntoThatDeck) {
    const auto fire = DeckCard(kFireId, "store-fire", kMage);
    picker->Open(widget, fire, true);
    ASSERT_TRUE(picker->IsOpen());
    EXPECT_FALSE(PanelShown(0));
    EXPECT_TRUE(PanelShown(1));

    picker->OnSelectHero(0);  // the knight cannot take a mage's card
    // The knight still has the three cards the fixture dealt. A refused pick neither calls the
    // widget nor closes the picker, so another hero can be chosen at once.
    EXPECT_EQ(Deck(kKnight).size(), 3u);
    EXPECT_EQ(widget->actions, 0);
    EXPECT_TRUE(picker->IsOpen());

    picker->OnSelectHero(1);
    // One card from the fixture plus the new one, which goes to the back. The size is asserted
    // because back() on an empty deck would be undefined.
    ASSERT_EQ(Deck(kMage).size(), 2u);
    EXPECT_EQ(Deck(kMage).back()->Id, kFireId);
    EXPECT_NE(Deck(kMage).back()->itemUuid, "store-fire");  // a copy of its own
    EXPECT_EQ(widget->actions, 1);
    EXPECT_FALSE(picker->IsOpen());
    EXPECT_EQ(picker->actionItem, nullptr);

    picker->OnSelectHero(1);  // nothing held any more
    EXPECT_EQ(Deck(kMage).size(), 2u);
    EXPECT_EQ(widget->actions, 1);
}

TEST_F(HeroPicker, TheSummaryShowsTheRunFiguresWithArmourAndSummonsAtNone) {
    // Two relics fill icons 0 and 1, so icon 2 is the first that has to stay hidden.
    run->playerData->occupationsData[0].relicIds = {501, 502};
    picker->Open(widget, std::make_shared<Attr4Store>(AttrConstan::Strength, 1), true);
    const UIHeroInfo& knight = picker->uiHeroInfos[0];
    EXPECT_EQ(TextOf(knight.nameTMP), "en Knight");
    // HP 20 and max HP 50 come from the fixture. Armour and summons are not set for the hero, and
    // the lines below expect them to read 0.
    EXPECT_EQ(TextOf(knight.hpTMP), "en HP  20/50");
    EXPECT_EQ(TextOf(knight.defenseTMP), "en Armour  0");
    EXPECT_EQ(TextOf(knight.SummonTMP), "en Summons  0/0");
    EXPECT_EQ(TextOf(knight.showTMP), "en Deck");
    EXPECT_TRUE(knight.showDeck->activeSelf());
    EXPECT_TRUE(knight.relics[1]->gameObject().activeSelf());
    EXPECT_FALSE(knight.relics[2]->gameObject().activeSelf());

    // The picker stays open here, so the texts have to be filled again by the switch itself,
    // without another Open.
    data.SwitchLanguage(LanguageType::German);
    EXPECT_EQ(TextOf(knight.hpTMP), "de HP  20/50");

    picker->Open(widget, std::make_shared<Action4Store>(Action4Store::Store_Action_DelCard), false);
    EXPECT_FALSE(knight.showDeck->activeSelf());
}

TEST_F(HeroPicker, ARelicIsRefusedToAHeroWithEighteenAndGoesToAnother) {
    auto relic = std::make_shared<Relic>();
    relic->Id = 777;
    // Ids 600 to 617 give the knight exactly eighteen relics, the count at which this picker
    // refuses one more.
    for (int i = 0; i < 18; ++i)
        run->playerData->occupationsData[0].relicIds.push_back(600 + i);

    picker->Open(widget, relic, true);
    picker->OnSelectHero(0);
    EXPECT_TRUE(TipShows("en Too many relics"));
    // The refused relic stays held, which lets the mage take it below without a second Open.
    EXPECT_TRUE(picker->IsOpen());
    EXPECT_EQ(widget->actions, 0);
    EXPECT_EQ(run->playerData->occupationsData[0].relicIds.size(), 18u);

    picker->OnSelectHero(1);
    EXPECT_EQ(run->playerData->occupationsData[1].relicIds, std::vector<int>{777});
    EXPECT_EQ(widget->actions, 1);
}

TEST_F(HeroPicker, CampfireAttributeActionsScaleOnlyTheRest) {
    // The action is built from attrId and attrValue, the hero starts with hpBefore, and readAttr
    // is the attribute whose value must then equal after.
    struct Case {
        int attrId;
        float attrValue;
        float hpBefore;
        int readAttr;
        float after;
    };
    // The rest adds a share of max HP 50: 20 + 0.3 * 50 = 35, and 45 + 15 = 60 is held at 50. As a
    // float 0.7 lies slightly below 0.7, so a product cut down instead of rounded could lose a
    // point. Strength is added as it is, not as a share.
    const Case cases[] = {
        {AttrConstan::HP, 0.3f, 20, AttrConstan::HP, 35},  // 30 % of 50
        {AttrConstan::HP, 0.3f, 45, AttrConstan::HP, 50},  // never above max HP
        {AttrConstan::HP, 0.7f, 10, AttrConstan::HP, 45},  // 0.7 of 50 is 35, not 34
        {AttrConstan::Strength, 1, 20, AttrConstan::Strength, 1},
    };
    for (const Case& c : cases) {
        // The whole dictionary is replaced, so neither HP nor strength from an earlier case can
        // leak into the next one.
        run->playerData->occupationsData[0].occupationAttrDict = {{AttrConstan::MaxHP, 50},
                                                                  {AttrConstan::HP, c.hpBefore}};
        picker->Open(widget,
                     std::make_shared<Action4Campfire>(Action4Campfire::Campfire_Action_AddAttr, c.attrId, c.attrValue),
                     false);
        picker->OnSelectHero(0);
        EXPECT_EQ(HeroAttr(kKnight, c.readAttr), c.after) << c.attrId << " " << c.attrValue << " " << c.hpBefore;
    }
    // The widget is shared by all the cases, so its count grows by one for each completed action
    // and ends at four.
    EXPECT_EQ(widget->actions, static_cast<int>(std::size(cases)));
}

TEST_F(HeroPicker, DeckServicesWaitForThePickInTheDeckList) {
    struct Case {
        std::shared_ptr<IActionItem> item;
        IntoHandType pick;
        std::vector<std::string> listed;
    };
    // The knight's deck is a level 1 attack, a curse and a level 2 skill. Removal lists all three
    // in deck order, while both upgrade services keep just the first.
    const Case cases[] = {
        {std::make_shared<Action4Store>(Action4Store::Store_Action_DelCard),
         IntoHandType::DelInDeck4Store,
         {"k-slash", "k-curse", "k-guard+"}},
        // Only cards that can still be upgraded: level 1 and no curse.
        {std::make_shared<Action4Store>(Action4Store::Store_Action_UpgradeCard),
         IntoHandType::UpdageInDeck4Store,
         {"k-slash"}},
        {std::make_shared<Action4Campfire>(Action4Campfire::Campfire_Action_UpgradeCard, 0, 0),
         IntoHandType::UpdageInDeck4Store,
         {"k-slash"}},
    };
    for (const Case& c : cases) {
        picker->Open(widget, c.item, false);
        picker->OnSelectHero(0);
        EXPECT_FALSE(picker->IsOpen());
        // The count is not reset between cases, so a call-back made too early by any service would
        // show here.
        EXPECT_EQ(widget->actions, 0) << "nothing is charged before a card is picked";
        EXPECT_EQ(Pile().selectType, c.pick);
        std::vector<std::string> listed;
        for (const auto& card : Pile().cards)
            listed.push_back(card->itemUuid);
        EXPECT_EQ(listed, c.listed);
        EXPECT_EQ(Pile().occupation, kKnight);
    }
    // The pick in the list calls the held widget back, once.
    picker->Action();
    // The second call must find no widget to call, otherwise one service would count twice.
    picker->Action();
    EXPECT_EQ(widget->actions, 1);
}

TEST_F(HeroPicker, AHeroWithNothingToUpgradeGetsAnEmptyList) {
    // The mage's deck is replaced by a single level 2 card, which leaves nothing to upgrade.
    run->occupationDeckDict[kMage] = {DeckCard(kFireId, "m-fire+", kMage, CardType::Attack, 2)};
    picker->Open(widget, std::make_shared<Action4Store>(Action4Store::Store_Action_UpgradeCard), false);
    picker->OnSelectHero(1);
    EXPECT_TRUE(Pile().cards.empty());
    EXPECT_EQ(widget->actions, 0);
}

TEST_F(HeroPicker, AnUnknownActionOrHeroChangesNothing) {
    // Action 9 is neither the removal nor the upgrade; unlike those two it leaves the picker open
    // after a pick.
    picker->Open(widget, std::make_shared<Action4Store>(9), false);
    picker->OnSelectHero(0);
    EXPECT_TRUE(picker->IsOpen());
    picker->Open(widget, std::make_shared<Attr4Store>(AttrConstan::Strength, 2), true);
    // The run has two heroes, so 5 lies past the end and -1 before the start. Both have to be
    // turned away before they are used as an index.
    picker->OnSelectHero(5);
    picker->OnSelectHero(-1);
    EXPECT_TRUE(picker->IsOpen());
    EXPECT_EQ(widget->actions, 0);
    EXPECT_EQ(HeroAttr(kKnight, AttrConstan::Strength), 0);
}

}  // namespace
}  // namespace nodes
