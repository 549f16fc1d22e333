// The store: prices by the table, the difficulty's rate, the run's discount and the surcharge of earlier
// purchases; the price is paid once the hero has the good; services that sell out; the ad and entry gold.
#include "NodeWindowsFixture.h"

#include "cards/SkillDescOverwriteUnit.h"
#include "engine/core/log.h"
#include "run/PriceInfo.h"

namespace nodes {
namespace {

constexpr int kSlashSkill = 1100;
constexpr int kFireSkill = 2100;
constexpr int kRelic = 501;
// Id of the second difficulty, which SetUp adds beside the first. A test moves to it with
// data.SetLevelConf(kHalfRates).
constexpr int kHalfRates = 2;

// Builds one row of the price table. BId and Type together name the good; Id joins them, so one
// BId priced under two types still gets two row ids. The result stays unique as long as the type's
// value is below ten.
DataPriceInfo PriceRow(int bid, PriceType type, int price) {
    DataPriceInfo row;
    row.Id = bid * 10 + static_cast<int>(type);
    row.Type = type;
    row.BId = bid;
    row.Price = price;
    return row;
}

// Fixture with a priced stock, two difficulties and two languages. SetUp prepares the data but
// opens nothing, so a test can set run attributes first and then call OpenStore.
class Store : public NodeWindows {
protected:
    GoableData Tables() override {
        GoableData tables;
        for (const auto& [id, skill, occupation] :
             {std::tuple{kSlashId, kSlashSkill, kKnight}, std::tuple{kFireId, kFireSkill, kMage}}) {
            DataCard card;
            card.Id = id;
            card.Type = ItemType::Card;
            card.SkillId = skill;
            card.SkLevel = 1;
            card.Occupation = occupation;
            tables.cardList.push_back(card);
        }
        DataRelic relic;
        relic.Id = kRelic;
        tables.relicList.push_back(relic);
        // Base prices, before any rate, level, discount or surcharge. The expected amounts in the
        // tests start from these numbers, so a change here moves them too.
        tables.priceInfoList = {PriceRow(kSlashId, PriceType::Card, 50),
                                PriceRow(kFireId, PriceType::Card, 40),
                                PriceRow(kRelic, PriceType::Relic, 150),
                                PriceRow(AttrConstan::Strength, PriceType::Attr, 100),
                                PriceRow(AttrConstan::Agility, PriceType::Attr, 80),
                                PriceRow(Action4Store::Store_Action_DelCard, PriceType::StoreAction, 75),
                                PriceRow(Action4Store::Store_Action_UpgradeCard, PriceType::StoreAction, 90)};
        return tables;
    }
    void SetUp() override {
        // The base has to run first: the lines below copy the level it selected and use the window
        // instances.
        NodeWindows::SetUp();
        // A second difficulty that halves every price.
        LevelConf half = data.GetLevelConf();
        // Only the id and the price block differ from the first difficulty; everything else in the
        // copy stays the same.
        half.id = kHalfRates;
        half.priceConf = {0.5f, 0.5f, 0.5f, 0.5f, 25, 1};
        LanguageData texts;
        Languages english = Words(LanguageType::English, "en");
        // Slash needs a text for level 2 as well, because OpenStore stocks it upgraded.
        english.skillInfos = {SkillInfo{kSlashSkill, 1, "Slash", "Hit", false},
                              SkillInfo{kSlashSkill, 2, "Slash", "Hit hard", false},
                              SkillInfo{kFireSkill, 1, "Fire", "Burn", false}};
        Languages german = Words(LanguageType::German, "de");
        german.skillInfos = {SkillInfo{kSlashSkill, 1, "Hieb", "Schlag", false},
                             SkillInfo{kSlashSkill, 2, "Hieb", "Schlag", false},
                             SkillInfo{kFireSkill, 1, "Feuer", "Brand", false}};
        texts.languages = {english, german};
        GameLevelConf levels;
        levels.levelConfs = {data.GetLevelConf(), half};
        // Starts the data again with both difficulties and the texts, then selects difficulty 1,
        // so a test that does not choose one gets unreduced prices.
        data.StartUp(Tables(), std::move(texts), levels);
        data.SetLevelConf(1);
        store = WindowsStore::Instance;
        picker = WindowsSelectHeros::Instance;
    }
    // Opens the store on a new node with new stock, so nothing sold in an earlier visit carries
    // over, while gold and counters stay in the run. The mage's Fire goes in first and the
    // knight's level 2 Slash second; the tests count on finding them in rows 0 and 1.
    std::shared_ptr<GameWay> OpenStore() {
        auto way = Way(WayType::Store);
        way->storeData = std::make_shared<WindowsStoreData>();
        way->storeData->cardsDict.insert_or_assign(kMage, std::vector<SimpleCard>{SimpleCard{"", kFireId, 1, {}}});
        way->storeData->cardsDict.insert_or_assign(kKnight, std::vector<SimpleCard>{SimpleCard{"", kSlashId, 2, {}}});
        way->storeData->relicIds = {kRelic};
        store->Open(way);
        return way;
    }
    // Writes straight into the run's dictionary. A price asked for afterwards sees the new value
    // at once, but the texts on screen follow only with the next Tick.
    void SetRunAttr(int attrId, float value) { run->playerData->playerAttrDict.insert_or_assign(attrId, value); }
    float RunAttrOf(int attrId) const {
        float value = 0;
        run->GetAttr(attrId, value);
        return value;
    }
    // The tests rely on the first attribute row being strength and the first service row being the
    // card removal.
    UIAttr4Store& Strength() { return *store->attrs[0]; }
    UIAction4Store& Removal() { return *store->actions[0]; }

    WindowsStore* store = nullptr;
    WindowsSelectHeros* picker = nullptr;
};

TEST_F(Store, APriceTakesTheRateThenTheDiscount) {
    struct Case {
        int difficulty;
        int basePrice;
        float count;
        float discount;
        int price;
    };
    const Case cases[] = {
        {1, 50, 1.6f, 0, 80},          {1, 50, 1.6f, 0.25f, 60}, {1, 50, 1, -0.5f, 50},  // no discount below zero
        {kHalfRates, 7, 1, 0, 3},                                                        // 3.5 is cut, not rounded
        {kHalfRates, 10, 1, 0.25f, 4},  // 5 less a quarter is 3.75, rounded half up
    };
    for (const Case& c : cases) {
        data.SetLevelConf(c.difficulty);
        // The discount is an attribute of the run and not an argument, so it has to be set before
        // GetPrice is called.
        SetRunAttr(AttrConstan::ME_Buff_AddDiscountInStore, c.discount);
        PriceInfo price;
        price.Type = PriceType::Card;
        price.Price = c.basePrice;
        EXPECT_EQ(price.GetPrice(c.count), c.price) << c.basePrice << " x" << c.count << " less " << c.discount;
    }
}

// A price of 1 at half rate is 0.5, which the cut turns into 0. The good must not become free, so
// GetPrice returns the base price of 1 and logs the row's id.
TEST_F(Store, APriceThatTheRateWipesOutFallsBackToTheBaseAndIsLogged) {
    data.SetLevelConf(kHalfRates);
    engine::LogCapture log;
    PriceInfo price;
    price.Id = 42;
    price.Type = PriceType::Relic;
    price.Price = 1;
    EXPECT_EQ(price.GetPrice(1), 1);
    EXPECT_TRUE(log.Contains("GetPrice Error By Id 42"));
}

TEST_F(Store, TheStockFillsTheRowsInItsOrderAndHidesTheRest) {
    OpenStore();
    EXPECT_EQ(store->cards[0]->card->Id, kFireId);
    EXPECT_EQ(store->cards[1]->card->Id, kSlashId);
    // Two cards and one relic are in stock, so the third card row and the second relic row have
    // nothing to show.
    EXPECT_FALSE(store->cards[2]->gameObject().activeSelf());
    EXPECT_TRUE(store->relics[0]->gameObject().activeSelf());
    EXPECT_FALSE(store->relics[1]->gameObject().activeSelf());

    UICard4Store& upgraded = *store->cards[1];
    // The level rate is the count handed to the price: Slash costs 50 at level 1 and 50 x 1.6 = 80
    // at level 2. Fire, at level 1, keeps its base of 40.
    EXPECT_EQ(upgraded.levelRate, UICard4Store::UpgradedLevelRate);
    EXPECT_EQ(upgraded.GetPrice(), 80);
    EXPECT_EQ(TextOf(upgraded.tvName), SkillDescOverwriteUnit::GetYellowText("Slash+"));
    EXPECT_EQ(TextOf(upgraded.tvOccupation), "en Hero en Knight");
    EXPECT_EQ(store->cards[0]->GetPrice(), 40);

    // The switch happens while the store is open; the rows have to rewrite their names without
    // being opened again.
    data.SwitchLanguage(LanguageType::German);
    EXPECT_EQ(TextOf(store->cards[0]->tvName), "Feuer");
}

TEST_F(Store, ACardIsPaidForOnlyOnceTheHeroHasIt) {
    OpenStore();
    UICard4Store& fire = *store->cards[0];
    // CallBack opens the hero picker and takes no gold yet. Payment waits for OnSelectHero, which
    // is why leaving the picker costs nothing and leaves the card for sale.
    fire.CallBack();
    ASSERT_TRUE(picker->IsOpen());
    EXPECT_EQ(Gold(), 100);
    picker->Close();  // left without a choice: nothing is bought
    EXPECT_EQ(Gold(), 100);
    EXPECT_FALSE(fire.isSell);

    fire.CallBack();
    // Index 1 is the mage here and index 0 the knight. Her deck grows to two cards and the gold
    // falls from 100 to 60, Fire's price of 40.
    picker->OnSelectHero(1);
    EXPECT_EQ(Deck(kMage).size(), 2u);
    EXPECT_EQ(Gold(), 60);
    EXPECT_TRUE(fire.isSell);
    EXPECT_EQ(TextOf(fire.tvPrice), SkillDescOverwriteUnit::GetRedText("en Sold"));
    fire.Click();  // sold: nothing
    EXPECT_FALSE(picker->IsOpen());
}

TEST_F(Store, GoldEqualToThePriceBuysAndLessShowsTheTip) {
    OpenStore();
    UIRelic4Store& relic = *store->relics[0];
    // One coin short of the relic's 150, to test the boundary from below; the second half sets
    // exactly 150, which must be enough and leave 0.
    SetRunAttr(AttrConstan::GoldCoin, 149);
    // The colour of the price is refreshed by the frame, so the text is read only after a Tick.
    Tick();
    EXPECT_EQ(TextOf(relic.tvPrice), "<sprite=0> " + SkillDescOverwriteUnit::GetRedText(150.0f));
    relic.CallBack();
    EXPECT_TRUE(TipShows("en Not enough gold"));
    EXPECT_FALSE(picker->IsOpen());

    SetRunAttr(AttrConstan::GoldCoin, 150);
    Tick();
    EXPECT_EQ(TextOf(relic.tvPrice), "<sprite=0> " + SkillDescOverwriteUnit::GetYellowText(150.0f));
    relic.CallBack();
    picker->OnSelectHero(0);
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(run->playerData->occupationsData[0].relicIds, std::vector<int>{kRelic});
}

TEST_F(Store, EveryPriceReadsRedWhileTheGoldFallsShortAndYellowOnceItCovers) {
    OpenStore();
    struct Good {
        const char* name;
        // Price and text are fetched through calls, so each check reads the row as it is after the
        // latest Tick and not a copy made when the table was built.
        std::function<int()> price;
        std::function<std::string()> shown;
    };
    const Good goods[] = {
        {"card", [this] { return store->cards[0]->GetPrice(); }, [this] { return TextOf(store->cards[0]->tvPrice); }},
        {"relic", [this] { return store->relics[0]->GetPrice(); },
         [this] { return TextOf(store->relics[0]->tvPrice); }},
        {"attribute", [this] { return Strength().GetPrice(); }, [this] { return TextOf(Strength().text); }},
        {"service", [this] { return Removal().GetPrice(); }, [this] { return TextOf(Removal().text); }},
    };
    for (const Good& good : goods) {
        SCOPED_TRACE(good.name);
        const int price = good.price();
        const std::string red = "<sprite=0> " + SkillDescOverwriteUnit::GetRedText(static_cast<float>(price));
        const std::string yellow = "<sprite=0> " + SkillDescOverwriteUnit::GetYellowText(static_cast<float>(price));
        // One coin below the price must read red and the exact price yellow. Both strings are
        // built beforehand from the same price, so only the colour can differ.
        SetRunAttr(AttrConstan::GoldCoin, static_cast<float>(price - 1));
        Tick();
        // The price is searched for within the text, because an attribute's row also carries its
        // name.
        EXPECT_NE(good.shown().find(red), std::string::npos) << good.shown();
        SetRunAttr(AttrConstan::GoldCoin, static_cast<float>(price));
        Tick();
        EXPECT_NE(good.shown().find(yellow), std::string::npos) << good.shown();
    }
}

// Two earlier purchases add 25 each to strength's base of 100, so it costs 150 and leaves 350 of
// the 500 gold. Buying raises the run's counter from 2 to 3, which makes the next one dearer
// still.
TEST_F(Store, AnAttributeCostsMoreForEveryEarlierPurchaseInTheRun) {
    SetRunAttr(AttrConstan::GoldCoin, 500);
    // Every attribute has its own purchase counter, stored under AttrAddCount plus the attribute's
    // id.
    SetRunAttr(AttrConstan::AttrAddCount + AttrConstan::Strength, 2);
    OpenStore();
    EXPECT_EQ(Strength().GetPrice(), 150);
    Strength().Click();
    picker->OnSelectHero(0);
    EXPECT_EQ(Gold(), 350);
    EXPECT_EQ(HeroAttr(kKnight, AttrConstan::Strength), 1);
    EXPECT_EQ(RunAttrOf(AttrConstan::AttrAddCount + AttrConstan::Strength), 3);
    EXPECT_TRUE(Strength().isSell);
    // The sold text appears with the next frame, whereas isSell is already set when the hero is
    // chosen.
    Tick();
    EXPECT_EQ(TextOf(Strength().text), SkillDescOverwriteUnit::GetYellowText("en Strength+1") + "\r\n" +
                                           SkillDescOverwriteUnit::GetRedText("en Sold"));
}

// A removal takes three steps: the click, the hero, then the card from that hero's deck. The gold
// goes only at the last step, 500 less 75, and the counter then lifts the next price from 75 to
// 100.
TEST_F(Store, TheRemovalSellsOutAfterItsUsesUnlessTheRunRemovesWithoutLimit) {
    for (const bool noLimit : {false, true}) {
        // Both passes share one run, so gold, counter and flag are set anew before each opening;
        // otherwise the first removal would already raise the second pass's price.
        SetRunAttr(AttrConstan::GoldCoin, 500);
        SetRunAttr(AttrConstan::DelCardCount, 0);
        SetRunAttr(AttrConstan::ME_Buff_DelCardInStoreNoLimit, noLimit ? 1.0f : 0.0f);
        OpenStore();
        Removal().Click();
        picker->OnSelectHero(0);
        EXPECT_EQ(Gold(), 500) << "nothing is charged before a card is picked";
        picker->Action();  // the deck list's pick
        EXPECT_EQ(Gold(), 425);
        EXPECT_EQ(RunAttrOf(AttrConstan::DelCardCount), 1);
        // Without the flag one removal sells the service out. With it the row stays for sale, but
        // the surcharge still applies.
        EXPECT_EQ(Removal().isSell, !noLimit);
        EXPECT_EQ(Removal().GetPrice(), 100) << "each removal raises the next by the surcharge";
    }
}

// The run starts with 100 gold. Entry adds 15 and the ad panel 100, giving 215; opening the store
// again adds another 15, for 230, and offers the panel once more.
TEST_F(Store, TheAdGivesAHundredGoldOnceAVisitAndEntryGoldComesEveryOpening) {
    SetRunAttr(AttrConstan::ME_Buff_AddGoldIntoStore, 15);
    OpenStore();
    EXPECT_EQ(Gold(), 115);
    store->CloseAdPanel();
    EXPECT_EQ(Gold(), 215);
    EXPECT_FALSE(store->adPanel->activeSelf());
    Tick();
    EXPECT_EQ(TextOf(store->gold), "215");
    OpenStore();
    EXPECT_EQ(Gold(), 230);
    EXPECT_TRUE(store->adPanel->activeSelf());
}

TEST_F(Store, AWatchedAdPaysOnlyTheVisitThatOfferedIt) {
    OpenStore();
    // Gives the ad time to load before it is played; the second wait lets it run to its end and
    // pay.
    SettleAds();
    store->PlayAd();
    SettleAds();
    EXPECT_EQ(Gold(), 200);
    EXPECT_FALSE(store->adPanel->activeSelf());
    // Closing must also drop the store's claim on the reward. The later ad is shown without
    // callbacks of its own, so any gold beyond 200 would come from a handler this visit left
    // behind.
    store->Close();
    EXPECT_TRUE(MapShown());
    // An ad watched elsewhere later must not pay this store's reward again.
    AdsManager::Instance->RewardedAdTryShow(nullptr, nullptr);
    SettleAds();
    EXPECT_EQ(Gold(), 200);
}

// The attribute holds a fraction, 0.2, and the title shows it as 20%. It is written during
// opening, so no Tick is needed before reading it.
TEST_F(Store, TheTitleNamesTheDiscount) {
    SetRunAttr(AttrConstan::ME_Buff_AddDiscountInStore, 0.2f);
    OpenStore();
    EXPECT_EQ(TextOf(store->title), "en Store (" + SkillDescOverwriteUnit::GetYellowText("20%") + "en off)");
    store->Close();
    EXPECT_FALSE(store->IsOpen());
}

}  // namespace
}  // namespace nodes
