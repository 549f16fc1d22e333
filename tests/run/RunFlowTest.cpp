// A run of the packed game from its first node to its end: a new run, a battle set up on its layout and torn
// down, won with a fallen hero or lost, the last boss, and continuing from the save, good or unusable.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <glm/gtc/quaternion.hpp>

#include "actors/controllers/NewCharacterController.h"
#include "battle/TurnBaseAnalyzeManager.h"
#include "battle/UnitPathFinding.h"
#include "cards/Card.h"
#include "combat/BaseUnit.h"
#include "combat/UnitGeneralCalculation.h"
#include "data/AttrConstan.h"
#include "data/CommonUtil.h"
#include "data/SceneConfData.h"
#include "engine/canvas/image.h"
#include "engine/canvas/ui_text.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"
#include "run/PlayerManager.h"
#include "run/SaveJson.h"
#include "run/SceneConfigure.h"
#include "run/windows/WindowsStartBattle.h"
#include "support/RunWorld.h"

namespace {

namespace fs = std::filesystem;
using run_world::RunWorld;

// Long enough for the battle entry banner to play out.
constexpr float kBannerSeconds = 3.0f;

// A missing attribute comes back as -1, not 0. A hero without the entry therefore fails a check
// for a positive or exact value instead of passing as one with zero points.
float Attr(const OccupationData& hero, int id) {
    const auto found = hero.occupationAttrDict.find(id);
    return found == hero.occupationAttrDict.end() ? -1.0f : found->second;
}

// The tests share a real world and a three-hero run that SetUp has started and saved. The run
// pointer is borrowed from the singleton and is null until the level has loaded.
struct RunFlow : ::testing::Test {
    RunWorld game;
    PlayerManager* run = nullptr;

    void SetUp() override {
        // A fatal assertion in SetUp makes googletest skip the test body. That is why the tests
        // use run and run->playerData without checking them again.
        ASSERT_TRUE(game.Ready());
        ASSERT_TRUE(game.LoadLevel("Scene1"));
        run = PlayerManager::Instance;
        // The picks must be in place before NewGame, which builds the team from them: three picks
        // give three roles, and a later test that drops one gets two.
        run->selects = game.FirstRoles();
        ASSERT_EQ(run->selects.size(), 3u);
        run->NewGame();
        ASSERT_TRUE(run->playerData);
    }

    // Returns the route's own node, not a copy, so what a battle marks on it also shows in
    // sceneInfo. Gives null when the route has no node of that type.
    std::shared_ptr<GameWay> FirstOf(WayType type) const {
        for (const auto& way : run->sceneInfo.gameWays) {
            if (way->type == type) return way;
        }
        return nullptr;
    }
    // Goes from a place in the team to the unit in two steps: roleInfos gives the occupation id,
    // and heroDcit gives the figure under that id. The index is not checked and must be below the
    // team size. A hero without a figure gives null.
    std::shared_ptr<BaseUnit> HeroUnit(std::size_t teamIndex) const {
        const auto hero = run->heroDcit.find(run->roleInfos[teamIndex].occupationId);
        return hero == run->heroDcit.end() || !hero->second ? nullptr : hero->second->GetBaseUnit();
    }
    // Heroes and foes are counted together. A missing list counts as zero, so the teardown checks
    // hold whether the list is emptied or gone.
    std::size_t RegisteredUnits() const {
        const auto units = game.data->GetUnitsAtRuntime();
        return units ? units->size() : 0;
    }
    // Enters a battle as the run map does: set up, then saved.
    std::shared_ptr<GameWay> EnterFirstBattle() {
        auto way = FirstOf(WayType::Battle);
        run->StartBattle(way);
        // Passing the node stores it as the current one of the save, which is where LoadGame picks
        // the run up again.
        run->SavePlayerData(way);
        return way;
    }
    // What a new start of the program leaves: no run in memory, the save files on disk.
    void ForgetRun() {
        // The battle is taken down first, while the player data and the roles it may need still
        // exist. The hero figures and the picks are left alone; only the run's data has to come
        // back from the file.
        run->BattleOverByFrist();
        run->playerData = nullptr;
        run->occupationDeckDict.clear();
        run->sceneInfo = SceneInfo{};
        run->roleInfos.clear();
    }
    bool Saved(const std::string& name) const { return fs::exists(game.SavePath(name)); }
};

TEST_F(RunFlow, ANewRunGivesEachHeroItsStartingDeckAndFullHealthAndIsSaved) {
    const LevelConf difficulty = game.data->GetLevelConf();
    const auto& attrs = run->playerData->playerAttrDict;
    ASSERT_EQ(attrs.size(), 5u) << "gold, level, step, skipped battles and the play time of the save";
    // The dictionary keeps the order of insertion, not of keys, so begin() also checks that gold
    // is entered first.
    EXPECT_EQ(attrs.begin()->first, AttrConstan::GoldCoin);
    EXPECT_EQ(attrs.begin()->second, static_cast<float>(difficulty.initGold));
    // The starting values differ from the expected 1, 1 and 0, so a lookup that finds nothing and
    // leaves them untouched fails the checks.
    float level = 0, step = 0, skipped = -1;
    run->GetAttr(AttrConstan::Scene, level);
    run->GetAttr(AttrConstan::Step, step);
    run->GetAttr(AttrConstan::AbandonBattleTimes, skipped);
    EXPECT_EQ(level, 1);
    EXPECT_EQ(step, 1);
    EXPECT_EQ(skipped, 0);

    ASSERT_EQ(run->playerData->occupationsData.size(), 3u);
    // The picks, the hero records and the roles run in the same order, so one index reads all
    // three.
    for (std::size_t i = 0; i < 3; ++i) {
        const OccupationData& hero = run->playerData->occupationsData[i];
        SCOPED_TRACE(hero.roleId);
        EXPECT_EQ(hero.roleId, run->selects[i]);
        EXPECT_EQ(run->roleInfos[i].occupationId, hero.occupationId);
        // Checked before the comparison with HP: if both entries were missing, -1 would equal -1
        // and the full health check would pass.
        EXPECT_GT(Attr(hero, AttrConstan::MaxHP), 0);
        EXPECT_EQ(Attr(hero, AttrConstan::HP), Attr(hero, AttrConstan::MaxHP));
        const auto* deck = run->GetDeckByOccupation(hero.occupationId);
        ASSERT_TRUE(deck);
        // The deck in play and the card records of the save are two lists. They must agree in
        // length and order, since they are matched by index below.
        ASSERT_EQ(deck->size(), hero.cards.size());
        for (std::size_t c = 0; c < deck->size(); ++c) {
            EXPECT_EQ((*deck)[c]->itemUuid, hero.cards[c].itemUuid);
            EXPECT_EQ(hero.cards[c].itemUuid.size(), 32u);
        }
        EXPECT_EQ(hero.shuffleCardIds.size(), deck->size()) << "the save keeps a draw order";
        ASSERT_TRUE(run->heroDcit.find(hero.occupationId) != run->heroDcit.end());
    }
    // Other tests rely on this shape: one takes the node at index 1, and two take the last node as
    // the boss.
    ASSERT_GE(run->sceneInfo.gameWays.size(), 2u);
    EXPECT_EQ(run->sceneInfo.gameWays.back()->type, WayType::BossBattle);
    EXPECT_TRUE(Saved("playerData"));
    EXPECT_TRUE(Saved("collectData"));
    EXPECT_EQ(run->GetGameTotleTime(), 0.0f);
}

TEST_F(RunFlow, ASecondRunReusesTheHeroFiguresAndHidesThoseNotInIt) {
    // The map is copied because NewGame works on heroDcit itself. The copy keeps the first run's
    // entries for the pointer comparison.
    const auto firstFigures = run->heroDcit;
    // Read before the second NewGame, after which roleInfos has two entries and index 2 would be
    // past its end.
    const int dropped = run->roleInfos[2].occupationId;
    run->selects.pop_back();
    run->NewGame();
    ASSERT_EQ(run->roleInfos.size(), 2u);
    for (const auto& role : run->roleInfos) {
        // Comparing addresses, not ids, shows that the same figure is taken again and no second
        // one is built for the occupation.
        EXPECT_EQ(run->heroDcit.find(role.occupationId)->second.get(),
                  firstFigures.find(role.occupationId)->second.get());
        EXPECT_TRUE(run->heroDcit.find(role.occupationId)->second->gameObject().activeSelf());
    }
    // The dropped hero keeps its entry in heroDcit, and only its object is switched off. Code that
    // walks the map can therefore meet heroes outside the current team.
    EXPECT_FALSE(run->heroDcit.find(dropped)->second->gameObject().activeSelf());
}

TEST_F(RunFlow, ABattleStandsTheTeamOnItsLayoutWithTheRunsBonusesAndBeginsAfterTheBanner) {
    auto& firstHero = run->playerData->occupationsData[0];
    // The bonus goes into the run's data before the battle starts, not onto the unit, so the
    // set-up itself has to carry it over.
    firstHero.occupationAttrDict.insert_or_assign(AttrConstan::Strength, 3.0f);
    const auto way = EnterFirstBattle();
    const LevelConfData* layout = run->sceneConfigure->FindLayout(way->id);
    ASSERT_TRUE(layout);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto hero = run->heroDcit.find(run->roleInfos[i].occupationId)->second;
        ASSERT_TRUE(hero);
        // Each hero stands on exactly one cell, the layout entry with the same index as its place
        // in the team.
        EXPECT_EQ(hero->GetComponent<UnitPathFinding>()->positions, std::vector{layout->heroPositions[i]}) << i;
    }
    float strength = 0;
    float base = 0;
    HeroUnit(0)->GetAttr(AttrConstan::Strength, strength, ValueChannel::Stat);
    HeroUnit(1)->GetAttr(AttrConstan::Strength, base, ValueChannel::Stat);
    // A lower bound: the 3 points must have arrived, with room for whatever else counts towards
    // the unit's strength.
    EXPECT_GE(strength, 3.0f);
    EXPECT_EQ(RegisteredUnits(), 3 + layout->npcConfs.size());

    // No frame has run since the set-up, so the units already stand while the banner plays and the
    // round counter is still 0.
    ASSERT_TRUE(WindowsStartBattle::Instance->IsPlaying());
    EXPECT_EQ(TurnBaseAnalyzeManager::Instance()->round, 0) << "the battle waits for the banner";
    game.Seconds(kBannerSeconds);
    EXPECT_FALSE(WindowsStartBattle::Instance->IsPlaying());
    // At least 1, not exactly 1, because the seconds left after the banner may let the battle move
    // on.
    EXPECT_GE(TurnBaseAnalyzeManager::Instance()->round, 1);
}

TEST_F(RunFlow, TearingABattleDownDuringItsBannerStartsNothingAndKeepsTheSave) {
    EnterFirstBattle();
    // A few frames get the banner moving but leave it far from its end, so the teardown has a
    // half-played animation to put back.
    game.Frames(3);
    run->BattleOverByFrist();
    EXPECT_EQ(TurnBaseAnalyzeManager::Instance()->et, EventTime::BattleEnd);
    EXPECT_EQ(RegisteredUnits(), 0u);
    const WindowsStartBattle& banner = *WindowsStartBattle::Instance;
    EXPECT_FALSE(banner.IsPlaying());
    EXPECT_FALSE(banner.main->activeSelf());
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle between the two, so 0.9999 allows about 1.6 degrees
    // of difference.
    EXPECT_GT(std::abs(glm::dot(banner.swordLeft->transform().localRotation(), banner.swordLeftCacheRotation)),
              0.9999f);
    EXPECT_EQ(banner.text->transform().localScale(), banner.textScale);
    // Twice the banner's time, so that a battle start still waiting on the banner would have fired
    // by now.
    game.Seconds(kBannerSeconds * 2);
    EXPECT_EQ(TurnBaseAnalyzeManager::Instance()->round, 0) << "no battle began after the teardown";
    EXPECT_TRUE(Saved("playerData"));
}

TEST_F(RunFlow, AWonBattleRaisesAFallenHeroWithOneHitPointAndACurseCard) {
    const auto way = EnterFirstBattle();
    game.Seconds(kBannerSeconds);
    // A reference, so the checks after BattleOver read the updated record. This holds only as long
    // as ending a battle does not rebuild occupationsData.
    const OccupationData& fallen = run->playerData->occupationsData[1];
    const float maxHp = Attr(fallen, AttrConstan::MaxHP);
    const std::size_t deckSize = run->GetDeckByOccupation(fallen.occupationId)->size();
    // The hit points are changed on the battle units only. BattleOver has to bring them back into
    // the run's records, where they are read below.
    UnitGeneralCalculation::ReplaceAttrValue(HeroUnit(1), AttrConstan::HP, 0);
    UnitGeneralCalculation::ReplaceAttrValue(HeroUnit(0), AttrConstan::HP, 7.6f);

    PlayerManager::BattleOver();
    // The fraction is cut off, not rounded: 7.6 becomes 7, where rounding would give 8.
    EXPECT_EQ(Attr(run->playerData->occupationsData[0], AttrConstan::HP), 7) << "hit points are kept whole";
    EXPECT_EQ(Attr(fallen, AttrConstan::HP), 1);
    EXPECT_EQ(Attr(fallen, AttrConstan::MaxHP), maxHp);
    const auto* deck = run->GetDeckByOccupation(fallen.occupationId);
    // One card is added at the end of the deck, which is why back() finds the curse. The other
    // hero's survival costs the fallen one nothing more than this card and its health.
    ASSERT_EQ(deck->size(), deckSize + 1);
    EXPECT_EQ(deck->back()->CT, CardType::Curse);
    EXPECT_TRUE(way->isDone);
    EXPECT_EQ(RegisteredUnits(), 0u);

    GameData saved;
    // The file is read back because the win must be on disk as well: a run continued from here has
    // to find the node done and the added card in the deck.
    ASSERT_TRUE(PlayerManager::ReadSave("playerData", saved));
    ASSERT_TRUE(saved.playerData.currentGameWay);
    EXPECT_TRUE(saved.playerData.currentGameWay->isDone);
    EXPECT_EQ(saved.playerData.occupationsData[1].cards.size(), deckSize + 1);
}

TEST_F(RunFlow, ALostBattleEndsTheRunAndDeletesItsSave) {
    EnterFirstBattle();
    game.Seconds(kBannerSeconds);
    // Makes sure the file exists before the loss, so its absence afterwards can only come from the
    // loss.
    ASSERT_TRUE(Saved("playerData"));
    PlayerManager::BattleOverByFail();
    EXPECT_FALSE(Saved("playerData"));
    // The collection belongs to the player, not to the run, and outlives it.
    EXPECT_TRUE(Saved("collectData"));
    EXPECT_EQ(RegisteredUnits(), 0u);
}

TEST_F(RunFlow, TheLastBossRecordsTheRunAsWonWithItsCredit) {
    // A copy, so the level can be changed without touching the route's own last node.
    auto boss = std::make_shared<GameWay>(*run->sceneInfo.gameWays.back());
    boss->level = 3;
    // No battle is set up here. BattleOver takes the node it settles from the player data, so
    // making the boss current is enough.
    run->playerData->currentGameWay = boss;
    const int credit = game.data->GetLevelConf().GetBattleCredit(3, WayType::BossBattle);
    PlayerManager::BattleOver();
    EXPECT_FALSE(Saved("playerData"));
    ASSERT_TRUE(run->GetWinDatas());
    ASSERT_EQ(run->GetWinDatas()->size(), 1u);
    float earned = 0;
    run->GetAttr(AttrConstan::Credit, earned);
    // The total equals the credit of this one boss, so the player has none before it.
    EXPECT_EQ(earned, static_cast<float>(credit));
    EXPECT_FALSE(boss->isDone) << "no reward window follows the last boss, so nothing marks it";
}

TEST_F(RunFlow, ContinuingRebuildsTheRunAndSetsAnUnfinishedBattleUpAgain) {
    const auto way = EnterFirstBattle();
    // The map is copied because ForgetRun clears the original. The copy still holds the cards
    // whose ids are compared after loading.
    const auto decks = run->occupationDeckDict;
    const std::size_t routeLength = run->sceneInfo.gameWays.size();
    ForgetRun();
    run->LoadGame();
    ASSERT_TRUE(run->playerData);
    ASSERT_EQ(run->sceneInfo.gameWays.size(), routeLength);
    ASSERT_TRUE(run->playerData->currentGameWay);
    // The file holds this node both in the route and as the current node. Loading has to join them
    // into one object, found by using seq as the index into the route; otherwise marking one done
    // would leave the other open.
    EXPECT_EQ(run->playerData->currentGameWay.get(), run->sceneInfo.gameWays[way->seq].get())
        << "the current node is the route's own";
    for (const auto& [occupation, deck] : decks) {
        const auto* loaded = run->GetDeckByOccupation(occupation);
        ASSERT_TRUE(loaded);
        ASSERT_EQ(loaded->size(), deck.size());
        for (std::size_t i = 0; i < deck.size(); ++i)
            EXPECT_EQ((*loaded)[i]->itemUuid, deck[i]->itemUuid);
    }
    EXPECT_EQ(run->roleInfos.size(), 3u);
    // Nothing here calls StartBattle: LoadGame does the set-up itself because the saved node is
    // not done.
    EXPECT_TRUE(WindowsStartBattle::Instance->IsPlaying()) << "the unfinished battle is set up again";
    EXPECT_EQ(RegisteredUnits(), 3 + run->sceneConfigure->FindLayout(way->id)->npcConfs.size());
}

TEST_F(RunFlow, AWonMapEventBattleKeepsItsOwnNodeWhenTheRunContinues) {
    // The route's place of an event whose option started a battle; the event itself is finished.
    const auto event = run->sceneInfo.gameWays[1];
    event->type = WayType::MapEvent;
    event->isUsed = true;
    // This node is not part of the route. It exists only as the current node of the save.
    auto battle = std::make_shared<GameWay>();
    battle->level = 1;
    battle->type = WayType::Battle;
    battle->id = run->sceneConfigure->sceneConf.levelConfs.front().id;
    // The battle takes the event's place number, so looking the current node up by seq would find
    // the finished event. Loading must keep the saved battle instead.
    battle->seq = event->seq;
    battle->isDone = true;
    // The node is marked done but has no rewards yet; saving it is what rolls them.
    run->SavePlayerData(battle);
    ASSERT_TRUE(battle->winData) << "the won battle's rewards are rolled";
    const int gold = battle->winData->gold;
    ForgetRun();
    run->LoadGame();
    ASSERT_TRUE(run->playerData && run->playerData->currentGameWay);
    EXPECT_EQ(run->playerData->currentGameWay->type, WayType::Battle);
    ASSERT_TRUE(run->playerData->currentGameWay->winData);
    // The same gold after loading shows that the rewards come from the file and are not rolled a
    // second time.
    EXPECT_EQ(run->playerData->currentGameWay->winData->gold, gold);
}

TEST_F(RunFlow, AnUnusableSaveLeavesTheRunAloneAndIsKeptAside) {
    GameData good;
    // The save written by SetUp is the good model, and the three altered records below each change
    // one thing in it.
    ASSERT_TRUE(PlayerManager::ReadSave("playerData", good));
    struct Case {
        const char* what;
        std::string text;
    };
    GameData noRoute = good;
    // Copying the record copies pointers to the nodes, so clearing the list empties this copy only
    // and the model keeps its route.
    noRoute.gameWays.clear();
    GameData unknownCard = good;
    unknownCard.playerData.occupationsData[0].cards[0].cardId = 987654;
    GameData unknownHero = good;
    unknownHero.playerData.occupationsData[2].roleId = 4242;
    const Case cases[] = {
        {"text that is no save", "{\"playerData\": 3"},
        {"a route with no node", save_json::Write(noRoute)},
        {"a card the tables do not know", save_json::Write(unknownCard)},
        {"a hero the tables do not know", save_json::Write(unknownHero)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ForgetRun();
        // The file set aside by the case before is removed, so the check below proves that this
        // case made its own.
        fs::remove(game.SavePath("playerData.bad"));
        // Written with the same cipher as a real save, so it decrypts well and the content is what
        // gets refused.
        ASSERT_TRUE(CommonUtil::FileWriteByAES(game.SavePath("playerData"), c.text));
        run->LoadGame();
        // A refused save leaves nothing half built, even when, as with the unknown hero, the fault
        // sits in the last record.
        EXPECT_FALSE(run->playerData);
        EXPECT_TRUE(run->sceneInfo.gameWays.empty());
        EXPECT_TRUE(Saved("playerData.bad")) << "the file is kept, out of the way of the next save";
    }
}

TEST_F(RunFlow, ABattleWithoutALayoutIsHandedBackExceptTheBoss) {
    auto stray = std::make_shared<GameWay>(*FirstOf(WayType::Battle));
    stray->id = 987654;
    run->StartBattle(stray);
    // Marked used without being fought, so a node that cannot be set up does not hold the run up.
    EXPECT_TRUE(stray->isUsed);
    EXPECT_EQ(RegisteredUnits(), 0u);
    EXPECT_FALSE(WindowsStartBattle::Instance->IsPlaying());

    auto boss = std::make_shared<GameWay>(*run->sceneInfo.gameWays.back());
    boss->id = 987654;
    run->StartBattle(boss);
    // The boss is the last node of the route, so it is not passed over the way an ordinary battle
    // is.
    EXPECT_FALSE(boss->isUsed) << "the boss waits on the map";
}

TEST_F(RunFlow, ACurseCardIsANewCopyFromTheCurseLibrary) {
    const int occupation = run->roleInfos[0].occupationId;
    const auto first = run->CurseCardIntoDeck(occupation);
    const auto second = run->CurseCardIntoDeck(occupation);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->CT, CardType::Curse);
    // Two calls give two cards with ids of their own, so one can be told from the other in the
    // same deck.
    EXPECT_NE(first->itemUuid, second->itemUuid);
    // The returned card is the very object in the deck, so a change made through it changes the
    // deck.
    EXPECT_EQ(run->GetDeckByOccupation(occupation)->back(), second);
    EXPECT_FALSE(run->CurseCardIntoDeck(999)) << "no such hero: nothing";
}

}  // namespace
