// The order in which a finished record's outcome events reach the event buffs of attacker and victim, and
// the round statistics they count.
#include <algorithm>

#include <gtest/gtest.h>

#include "cards/CardManager.h"
#include "combat/buffs/BuffRows.h"
#include "engine/core/log.h"
#include "support/SmallBattle.h"

using small_battle::Heard;
using small_battle::SmallBattle;
using UGC = UnitGeneralCalculation;
using A = AttrConstan;

namespace {

constexpr int kHero = 1;
constexpr int kEnemy = 2;

class OutcomeTest : public ::testing::Test {
protected:
    // Attaching a listener already produces events, so the shared list is cleared last; each test
    // then starts from an empty one.
    OutcomeTest() {
        hero = battle.Hero(kHero);
        enemy = battle.Enemy(kEnemy);
        battle.Listen(hero);
        battle.Listen(enemy);
        battle.heard.clear();
    }

    // Runs one physical hit through the whole damage calculation, including the fan-out of its
    // events, and returns the finished record. The null stands where a buff that caused the damage
    // would be passed.
    AttackData Hit(int attackerId, int victimerId, float damage) {
        return UGC::ComputeDamgeData(SmallBattle::Hit(attackerId, victimerId, {A::DmgPhysical}, {damage}), nullptr,
                                     false);
    }

    // The value starts at 0 and is filled by reference, so a statistic that was not recorded reads
    // the same as one that counted 0.
    float Round(int unitId, int statistic) const {
        float value = 0;
        battle.turnLoop.GetAnalyzeDataInThisRound(unitId, statistic, value, 0);
        return value;
    }

    bool HeardAny(int unitId, int eventId) const {
        return std::find(battle.heard.begin(), battle.heard.end(), Heard{unitId, eventId}) != battle.heard.end();
    }

    SmallBattle battle;
    std::shared_ptr<PlayerUnit> hero;
    std::shared_ptr<EnemyUnit> enemy;
};

}  // namespace

TEST_F(OutcomeTest, PlainHitReachesBothSidesInItsFixedOrder) {
    Hit(kHero, kEnemy, 5);
    // The victim's loss of HP is told before the hit itself. After that the events come in pairs,
    // attacker first and victim second. The two Full events appear because no block reduced the 5.
    const std::vector<Heard> expected = {
        {kEnemy, A::Event_LostHP},      {kEnemy, A::Event_UpdateAttr}, {kHero, A::Event_Hit},
        {kEnemy, A::Event_BeHit},       {kHero, A::Event_Attack},      {kEnemy, A::Event_BeAttack},
        {kHero, A::Event_Damge},        {kEnemy, A::Event_BeDamge},    {kHero, A::Event_FullDamge},
        {kEnemy, A::Event_FullBeDamge},
    };
    // Compares the whole list, so an extra, missing or swapped event fails as well.
    EXPECT_EQ(battle.heard, expected);
    EXPECT_EQ(Round(kEnemy, A::An_Total_BeDamgeCount), 1);
}

TEST_F(OutcomeTest, AHitTheBlockAbsorbedWhollyTellsOfTheBlockOnly) {
    // A block of 10 against 5 damage leaves no HP loss, hence no LostHP, Damge or Full events. In
    // the closing pair the order turns round: the blocking victim hears first, then the attacker.
    enemy->ReplaceStatAttr(A::DefensePhy, 10);
    Hit(kHero, kEnemy, 5);
    const std::vector<Heard> expected = {
        {kHero, A::Event_Hit},       {kEnemy, A::Event_BeHit},    {kHero, A::Event_Attack},
        {kEnemy, A::Event_BeAttack}, {kEnemy, A::Event_PhyBlock}, {kHero, A::Event_BePhyBlock},
    };
    EXPECT_EQ(battle.heard, expected);
    // The block was larger than the damage, so it held, and neither side may count a break.
    EXPECT_EQ(Round(kHero, A::An_Total_BreakPhyBlock), 0);
    EXPECT_EQ(Round(kEnemy, A::An_Total_BeBreakPhyBlock), 0);
}

TEST_F(OutcomeTest, BreakingThroughABlockIsCountedForBothSides) {
    // The block of 2 takes part of the 5 and is used up, so 3 reach the HP. That is a break for
    // both sides, but no longer full damage.
    enemy->ReplaceStatAttr(A::DefensePhy, 2);
    Hit(kHero, kEnemy, 5);
    EXPECT_TRUE(HeardAny(kHero, A::Event_BreakPhyBlock));
    EXPECT_TRUE(HeardAny(kEnemy, A::Event_BeBreakPhyBlock));
    EXPECT_FALSE(HeardAny(kHero, A::Event_FullDamge));
    EXPECT_EQ(Round(kHero, A::An_Total_BreakPhyBlock), 1);
    EXPECT_EQ(Round(kEnemy, A::An_Total_BeBreakPhyBlock), 1);
}

TEST_F(OutcomeTest, DamagingOneselfCountsAndTellsItOnce) {
    Hit(kHero, kHero, 3);
    // With one unit on both sides, the FromMe events lead, even before the HP loss. BeHit and
    // BeAttack are left out and AttackSelf joins in, while Damge and BeDamge are both told.
    const std::vector<int> expected = {
        A::Event_AttackFromMe, A::Event_DamgeFromMe, A::Event_LostHP,      A::Event_UpdateAttr,
        A::Event_Hit,          A::Event_Attack,      A::Event_AttackSelf,  A::Event_Damge,
        A::Event_BeDamge,      A::Event_FullDamge,   A::Event_FullBeDamge,
    };
    EXPECT_EQ(battle.HeardBy(kHero), expected);
    // Though the unit is attacker and victim at once, the damage must enter its round statistics a
    // single time.
    EXPECT_EQ(Round(kHero, A::An_Total_BeDamgeCount), 1);
    EXPECT_EQ(Round(kHero, A::An_Total_DamgeFromMe), 1);
}

TEST_F(OutcomeTest, ADodgedHitThatConnectedTellsTheDodgeButNoHit) {
    AttackData record = SmallBattle::Hit(kHero, kEnemy, {A::DmgPhysical}, {5});
    // The flag is set on the record before the calculation. It silences Hit and BeHit, yet the
    // attack still counts as made, so BeAttack arrives together with the two dodge events.
    record.dodge = true;
    UGC::ComputeDamgeData(record, nullptr, false);
    EXPECT_FALSE(HeardAny(kHero, A::Event_Hit));
    EXPECT_FALSE(HeardAny(kEnemy, A::Event_BeHit));
    EXPECT_TRUE(HeardAny(kEnemy, A::Event_BeAttack));
    EXPECT_TRUE(HeardAny(kEnemy, A::Event_Dodge));
    EXPECT_TRUE(HeardAny(kHero, A::Event_BeDodge));
}

TEST_F(OutcomeTest, AKillTellsBothSidesAfterTheDamageAndOrdersTheDeathOnce) {
    const AttackData result = Hit(kHero, kEnemy, 500);
    EXPECT_TRUE(result.kill);
    const auto heroEvents = battle.HeardBy(kHero);
    ASSERT_FALSE(heroEvents.empty());
    // Kill and Die have to be the last events on their sides, so that listeners have already heard
    // of the damage when they react to the death.
    EXPECT_EQ(heroEvents.back(), A::Event_Kill);
    EXPECT_EQ(battle.HeardBy(kEnemy).back(), A::Event_Die);
    // The death has been ordered: nothing orders it again.
    EXPECT_FALSE(enemy->TryOrderDeath());
}

TEST_F(OutcomeTest, AHealOfOneselfTellsTheRecovery) {
    // Lowers the HP first, so that the 10 healed have room below the maximum.
    hero->ReplaceStatAttr(A::HP, 50);
    AttackData heal = SmallBattle::Hit(kHero, kHero, {A::HP}, {10});
    UGC::ComputeAttrData(heal, 0, true, true, true);
    const auto events = battle.HeardBy(kHero);
    EXPECT_EQ(events.front(), A::Event_RecoveryHPFromMe);
    // A heal also passes through the hit events; a buff that listens for Hit has to expect records
    // that are no damage.
    EXPECT_TRUE(HeardAny(kHero, A::Event_Hit));
}

TEST_F(OutcomeTest, AFailedRecordIsLoggedAndTellsNobody) {
    AttackData record = SmallBattle::Hit(kHero, kEnemy, {A::DmgPhysical}, {5});
    // The failure is written into the record and the analysis is called directly, without any
    // calculation. It must stop at the log line and hand nothing to the listeners.
    record.result = AttackResult::Fail_CanNotFindVictimer;
    engine::LogCapture log;
    UGC::AnalyzeDataDataAttackData(record);
    EXPECT_TRUE(battle.heard.empty());
    EXPECT_TRUE(log.Contains("Fail, The Reason Is [Fail_CanNotFindVictimer]"));
    EXPECT_TRUE(log.Contains("Attack [EnemyUnit]"));
}

TEST_F(OutcomeTest, ACostInActionPointsIsPaidAndStillFansOut) {
    hero->ReplaceStatAttr(A::ActionPoint, 3);
    // A cost is a negative change: 3 - 2 leaves 1, and the record keeps the -2 that was really
    // paid.
    const AttackData paid = UGC::ConsumeAttr(kHero, A::ActionPoint, -2, true);
    EXPECT_EQ(SmallBattle::Live(hero, A::ActionPoint), 1);
    EXPECT_EQ(paid.effectTargetValues, std::vector<float>{-2});
    EXPECT_TRUE(HeardAny(kHero, A::Event_UpdateAttr));
    battle.heard.clear();
    // A cost of 0 gives a record without any changed attribute. An unknown unit, below, gives a
    // failed record instead.
    const AttackData nothing = UGC::ConsumeAttr(kHero, A::ActionPoint, 0, true);
    EXPECT_TRUE(nothing.effectTargetAttrs.empty());
    EXPECT_EQ(UGC::ConsumeAttr(99, A::ActionPoint, -1, true).result, AttackResult::Fail_CanNotFindVictimer);
}

TEST_F(OutcomeTest, EventsToEveryUnitGoFromTheLastRegisteredToTheFirst) {
    // The hero was registered first and the enemy second, so the enemy hears first. An empty
    // record is enough, as this broadcast goes to the registered units and not to the sides of a
    // hit.
    UGC::TriggrEventBuff(A::Event_Hit, AttackData{});
    const std::vector<Heard> expected = {{kEnemy, A::Event_Hit}, {kHero, A::Event_Hit}};
    EXPECT_EQ(battle.heard, expected);
}

// A temporary buff's take-back has no attacker: the bearer's own listeners hear it, and no unit's cards are asked.
TEST(OutcomeOfATakeBack, ATemporaryStrengthOrBlockGoesBackWithoutAskingForCards) {
    struct Case {
        const char* name;
        int attr;
    };
    for (const Case test : {Case{"strength", A::Strength}, Case{"block", A::DefensePhy}}) {
        SCOPED_TRACE(test.name);
        auto tables = small_battle::TinyTables();
        // A row that grants 4 of the attribute. As a Temp change, it is taken back when the buff
        // goes.
        auto temporary = buff_rows::Plain(501, {test.attr}, {4});
        temporary.ChangeType = ChangeType::Temp;
        // The row must be in the tables before the battle is built from them, or buff 501 could
        // not be fetched.
        tables.buffList.push_back(temporary);
        SmallBattle battle(GameType::T_Card, tables);
        // Puts a card manager into the world, so that a question for cards during the take-back
        // would have someone to answer it.
        battle.world.CreateObject("cards").AddComponent<CardManager>();
        const auto hero = battle.Hero(kHero);
        const auto enemy = battle.Enemy(kEnemy);
        std::shared_ptr<BaseBuff> buff;
        ASSERT_TRUE(battle.data.GetBaseBuff(501, buff, true));
        DataManager::AddBaseBuff(enemy, kHero, buff, 1, 0, "", 0);
        // Makes sure the 4 really arrived; otherwise the 0 after the removal would prove nothing.
        ASSERT_EQ(SmallBattle::Live(enemy, test.attr), 4);
        // The listener joins after the grant and the list is cleared, so what it holds later comes
        // from the removal alone. The log capture is opened just before DelBuff for the same
        // reason.
        battle.Listen(enemy);
        battle.heard.clear();
        engine::LogCapture log;
        enemy->DelBuff(buff);
        EXPECT_EQ(SmallBattle::Live(enemy, test.attr), 0);
        const auto heard = battle.HeardBy(kEnemy);
        EXPECT_NE(std::find(heard.begin(), heard.end(), A::Event_UpdateAttr), heard.end()) << "the bearer hears it";
        EXPECT_FALSE(log.Contains("by occupation [0]"));
    }
}
