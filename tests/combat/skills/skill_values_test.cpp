// What a skill asks the calculation for: damage and recovery entries with their conditional bonuses and source
// scaling, the buffs it hands out, its event attributes, passive skills and the attribute conditions.
#include <gtest/gtest.h>

#include "combat/CheckCondition.h"
#include "combat/buffs/BuffRows.h"
#include "engine/core/log.h"
#include "engine/world/time.h"
#include "support/GridScene.h"

using grid_scene::GridScene;
using namespace buff_rows;

namespace {

constexpr int kHero = 1;
constexpr int kEnemy = 2;
// Check Any passes as soon as the attribute can be read, so this is the condition that passes.
// What it read, the hero's Agility, then feeds the bonus arithmetic of the tests below.
constexpr int kAgilityAny = 1;
// Needs Agility above 5. The fixture gives the hero 2, so this is the condition that fails.
constexpr int kAgilityOver5 = 2;
constexpr int kBuffA = 60;
constexpr int kBuffB = 61;
constexpr int kMySkill = 700;
constexpr int kPhys = AttrConstan::DmgPhysical;

// Builds the rows before the scene exists, because the fixture hands them to the scene's
// constructor. Both buffs use StackType::Stack so that repeated grants add up and a test can read
// the total as a sum.
GoableData Tables() {
    GoableData tables = small_battle::TinyTables();
    tables.checkConditionList = {
        Condition(kAgilityAny, ConditionTargetType::Self, AttrConstan::Agility, ConditionCheckType::Any, 0),
        Condition(kAgilityOver5, ConditionTargetType::Self, AttrConstan::Agility, ConditionCheckType::Gt, 5),
    };
    for (const int id : {kBuffA, kBuffB}) {
        auto row = Plain(id);
        row.StackType = StackType::Stack;
        tables.buffList.push_back(row);
    }
    // A bare recovery skill at level 1. The passive test needs it as the skill to fire, and the
    // registry test makes its copies from it.
    DataRecoverySkill fired;
    fired.Id = 1;
    fired.SkillId = kMySkill;
    fired.Level = 1;
    tables.recoverySkillList.push_back(fired);
    return tables;
}

class SkillValuesTest : public ::testing::Test {
protected:
    SkillValuesTest() : scene(8, 8, GameType::T_Card, Tables()) {
        hero = scene.HeroAt(kHero, {1, 1});
        enemy = scene.EnemyAt(kEnemy, {2, 1});
        // Agility 2 is the factor in the expected values below, for example 6 + 4 * 2 = 14. A test
        // that needs another factor replaces it before calling the skill.
        hero->ReplaceStatAttr(AttrConstan::Agility, 2);
    }

    // DmgTypes and DmgValues are parallel arrays paired by index. The Id of 5 set here is the
    // number the log checks look for in square brackets.
    static DamgeSkill Damage(std::vector<int> types, std::vector<float> values, int extraIndex = 0, int condition = 0,
                             DoCrType doCr = DoCrType::None) {
        DamgeSkill skill;
        skill.Id = 5;
        skill.DmgTypes = std::move(types);
        skill.DmgValues = std::move(values);
        skill.ExtraIndex = extraIndex;
        skill.ConditionId = condition;
        skill.DoCr = doCr;
        return skill;
    }

    // Runs the skill from hero to enemy with a record that carries nothing but the target count.
    // The result is optional: no value means the skill was refused, while an empty list means it
    // ran and produced no hit.
    SkillDataList Use(DamgeSkill& skill, int targets = 1) {
        AttackData record;
        record.targetCount = targets;
        return skill.Use(hero, enemy, record);
    }

    // Stacks start at 0, so a buff the unit does not hold is meant to read as 0. The lookup takes
    // the composed id below, not the plain table id.
    int Stacks(const std::shared_ptr<BaseUnit>& unit, int buffId) {
        int stacks = 0;
        unit->GetBuffStackInUnit(4000000 + buffId * 100 + 14, stacks);
        return stacks;
    }

    GridScene scene;
    std::shared_ptr<PlayerUnit> hero;
    std::shared_ptr<EnemyUnit> enemy;
};

}  // namespace

// ExtraIndex splits the entries: those before it are hits, those from it on are bonuses that
// depend on the condition. An ExtraIndex equal to the number of entries leaves no bonus and turns
// the condition into a gate for the whole skill.
TEST_F(SkillValuesTest, EntriesBeforeTheExtraIndexAreHitsAndLaterOnesAddTheirBonus) {
    struct Case {
        const char* name;
        std::vector<float> values;
        int extraIndex;
        int condition;
        SkillDataList expected;
    };
    // With Agility 2 and DoCrType::Rate, the passing bonus gives 6 + 4 * 2 = 14 in one hit, and
    // the failing one leaves 6. At index 0 a pass scales both entries, 6 * 2 and 4 * 2, and keeps
    // them as two hits. A failure gives no value at index 2, an empty list at 0 and both plain
    // hits at -1.
    const std::vector<Case> cases = {
        {"two hits", {5, 5}, 0, 0, std::vector<SkillData>{{kPhys, 5}, {kPhys, 5}}},
        {"passing bonus", {6, 4}, 1, kAgilityAny, std::vector<SkillData>{{kPhys, 14}}},
        {"failing bonus", {6, 4}, 1, kAgilityOver5, std::vector<SkillData>{{kPhys, 6}}},
        {"failing gate", {6, 4}, 2, kAgilityOver5, std::nullopt},
        {"failing at zero", {6, 4}, 0, kAgilityOver5, std::vector<SkillData>{}},
        {"failing below zero", {6, 4}, -1, kAgilityOver5, std::vector<SkillData>{{kPhys, 6}, {kPhys, 4}}},
        {"every entry combined", {6, 4}, 0, kAgilityAny, std::vector<SkillData>{{kPhys, 12}, {kPhys, 8}}},
    };
    for (const auto& c : cases) {
        auto skill = Damage({kPhys, kPhys}, c.values, c.extraIndex, c.condition, DoCrType::Rate);
        // The comparison is between optionals, so the refused case and the empty list are told
        // apart here.
        EXPECT_EQ(Use(skill), c.expected) << c.name;
    }
}

TEST_F(SkillValuesTest, TargetCountsJoinTheBonusAndAZeroCountCountsAsOne) {
    auto add = Damage({kPhys, kPhys}, {6, 4}, 1, kAgilityAny, DoCrType::TargetsAdd);
    // Set after the skill was built: the condition is read at use, so the sum below holds 1 and
    // not the fixture's 2.
    hero->ReplaceStatAttr(AttrConstan::Agility, 1);
    EXPECT_EQ(Use(add, 3), (SkillDataList{std::vector<SkillData>{{kPhys, 6 + 4 + 1 + 3}}}));
    hero->ReplaceStatAttr(AttrConstan::Agility, 0.5f);
    // Rate multiplies the bonus by both Agility and target count: 4 * 0.5 * 3 = 6 for three
    // targets. A count of 0 is taken as 1 and gives 4 * 0.5 = 2, so the bonus does not vanish.
    auto rate = Damage({kPhys, kPhys}, {6, 4}, 1, kAgilityAny, DoCrType::TargetsRate);
    EXPECT_EQ(Use(rate, 3), (SkillDataList{std::vector<SkillData>{{kPhys, 6 + 6}}}));
    EXPECT_EQ(Use(rate, 0), (SkillDataList{std::vector<SkillData>{{kPhys, 6 + 2}}}));
}

TEST_F(SkillValuesTest, SourceScalingNeedsItsUnitAndABadIdStopsTheBuild) {
    // One entry of 3 scaled by an attribute of a source unit. Strength 4 is set on the enemy, so 3
    // * 4 = 12 shows that the value came from the target and not from the user.
    auto scaled = Damage({kPhys}, {3});
    scaled.AddTypes = {1};
    scaled.SourceTypes = {1};
    scaled.SourceAttrs = {AttrConstan::Strength};
    scaled.ValueChannels = {static_cast<int>(ValueChannel::Stat)};
    enemy->ReplaceStatAttr(AttrConstan::Strength, 4);
    EXPECT_EQ(Use(scaled), (SkillDataList{std::vector<SkillData>{{kPhys, 12}}}));
    // Without a target there is no unit to read Strength from. The entry is dropped and an empty
    // list comes back, not a missing value.
    EXPECT_EQ(scaled.Use(hero, nullptr, AttackData{}), (SkillDataList{std::vector<SkillData>{}}));
    engine::LogCapture log;
    // HP is not a damage type. The build stops at that entry with an error but keeps what it had
    // already built, so the first hit of 3 survives.
    auto bad = Damage({kPhys, AttrConstan::HP}, {3, 3});
    EXPECT_EQ(Use(bad), (SkillDataList{std::vector<SkillData>{{kPhys, 3}}}));
    EXPECT_TRUE(log.Contains("[5]的技能伤害类型配置不正确"));
    // Two entries allow an ExtraIndex of up to 2, where it acts as a gate. An index of 3 lies past
    // the end, which is logged and yields no hits.
    auto past = Damage({kPhys, kPhys}, {3, 3}, 3);
    EXPECT_EQ(Use(past), (SkillDataList{std::vector<SkillData>{}}));
    EXPECT_TRUE(log.Contains("ExtraIndex Is Error By Skill Id[5]"));
}

TEST_F(SkillValuesTest, BuffsGoToTheUserUnlessSentOnWithStacksScaledByANegativeCondition) {
    RecoverySkill skill;
    skill.BuffIds = {kBuffA, kBuffB};
    // One stack count for two buffs: the second buff has no entry of its own and falls back to 1
    // stack.
    skill.BuffStacks = {3};
    skill.TransmitBuff(hero, enemy, AttackData{}, 1);
    EXPECT_EQ(Stacks(hero, kBuffA), 3);
    EXPECT_EQ(Stacks(hero, kBuffB), 1);
    // A Transmits entry of 1 sends the buff of the same index to the target. While the array was
    // empty, both went to the user.
    skill.Transmits = {1, 1};
    // A negative condition id makes the value read by that condition a factor for the stacks.
    // Agility 2.7 is cut to 2 before multiplying, and the last argument adds a factor of 2: 3 * 2
    // * 2 = 12 for the first buff and 1 * 2 * 2 = 4 for the second.
    skill.BuffConditionId = -kAgilityAny;
    hero->ReplaceStatAttr(AttrConstan::Agility, 2.7f);
    skill.TransmitBuff(hero, enemy, AttackData{}, 2);
    EXPECT_EQ(Stacks(enemy, kBuffA), 3 * 4);
    EXPECT_EQ(Stacks(enemy, kBuffB), 4);
    engine::LogCapture log;
    // Once a buff event is set, the overload without an event id refuses to hand out buffs and
    // logs that.
    skill.BuffEventId = AttrConstan::Event_Hit;
    skill.TransmitBuff(hero, enemy, AttackData{}, 1);
    EXPECT_TRUE(log.Contains("Cannot TransmitBuff, The Skill EventId Is [1]"));
    skill.TransmitBuff(hero, enemy, AttrConstan::Event_Hit, AttackData{});
    // The 12 stacks from before plus 3 * 2 from this event. The sum also proves that the refused
    // call in between added nothing.
    EXPECT_EQ(Stacks(enemy, kBuffA), 3 * 4 + 3 * 2);
    // Any other event gives nothing, and says so as an error.
    skill.TransmitBuff(hero, enemy, AttrConstan::Event_Damge, AttackData{});
    EXPECT_EQ(Stacks(enemy, kBuffA), 3 * 4 + 3 * 2);
    EXPECT_TRUE(log.Contains(engine::Format("Skill EventId Is [{0}], But Parameter eventId Is [{1}]",
                                            AttrConstan::Event_Hit, AttrConstan::Event_Damge),
                             engine::LogLevel::Error));
}

TEST_F(SkillValuesTest, EventAttributesApplyToTheUserOnTheirEventFromTheirOwnArrays) {
    RecoverySkill skill;
    // The skill is given the user's id and no unit pointer; the attribute change has to reach the
    // hero through that id.
    skill.unitObjId = kHero;
    skill.EventId = AttrConstan::Event_Damge;
    skill.EventAttrNames = {AttrConstan::Strength};
    skill.EventArttValues = {2};
    engine::LogCapture log;
    skill.TriggrtEvent(AttackData{}, AttrConstan::Event_Hit);
    EXPECT_EQ(GridScene::Live(hero, AttrConstan::Strength), 0);
    EXPECT_TRUE(log.Contains(engine::Format("Skill EventId Is [{0}], But Parameter eventId Is [{1}]",
                                            AttrConstan::Event_Damge, AttrConstan::Event_Hit),
                             engine::LogLevel::Error));
    skill.TriggrtEvent(AttackData{}, AttrConstan::Event_Damge);
    skill.TriggrtEvent(AttackData{}, AttrConstan::Event_Damge);
    EXPECT_EQ(GridScene::Live(hero, AttrConstan::Strength), 4);
    // Two firings gave 2 + 2, yet the configured value is still 2. Had a firing written back into
    // the array, later ones would grow.
    EXPECT_EQ(skill.EventArttValues, std::vector<float>{2});
}

// With Agility 2 the condition fails, so the grant stops at ExtraIndex 1: DefensePhy is given and
// ActionPoint is not.
TEST_F(SkillValuesTest, APassiveGrantsUpToItsConditionAndFiresWithinItsLimits) {
    PassiveSkill passive;
    passive.AttrNames = {AttrConstan::DefensePhy, AttrConstan::ActionPoint};
    passive.AttrValues = {2, 5};
    passive.ConditionId = kAgilityOver5;
    passive.ExtraIndex = 1;
    passive.MySkillId = kMySkill;
    passive.EventId = AttrConstan::Event_Hit;
    passive.TriggerTimes = 2;
    passive.Init(hero, hero);
    EXPECT_EQ(passive.GetAttrs().size(), 1u);
    EXPECT_EQ(passive.GetAttrs().at(AttrConstan::DefensePhy), 2);
    // An assertion that ends the test, because the lines below dereference the skill that Init
    // made from MySkillId.
    ASSERT_TRUE(passive.mySkill);
    // A record that names the passive's own skill as its cause. It must be refused, or a passive
    // that fires on hits could set itself off again without end.
    AttackData own;
    own.attackerId = kHero;
    own.skillUniqueId = passive.mySkill->uniqueId;
    engine::LogCapture log;
    passive.TriggerMySkill(kHero, "", AttrConstan::Event_Hit, own);
    EXPECT_EQ(passive.triggerCount, 0);
    EXPECT_TRUE(log.Contains("PassiveSkill Cann't Trigger Self"));
    // Records of one frame carry that frame's game time: a passive fires once a frame at most.
    scene.world.Tick(0.5f);
    AttackData hit;
    hit.finishTime = engine::Time::time();
    for (int event = 0; event < 3; ++event)
        passive.TriggerMySkill(kHero, "", AttrConstan::Event_Hit, hit);
    EXPECT_EQ(passive.triggerCount, 1);
    // Only the record's time moves on; the world is not ticked. The second firing therefore shows
    // that the limit per frame compares record times and not the clock.
    hit.finishTime += 1;
    passive.TriggerMySkill(kHero, "", AttrConstan::Event_Hit, hit);
    hit.finishTime += 1;
    passive.TriggerMySkill(kHero, "", AttrConstan::Event_Hit, hit);
    EXPECT_EQ(passive.triggerCount, 2) << "two firings at most";
}

// The hero has Agility 2 and the enemy 7, so a result tells which unit was read and in which
// order: both subtracted gives 2 - 7 = -5, and the target alone gives 0 - 7 = -7.
TEST_F(SkillValuesTest, ConditionsReadUnitsRecordsAndPlainNumbers) {
    struct Case {
        const char* name;
        DataCheckCondition row;
        bool passes;
        float result;
    };
    enemy->ReplaceStatAttr(AttrConstan::Agility, 7);
    // The removed stacks are kept as a negative change of a debuff, and the condition on them
    // reads -3 as 3.
    AttackData record;
    record.finalDmg = 7;
    record.isDebuff = true;
    record.addBufSstack = -3;
    // Both units without a formula give 0, and so does a record with Multiplication. On the
    // record, 7 modulo 2 is 1. With a plain number as second operand the hero's Agility gives 2 +
    // 5 = 7, and (2 + 1) modulo 3 = 0.
    const std::vector<Case> cases = {
        {"self below", Condition(1, ConditionTargetType::Self, AttrConstan::HP, ConditionCheckType::Lt, 101), true,
         100},
        {"both without formula",
         Condition(1, ConditionTargetType::Both, AttrConstan::Agility, ConditionCheckType::Eq, 0, AttrConstan::Agility),
         true, 0},
        {"both subtracted",
         Condition(1, ConditionTargetType::Both, AttrConstan::Agility, ConditionCheckType::Lt, 0, AttrConstan::Agility,
                   ConditionFormula::Subtraction),
         true, -5},
        {"target subtracted",
         Condition(1, ConditionTargetType::Target, 0, ConditionCheckType::Any, 0, AttrConstan::Agility,
                   ConditionFormula::Subtraction),
         true, -7},
        {"record modulo",
         Condition(1, ConditionTargetType::AttackData, AttrConstan::AD_FinalDmg, ConditionCheckType::Eq, 1, 2,
                   ConditionFormula::Modulo),
         true, 1},
        {"record times nothing",
         Condition(1, ConditionTargetType::AttackData, AttrConstan::AD_FinalDmg, ConditionCheckType::Eq, 0, 2,
                   ConditionFormula::Multiplication),
         true, 0},
        {"stacks removed",
         Condition(1, ConditionTargetType::AttackData, AttrConstan::AD_Del_DeBuff_Stack, ConditionCheckType::Eq, 3),
         true, 3},
        {"plus a number",
         Condition(1, ConditionTargetType::BothOnlySelf, AttrConstan::Agility, ConditionCheckType::Eq, 7, 5,
                   ConditionFormula::Addition),
         true, 7},
        {"add one, modulo",
         Condition(1, ConditionTargetType::BothOnlySelf, AttrConstan::Agility, ConditionCheckType::Eq, 0, 3,
                   ConditionFormula::Add1AndModulo),
         true, 0},
        {"round reads nothing", Condition(1, ConditionTargetType::Round, 0, ConditionCheckType::Gt, 0), false, 0},
        {"missing attribute", Condition(1, ConditionTargetType::Self, 4321, ConditionCheckType::Any, 0), false, 0},
    };
    for (const auto& c : cases) {
        CheckCondition condition;
        // Assigns only the table part of the condition. The cast picks the base class, since a
        // plain row is no CheckCondition.
        static_cast<DataCheckCondition&>(condition) = c.row;
        // Starts at -1, a value no case expects, so the two failing cases also prove that a failed
        // check writes 0.
        float result = -1;
        EXPECT_EQ(condition.IsSuccess(kHero, kEnemy, result, record), c.passes) << c.name;
        EXPECT_EQ(result, c.result) << c.name;
    }
    CheckCondition nobody;
    static_cast<DataCheckCondition&>(nobody) =
        Condition(1, ConditionTargetType::Self, AttrConstan::HP, ConditionCheckType::Any, 0);
    float result = -1;
    // Id 0 belongs to no unit here. Even check Any fails then, because there is nothing to read.
    EXPECT_FALSE(nobody.IsSuccess(0, kEnemy, result, record));
}

TEST_F(SkillValuesTest, TheRegistryFindsSkillCopiesOnlyWhileSomeoneHoldsThem) {
    auto held = scene.data.GetBaseSkillBySkillId(kMySkill, 1, true);
    const int heldId = held->uniqueId;
    // The copy is a temporary and dies at the end of this statement; only its id is kept. The
    // lookup below must then find nothing, which shows that the registry does not keep copies
    // alive.
    const int droppedId = scene.data.GetBaseSkillBySkillId(kMySkill, 1, true)->uniqueId;
    EXPECT_EQ(scene.data.GetBaseSkillByUniqueIdAtRuntime(heldId), held);
    EXPECT_EQ(scene.data.GetBaseSkillByUniqueIdAtRuntime(droppedId), nullptr);
    // A thousand short-lived copies fill the registry with dead entries. However those are cleared
    // out, the held copy must still be found under its id.
    for (int copy = 0; copy < 1000; ++copy)
        scene.data.GetBaseSkillBySkillId(kMySkill, 1, true);
    EXPECT_EQ(scene.data.GetBaseSkillByUniqueIdAtRuntime(heldId), held);
}
