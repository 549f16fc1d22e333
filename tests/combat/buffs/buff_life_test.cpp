// The life of a buff on a unit: start-up and add events, stacks and what they hold, delays, ending by round, by
// event and by trigger count, and the calculation's value requests.
#include <gtest/gtest.h>

#include <algorithm>

#include "combat/buffs/BuffRows.h"
#include "engine/core/log.h"
#include "support/GridScene.h"

using grid_scene::GridScene;
using namespace buff_rows;

namespace {

// Follows ordinary buffs from the moment they are added until they end, mostly through the live
// Strength of their owner. The fixture builds a card-game scene from Tables(), and Give() adds a
// copy of a row with a chosen number of stacks and a releaser. Tests then move the scene's round
// or phase, raise events or ask for a value, and look at the owner's buff list with Find(). The
// round and phase belong to the scene's turn loop and do not advance by themselves here, so each
// test sets them before the call that reads them.
constexpr int kHero = 1;
constexpr int kEnemy = 2;
constexpr int kStrengthBuff = 10;
constexpr int kDelayed = 11;
constexpr int kTimed = 12;
constexpr int kShare = 13;
constexpr int kCounted = 14;
constexpr int kScaled = 15;
// Nothing in the two rows below links this id to the next one, so neither can be renumbered as
// freely as the ids above.
constexpr int kConverted = 251;
constexpr int kConversionResult = 252;

GoableData Tables() {
    GoableData tables = small_battle::TinyTables();
    // Has to stay the first row added, since the round-end test replaces it by its index.
    tables.buffList.push_back(Stacking(kStrengthBuff, {AttrConstan::Strength}, {2}));
    auto delayed = Plain(kDelayed, {AttrConstan::Strength}, {1});
    delayed.Delay = 2;
    delayed.ChangeType = ChangeType::Forever;
    tables.buffList.push_back(delayed);
    auto timed = Plain(kTimed);
    timed.StackType = StackType::Stack;
    // The event in OverEventId takes one stack at a time instead of ending the whole buff.
    timed.ReduceStack = ReduceStackType::ReduceByEvent;
    timed.OverEventId = AttrConstan::Event_RoundStart;
    tables.buffList.push_back(timed);
    auto share = Plain(kShare, {AttrConstan::TransDmgToReleaser}, {0.3f});
    // Rows with CodeTrigger act when a value is asked for through TriggerBuff, so adding one
    // changes no attribute.
    share.CodeTrigger = true;
    tables.buffList.push_back(share);
    auto counted = Plain(kCounted, {AttrConstan::TransDmgToReleaser}, {0.5f});
    counted.CodeTrigger = true;
    counted.TriggerTimes = 2;
    tables.buffList.push_back(counted);
    auto scaled = Plain(kScaled, {AttrConstan::TransDmgToReleaser}, {0.5f});
    scaled.CodeTrigger = true;
    scaled.Duration = 10;
    scaled.TriggerTimes = 4;
    tables.buffList.push_back(scaled);
    auto converted = Plain(kConverted);
    converted.StackType = StackType::Stack;
    tables.buffList.push_back(converted);
    tables.buffList.push_back(Plain(kConversionResult));
    return tables;
}

class BuffLifeTest : public ::testing::Test {
protected:
    BuffLifeTest() : scene(8, 8, GameType::T_Card, Tables()) {
        hero = scene.HeroAt(kHero, {1, 1});
        enemy = scene.EnemyAt(kEnemy, {2, 1});
    }

    // Returns the number of stacks this call added, not the new total: adding 2 to an existing 1
    // gives 2. When the buff is already there and stacks, the copy is merged into it, so tests
    // fetch the live buff with Find().
    int Give(const std::shared_ptr<BaseUnit>& unit, int buffId, int stacks, int releaser = kHero) {
        std::shared_ptr<BaseBuff> copy;
        EXPECT_TRUE(scene.data.GetBaseBuff(buffId, copy, true));
        return DataManager::AddBaseBuff(unit, releaser, copy, stacks, 0, "", 0);
    }

    // Gives the first buff with the id, or null when there is none. Rows that do not stack can be
    // present several times under one id.
    std::shared_ptr<BaseBuff> Find(const std::shared_ptr<BaseUnit>& unit, int buffId) {
        for (const auto& buff : unit->buffs) {
            if (buff->Id == buffId) return buff;
        }
        return nullptr;
    }

    float Strength(const std::shared_ptr<BaseUnit>& unit) { return GridScene::Live(unit, AttrConstan::Strength); }

    GridScene scene;
    std::shared_ptr<PlayerUnit> hero;
    std::shared_ptr<EnemyUnit> enemy;
};

}  // namespace

TEST_F(BuffLifeTest, StackedValuesFollowTheStacksAndTheEndTakesThemAllBack) {
    const auto listener = scene.Listen(enemy);
    scene.heard.clear();
    EXPECT_EQ(Give(enemy, kStrengthBuff, 1), 1);
    EXPECT_EQ(Strength(enemy), 2);
    // Cleared again so that the counts below cover only the second add.
    scene.heard.clear();
    EXPECT_EQ(Give(enemy, kStrengthBuff, 2), 2);
    EXPECT_EQ(Strength(enemy), 6);
    // The two entries are the listener and the strength buff; the second add made no new entry.
    ASSERT_EQ(enemy->buffs.size(), 2u);
    // Stacking an existing buff raises 202 once and no 201, after the added stacks took effect.
    const auto heard = scene.HeardBy(kEnemy);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), AttrConstan::Event_AddBuffStack), 1);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), AttrConstan::Event_AddBuff), 0);
    EXPECT_EQ(heard.back(), AttrConstan::Event_AddBuffStack);
    EXPECT_EQ(listener->records.back().addBufSstack, 2);
    EXPECT_EQ(Find(enemy, kStrengthBuff)->stackCount, 3);
    enemy->DelBuffById(kStrengthBuff);
    EXPECT_EQ(Strength(enemy), 0);
    EXPECT_EQ(Find(enemy, kStrengthBuff), nullptr);
}

// The first two events come with every add, and 209 or 210 joins them only in the matching side's
// round start. The delayed row suits exact lists because its value does not come due here, and
// since it does not stack, each add is a new buff and raises 201 again.
TEST_F(BuffLifeTest, AddEventsDependOnThePhase) {
    struct Case {
        EventTime phase;
        std::vector<int> events;
    };
    const std::vector<Case> cases = {
        {EventTime::YourRoundStart, {201, 202, 209}},
        {EventTime::EnemyRoundStart, {201, 202, 210}},
        {EventTime::RoundStart, {201, 202}},
    };
    scene.Listen(enemy);
    for (const auto& [phase, events] : cases) {
        scene.turnLoop.et = phase;
        scene.heard.clear();
        Give(enemy, kDelayed, 1);
        EXPECT_EQ(scene.HeardBy(kEnemy), events) << static_cast<int>(phase);
    }
}

TEST_F(BuffLifeTest, ADelayedBuffFiresInItsRoundAndAStackRestartsTheDelay) {
    scene.turnLoop.round = 3;
    Give(hero, kDelayed, 1);
    const auto delayed = std::dynamic_pointer_cast<Buff>(Find(hero, kDelayed));
    ASSERT_TRUE(delayed);
    // Given in round 3 with a delay of 2, it is due in round 5.
    EXPECT_EQ(delayed->GetRemainDate(), 2);
    scene.turnLoop.round = 4;
    hero->UpdateBuff();
    EXPECT_EQ(Strength(hero), 0);
    // Restarts the delay from round 4, which moves the due round from 5 to 6. That is why round 5
    // below must still show 0.
    delayed->SetTempAttrByStack(1);
    scene.turnLoop.round = 5;
    hero->UpdateBuff();
    EXPECT_EQ(Strength(hero), 0);
    scene.turnLoop.round = 6;
    hero->UpdateBuff();
    EXPECT_EQ(Strength(hero), 1);
    EXPECT_EQ(delayed->GetRemainDate(), 0);
    // A delay only moves a delayed buff.
    delayed->SetDelay(3);
    // The new delay counts from the current round: 6 + 3 = 9.
    EXPECT_EQ(delayed->tempDelayTurn, 9);
}

TEST_F(BuffLifeTest, AnEventStackBuffLosesOneStackPerEventThenEnds) {
    Give(enemy, kTimed, 3);
    // Keeping the pointer lets the test query the buff after the unit has dropped it.
    const auto timed = Find(enemy, kTimed);
    for (const int left : {2, 1}) {
        UnitGeneralCalculation::TriggrEventBuff(enemy, AttrConstan::Event_RoundStart, AttackData{});
        ASSERT_EQ(Find(enemy, kTimed), timed);
        EXPECT_EQ(timed->stackCount, left);
        // Losing a stack is not an action of the buff, so the trigger count stays at 0.
        EXPECT_EQ(timed->triggerCount, 0);
    }
    UnitGeneralCalculation::TriggrEventBuff(enemy, AttrConstan::Event_RoundStart, AttackData{});
    EXPECT_EQ(Find(enemy, kTimed), nullptr);
    EXPECT_TRUE(timed->HasEnded());
}

TEST_F(BuffLifeTest, TheShareTakenByTheReleaserIsNothingOnceTheReleaserIsGone) {
    Give(enemy, kShare, 1);
    float output = 0;
    EXPECT_TRUE(enemy->TriggerBuff(AttrConstan::TransDmgToReleaser, output, 10, 0));
    EXPECT_EQ(output, 3);
    // The fixture still holds the hero object, so what counts is that the id can no longer be
    // found in the scene's data. The buff still answers the request, with 0 in place of 10 × 0.3 =
    // 3.
    scene.data.RemoveUnitAtRuntimeById(kHero);
    EXPECT_TRUE(enemy->TriggerBuff(AttrConstan::TransDmgToReleaser, output, 10, 0));
    EXPECT_EQ(output, 0);
}

TEST_F(BuffLifeTest, ACountedBuffAnswersItsTimesPlusTheOwnersBonus) {
    Give(enemy, kCounted, 1);
    int newId = 0;
    ASSERT_TRUE(AttrConstan::ActionByBuff(BuffAction::TriggerTimesAdd, kCounted, newId));
    // Set after the buff was added and still effective, so the limit is not fixed at start-up: 2
    // from the row plus 1 makes three answers.
    enemy->ReplaceStatAttr(newId, 1);
    float output = 0;
    for (int answer = 0; answer < 3; ++answer) {
        EXPECT_TRUE(enemy->TriggerBuff(AttrConstan::TransDmgToReleaser, output, 10, 0)) << answer;
    }
    // When no buff answers, the last argument is handed back as the output; −1 tells this from a
    // real result of 0.
    EXPECT_FALSE(enemy->TriggerBuff(AttrConstan::TransDmgToReleaser, output, 10, -1));
    EXPECT_EQ(output, -1);
}

TEST_F(BuffLifeTest, TheOwnersRatesAndBonusesScaleADurationAndTriggerTimesAndTimesAreTruncated) {
    Give(enemy, kScaled, 1);
    const auto buff = Find(enemy, kScaled);
    ASSERT_TRUE(buff);
    EXPECT_FLOAT_EQ(buff->GetDuration(), 10);
    EXPECT_EQ(buff->GetTriggerTimes(), 4);
    // The attribute id for a modifier is derived from the action and the buff id. A failed
    // assertion in the lambda leaves only the lambda, not the test.
    const auto modify = [&](BuffAction action, float value) {
        int newId = 0;
        ASSERT_TRUE(AttrConstan::ActionByBuff(action, kScaled, newId));
        enemy->ReplaceStatAttr(newId, value);
    };
    // The rate works on the row's value before the bonus is added; the other way round the
    // duration would be (10 + 2) × 1.5 = 18.
    modify(BuffAction::DurationRate, 0.5f);
    modify(BuffAction::DurationAdd, 2);
    modify(BuffAction::TriggerTimesRate, 0.3f);
    modify(BuffAction::TriggerTimesAdd, 1);
    // 10 × (1 + 0.5) + 2, and 4 × (1 + 0.3) + 1 = 6.2 cut to a whole number.
    EXPECT_FLOAT_EQ(buff->GetDuration(), 17);
    EXPECT_EQ(buff->GetTriggerTimes(), 6);
}

TEST_F(BuffLifeTest, TenStacksOfTheConvertedBuffBecomeThreeOfItsResult) {
    Give(enemy, kConverted, 8);
    // 8 + 3 = 11 stacks: ten are used up and one stays behind. That the result also has 3 stacks
    // does not come from the 3 given here.
    Give(enemy, kConverted, 3);
    const auto result = Find(enemy, kConversionResult);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->stackCount, 3);
    EXPECT_EQ(Find(enemy, kConverted)->stackCount, 1);
}

TEST_F(BuffLifeTest, StacksWearOffByRoundUntilTheBuffEnds) {
    auto row = Stacking(kStrengthBuff, {AttrConstan::Strength}, {1});
    row.ReduceStack = ReduceStackType::ReduceByRound;
    GoableData tables = Tables();
    tables.buffList[0] = row;
    // The fixture's scene was already built from the unchanged rows, so the altered row needs a
    // scene of its own.
    GridScene local(4, 4, GameType::T_Card, tables);
    const auto unit = local.EnemyAt(5, {0, 0});
    std::shared_ptr<BaseBuff> copy;
    ASSERT_TRUE(local.data.GetBaseBuff(kStrengthBuff, copy, true));
    DataManager::AddBaseBuff(unit, 5, copy, 2, 0, "", 0);
    EXPECT_EQ(GridScene::Live(unit, AttrConstan::Strength), 2);
    unit->BuffOverByRoundEnd();
    // The copy is the live buff here because the unit had none before. Each round end takes one
    // stack and its value of 1, and the last stack takes the buff with it.
    EXPECT_EQ(copy->stackCount, 1);
    EXPECT_EQ(GridScene::Live(unit, AttrConstan::Strength), 1);
    unit->BuffOverByRoundEnd();
    EXPECT_TRUE(unit->buffs.empty());
    EXPECT_EQ(GridScene::Live(unit, AttrConstan::Strength), 0);
}
