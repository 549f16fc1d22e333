// Buffs that react to each other: the chain of buff ids, the refusal of a buff that is still reacting, buffs ended
// during their own start-up or resolution, and removals in the middle of a walk. Event buffs hand out buffs and
// damage to the units they choose.
#include <gtest/gtest.h>

#include <algorithm>

#include "combat/buffs/BuffRows.h"
#include "support/GridScene.h"

using grid_scene::GridScene;
using small_battle::FixedSkill;
using small_battle::ReactingBuff;
using namespace buff_rows;

namespace {

// Makes buffs set each other off and checks that every chain ends and leaves the right attributes
// behind. Tables() holds event buffs that answer actions, added stacks, damage or a round start,
// while the removal tests add a ReactingBuff whose callback deletes another buff at a chosen
// moment. Give() or a raised event starts the chain, and everything it sets off has run by the
// time the call returns. The order of adding matters: a buff that should react has to be on the
// unit before the one it reacts to.
constexpr int kHero = 1;
constexpr int kEnemy = 2;
constexpr int kEnemy2 = 3;
constexpr int kEnemy3 = 4;
constexpr int kOnEffectA = 20;
constexpr int kOnEffectB = 21;
constexpr int kStarter = 22;
constexpr int kGiveOnStack1 = 23;
constexpr int kGiveOnStack2 = 24;
constexpr int kGiven1 = 25;
constexpr int kGiven2 = 26;
constexpr int kStrength = 27;
constexpr int kReturnDamage = 28;
constexpr int kToOwner = 29;
constexpr int kStackGift = 30;
constexpr int kScaled = 31;
constexpr int kConditionAbout38 = 7;

// Fills only what the event rows share. The caller then adds either attributes to change or buffs
// to hand out.
DataEventBuff OnEvent(int id, int eventId, EffectTarget target) {
    auto row = Base<DataEventBuff>(id);
    row.EventId = eventId;
    row.EffectType = target;
    return row;
}

GoableData Tables() {
    GoableData tables = small_battle::TinyTables();
    // Two event buffs that each act on the other's action event: each raises its owner's Strength by 1.
    for (const int id : {kOnEffectA, kOnEffectB}) {
        auto row = OnEvent(id, AttrConstan::Event_Buff_TriggerEffect, EffectTarget::Slef);
        row.AttrNames = {AttrConstan::Strength};
        row.AttrValues = {1};
        row.ChangeType = ChangeType::Forever;
        tables.eventBuffList.push_back(row);
    }
    // Acts at once when it is added, and that action is what starts the chain between the two
    // buffs above.
    auto starter = Plain(kStarter, {AttrConstan::Agility}, {1});
    starter.ChangeType = ChangeType::Forever;
    tables.buffList.push_back(starter);
    // Two event buffs that each give a buff when stacks are added.
    auto give1 = OnEvent(kGiveOnStack1, AttrConstan::Event_AddBuffStack, EffectTarget::Slef);
    give1.BuffIds = {kGiven1};
    auto give2 = OnEvent(kGiveOnStack2, AttrConstan::Event_AddBuffStack, EffectTarget::Slef);
    give2.BuffIds = {kGiven2};
    tables.eventBuffList.push_back(give1);
    tables.eventBuffList.push_back(give2);
    // The gifts have no attributes, but adding one raises the stack event again, and this is what
    // could keep the two givers running.
    tables.buffList.push_back(Plain(kGiven1));
    tables.buffList.push_back(Plain(kGiven2));
    tables.buffList.push_back(Plain(kStrength, {AttrConstan::Strength}, {3}));
    // Returns half of the damage taken to the attacker.
    auto back = OnEvent(kReturnDamage, AttrConstan::Event_BeDamge, EffectTarget::Attacker);
    back.AttrNames = {AttrConstan::RetrunDamge};
    back.AttrValues = {0.5f};
    tables.eventBuffList.push_back(back);
    // Gives its owner a stack buff once per chosen enemy, scaled by a condition of about 3.8.
    auto toOwner = OnEvent(kToOwner, AttrConstan::Event_RoundStart, EffectTarget::Enemy);
    // More than the three enemies in the test, so the limit does not cut the choice.
    toOwner.EffectCount = 5;
    toOwner.BuffIds = {kStackGift};
    toOwner.BuffStacks = {2};
    tables.eventBuffList.push_back(toOwner);
    // Copied once toOwner has its gift and stack count, so only the id and the condition differ.
    auto scaled = toOwner;
    scaled.Id = kScaled;
    // A negative id names the same condition row but uses its value as a factor for the stacks.
    scaled.ConditionId = -kConditionAbout38;
    tables.eventBuffList.push_back(scaled);
    auto gift = Plain(kStackGift);
    gift.StackType = StackType::Stack;
    tables.buffList.push_back(gift);
    tables.checkConditionList.push_back(
        Condition(kConditionAbout38, ConditionTargetType::Self, AttrConstan::Agility, ConditionCheckType::Any, 0));
    return tables;
}

class BuffReentryTest : public ::testing::Test {
protected:
    BuffReentryTest() : scene(8, 8, GameType::T_Card, Tables()) {
        hero = scene.HeroAt(kHero, {1, 1});
        enemy = scene.EnemyAt(kEnemy, {2, 1});
    }

    // The unit itself is the releaser here. The returned copy is the live buff as long as the unit
    // did not already hold a stacking buff with this id.
    std::shared_ptr<BaseBuff> Give(const std::shared_ptr<BaseUnit>& unit, int buffId, int stacks = 1) {
        std::shared_ptr<BaseBuff> copy;
        EXPECT_TRUE(scene.data.GetBaseBuff(buffId, copy, true));
        DataManager::AddBaseBuff(unit, unit->objInstanceId, copy, stacks, 0, "", 0);
        return copy;
    }

    // Counts separate entries, not stacks, since the gifts do not stack and each one stays an
    // entry of its own.
    int Count(const std::shared_ptr<BaseUnit>& unit, int buffId) const {
        return static_cast<int>(std::count_if(unit->buffs.begin(), unit->buffs.end(),
                                              [&](const auto& buff) { return buff->Id == buffId; }));
    }

    GridScene scene;
    std::shared_ptr<PlayerUnit> hero;
    std::shared_ptr<EnemyUnit> enemy;
};

}  // namespace

TEST_F(BuffReentryTest, TwoBuffsAnsweringEachOthersActionEachActOnce) {
    const auto a = Give(enemy, kOnEffectA);
    const auto b = Give(enemy, kOnEffectB);
    Give(enemy, kStarter);
    // The starter's action wakes B and then A; each wakes the other, whose answer would wake the first again
    // while it is still reacting. So each acts twice, and the chain ends.
    EXPECT_EQ(a->triggerCount, 2);
    EXPECT_EQ(b->triggerCount, 2);
    // Four actions of 1 each. The totals also cover the adding of A and B themselves, which
    // therefore woke neither.
    EXPECT_EQ(GridScene::Live(enemy, AttrConstan::Strength), 4);
}

TEST_F(BuffReentryTest, TwoBuffsGivingBuffsOnAddedStacksDoNotFeedEachOtherForEver) {
    Give(enemy, kGiveOnStack1);
    Give(enemy, kGiveOnStack2);
    // Counted only now because adding the givers raises stack events too and may already have
    // handed out gifts.
    const int before1 = Count(enemy, kGiven1);
    const int before2 = Count(enemy, kGiven2);
    Give(enemy, kStarter);
    // The limits allow for different orders of waking. What matters is that the chain stops after
    // a few gifts and that at least one was given.
    EXPECT_LE(Count(enemy, kGiven1) - before1, 2);
    EXPECT_LE(Count(enemy, kGiven2) - before2, 2);
    EXPECT_GE(Count(enemy, kGiven1) - before1, 1);
}

TEST_F(BuffReentryTest, ABuffRemovedByAReactionToItsAddEventsNeverStarts) {
    auto remover =
        GridScene::Made<ReactingBuff>(90, AttrConstan::Event_AddBuff, [this](ReactingBuff&, const AttackData& record) {
            // The id check is needed because other buffs added to the enemy raise the same event.
            if (record.buffId == kStrength) enemy->DelBuffById(kStrength);
        });
    enemy->AddBuff(kEnemy, remover, 1, 0, "", 0);
    Give(enemy, kStrength);
    EXPECT_EQ(Count(enemy, kStrength), 0);
    // The removal comes between the add events and the start, so the 3 Strength must never have
    // been applied.
    EXPECT_EQ(GridScene::Live(enemy, AttrConstan::Strength), 0);
}

// Unlike the test before, the removal comes while the buff is already changing the attribute. The
// buff is gone before its own change is finished, so the 3 has to be taken back or it would stay
// with no buff to remove it.
TEST_F(BuffReentryTest, AChangeMadeAfterTheBuffWasRemovedInItsOwnResolutionIsTakenBack) {
    auto remover = GridScene::Made<ReactingBuff>(90, AttrConstan::Event_UpdateAttr,
                                                 [this](ReactingBuff&, const AttackData& record) {
                                                     if (record.buffId == kStrength) enemy->DelBuffById(kStrength);
                                                 });
    enemy->AddBuff(kEnemy, remover, 1, 0, "", 0);
    Give(enemy, kStrength);
    // Makes sure the remover was really called, so that the zeros below are the result of a
    // reaction.
    ASSERT_GE(remover->reactions, 1);
    EXPECT_EQ(Count(enemy, kStrength), 0);
    EXPECT_EQ(GridScene::Live(enemy, AttrConstan::Strength), 0);
}

// The walk runs from the newest buff to the oldest, as with B before A above. The remover must
// therefore be added after the listener to be reached first and remove it before its turn.
TEST_F(BuffReentryTest, ABuffRemovedInTheMiddleOfAWalkHearsNothingMore) {
    const auto listener = scene.Listen(enemy);
    auto remover = GridScene::Made<ReactingBuff>(90, AttrConstan::Event_RoundStart,
                                                 [&](ReactingBuff&, const AttackData&) { enemy->DelBuff(listener); });
    enemy->AddBuff(kEnemy, remover, 1, 0, "", 0);
    // Cleared after the remover was added, so the list can only contain what the round start
    // brings.
    scene.heard.clear();
    UnitGeneralCalculation::TriggrEventBuff(enemy, AttrConstan::Event_RoundStart, AttackData{});
    EXPECT_EQ(remover->reactions, 1);
    EXPECT_TRUE(scene.HeardBy(kEnemy).empty());
}

TEST_F(BuffReentryTest, ReturnedDamageGoesBackToTheAttacker) {
    Give(enemy, kReturnDamage);
    AttackData hit = GridScene::Hit(kHero, kEnemy, {}, {});
    hit.hitIndex = 0;
    UnitGeneralCalculation::ComputeDamgeData(
        hit, std::make_shared<FixedSkill>(std::vector<SkillData>{{AttrConstan::DmgPhysical, 12}}));
    // The hit of 12 leaves 100 − 12 = 88, and half of it, 6, goes back and leaves the hero at 94.
    EXPECT_EQ(GridScene::Live(enemy, AttrConstan::HP), 88);
    EXPECT_EQ(GridScene::Live(hero, AttrConstan::HP), 94);
}

TEST_F(BuffReentryTest, BuffsForTheOwnerComeOncePerChosenEnemyScaledByANegativeCondition) {
    // With the fixture's enemy these make three possible targets.
    scene.EnemyAt(kEnemy2, {5, 5});
    scene.EnemyAt(kEnemy3, {6, 6});
    hero->ReplaceStatAttr(AttrConstan::Agility, 3.8f);
    Give(hero, kToOwner);
    UnitGeneralCalculation::TriggrEventBuff(hero, AttrConstan::Event_RoundStart, AttackData{});
    const auto found =
        std::find_if(hero->buffs.begin(), hero->buffs.end(), [](const auto& b) { return b->Id == kStackGift; });
    // Guards the dereference below in case no gift arrived.
    ASSERT_NE(found, hero->buffs.end());
    const auto gift = *found;
    // One gift of 2 stacks for each of the three enemies, all merged into one buff on the hero.
    EXPECT_EQ(gift->stackCount, 3 * 2);
    // Without this removal both givers would answer the next round start and the sum would no
    // longer show the scaling alone.
    hero->DelBuffById(kToOwner);
    Give(hero, kScaled);
    UnitGeneralCalculation::TriggrEventBuff(hero, AttrConstan::Event_RoundStart, AttackData{});
    // The factor is 3.8 cut to 3 before it is multiplied: 3 enemies × 2 stacks × 3 = 18 on top of
    // the 6. Rounding to 4 would add 24.
    EXPECT_EQ(gift->stackCount, 6 + 3 * 2 * 3);
}
