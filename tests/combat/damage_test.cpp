// One hit between two units on the damage road: block, pure damage, the attacker's modifiers and the three
// roundings, immunities, lives and the double-start enemies.
#include <gtest/gtest.h>

#include "support/SmallBattle.h"

using small_battle::FixedSkill;
using small_battle::SmallBattle;
using UGC = UnitGeneralCalculation;

namespace {

// Sends single hits from a hero to an enemy through ComputeDamgeData and compares the enemy's
// attributes and the returned record with values worked out by hand. Strike() wraps the damage
// entries in a fixed skill, while tests that need special record fields build the record
// themselves. Modifiers, block and immunities are attributes set on the two units before the hit.
// Units start with 100 HP, and the loss stays from one hit to the next within a test, so later
// expectations build on earlier ones.
constexpr int kHero = 1;
constexpr int kEnemy = 2;
// The skill action DmgAdd (11) and DmgRate (10) of the fixed skill 77.
constexpr int kSkillDmgAdd = 2000000 + 77 * 100 + 11;
constexpr int kSkillDmgRate = 2000000 + 77 * 100 + 10;

class DamageTest : public ::testing::Test {
protected:
    explicit DamageTest(GameType type = GameType::T_Card) : battle(type) {
        hero = battle.Hero(kHero);
        enemy = battle.Enemy(kEnemy);
    }

    // With the default index of −1 all entries are dealt; an index from 0 up picks a single one.
    // The target is always the fixture's enemy, and the result is the record as filled in by the
    // calculation.
    AttackData Strike(std::vector<SkillData> entries, int hitIndex = -1) {
        AttackData record;
        record.attackerId = kHero;
        record.victimerId = kEnemy;
        record.hitIndex = hitIndex;
        return UGC::ComputeDamgeData(record, std::make_shared<FixedSkill>(std::move(entries)));
    }

    float Live(int id) const { return SmallBattle::Live(enemy, id); }

    SmallBattle battle;
    std::shared_ptr<PlayerUnit> hero;
    std::shared_ptr<EnemyUnit> enemy;
};

// Runs the same two units in the Action game type for the rules on criticals, obstacles and
// defence.
class ActionDamageTest : public DamageTest {
protected:
    ActionDamageTest() : DamageTest(GameType::Action) {}
};

}  // namespace

TEST_F(DamageTest, BlockAbsorbsAndIsUsedUpThenTheRestReachesHp) {
    hero->ReplaceStatAttr(kSkillDmgAdd, 2);
    enemy->ReplaceStatAttr(AttrConstan::DefensePhy, 5);
    const AttackData result = Strike({{AttrConstan::DmgPhysical, 6}});
    EXPECT_EQ(Live(AttrConstan::HP), 97);
    EXPECT_EQ(Live(AttrConstan::DefensePhy), 0);
    // The attacker's part is counted before the block: 6 + 2 = 8. The block takes 5 of it and 3
    // reach HP.
    EXPECT_EQ(result.attackerDmg, 8);
    EXPECT_EQ(result.victimerBlockDmg, 5);
    EXPECT_EQ(result.finalDmg, 3);
    EXPECT_TRUE(result.breakPhyBlock);
    EXPECT_TRUE(result.attackHit);
    ASSERT_EQ(result.effectTargetAttrs, std::vector<int>{AttrConstan::HP});
    EXPECT_EQ(result.effectTargetValues, std::vector<float>{-3});
}

TEST_F(DamageTest, FullBlockLeavesHpAndKeepsTheRestOfTheBlock) {
    hero->ReplaceStatAttr(kSkillDmgAdd, 2);
    enemy->ReplaceStatAttr(AttrConstan::DefensePhy, 10);
    const AttackData result = Strike({{AttrConstan::DmgPhysical, 6}});
    EXPECT_EQ(Live(AttrConstan::HP), 100);
    EXPECT_EQ(Live(AttrConstan::DefensePhy), 2);
    EXPECT_EQ(result.finalDmg, 0);
    EXPECT_FALSE(result.breakPhyBlock);
    // The hit of 8 ends in the block of 10, so HP is not listed among the changed attributes at
    // all.
    EXPECT_TRUE(result.effectTargetAttrs.empty());
}

TEST_F(DamageTest, PureDamageIgnoresTheBlockAndLeavesIt) {
    enemy->ReplaceStatAttr(AttrConstan::DefensePhy, 5);
    Strike({{AttrConstan::DmgPure, 6}});
    EXPECT_EQ(Live(AttrConstan::HP), 94);
    EXPECT_EQ(Live(AttrConstan::DefensePhy), 5);
}

TEST_F(DamageTest, AnEntryOfZeroIsDroppedEvenAgainstAddedDamageTaken) {
    // Adds 4 to damage taken. If the zero entry were not dropped before this is added, the enemy
    // would end at 96.
    enemy->ReplaceStatAttr(1000000 + AttrConstan::BeDmg * 100 + 6, 4);
    const AttackData result = Strike({{AttrConstan::DmgPhysical, 0}});
    EXPECT_EQ(Live(AttrConstan::HP), 100);
    EXPECT_FALSE(result.attackHit);
}

TEST_F(DamageTest, OnlyTakeOneDmgCountsEveryEntryAsOne) {
    enemy->ReplaceStatAttr(AttrConstan::OnlyTakeOneDmg, 1);
    // Each entry shrinks to 1 whatever its size, so two entries cost 2 and not 23.
    Strike({{AttrConstan::DmgPhysical, 20}, {AttrConstan::DmgPierce, 3}});
    EXPECT_EQ(Live(AttrConstan::HP), 98);
}

TEST_F(DamageTest, SingleHitUsesItsEntryTruncatedAndAnIndexPastTheEndUsesTheFirst) {
    // 6.9 is cut to 6, not rounded to 7, and the second entry is left out.
    Strike({{AttrConstan::DmgPhysical, 6.9f}, {AttrConstan::DmgPhysical, 3}}, 0);
    EXPECT_EQ(Live(AttrConstan::HP), 94);
    // Index 5 is past the two entries and falls back to the first, 4. The last entry would have
    // left 91 from the 94.
    Strike({{AttrConstan::DmgPhysical, 4}, {AttrConstan::DmgPhysical, 3}}, 5);
    EXPECT_EQ(Live(AttrConstan::HP), 90);
}

// The attacker's modifiers round half up: 12.5 gives 13, 10.5 gives 11.
TEST_F(DamageTest, AttackerModifiersRoundHalfUp) {
    const struct {
        float rate;
        float expectedLoss;
    } cases[] = {{0.25f, 13}, {0.05f, 11}, {0.04f, 10}};
    for (const auto& c : cases) {
        // HP is refilled on each pass so that the loss can be read as the distance from 100.
        enemy->ReplaceStatAttr(AttrConstan::HP, 100);
        hero->ReplaceStatAttr(kSkillDmgRate, c.rate);
        Strike({{AttrConstan::DmgPhysical, 10}});
        EXPECT_EQ(100 - Live(AttrConstan::HP), c.expectedLoss) << "rate " << c.rate;
    }
}

// Without modifiers the damage stays fractional: HP loses the half-up whole, finalDmg keeps the truncation.
TEST_F(DamageTest, HpLossRoundsHalfUpWhileFinalDamageTruncates) {
    hero->ReplaceStatAttr(AttrConstan::AllowNotHasAttackRate, 1);
    const AttackData result = Strike({{AttrConstan::DmgPhysical, 7.5f}});
    EXPECT_EQ(Live(AttrConstan::HP), 92);
    EXPECT_EQ(result.finalDmg, 7);
}

TEST_F(DamageTest, ImmuneVictimLosesItsBlockAndTheHitStillFansOut) {
    auto listener = battle.Listen(enemy);
    battle.heard.clear();
    // Despite the sound of the name, a value of 1 keeps damage away from HP.
    enemy->ReplaceStatAttr(AttrConstan::AllowBeDamage, 1);
    enemy->ReplaceStatAttr(AttrConstan::DefensePhy, 4);
    const AttackData result = Strike({{AttrConstan::DmgPhysical, 10}});
    EXPECT_EQ(Live(AttrConstan::HP), 100);
    EXPECT_EQ(Live(AttrConstan::DefensePhy), 0);
    EXPECT_EQ(result.finalDmg, 0);
    // The record still tells what the attacker would have dealt, although the final damage is 0.
    EXPECT_EQ(result.attackerDmg, 10);
    const auto events = battle.HeardBy(kEnemy);
    ASSERT_FALSE(events.empty());
    // The immunity is reported first, and the ordinary hit event still follows for buffs that wait
    // for it.
    EXPECT_EQ(events.front(), AttrConstan::Event_ImmunityDamage);
    EXPECT_NE(std::find(events.begin(), events.end(), AttrConstan::Event_BeHit), events.end());
}

TEST_F(DamageTest, ImmunityToNonCriticalDamageSparesEverythingButTemporaryBuffDamage) {
    // The value 0 is enough to turn this immunity on.
    enemy->ReplaceStatAttr(AttrConstan::ImDmgByNotCrit, 0);
    Strike({{AttrConstan::DmgPhysical, 10}});
    EXPECT_EQ(Live(AttrConstan::HP), 100);
    // There is no skill in this call, so the record itself carries the damage type and the amount.
    // With tempSave set, the damage passes the immunity that stopped the same 10 before.
    AttackData temp = SmallBattle::Hit(kHero, kEnemy, {AttrConstan::DmgPhysical}, {10});
    temp.tempSave = true;
    UGC::ComputeDamgeData(temp, nullptr, true);
    EXPECT_EQ(Live(AttrConstan::HP), 90);
}

TEST_F(DamageTest, ImmunityAboveAndBelowLimits) {
    enemy->ReplaceStatAttr(AttrConstan::ImDmgByHigh, 8);
    Strike({{AttrConstan::DmgPhysical, 9}});
    EXPECT_EQ(Live(AttrConstan::HP), 100);
    // The limit itself is still allowed: 9 is stopped whole, not cut down to 8, and 8 goes through
    // in full.
    Strike({{AttrConstan::DmgPhysical, 8}});
    EXPECT_EQ(Live(AttrConstan::HP), 92);
}

TEST_F(DamageTest, ASecondLifeBringsTheUnitBackWholeWithoutDebuffs) {
    enemy->ReplaceStatAttr(AttrConstan::Life, 2);
    auto debuff = SmallBattle::Made<small_battle::ListeningBuff>(300, nullptr);
    // This type makes the buff a debuff, which the return to life has to clear.
    debuff->Type = 201;
    enemy->AddBuff(kHero, debuff, 1, 0, "", 0);
    const AttackData result = Strike({{AttrConstan::DmgPure, 150}});
    EXPECT_FALSE(result.kill);
    EXPECT_EQ(Live(AttrConstan::Life), 1);
    // The unit comes back at full HP, and the 50 damage beyond the first life is not carried over.
    EXPECT_EQ(Live(AttrConstan::HP), 100);
    EXPECT_TRUE(enemy->buffs.empty());
    EXPECT_FALSE(enemy->IsDying());

    const AttackData last = Strike({{AttrConstan::DmgPure, 150}});
    EXPECT_TRUE(last.kill);
    EXPECT_TRUE(enemy->IsDying());
}

TEST_F(DamageTest, DoubleStartEnemiesDieOnlyTogether) {
    auto second = battle.Enemy(3);
    auto summoned = battle.Enemy(4);
    // Marks the third enemy as a summon. It stays alive throughout, to show that it does not count
    // as a partner who keeps the others from dying.
    summoned->ReplaceStatAttr(AttrConstan::EnemyType, 11);
    enemy->ReplaceStatAttr(AttrConstan::DoubleStart, 1);
    second->ReplaceStatAttr(AttrConstan::DoubleStart, 1);

    const AttackData first = Strike({{AttrConstan::DmgPure, 150}});
    EXPECT_FALSE(first.kill);
    // A state to expect in other code: the unit stands at 0 HP without dying while its partner
    // lives.
    EXPECT_EQ(Live(AttrConstan::HP), 0);
    EXPECT_FALSE(enemy->IsDying());

    // Strike() can only aim at the first enemy, so the hit on the second one is written as a
    // record with its own damage.
    AttackData record = SmallBattle::Hit(kHero, 3, {AttrConstan::DmgPure}, {150});
    const AttackData last = UGC::ComputeDamgeData(record, nullptr, false);
    EXPECT_TRUE(last.kill);
    // The first one's death is ordered with the last one's; the living summon kept nobody alive.
    EXPECT_TRUE(enemy->IsDying());
    EXPECT_FALSE(summoned->IsDying());
}

TEST_F(ActionDamageTest, CertainCriticalMultipliesTheEntry) {
    // As with the immunity above, the value 0 already makes the critical certain.
    hero->ReplaceStatAttr(AttrConstan::CertainlyCritical, 0);
    hero->ReplaceStatAttr(AttrConstan::MultipleByCriticalHit, 1.5f);
    const AttackData result = Strike({{AttrConstan::DmgPure, 10}});
    EXPECT_TRUE(result.critical);
    // The loss is 10 × (1 + 1.5) = 25, so the multiplier comes on top of the plain hit; 10 × 1.5
    // would leave 85.
    EXPECT_EQ(Live(AttrConstan::HP), 75);
}

TEST_F(ActionDamageTest, ObstructedHitsAreHalvedUnlessObstaclesAreIgnored) {
    AttackData record;
    record.attackerId = kHero;
    record.victimerId = kEnemy;
    record.hitIndex = -1;
    record.hasObstacle = true;
    const auto skill = std::make_shared<FixedSkill>(std::vector<SkillData>{{AttrConstan::DmgPure, 10}});
    UGC::ComputeDamgeData(record, skill);
    EXPECT_EQ(Live(AttrConstan::HP), 95);
    // The record keeps its obstacle, so the hero's attribute alone makes the difference: 5 for the
    // first hit, the full 10 for the second.
    hero->ReplaceStatAttr(AttrConstan::AllowIgnoreObstacles, 1);
    UGC::ComputeDamgeData(record, skill);
    EXPECT_EQ(Live(AttrConstan::HP), 85);
}

TEST_F(ActionDamageTest, DefenceOfTypedMagicAddsAQuarterOfMagicDefence) {
    enemy->ReplaceStatAttr(AttrConstan::DefenseMagic, 8);
    enemy->ReplaceStatAttr(AttrConstan::DefenseFire, 1);
    // The fire defence of 1 plus a quarter of the magic defence of 8 gives 3.
    EXPECT_FLOAT_EQ(UGC::ComputeDef(enemy, AttrConstan::DmgFire), 3);
    enemy->ReplaceStatAttr(AttrConstan::DefensePhy, 4);
    EXPECT_FLOAT_EQ(UGC::ComputeDef(enemy, AttrConstan::DmgPierce), 1.4f);
    // Damage of the general type meets no defence, even with physical, magic and fire defence all
    // set.
    EXPECT_FLOAT_EQ(UGC::ComputeDef(enemy, AttrConstan::Dmg), 0);
}

TEST_F(DamageTest, MissingSkillOrVictimFailsWithoutChange) {
    AttackData record;
    record.attackerId = kHero;
    record.victimerId = 99;
    // Both the skill and the victim are missing here, and the answer names the skill, so that
    // check comes first. The next calls repair one cause at a time to reach the following check.
    EXPECT_EQ(UGC::ComputeDamgeData(record, std::shared_ptr<BaseSkill>{}).result, AttackResult::Fail_CanNotFindSkill);
    const auto skill = std::make_shared<FixedSkill>(std::vector<SkillData>{{AttrConstan::DmgPure, 10}});
    EXPECT_EQ(UGC::ComputeDamgeData(record, skill).result, AttackResult::Fail_CanNotFindVictimer);
    record.victimerId = kEnemy;
    EXPECT_EQ(UGC::ComputeDamgeData(record, std::make_shared<FixedSkill>(std::vector<SkillData>{})).result,
              AttackResult::Fail_CanNotFindSkillData);
    EXPECT_EQ(Live(AttrConstan::HP), 100);
}
