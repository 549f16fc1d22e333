// A unit's values: channels and derived ids, live values and their limits, and the re-computation of a
// change by the modifiers of its source.
#include <gtest/gtest.h>

#include "support/SmallBattle.h"

using small_battle::SmallBattle;
using UGC = UnitGeneralCalculation;
using A = AttrConstan;

namespace {

constexpr int kHero = 1;
constexpr int kEnemy = 2;

// GoogleTest builds a new fixture for each test, so rounds, game type and live values changed in
// one test do not reach the next. Within a test, though, what is written to a unit stays until it
// is overwritten.
class UnitAttrsTest : public ::testing::Test {
protected:
    UnitAttrsTest() {
        hero = battle.Hero(kHero);
        enemy = battle.Enemy(kEnemy);
    }

    // The value starts at -1 so that a miss can be told from a write: a pair of false and 0 means
    // GetAttr itself stored 0 when it did not find the id.
    static std::pair<bool, float> Read(const std::shared_ptr<BaseUnit>& unit, int id, ValueChannel channel) {
        float value = -1;
        const bool found = unit->GetAttr(id, value, channel);
        return {found, value};
    }

    // Declared ahead of the units, so it is built before the constructor body asks it for them and
    // destroyed after both pointers are released.
    SmallBattle battle;
    std::shared_ptr<PlayerUnit> hero;
    std::shared_ptr<EnemyUnit> enemy;
};

}  // namespace

TEST_F(UnitAttrsTest, UnitsStartFromTheirRolesBlock) {
    EXPECT_EQ(SmallBattle::Live(hero, A::Level), 1);
    EXPECT_EQ(SmallBattle::Live(hero, A::HP), small_battle::UnitHp);
    EXPECT_EQ(SmallBattle::Live(hero, A::MaxHP), small_battle::UnitHp);
    EXPECT_EQ(SmallBattle::Live(hero, A::HandCardMax), 10);
    EXPECT_EQ(SmallBattle::Live(hero, A::Life), 1);
    EXPECT_FALSE(Read(hero, A::DefenseTrap, ValueChannel::Stat).first);
    EXPECT_EQ(Read(enemy, A::EnemyType, ValueChannel::Stat), std::make_pair(false, 0.0f));
}

TEST_F(UnitAttrsTest, DerivedIdsAnswerOnEveryChannel) {
    battle.turnLoop.round = 3;
    // Set together with the round because both are read back below as derived ids: this event time
    // must come out as the number 21.
    battle.turnLoop.et = EventTime::EnemyRoundStart;
    EXPECT_EQ(Read(hero, A::Round, ValueChannel::Attrs), std::make_pair(true, 3.0f));
    EXPECT_EQ(Read(hero, A::RoundModulo2, ValueChannel::Equip), std::make_pair(true, 1.0f));
    EXPECT_EQ(Read(hero, A::EventTime, ValueChannel::Skill), std::make_pair(true, 21.0f));
    EXPECT_EQ(Read(hero, A::An_Total_HitTargetCount, ValueChannel::Stat), std::make_pair(true, 0.0f));
    // Round 3 gave the remainder 1; round 0 must still be found and give 0, not count as missing.
    battle.turnLoop.round = 0;
    EXPECT_EQ(Read(hero, A::RoundModulo2, ValueChannel::Stat), std::make_pair(true, 0.0f));
}

TEST_F(UnitAttrsTest, LastRoundsDamageIsTheDamageRecordedInThePreviousRound) {
    battle.turnLoop.round = 1;
    battle.turnLoop.PutDataInThisRound(kHero, A::An_Total_Dmg, 7);
    // A decoy: 40 is recorded under the derived id itself. The read below must ignore it and take
    // the 7 that round 1 recorded as An_Total_Dmg.
    battle.turnLoop.PutDataInThisRound(kHero, A::An_Total_Last_Round_Dmg, 40);
    // The round moves on before the 3 is recorded, which puts 7 and 3 in different rounds.
    // Recorded earlier, both would belong to round 1.
    battle.turnLoop.round = 2;
    battle.turnLoop.PutDataInThisRound(kHero, A::An_Total_Dmg, 3);
    EXPECT_EQ(SmallBattle::Live(hero, A::An_Total_Last_Round_Dmg), 7);
    EXPECT_EQ(SmallBattle::Live(hero, A::An_Total_Dmg), 3);
}

TEST_F(UnitAttrsTest, ChannelsReadTheirOwnLayers) {
    enemy->skillAttrDict.emplace(A::Strength, 4);
    // This writes the live value alone: Stat answers 9 afterwards while Attrs still finds 0 in the
    // hero's block.
    hero->ReplaceStatAttr(A::Strength, 9);
    EXPECT_EQ(Read(hero, A::Strength, ValueChannel::Skill), std::make_pair(false, 0.0f));
    EXPECT_EQ(Read(hero, A::Strength, ValueChannel::Attrs), std::make_pair(true, 0.0f));
    EXPECT_EQ(Read(hero, A::Strength, ValueChannel::Stat), std::make_pair(true, 9.0f));
    EXPECT_EQ(Read(enemy, A::Strength, ValueChannel::Equip), std::make_pair(false, 0.0f));
    EXPECT_EQ(Read(enemy, A::Strength, ValueChannel::Skill), std::make_pair(true, 4.0f));
    EXPECT_EQ(Read(enemy, A::Strength, ValueChannel::AttrsSkill), std::make_pair(true, 4.0f));
    // The live values never fall back to the block: an id the block holds reads absent on Stat.
    enemy->statAttrDict.erase(A::Agility);
    EXPECT_EQ(Read(enemy, A::Agility, ValueChannel::Stat), std::make_pair(false, 0.0f));
    EXPECT_EQ(Read(enemy, A::Agility, ValueChannel::Attrs), std::make_pair(true, 0.0f));
}

TEST_F(UnitAttrsTest, PackedModifiersVanishAtZeroWhilePlainAttributesStay) {
    // The last two digits of a packed id are the action and the digits before them the attribute.
    // With HP as 101, action 1 gives 1010101, which is MaxHP.
    const int rate = 1000000 + A::Strength * 100 + 5;
    hero->AddStatAttr(rate, 5);
    hero->AddStatAttr(rate, -5);
    EXPECT_FALSE(Read(hero, rate, ValueChannel::Stat).first);
    // HP is brought to zero like the modifier above, yet it must still be found. A missing
    // modifier means no change, whereas HP 0 is a state that has to stay readable.
    hero->AddStatAttr(A::HP, -small_battle::UnitHp);
    EXPECT_EQ(Read(hero, A::HP, ValueChannel::Stat), std::make_pair(true, 0.0f));
    // Without MaxHP the maximum counts as 0, so the lost HP is 0 - 30 = -30, and the percentage
    // answers 0 instead of dividing by zero.
    hero->statAttrDict.erase(A::MaxHP);
    hero->ReplaceStatAttr(A::HP, 30);
    EXPECT_EQ(SmallBattle::Live(hero, A::LostHP), -30);
    EXPECT_EQ(SmallBattle::Live(hero, A::PercentHP), 0);
}

TEST_F(UnitAttrsTest, LimitedWritesHoldTheirBoundsAndTruncate) {
    const int maxHp = A::MaxHP;
    // The rows run in order on one hero. The start value is rewritten for each row, but a maximum
    // written by one row stays in place for those after it.
    const struct {
        const char* name;
        int id;
        float start;
        float maxValue;  // 0: no Max action
        bool lower;
        float change;
        // The floor handed to SetAttrValueByMin, unused by rows that raise. With a floor of 3,
        // lowering 10 by 20 stops at 3 and reports -7.
        int defaultMin;
        // The change that really took place, not the one asked for: 30 lowered by 45 stops at 0
        // and reports -30, and -2.7 is cut to -2, leaving 8 of 10.
        float expectedChange;
        float expectedValue;
    } cases[] = {
        {"lowered to the floor", A::HP, 30, 50, true, -45, 0, -30, 0},
        {"raised to the cap", A::HP, 0, 50, false, 60, 0, 50, 50},
        {"raised below the cap", A::HP, 0, 50, false, 40, 0, 40, 40},
        {"a fraction truncated", A::HP, 10, 50, true, -2.7f, 0, -2, 8},
        {"a floor above the minimum", A::HP, 10, 50, true, -20, 3, -7, 3},
        {"the last life", A::Life, 1, 0, true, -1, 0, -1, 0},
        {"no life left", A::Life, 0, 0, true, -1, 0, 0, 0},
        {"an attribute without limits", A::Strength, 1, 0, true, -3, 0, -3, -2},
        {"no cap without a Max action", A::Strength, 1, 0, false, 999, 0, 999, 1000},
        {"a modifier changes exactly", 1010105, 0, 0, false, 0.5f, 0, 0.5f, 0.5f},
    };
    for (const auto& c : cases) {
        hero->ReplaceStatAttr(c.id, c.start);
        if (c.maxValue > 0) {
            // Both branches build the same kind of id: attribute times 100 plus action 1, above
            // 1000000. A row whose maxValue is 0 skips this, so no Max is written for it.
            hero->ReplaceStatAttr(c.id == A::HP ? maxHp : 1000000 + c.id * 100 + 1, c.maxValue);
        }
        const float change = c.lower ? UGC::SetAttrValueByMin(hero, c.id, c.change, c.defaultMin, true)
                                     : UGC::SetAttrValueByMax(hero, c.id, c.change, true);
        EXPECT_FLOAT_EQ(change, c.expectedChange) << c.name;
        EXPECT_FLOAT_EQ(SmallBattle::Live(hero, c.id), c.expectedValue) << c.name;
    }
}

TEST_F(UnitAttrsTest, ABlockAboveItsMaximumIsBroughtDownToIt) {
    hero->ReplaceStatAttr(A::DefensePhy, 20);
    hero->ReplaceStatAttr(1000000 + A::DefensePhy * 100 + 1, 12);
    // Lowering 20 by 1 gives 19, still above the maximum of 12, so the value drops to 12 and the
    // reported change is 12 - 20 = -8.
    EXPECT_FLOAT_EQ(UGC::SetAttrValueByMin(hero, A::DefensePhy, -1, 0, true), -8);
    EXPECT_EQ(SmallBattle::Live(hero, A::DefensePhy), 12);
}

// A change re-computed by its source rounds half up: -7.5 gives -7, never -8.
TEST_F(UnitAttrsTest, ReComputationBySourceModifiersRoundsHalfUp) {
    AttackData record;
    record.buffId = 12;
    // Ids 4001201 and 4001202 belong to buff 12: a rate of 0.5 and a flat 1. The rate comes first,
    // 4 * 1.5 + 1 = 7; adding the 1 before the rate would give 7.5.
    hero->ReplaceStatAttr(4000000 + 12 * 100 + 1, 0.5f);
    hero->ReplaceStatAttr(4000000 + 12 * 100 + 2, 1);
    EXPECT_FLOAT_EQ(UGC::GetAttrReCompute(hero, A::Strength, 4, record, false), 7);
    hero->ReplaceStatAttr(4000000 + 12 * 100 + 2, 0);
    // With the flat part at 0, -5 * 1.5 = -7.5, the half that separates rounding up from rounding
    // away from zero.
    EXPECT_FLOAT_EQ(UGC::GetAttrReCompute(hero, A::Strength, -5, record, false), -7);
    // MaxHP passes through untouched: the rate of 0.5 is still set and would have made 6 of the 4.
    EXPECT_FLOAT_EQ(UGC::GetAttrReCompute(hero, A::MaxHP, 4, record, false), 4);
    // The source changes from the buff to skill 30, whose modifier 2003007 adds a flat 2: 4 + 2 =
    // 6. The buff's rate is still on the hero but no longer counts.
    record.buffId = 0;
    record.skillId = 30;
    hero->ReplaceStatAttr(2000000 + 30 * 100 + 7, 2);
    EXPECT_FLOAT_EQ(UGC::GetAttrReCompute(hero, A::Strength, 4, record, false), 6);
}

TEST_F(UnitAttrsTest, CardGameDefenceAndAnimationSpeedIgnoreTheirModifiers) {
    enemy->ReplaceStatAttr(A::DefensePhy, 6);
    // Action 5 is a rate, so 1 means one hundred percent more: 6 * (1 + 1) = 12 in the turn-based
    // game, while the card game keeps 6.
    enemy->ReplaceStatAttr(1000000 + A::DefensePhy * 100 + 5, 1);
    EXPECT_FLOAT_EQ(UGC::ComputeDefByGameTypeCard(enemy), 6);
    battle.data.gameType = GameType::TurnBase;
    EXPECT_FLOAT_EQ(UGC::ComputeDefByGameTypeCard(enemy), 12);
    battle.data.gameType = GameType::T_Card;
    enemy->ReplaceStatAttr(A::AttackSpeed, 3);
    // The card game hands back the speed passed in and ignores the AttackSpeed of 3, which the
    // action game does apply.
    EXPECT_FLOAT_EQ(UGC::GetAttackSpeed(enemy, 1), 1);
    battle.data.gameType = GameType::Action;
    EXPECT_FLOAT_EQ(UGC::GetAttackSpeed(enemy, 1), 3);
}

TEST_F(UnitAttrsTest, FractionsOfAZeroMaximumAreZero) {
    // Starts at -1 to prove that the failing call stores 0 and does not leave the caller's old
    // value behind.
    float percent = -1;
    hero->ReplaceStatAttr(A::MaxSP, 0);
    hero->ReplaceStatAttr(A::SP, 5);
    EXPECT_FALSE(UGC::GetAttrValueByPercent(hero, A::SP, A::MaxSP, percent));
    EXPECT_EQ(percent, 0);
    EXPECT_EQ(SmallBattle::Live(hero, A::LostPerSP), 0);
    hero->ReplaceStatAttr(A::MaxSP, 20);
    // Lost share of the maximum: (20 - 5) / 20 = 0.75.
    EXPECT_FLOAT_EQ(SmallBattle::Live(hero, A::LostPerSP), 0.75f);
}

TEST_F(UnitAttrsTest, AHealIsCappedAndARefusedHealChangesNothing) {
    hero->ReplaceStatAttr(A::HP, 90);
    AttackData heal = SmallBattle::Hit(kHero, kHero, {A::HP}, {30});
    // 90 + 30 would be 120, but the maximum is 100. The returned record must carry the 10 really
    // healed, so that whoever reads it does not count 30.
    AttackData healed = UGC::ComputeAttrData(heal, 0, true, true, true);
    EXPECT_EQ(SmallBattle::Live(hero, A::HP), 100);
    EXPECT_EQ(healed.effectTargetValues, std::vector<float>{10});
    hero->ReplaceStatAttr(A::HP, 90);
    // Action 7 of HP, set to 1, refuses the heal. The refusal shows in the record as an empty
    // attribute list, not as an entry with the value 0.
    hero->ReplaceStatAttr(1010107, 1);
    healed = UGC::ComputeAttrData(heal, 0, true, true, true);
    EXPECT_EQ(SmallBattle::Live(hero, A::HP), 90);
    EXPECT_TRUE(healed.effectTargetAttrs.empty());
}

TEST_F(UnitAttrsTest, LoweringMaxHpPullsHpDownAndNobodyLowersTheirOwnBlock) {
    hero->ReplaceStatAttr(A::HP, 95);
    // 100 - 20 leaves a maximum of 80, and HP of 95 must follow it down in the same call, or the
    // unit would stand above its own maximum.
    UGC::ComputeAttrData(SmallBattle::Hit(kEnemy, kHero, {A::MaxHP}, {-20}), 0, true, true, true);
    EXPECT_EQ(SmallBattle::Live(hero, A::MaxHP), 80);
    EXPECT_EQ(SmallBattle::Live(hero, A::HP), 80);

    hero->ReplaceStatAttr(A::DefensePhy, 5);
    // Source and target are the same unit, so the loss of 5 is dropped. The same kind of change
    // from the enemy below does apply and stops at 0, since 5 - 9 would be negative.
    UGC::ComputeAttrData(SmallBattle::Hit(kHero, kHero, {A::DefensePhy}, {-5}), 0, true, true, true);
    EXPECT_EQ(SmallBattle::Live(hero, A::DefensePhy), 5);
    UGC::ComputeAttrData(SmallBattle::Hit(kEnemy, kHero, {A::DefensePhy}, {-9}), 0, true, true, true);
    EXPECT_EQ(SmallBattle::Live(hero, A::DefensePhy), 0);
}

TEST_F(UnitAttrsTest, CostsFollowTheirSourcesModifiersAndNeverGoNegative) {
    // A rate on skill costs: 2 * (1 - 0.5) = 1.
    hero->ReplaceStatAttr(A::SkillConsume, -0.5f);
    EXPECT_FLOAT_EQ(UGC::ComputeConsumeAttr(hero, A::ActionPoint, 2, "", 40, 0).attrValue, 1);
    // Skill 40's own flat change of -3 takes the cost of 1 below zero, and it is held at 0.
    hero->ReplaceStatAttr(2000000 + 40 * 100 + 9, -3);
    EXPECT_FLOAT_EQ(UGC::ComputeConsumeAttr(hero, A::ActionPoint, 2, "", 40, 0).attrValue, 0);
    // The floor does not touch an amount that is negative from the start: -2 comes back as -2.
    EXPECT_FLOAT_EQ(UGC::ComputeConsumeAttr(hero, A::ActionPoint, -2, "", 0, 0).attrValue, -2);
    // Both modifiers are still set, but a uuid that matches nothing returns the plain cost of 2.
    EXPECT_FLOAT_EQ(UGC::ComputeConsumeAttr(hero, A::ActionPoint, 2, "no-such-uuid", 40, 0).attrValue, 2);
}
