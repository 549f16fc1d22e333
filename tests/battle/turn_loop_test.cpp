// Rounds of a battle: the opening of a round and its waits, the heroes' refills, the end of the heroes' turn, the
// enemies' turn one enemy at a time, and the end of the battle.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/SelectUnitManager.h"
#include "battle/TurnBaseAnalyzeManager.h"
#include "cards/CardManager.h"
#include "combat/AttackData.h"
#include "combat/summons/BaseSummon.h"
#include "data/AttrConstan.h"
#include "engine/core/log.h"
#include "support/GridScene.h"

namespace {

using A = AttrConstan;
using grid_scene::GridScene;

constexpr int kHero = 1;
constexpr int kOtherHero = 2;
constexpr int kEnemy = 3;
constexpr int kOtherEnemy = 4;
// Waits are checked just before and just after they run out, so the step has to stay finer than
// those margins.
constexpr float kFrame = 0.05f;

// Each test gets its own world with one hero and one enemy at rest. Time passes only through Run,
// so a test can stop between two delayed steps of the loop and look at the phase, the selection
// and the units.
class TurnLoopTest : public ::testing::Test {
protected:
    TurnLoopTest() {
        scene.world.CreateObject("cards").AddComponent<CardManager>();
        select = &scene.world.CreateObject("select").AddComponent<SelectUnitManager>();
        hero = Hero(kHero, {1, 1});
        enemy = Enemy(kEnemy, {5, 5});
    }

    // The hero is put to Idle because a hero in the middle of a card holds up the end of the turn.
    // The 3 points are the base of every refill.
    std::shared_ptr<PlayerUnit> Hero(int id, glm::ivec2 cell) {
        auto unit = scene.HeroAt(id, cell);
        Rest(id);
        unit->ReplaceStatAttr(A::InitActionPoint, 3);
        return unit;
    }

    // The 2 points show whether the enemy has decided: with nothing to play it gives them up, so 2
    // means still waiting and 0 means done.
    std::shared_ptr<EnemyUnit> Enemy(int id, glm::ivec2 cell) {
        auto unit = scene.EnemyAt(id, cell);
        Rest(id);
        unit->ReplaceStatAttr(A::InitActionPoint, 2);
        return unit;
    }

    // The cast is unchecked and the controller is dereferenced at once, so the id must belong to a
    // unit the scene has made.
    static StandInMono& Mono(int id) { return static_cast<StandInMono&>(*PublicDataManager::FindController(id)); }
    static void Rest(int id) { Mono(id).CurrentCharacterState = CharacterState::Idle; }

    void Run(float seconds) {
        // Half a frame is taken off the limit so that rounding in the summed floats cannot add a
        // tick: 0.2 s gives exactly four ticks.
        for (float t = 0; t < seconds - kFrame / 2; t += kFrame)
            scene.world.Tick(kFrame);
    }

    // Into the heroes' turn of round 1.
    void StartBattle() {
        // The 0.2 s cover the 0.1 s opening of a round without occupied traps. A failed assertion
        // here leaves only this helper, not the test that called it.
        loop().NewBattle();
        Run(0.2f);
        ASSERT_EQ(loop().et, EventTime::YourRoundStart);
    }

    TurnBaseAnalyzeManager& loop() { return scene.turnLoop; }
    static float Live(const std::shared_ptr<BaseUnit>& unit, int id) { return GridScene::Live(unit, id); }

    // The turn loop's own events (401 to 409) the unit heard, in order.
    std::vector<int> RoundEvents(int unitId) const {
        // Only units passed to Listen beforehand have anything to report. The range test relies on
        // the loop's event ids being consecutive, both ends included.
        std::vector<int> events;
        for (const int id : scene.HeardBy(unitId)) {
            if (id >= A::Event_BettleStart && id <= A::Event_EnemyRoundEnd) events.push_back(id);
        }
        return events;
    }

    // Declared first and so destroyed last: select points to a component that the scene's world
    // owns.
    GridScene scene;
    SelectUnitManager* select = nullptr;
    std::shared_ptr<PlayerUnit> hero;
    std::shared_ptr<EnemyUnit> enemy;
};

TEST_F(TurnLoopTest, ARoundOpensAndTheHeroesTurnBeginsAfterTheSummonsAndTraps) {
    loop().NewBattle();
    EXPECT_EQ(loop().round, 1);
    EXPECT_EQ(loop().et, EventTime::RoundStart);
    // The opening lasts 0.1 s: after one frame the round is still opening, after three the heroes'
    // turn has begun.
    Run(0.05f);
    EXPECT_EQ(loop().et, EventTime::RoundStart);
    Run(0.1f);
    EXPECT_EQ(loop().et, EventTime::YourRoundStart);
    EXPECT_EQ(select->selectInstanceID, kHero);
}

TEST_F(TurnLoopTest, TrapsWithSomeoneOnThemAreReArmedOneFrameApartAndDelayTheHeroes) {
    const auto trapAt = [&](glm::ivec2 cell) {
        auto& trap = scene.world.CreateObject("trap").AddComponent<TrapSummon>();
        trap.position = cell;
        // The flag starts as true, so a trap that has been re-armed can be told by its false.
        trap.triggerSkill = true;
        PublicDataManager::AddSummonAtRuntime(trap.GetInstanceID(), trap);
        return &trap;
    };
    auto* underHero = trapAt({1, 1});
    auto* underEnemy = trapAt({5, 5});
    auto* empty = trapAt({3, 3});
    loop().NewBattle();
    // 0.1 s after the round opens the occupied traps are re-armed, one frame apart.
    Run(0.05f);
    EXPECT_TRUE(underHero->triggerSkill);
    Run(0.05f);
    EXPECT_FALSE(underHero->triggerSkill);
    EXPECT_TRUE(underEnemy->triggerSkill);
    Run(0.05f);
    EXPECT_FALSE(underEnemy->triggerSkill);
    EXPECT_TRUE(empty->triggerSkill);
    // The heroes wait 0.1 s for the round, one second for each occupied trap and one more.
    Run(2.85f);
    // 0.1 s, two occupied traps at one second each and one second more make 3.1 s. The clock
    // stands at 3.0 s here and at 3.15 s after the next run.
    EXPECT_EQ(loop().et, EventTime::RoundStart);
    Run(0.15f);
    EXPECT_EQ(loop().et, EventTime::YourRoundStart);
}

TEST_F(TurnLoopTest, EveryUnitHearsTheRoundEventsAndTheBattleStartOnlyInTheFirstRound) {
    scene.Listen(hero);
    scene.Listen(enemy);
    StartBattle();
    const std::vector<int> first{A::Event_BettleStart, A::Event_RoundStart, A::Event_PlayerRoundStart,
                                 A::Event_RoundInit, A::Event_PlayerRoundStartDone};
    EXPECT_EQ(RoundEvents(kHero), first);
    EXPECT_EQ(RoundEvents(kEnemy), first);
    // Cleared so that the lists below begin with the end of the heroes' turn and do not include
    // round 1's opening.
    scene.heard.clear();
    loop().PlayEndThisRound();
    EXPECT_EQ(loop().et, EventTime::EnemyRoundStart);
    // The enemy has nothing to play: after its selection wait it gives up and the round closes.
    Run(1.6f);
    EXPECT_EQ(loop().round, 2);
    Run(0.2f);
    EXPECT_EQ(loop().et, EventTime::YourRoundStart);
    // Each side hears the end of its own turn only; from the end of the round on, both hear the
    // same events, this time without the battle start.
    EXPECT_EQ(RoundEvents(kHero),
              (std::vector<int>{A::Event_PlayerRoundEnd, A::Event_RoundEnd, A::Event_RoundStart,
                                A::Event_PlayerRoundStart, A::Event_RoundInit, A::Event_PlayerRoundStartDone}));
    EXPECT_EQ(RoundEvents(kEnemy),
              (std::vector<int>{A::Event_EnemyRoundEnd, A::Event_RoundEnd, A::Event_RoundStart,
                                A::Event_PlayerRoundStart, A::Event_RoundInit, A::Event_PlayerRoundStartDone}));
}

// Expected is the hero's 3 base points plus next, plus left when saves is set, and never less than
// 0: 3 + 2 + 2 = 7, 3 + 2 = 5, and 3 - 9 gives 0.
struct Refill {
    const char* what;
    float next;
    float saves;
    float left;
    float expected;
};

TEST_F(TurnLoopTest, ActionPointsAreRefilledWithNextRoundPointsAndWhatIsSaved) {
    const std::vector<Refill> cases{
        {"saved", 2, 1, 2, 7},
        {"not saved", 2, 0, 2, 5},
        {"never below zero", -9, 0, 2, 0},
    };
    for (const auto& c : cases) {
        hero->ReplaceStatAttr(A::NextRoundActionPoint, c.next);
        hero->ReplaceStatAttr(A::SaveResidualAp, c.saves);
        hero->ReplaceStatAttr(A::ActionPoint, c.left);
        // PlayerNewRound is called directly, without the opening's waits, so each case sets the
        // phase it normally runs in.
        loop().et = EventTime::RoundStart;
        loop().PlayerNewRound();
        EXPECT_EQ(Live(hero, A::ActionPoint), c.expected) << c.what;
        EXPECT_EQ(Live(hero, A::MaxActionPoint), c.expected) << c.what;
        // Next-round points are used up by the refill, even a negative amount that was cut off at
        // zero; otherwise they would count again a round later.
        EXPECT_EQ(Live(hero, A::NextRoundActionPoint), 0) << c.what;
    }
}

// Expected is the smaller of block and keeps, plus next: 8 with an allowance of 5 leaves 5, with
// 10 it leaves 8. When refused, nothing is kept or added, and next stays stored for a later round.
struct BlockCase {
    const char* what;
    float block;
    float keeps;
    float next;
    bool refused;
    float expected;
    float nextAfter;
};

TEST_F(TurnLoopTest, BlockIsClearedKeptUpToTheAllowanceAndRaisedByNextRoundBlock) {
    int refusedId = 0;
    // Looks up the id of the attribute that forbids adding block. It is asserted because the
    // refused case would otherwise set a meaningless attribute and prove nothing.
    ASSERT_TRUE(A::ActionByAttr(AttrAction::AllowNotAdd, A::DefensePhy, refusedId));
    const std::vector<BlockCase> cases{
        {"cleared", 8, 0, 0, false, 0, 0},     {"kept down to the allowance", 8, 5, 0, false, 5, 0},
        {"kept whole", 8, 10, 0, false, 8, 0}, {"raised for the round", 8, 0, 4, false, 4, 0},
        {"refused", 8, 5, 4, true, 0, 4},
    };
    for (const auto& c : cases) {
        hero->ReplaceStatAttr(A::DefensePhy, c.block);
        hero->ReplaceStatAttr(A::AllowNotCleanDefPhy, c.keeps);
        hero->ReplaceStatAttr(A::NextRoundDefensePhy, c.next);
        // Written in every case, also as 0, because all cases use the same hero and a refusal
        // would carry over.
        hero->ReplaceStatAttr(refusedId, c.refused ? 1.0f : 0.0f);
        loop().et = EventTime::RoundStart;
        loop().PlayerNewRound();
        EXPECT_EQ(Live(hero, A::DefensePhy), c.expected) << c.what;
        EXPECT_EQ(Live(hero, A::NextRoundDefensePhy), c.nextAfter) << c.what;
    }
}

TEST_F(TurnLoopTest, TheEndOfTurnWaitsForACardUnderWayButNotForAStun) {
    StartBattle();
    // A hero still using a card makes PlayEndThisRound do nothing; the call is dropped and has to
    // be made again.
    Mono(kHero).CurrentCharacterState = CharacterState::UseItem;
    loop().PlayEndThisRound();
    EXPECT_EQ(loop().et, EventTime::YourRoundStart);
    // With the hero stunned, the card about to be played is what still holds the turn: once this
    // flag is cleared, the same call goes through.
    select->isCardAboutToBePlayed = true;
    Mono(kHero).SetBuffState(A::Stun);
    loop().PlayEndThisRound();
    EXPECT_EQ(loop().et, EventTime::YourRoundStart);
    select->isCardAboutToBePlayed = false;
    select->state = SelectState::DiscardCard;
    loop().PlayEndThisRound();
    EXPECT_EQ(loop().et, EventTime::EnemyRoundStart);
    // The mode closed with the heroes' turn, so the enemy could be selected.
    EXPECT_EQ(select->state, SelectState::Normal);
    EXPECT_EQ(select->selectInstanceID, kEnemy);
}

TEST_F(TurnLoopTest, ANewlySelectedEnemyWaitsLongerThanOneAlreadySelected) {
    StartBattle();
    loop().PlayEndThisRound();
    EXPECT_EQ(select->selectInstanceID, kEnemy);
    // The wait after a new selection is 1.5 s: at 1.4 s the enemy still has its points, at 1.55 s
    // it has decided.
    Run(1.4f);
    EXPECT_EQ(Live(enemy, A::ActionPoint), 2);
    Run(0.15f);
    // Nothing to play: its points are given up and the round closes.
    EXPECT_EQ(Live(enemy, A::ActionPoint), 0);
    EXPECT_EQ(loop().round, 2);

    // A refusal that only asks to wait lets the enemy, still selected, decide again after the shorter wait.
    Run(0.2f);
    ASSERT_EQ(loop().et, EventTime::YourRoundStart);
    // The enemies' turn is set up again by hand with the enemy already selected, so no selection
    // wait applies. Its points are restored because the first decision gave them up.
    loop().et = EventTime::EnemyRoundStart;
    select->selectInstanceID = kEnemy;
    enemy->ReplaceStatAttr(A::ActionPoint, 2);
    loop().EnemyPlayRefused("", true);
    // The shorter wait ends between 0.7 s and 0.8 s, about half of the one for a new selection.
    Run(0.7f);
    EXPECT_EQ(Live(enemy, A::ActionPoint), 2);
    Run(0.1f);
    EXPECT_EQ(Live(enemy, A::ActionPoint), 0);
}

TEST_F(TurnLoopTest, TwoHandBacksInARowStartOneDecisionAndALateOneInTheHeroesTurnNone) {
    Enemy(kOtherEnemy, {6, 6});
    StartBattle();
    loop().PlayEndThisRound();
    // A hit just after the card brings the acting enemy to rest twice.
    loop().EnemyAction();
    loop().EnemyAction();
    // One decision for each enemy, each after its own selection wait: the round closes after 3 s, not sooner.
    Run(2.9f);
    EXPECT_EQ(loop().round, 1);
    EXPECT_EQ(select->selectInstanceID, kOtherEnemy);
    // This covers the last 0.1 s of the second enemy's wait and the 0.1 s opening of round 2.
    Run(0.35f);
    EXPECT_EQ(loop().et, EventTime::YourRoundStart);
    EXPECT_EQ(loop().round, 2);
    loop().EnemyAction();
    // Longer than the 1.5 s selection wait, so a decision started by the late call would have
    // shown itself by now.
    Run(2.0f);
    EXPECT_EQ(loop().et, EventTime::YourRoundStart);
    EXPECT_EQ(select->selectInstanceID, kHero);
}

TEST_F(TurnLoopTest, AnEnemyThatDiesDuringItsWaitIsPassedOver) {
    Enemy(kOtherEnemy, {6, 6});
    StartBattle();
    loop().PlayEndThisRound();
    ASSERT_EQ(select->selectInstanceID, kEnemy);
    // The enemy leaves the registry while its decision is pending. When the wait ends the selected
    // id no longer finds a unit, and the loop has to go on to the next enemy instead of stopping.
    scene.data.RemoveUnitAtRuntimeById(kEnemy);
    Run(1.55f);
    EXPECT_EQ(select->selectInstanceID, kOtherEnemy);
}

TEST_F(TurnLoopTest, AnEnemyWithASecondStartComesBackWithLessLifeEachTime) {
    enemy->ReplaceStatAttr(A::DoubleStart, 1);
    enemy->ReplaceStatAttr(A::MaxHP, 30);
    loop().et = EventTime::EnemyRoundStart;
    // The life is MaxHP divided by one more each time and rounded down: 30 / 2 = 15, 30 / 3 = 10,
    // 30 / 4 = 7.
    for (const float expected : {15.0f, 10.0f, 7.0f}) {
        enemy->ReplaceStatAttr(A::HP, 0);
        enemy->ReplaceStatAttr(A::ActionPoint, 0);
        loop().EnemyAction();
        EXPECT_EQ(Live(enemy, A::HP), expected);
        // Put back for the next pass, since EnemyAction has an effect only during the enemies'
        // turn.
        loop().et = EventTime::EnemyRoundStart;
    }
    // The fourth return would divide 1 by 5 and round down to 0, so the result is held at 1 and
    // the enemy does come back alive.
    enemy->ReplaceStatAttr(A::MaxHP, 1);
    enemy->ReplaceStatAttr(A::HP, 0);
    loop().EnemyAction();
    EXPECT_EQ(Live(enemy, A::HP), 1);
}

TEST_F(TurnLoopTest, TheLastEnemyGoneEndsTheBattleOnceAndTheHeroesNeverActAgain) {
    engine::LogCapture log;
    StartBattle();
    loop().PlayEndThisRound();
    scene.data.RemoveUnitAtRuntimeById(kEnemy);
    loop().TryBattleOver();
    EXPECT_EQ(loop().et, EventTime::BattleEnd);
    // The phase changes at once, but the victory itself follows 0.5 s later: not yet at 0.4 s,
    // done at 0.6 s.
    Run(0.4f);
    EXPECT_FALSE(log.Contains("BattleOver"));
    Run(0.2f);
    EXPECT_TRUE(log.Contains("BattleOver"));
    // The enemy's pending decision and any later round step leave the phase alone.
    Run(3.0f);
    EXPECT_EQ(loop().et, EventTime::BattleEnd);
    // Called directly as well, because each of these steps has to respect BattleEnd by itself, not
    // only when its timer is cancelled.
    loop().NewRound();
    loop().PlayerNewRound();
    loop().EnemyAction();
    EXPECT_EQ(loop().et, EventTime::BattleEnd);
}

TEST_F(TurnLoopTest, TheNextBattleOpensAfterOneThatEnded) {
    StartBattle();
    scene.data.RemoveUnitAtRuntimeById(kEnemy);
    loop().TryBattleOver();
    Run(1.0f);
    ASSERT_EQ(loop().et, EventTime::BattleEnd);
    // Without winding up, the loop would still be at BattleEnd, a phase the round steps do not
    // leave. The round counter also returns to 0, so the next battle opens as round 1.
    loop().Clean();
    enemy = Enemy(kOtherEnemy, {5, 5});
    StartBattle();
    EXPECT_EQ(loop().round, 1);
}

TEST_F(TurnLoopTest, AHeroWhoseBuffsAnswerTheVictoryDelaysItByASecond) {
    engine::LogCapture log;
    StartBattle();
    // The handler is empty on purpose: that a hero's buff listens for the event is enough for the
    // delay, whatever the buff does.
    auto buff = small_battle::SmallBattle::Made<small_battle::ReactingBuff>(
        9002, A::Event_BattleOver, [](small_battle::ReactingBuff&, const AttackData&) {});
    hero->AddBuff(kHero, buff, 1, 0, "", 0);
    scene.data.RemoveUnitAtRuntimeById(kEnemy);
    loop().TryBattleOver();
    // The usual 0.5 s and the extra second make 1.5 s, checked at 1.4 s and 1.6 s.
    Run(1.4f);
    EXPECT_FALSE(log.Contains("BattleOver"));
    Run(0.2f);
    EXPECT_TRUE(log.Contains("BattleOver"));
}

TEST_F(TurnLoopTest, TheLastHeroGoneLosesAtOnce) {
    engine::LogCapture log;
    StartBattle();
    scene.data.RemoveUnitAtRuntimeById(kHero);
    loop().TryBattleOver();
    // No time is run before these checks: unlike a victory, a defeat has no wait.
    EXPECT_EQ(loop().et, EventTime::BattleEnd);
    // This text also contains "BattleOver", so a defeat has to be looked for by the longer one.
    EXPECT_TRUE(log.Contains("BattleOverByFail"));
}

// A pet stands on the heroes' side, but with the last hero down the battle is lost all the same.
TEST_F(TurnLoopTest, APetDoesNotHoldTheBattleForFallenHeroes) {
    engine::LogCapture log;
    Hero(kOtherHero, {2, 2});
    // The component on its object is what makes this second hero count as a pet; it stays
    // registered as a unit on the heroes' side.
    Mono(kOtherHero).gameObject().AddComponent<PetSummon>();
    StartBattle();
    scene.data.RemoveUnitAtRuntimeById(kHero);
    loop().TryBattleOver();
    EXPECT_EQ(loop().et, EventTime::BattleEnd);
    EXPECT_TRUE(log.Contains("BattleOverByFail"));
}

TEST_F(TurnLoopTest, WindingTheBattleUpCancelsEveryPendingStep) {
    engine::LogCapture log;
    StartBattle();
    loop().PlayEndThisRound();
    loop().Clean();
    select->Clean();
    Run(3.0f);
    EXPECT_EQ(loop().round, 0);
    // Had the pending decision still run, the enemy would have given up its points; 2 shows that
    // it was cancelled.
    EXPECT_EQ(Live(enemy, A::ActionPoint), 2);
    // A late hand-back finds the loop stopped.
    loop().EnemyAction();
    Run(2.0f);
    EXPECT_EQ(loop().round, 0);
    // During the victory wait, too.
    StartBattle();
    scene.data.RemoveUnitAtRuntimeById(kEnemy);
    loop().TryBattleOver();
    loop().Clean();
    // Twice the 0.5 s victory wait. The capture covers the whole test, so no victory was logged
    // earlier either.
    Run(1.0f);
    EXPECT_FALSE(log.Contains("BattleOver"));
}

}  // namespace
