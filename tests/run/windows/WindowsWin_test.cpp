// The reward window after a won battle: the gold roads of normal and elite battles, the ad offer with its
// spinner and tip, one reward card per hero, one relic per group, and the way on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "cards/Card.h"
#include "cards/CardManager.h"
#include "data/AttrConstan.h"
#include "data/DataManager.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/ui_text.h"
#include "engine/core/log.h"
#include "engine/platform/paths.h"
#include "engine/services/ad_service.h"
#include "engine/temp_folder.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "run/GameSceneManager.h"
#include "run/PlayerManager.h"
#include "run/windows/WindowsWin.h"
#include "run/windows/WindowsWinLayout.h"
#include "support/DataFixtures.h"
#include "support/SoundProbe.h"
#include "ui/BattleWindows.h"
#include "ui/UICard.h"
#include "ui/WindowRules.h"
#include "ui/WindowsBattleTips.h"
#include "ui/ads/AdsManager.h"
#include "ui/ads/AdsSetup.h"
#include "ui/ads/BaseAdController.h"
#include "ui/front/FrontWindows.h"
#include "ui/front/WindowsLoading.h"
#include "ui/front/WindowsStart.h"

namespace {

// One frame at sixty a second, so Run(60) is one second of game time.
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMage = 1;
constexpr int kRogue = 2;
constexpr int kMageCard = 1101;
constexpr int kRogueCard = 1201;
constexpr int kCurse = 900;
// The credits differ from each other, so the amount booked tells which kind of battle the window
// took the node for.
constexpr int kBattleCredit = 3;
constexpr int kEliteCredit = 5;
constexpr int kBossCredit = 9;
using Load = engine::LocalAdService::LoadOutcome;

using fixtures::Text;

// The mage has two cards so that one can be offered upgraded; the rows hold level 1, and the
// higher level comes from the rolled reward. The curse belongs to occupation 0, which is neither
// hero.
GoableData Tables() {
    GoableData tables;
    for (const auto& [id, occupation, type] : {std::tuple{kMageCard, kMage, CardType::Attack},
                                               {kMageCard + 1, kMage, CardType::Skill},
                                               {kRogueCard, kRogue, CardType::Attack},
                                               {kCurse, 0, CardType::Curse}}) {
        DataCard card;
        card.Id = id;
        card.Type = ItemType::Card;
        card.Occupation = occupation;
        card.CT = type;
        card.SkLevel = 1;
        tables.cardList.push_back(card);
    }
    for (int id : {5001, 5002, 5003}) {
        DataRelic relic;
        relic.Id = id;
        tables.relicList.push_back(relic);
    }
    return tables;
}

// The markers are part of what is tested: !R1N! must reach the screen as a line break and {0} must
// be replaced by the gold. Ids 101 and 102 are the name texts that the roles in the fixture refer
// to.
LanguageData Texts() {
    Languages english;
    english.type = LanguageType::English;
    english.textInfos = {Text(WindowsWin::SelectRewardCardTextId, 100, "Take one card!R1N!for this hero"),
                         Text(WindowsWin::SelectRewardRelicTextId, 100, "Take one relic"),
                         Text(WindowsWin::RewardGoldTextId, 100, "Gold found: {0}"),
                         Text(WindowsWin::VictoryTextId, 100, "Victory"),
                         Text(WindowsWin::ConfirmTextId, 100, "Confirm"),
                         Text(WindowsWin::WinAdTipTextId, 100, "Watch an ad for the gold"),
                         Text(WindowsWin::WinSkipAdTextId, 100, "Skip"),
                         Text(WindowsWin::WinPlayAdTextId, 100, "Watch"),
                         Text(WindowsWin::TipAdLoadFail, 99, "", "The ad could not load"),
                         Text(101, 0, "Mage"),
                         Text(102, 0, "Rogue")};
    LanguageData texts;
    texts.languages = {english};
    return texts;
}

// Only the first level's credits are filled in, which matches the level 1 that Way gives its
// nodes.
GameLevelConf Levels() {
    LevelConf difficulty;
    difficulty.id = 1;
    difficulty.level1Conf.battleCredit = kBattleCredit;
    difficulty.level1Conf.eliteBattleCredit = kEliteCredit;
    difficulty.level1Conf.bossBattleCredit = kBossCredit;
    GameLevelConf levels;
    levels.levelConfs = {difficulty};
    return levels;
}

// Fixture with a two-hero run, the reward window, the tips window and a scripted ad service, all
// built without the start of a real run. Tests act through the window and read the result from the
// run's attributes and decks.
class WindowsWinTest : public ::testing::Test {
protected:
    WindowsWinTest() {
        auto service = std::make_unique<engine::LocalAdService>();
        ads = service.get();
        // The service's ownership moves to AdService here. The plain pointer kept in ads lets
        // tests script loads and count requests, and is valid until the destructor installs null.
        // The service has to be in place before BuildAds below.
        engine::AdService::Install(std::move(service));
        data.StartUp(Tables(), Texts(), Levels());
        data.SetLevelConf(1);
        engine::CreateObject("cards").AddComponent<CardManager>();
        run = &engine::CreateObject("run").AddComponent<PlayerManager>();
        run->playerData = std::make_shared<PlayerData>();
        // Each hero needs both an occupation entry and a deck. The decks start empty, so any card
        // found in one later was put there by the test.
        for (int occupation : {kMage, kRogue}) {
            OccupationData hero;
            hero.occupationId = occupation;
            run->playerData->occupationsData.push_back(hero);
            run->occupationDeckDict[occupation] = {};
        }
        // Gold starts at 30 and the run at scene 1; the expected totals and the boss test build on
        // both.
        run->playerData->playerAttrDict = {{AttrConstan::GoldCoin, 30}, {AttrConstan::Scene, 1}};
        run->roleInfos = {RoleInfo{101, 0, 0, kMage}, RoleInfo{102, 0, 0, kRogue}};
        canvas = &world.CreateObject("Canvas");
        canvas->AddComponent<engine::ui::RectTransform>();
        canvas->AddComponent<engine::ui::Canvas>();
        window = &BuildWindowsWin(*canvas);
        tips = &BuildWindowsBattleTips(*canvas);
        manager = &BuildAds(*canvas);
        // A few frames for the new components to start before a test touches them.
        Run(10);
    }
    // The ad service is global, so it is taken out again here and does not reach the next test.
    // This runs before the members, and with them the world, are destroyed.
    ~WindowsWinTest() override { engine::AdService::Install(nullptr); }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i)
            world.Tick(kFrame);
    }
    // Waits twice as long as an ad is shown, which leaves room for a load or a whole showing to
    // finish.
    void Settle() { Run(2 * engine::LocalAdService::kDefaultShowFrames); }
    float RunAttr(int attrId) const {
        float value = 0;
        run->GetAttr(attrId, value);
        return value;
    }
    // A finished battle node with rewards already rolled: two cards for the mage, the second at
    // level 2, one card for the rogue, two relics in group 1 and none in group 2. It is not marked
    // used; the window does that when the player leaves.
    static std::shared_ptr<GameWay> Way(WayType type, int gold) {
        auto way = std::make_shared<GameWay>();
        way->type = type;
        way->level = 1;
        way->isDone = true;
        way->winData = std::make_shared<WindowsWinData>();
        way->winData->gold = gold;
        way->winData->cardsDict[kMage] = {{"", kMageCard, 1, {}}, {"", kMageCard + 1, 2, {}}};
        way->winData->cardsDict[kRogue] = {{"", kRogueCard, 1, {}}};
        way->winData->relicIdDict[1] = {5001, 5002};
        way->winData->relicIdDict[2] = {};
        return way;
    }
    // Asks the parent of the confirm text, which is the control as a whole, and asks through the
    // hierarchy, so a closed window also counts as not showing it.
    bool ConfirmShown() const { return window->confirm->gameObject().parent()->activeInHierarchy(); }
    bool AdPanelShown() const { return window->adPanel->activeInHierarchy(); }

    // Declared first and therefore destroyed last, after data. The plain pointers below refer to
    // objects that live in it, except ads, which belongs to the installed service.
    engine::World world;
    DataManager data;
    engine::LocalAdService* ads = nullptr;
    PlayerManager* run = nullptr;
    engine::Object* canvas = nullptr;
    WindowsWin* window = nullptr;
    WindowsBattleTips* tips = nullptr;
    AdsManager* manager = nullptr;
};

}  // namespace

// A normal battle offers its gold without an ad. The credit of 3 is booked by Open itself, while
// the gold, 30 plus 25, arrives only with Confirm, which also uses up the node and closes the
// window.
TEST_F(WindowsWinTest, ANormalBattlesGoldIsTakenWithConfirmAndTheNodeIsUsed) {
    const auto way = Way(WayType::Battle, 25);
    window->Open(way);
    EXPECT_TRUE(window->IsOpen());
    EXPECT_EQ(window->rewardGold->text(), "Gold found: 25");
    EXPECT_EQ(window->title->text(), "Victory");
    EXPECT_TRUE(ConfirmShown());
    EXPECT_FALSE(AdPanelShown());
    EXPECT_EQ(RunAttr(AttrConstan::Credit), kBattleCredit) << "the battle's credit is added on opening";
    window->Confirm();
    EXPECT_EQ(RunAttr(AttrConstan::GoldCoin), 55);
    EXPECT_TRUE(way->isUsed);
    EXPECT_FALSE(window->IsOpen());
}

// The bonus is a share added to the rolled gold: 25 at a rate of 0.5 gives 37.5, cut to 37. The
// last case fixes the arithmetic: 0.7f is slightly below 0.7, so in double precision 50 would give
// just under 85 and be cut to 84, while float rounds it to 85.
TEST_F(WindowsWinTest, TheGoldBonusOfAMapEventIsAddedAndCutTowardZero) {
    struct Case {
        const char* name;
        bool hasRate;
        float rate;
        int rolled;
        int offered;
    };
    const std::vector<Case> cases = {
        {"no bonus", false, 0, 25, 25},
        {"half again", true, 0.5f, 25, 37},
        {"a zero rate", true, 0, 25, 25},
        {"computed in single precision", true, 0.7f, 50, 85},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Erased and not set to zero, because a missing attribute and a rate of zero are separate
        // cases. It also clears the rate of the case before.
        run->playerData->playerAttrDict.erase(AttrConstan::ME_Buff_GotGoldRate);
        if (c.hasRate) run->playerData->playerAttrDict[AttrConstan::ME_Buff_GotGoldRate] = c.rate;
        window->Open(Way(WayType::Battle, c.rolled));
        EXPECT_EQ(window->gold, c.offered);
        EXPECT_EQ(window->rewardGold->text(), "Gold found: " + std::to_string(c.offered));
        window->Close();
    }
}

// Elite and boss gold sits behind the ad panel, and the confirm control stays hidden until an ad
// was watched. Skipping leaves the 30 gold as it was but still uses up the node.
TEST_F(WindowsWinTest, AnElitesGoldNeedsAWatchedAdAndSkippingForfeitsIt) {
    const auto skipped = Way(WayType::EliteBattle, 40);
    window->Open(skipped);
    EXPECT_TRUE(AdPanelShown());
    EXPECT_FALSE(ConfirmShown());
    EXPECT_EQ(window->adTip->text(), "Watch an ad for the gold");
    EXPECT_EQ(RunAttr(AttrConstan::Credit), kEliteCredit);
    window->Skip();
    EXPECT_EQ(RunAttr(AttrConstan::GoldCoin), 30);
    EXPECT_TRUE(skipped->isUsed);

    const auto watched = Way(WayType::BossBattle, 40);
    // Leaving a boss at scene 1 moves the run on to the next level, which a later test covers. At
    // scene 3 this one can look at the gold alone.
    run->playerData->playerAttrDict[AttrConstan::Scene] = 3;
    window->Open(watched);
    // The play control ignores presses while the ad loads, so the load has to finish before
    // PlayAd. The second wait covers the showing.
    Settle();
    window->PlayAd();
    Settle();
    EXPECT_FALSE(AdPanelShown());
    EXPECT_TRUE(ConfirmShown()) << "a watched ad offers the gold";
    EXPECT_TRUE(window->IsOpen());
    window->Confirm();
    // The skipped 40 never arrived, so only the watched 40 is added to the 30.
    EXPECT_EQ(RunAttr(AttrConstan::GoldCoin), 70);
}

TEST_F(WindowsWinTest, TheAdOfferShowsItsSpinnerWhileLoadingAndItsTipWhileLoadingFails) {
    // With retries on, a new load could replace the Fail state before the checks read it. The
    // script holds a single failure, so the load asked for later can succeed.
    manager->rewardedAdController->loadRetry = false;
    ads->ScriptLoads({Load::Fail});
    window->Open(Way(WayType::EliteBattle, 40));
    // One frame is enough for the spinner to appear and too short for the load to end.
    Run(1);
    EXPECT_TRUE(window->spinner->activeSelf()) << "loading";
    // Counts are compared with these starting values, since requests may have been made before
    // this point.
    const int shows = ads->ShowRequests();
    const int loads = ads->LoadRequests();
    window->PlayAd();
    EXPECT_EQ(ads->LoadRequests(), loads) << "the play control does nothing while loading";
    Settle();
    EXPECT_EQ(manager->RewardedAdIsLoadSuccess(), AdLoadState::kFail);
    EXPECT_TRUE(tips->IsOpen());
    EXPECT_EQ(tips->Message(), "The ad could not load");
    // Four seconds pass and the tip must still be there, because it is tied to the Fail state and
    // not to a timer.
    Run(4 * 60);
    EXPECT_TRUE(tips->IsOpen()) << "the tip stays while the state reads Fail";

    // After a failure one press is enough: it loads again and shows the ad when the load succeeds,
    // without a second press.
    window->PlayAd();
    Settle();
    EXPECT_EQ(ads->ShowRequests(), shows + 1) << "after a failure the play control asks again";
    EXPECT_TRUE(ConfirmShown());
}

// Every hero has an own row of offers. A pick goes into that hero's deck and closes that row only,
// so the rogue's offer must remain after the mage has chosen.
TEST_F(WindowsWinTest, EachHeroTakesOneRewardCardAndTheOthersKeepTheirChoices) {
    window->Open(Way(WayType::Battle, 10));
    UIRewardCard& mage = *window->rewardCards[0];
    UIRewardCard& rogue = *window->rewardCards[1];
    EXPECT_FALSE(window->rewardCards[2]->gameObject().activeSelf()) << "no third hero";
    EXPECT_EQ(mage.tvTip->text(), "Take one card\r\nfor this hero");
    // Asserted, because the lines below follow this pointer and would crash on an empty slot.
    ASSERT_TRUE(mage.rewardUICards[1]->card);
    EXPECT_EQ(mage.rewardUICards[1]->card->SkLevel, 2) << "offered at the rolled level";
    EXPECT_FALSE(mage.rewardUICards[2]->gameObject().activeSelf());
    EXPECT_TRUE(rogue.rewardUICards[0]->gameObject().activeSelf());

    // Kept before the pick, so that the card shown as chosen can be compared with the very object
    // that was offered.
    const std::shared_ptr<Card> taken = mage.rewardUICards[1]->card;
    // Confirming the card in its popup: the widget books the pick and tells the window.
    mage.rewardUICards[1]->CallBack();
    const auto& deck = run->occupationDeckDict[kMage];
    ASSERT_EQ(deck.size(), 1u);
    EXPECT_EQ(deck[0]->Id, kMageCard + 1);
    EXPECT_EQ(deck[0]->SkLevel, 2);
    EXPECT_FALSE(mage.reward->activeSelf());
    EXPECT_FALSE(mage.tvTip->gameObject().activeSelf());
    EXPECT_TRUE(mage.selectUICard->gameObject().activeSelf());
    EXPECT_EQ(mage.selectUICard->card, taken);
    EXPECT_TRUE(rogue.reward->activeSelf());
}

// One relic may be taken from each group. Taking 5001 hides group 1 although 5002 is still in it,
// and group 2, which is empty, is hidden from the start.
TEST_F(WindowsWinTest, ARelicGroupHidesOnceARelicWasTakenAndAnEmptyGroupNeverShows) {
    window->Open(Way(WayType::EliteBattle, 10));
    UIRewardRelic& relics = *window->rewardRelic;
    EXPECT_TRUE(relics.relics1->activeSelf());
    EXPECT_FALSE(relics.relics2->activeSelf());
    EXPECT_TRUE(relics.uIRelics1[1]->gameObject().activeSelf());
    EXPECT_FALSE(relics.uIRelics1[2]->gameObject().activeSelf());
    EXPECT_EQ(relics.uIRelics1[1]->relicId, 5002);
    EXPECT_EQ(relics.tvTip1->text(), "Take one relic");
    relics.uIRelics1[0]->Action();
    EXPECT_EQ(relics.GetCount(1), 1);
    EXPECT_FALSE(relics.relics1->activeSelf());

    // The window is opened again without being closed, so it has to be Open that resets the
    // counts.
    window->Open(Way(WayType::Battle, 10));
    EXPECT_EQ(relics.GetCount(1), 0) << "a new window starts with nothing taken";
}

// A language switch can reach the window before it has been given a node. The texts must be
// written all the same, and the window must stay closed.
TEST_F(WindowsWinTest, ALanguageSwitchReachesTheWindowBeforeItWasEverOpened) {
    window->SetLanguage();
    window->rewardRelic->SetLanguage();
    EXPECT_EQ(window->title->text(), "Victory");
    EXPECT_FALSE(window->IsOpen());
}

// With no rewards rolled the window logs it, offers 0 gold and no cards, and still lets Confirm
// mark the node used; otherwise the player would be stuck on it.
TEST_F(WindowsWinTest, ANodeWithoutRolledRewardsOpensEmptyAndCanBeLeft) {
    engine::LogCapture log;
    auto way = Way(WayType::Battle, 0);
    way->winData.reset();
    window->Open(way);
    EXPECT_TRUE(log.Contains("no rolled rewards"));
    EXPECT_EQ(window->gold, 0);
    EXPECT_FALSE(window->rewardCards[0]->rewardUICards[0]->gameObject().activeSelf());
    window->Confirm();
    EXPECT_TRUE(way->isUsed);
}

// Leaving the boss of scene 1 removes the curses from every deck, moves the run to scene 2 and
// starts loading it. Here that load fails, so the loading window must go away and the title screen
// must return.
TEST_F(WindowsWinTest, LeavingAFirstLevelBossClearsCursesAndLoadsTheNextLevelOrPutsTheTitleBack) {
    // A data folder without level bundles: the next level cannot be loaded.
    engine::testing::TempFolder empty;
    // The data path is global, so the old one is kept and put back at the end. The checks in
    // between are EXPECTs, which carry on after a failure and so let the test reach that line.
    const std::string dataPath = engine::Paths::DataPath();
    engine::Paths::SetDataPath(empty.path().string());
    engine::CreateObject("scenes").AddComponent<GameSceneManager>();
    WindowsLoading& loading = BuildWindowsLoading(*canvas);
    WindowsStart& title = BuildWindowsStart(*canvas);
    // Hidden first, so that finding it active at the end proves the failed load brought it back.
    title.gameObject().SetActive(false);
    auto curse = data.GetCardById(kCurse, true);
    auto kept = data.GetCardById(kMageCard, true);
    // One deck mixes a normal card with a curse and the other holds nothing but a curse. This
    // shows that the normal card survives and that a deck may end up empty.
    run->occupationDeckDict[kMage] = {kept, curse};
    run->occupationDeckDict[kRogue] = {data.GetCardById(kCurse, true)};
    engine::LogCapture log;
    window->Open(Way(WayType::BossBattle, 10));
    // Skip is the way out here, because a boss's gold waits behind an ad that this test does not
    // watch.
    window->Skip();
    EXPECT_EQ(run->occupationDeckDict[kMage].size(), 1u);
    EXPECT_EQ(run->occupationDeckDict[kMage][0], kept);
    EXPECT_TRUE(run->occupationDeckDict[kRogue].empty());
    EXPECT_EQ(RunAttr(AttrConstan::Scene), 2);
    // Read before any frame runs: the loading window must already be up when Skip returns. The
    // frames after it give the load time to fail.
    EXPECT_TRUE(loading.gameObject().activeSelf()) << "the loading window covers the scene load";
    Run(30);
    // The player is not left on the loading screen.
    EXPECT_TRUE(log.Contains("Scene2"));
    EXPECT_FALSE(loading.gameObject().activeSelf());
    EXPECT_TRUE(title.gameObject().activeSelf());
    engine::Paths::SetDataPath(dataPath);
}

// Checks the layout for the four ways the two relic groups can be filled. Distances between
// rectangles are compared instead of fixed positions, so the window may be restyled as long as
// nothing overlaps and no empty band is left.
TEST_F(WindowsWinTest, TheWindowClosesUpTheRelicBandWhenNoRelicIsOfferedAndPutsALoneGroupFirst) {
    struct Case {
        const char* name;
        std::vector<int> group1;
        std::vector<int> group2;
    };
    // Canvas coordinates, so that objects with different parents can be compared directly.
    const auto rectOf = [](engine::Object* object) {
        return object->GetComponent<engine::ui::RectTransform>()->canvasRect();
    };
    // The lower edge is y plus height, because y grows downwards here.
    const auto bottom = [](const engine::Rect& r) { return r.y + r.height; };
    for (const Case& c : {Case{"no relic", {}, {}}, Case{"first group alone", {5001}, {}},
                          Case{"second group alone", {}, {5002}}, Case{"both groups", {5001}, {5002}}}) {
        SCOPED_TRACE(c.name);
        auto way = Way(WayType::EliteBattle, 10);
        way->winData->relicIdDict[1] = c.group1;
        way->winData->relicIdDict[2] = c.group2;
        window->Open(way);
        // One frame lets the layout settle after opening; the rectangles are read only after that.
        Run(1);
        const engine::Rect main = rectOf(window->main.get());
        const engine::Rect title = rectOf(&window->title->gameObject());
        const engine::Rect gold = rectOf(&window->rewardGold->gameObject());
        const engine::Rect ad = rectOf(window->adPanel.get());
        engine::Object* group1 = window->rewardRelic->relics1.get();
        engine::Object* group2 = window->rewardRelic->relics2.get();
        // The gold line follows the title or the last shown group closely, and nothing runs into the controls.
        float above = bottom(title);
        // Takes the lowest edge among the title and the groups that are shown. Hidden groups are
        // left out, as the window is meant to close up over their place.
        for (engine::Object* group : {group1, group2})
            if (group->activeSelf()) above = std::max(above, bottom(rectOf(group)));
        // The gold line may overlap what is above it by less than one unit and must start less
        // than 40 units below it.
        EXPECT_GT(gold.y, above - 1.0f);
        EXPECT_LT(gold.y - above, 40.0f) << "no empty band above the gold";
        EXPECT_LE(bottom(gold), ad.y + 1.0f);
        EXPECT_LE(bottom(ad), bottom(main));
        EXPECT_LE(main.width, ScreenRule::NarrowestWidth) << "the window fits the narrowest screen";
        const float first = bottom(title);
        // True when exactly one group has relics. The other branch then covers both being filled,
        // and with neither filled there is no group to place.
        if (c.group1.empty() != c.group2.empty()) {
            engine::Object* alone = c.group1.empty() ? group2 : group1;
            // Holds for the second group too: alone, it has to move up under the title and not
            // keep its usual place below the first.
            EXPECT_LT(rectOf(alone).y - first, 40.0f) << "a lone group takes the first place";
        } else if (!c.group1.empty()) {
            EXPECT_GE(rectOf(group2).y, bottom(rectOf(group1))) << "two groups stand one above the other";
        }
    }
}

TEST_F(WindowsWinTest, AFanfareGreetsEachWonBattleOnceAsTheWindowOpens) {
    // Counts the sounds started from here on, so it has to exist before the window opens.
    const sound_probe::Started started;
    window->Open(Way(WayType::EliteBattle, 25));
    engine::AudioSource* fanfare = sound_probe::Find(window->gameObject(), "sound/victory.wav");
    ASSERT_NE(fanfare, nullptr);
    EXPECT_TRUE(fanfare->isPlaying());
    EXPECT_EQ(started.Count(), 1u);

    // Watching the ad shows the confirm control and a language switch rewrites the texts: neither replays it.
    window->PlayAd();
    Settle();
    window->SetLanguage();
    Run(10);
    EXPECT_EQ(started.Count(), 1u);

    // Leaves the first battle, so the next Open is a new arrival and the count goes from 1 to 2.
    window->Skip();
    window->Open(Way(WayType::Battle, 10));
    EXPECT_EQ(started.Count(), 2u) << "the next battle won is heard again";
}
