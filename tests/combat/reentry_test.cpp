// Reactions that change the board in the middle of a walk: buffs that remove other buffs or themselves,
// units that die while their events are still being handed out, and the faults of the kill check.
#include <gtest/gtest.h>

#include "support/SmallBattle.h"

using small_battle::ListeningBuff;
using small_battle::ReactingBuff;
using small_battle::SmallBattle;
using UGC = UnitGeneralCalculation;
using A = AttrConstan;

namespace {

constexpr int kHero = 1;
constexpr int kEnemy = 2;

class ReentryTest : public ::testing::Test {
protected:
    ReentryTest() {
        hero = battle.Hero(kHero);
        enemy = battle.Enemy(kEnemy);
    }

    // Puts a buff on the unit, with the unit itself as releaser, that runs the reaction when the
    // event arrives. The reactions capture locals of the test by reference, so the event has to be
    // raised while those locals still exist.
    std::shared_ptr<ReactingBuff> React(const std::shared_ptr<BaseUnit>& unit, int eventId, int buffId,
                                        std::function<void(ReactingBuff&, const AttackData&)> reaction) {
        auto buff = SmallBattle::Made<ReactingBuff>(buffId, eventId, std::move(reaction));
        unit->AddBuff(unit->objInstanceId, buff, 1, 0, "", 0);
        return buff;
    }

    AttackData Hit(float damage) {
        return UGC::ComputeDamgeData(SmallBattle::Hit(kHero, kEnemy, {A::DmgPhysical}, {damage}), nullptr, false);
    }

    SmallBattle battle;
    std::shared_ptr<PlayerUnit> hero;
    std::shared_ptr<EnemyUnit> enemy;
};

}  // namespace

TEST_F(ReentryTest, ABuffRemovedByANewerOneInMidWalkMissesTheEvent) {
    auto oldest = battle.Listen(enemy, 9001);
    std::shared_ptr<BaseBuff> target = oldest;
    // Buffs are walked from the newest to the oldest. 9003 hears the event, then 9002 removes 9001
    // before its turn, so 9001 must miss it.
    React(enemy, A::Event_BeHit, 9002, [&](ReactingBuff&, const AttackData&) { enemy->DelBuff(target); });
    auto newest = battle.Listen(enemy, 9003);
    // Both listeners have already recorded events from the setup; clearing them leaves just the
    // walk to be counted.
    oldest->records.clear();
    newest->records.clear();
    enemy->TriggerBuffEvent(A::Event_BeHit, AttackData{});
    EXPECT_EQ(newest->records.size(), 1u);
    EXPECT_TRUE(oldest->records.empty());
    EXPECT_EQ(enemy->buffs.size(), 2u);
}

TEST_F(ReentryTest, AReactionThatEmptiesTheListEndsTheWalkSafely) {
    auto first = battle.Listen(enemy, 9001);
    auto second = battle.Listen(enemy, 9002);
    // The newest buff runs first and removes the two older ones, then itself. The test keeps no
    // pointer to 9003, whose function is still running when it leaves the list.
    React(enemy, A::Event_BeHit, 9003, [&](ReactingBuff&, const AttackData&) {
        enemy->DelBuffById(9001);
        enemy->DelBuffById(9002);
        enemy->DelBuffById(9003);
    });
    first->records.clear();
    second->records.clear();
    enemy->TriggerBuffEvent(A::Event_BeHit, AttackData{});
    EXPECT_TRUE(enemy->buffs.empty());
    EXPECT_TRUE(first->records.empty());
    EXPECT_TRUE(second->records.empty());
}

TEST_F(ReentryTest, BuffsAddedDuringAWalkAreNotVisited) {
    std::shared_ptr<ListeningBuff> added;
    React(enemy, A::Event_BeHit, 9001, [&](ReactingBuff&, const AttackData&) {
        // The guard adds the listener once, however often the reaction runs. That added is set
        // afterwards proves that the reaction ran at all.
        if (!added) added = battle.Listen(enemy, 9002);
    });
    enemy->TriggerBuffEvent(A::Event_BeHit, AttackData{});
    ASSERT_TRUE(added);
    // It hears the add events of its own start, never the event that was being walked.
    const auto events = battle.HeardBy(kEnemy);
    EXPECT_FALSE(events.empty());
    EXPECT_EQ(std::count(events.begin(), events.end(), A::Event_BeHit), 0);
}

TEST_F(ReentryTest, AVictimKilledByItsOwnReactionDiesOnceAndTheOuterFanOutGoesOn) {
    auto listener = battle.Listen(enemy, 9001);
    React(enemy, A::Event_BeDamge, 9002, [&](ReactingBuff& self, const AttackData&) {
        // The reaction deals 500 while the outer hit of 5 is still handing out its events, so a
        // complete second record, kill included, runs inside the first.
        AttackData lethal = SmallBattle::Hit(kHero, kEnemy, {A::DmgPure}, {500});
        UGC::ComputeDamgeData(lethal, self.shared_from_this(), true);
    });
    battle.heard.clear();
    const AttackData outer = Hit(5);
    // The kill belongs to the inner record. The outer one keeps the outcome of its own 5 damage,
    // although the unit is dying by the time it returns.
    EXPECT_FALSE(outer.kill);
    EXPECT_TRUE(enemy->IsDying());
    EXPECT_EQ(SmallBattle::Live(enemy, A::HP), 0);
    // The inner kill was told once; the outer record's last events still arrived afterwards.
    const auto events = battle.HeardBy(kEnemy);
    EXPECT_EQ(std::count(events.begin(), events.end(), A::Event_Die), 1);
    EXPECT_EQ(events.back(), A::Event_FullBeDamge);
}

TEST_F(ReentryTest, ADyingUnitIsNotKilledAgainByALaterLoss) {
    auto listener = battle.Listen(enemy, 9001);
    EXPECT_TRUE(Hit(500).kill);
    battle.heard.clear();
    // A take-back of a temporary HP grant at 0 HP, or any later loss, finds the unit already dying.
    AttackData takeBack = SmallBattle::Hit(kEnemy, kEnemy, {A::HP}, {-20});
    const AttackData again = UGC::ComputeAttrData(takeBack, 0, true, true, true);
    EXPECT_FALSE(again.kill);
    // Asking directly for the kill is refused too: a unit that is already dying gives false, and
    // no second Die event is sent.
    EXPECT_FALSE(UGC::KillUnit(kHero, kEnemy, 0));
    const auto events = battle.HeardBy(kEnemy);
    EXPECT_EQ(std::count(events.begin(), events.end(), A::Event_Die), 0);
}

TEST_F(ReentryTest, ALaterEntryNeverClearsTheKill) {
    // The first entry takes 150 and kills; the second finds no HP left to take. Its own outcome
    // must not overwrite the kill flag set before it.
    AttackData record = SmallBattle::Hit(kHero, kEnemy, {A::HP, A::HP}, {-150, -10});
    const AttackData result = UGC::ComputeAttrData(record, 0, true, true, true);
    EXPECT_TRUE(result.kill);
}

TEST_F(ReentryTest, PayingTheLastHpOrLosingAllMaxHpKills) {
    // Paying is a way to die as well: the cost of 100 equals the enemy's full HP.
    const AttackData paid = UGC::ConsumeAttr(kEnemy, A::HP, -100, true);
    EXPECT_TRUE(paid.kill);
    EXPECT_TRUE(enemy->IsDying());

    // Losing the whole maximum of 100 pulls the current HP down to 0 with it, and that has to
    // count as a kill although HP was not the attribute named.
    AttackData shrink = SmallBattle::Hit(kEnemy, kHero, {A::MaxHP}, {-100});
    const AttackData result = UGC::ComputeAttrData(shrink, 0, true, true, true);
    EXPECT_EQ(SmallBattle::Live(hero, A::HP), 0);
    EXPECT_TRUE(result.kill);
    EXPECT_TRUE(hero->IsDying());
}

TEST_F(ReentryTest, ARefusedChangeStaysWithItsOwnRecord) {
    // This key, derived from the attribute's id, makes the unit refuse changes to its Strength.
    enemy->ReplaceStatAttr(1000000 + A::Strength * 100 + 7, 1);
    const AttackData request = SmallBattle::Hit(kHero, kEnemy, {A::Strength}, {3});
    const AttackData result = UGC::ComputeAttrData(request, 0, true, true, true);
    // The refusal sets the value to 0 in the returned record, while the caller's request keeps its
    // 3 and can be used again for another unit.
    EXPECT_EQ(result.skillEffectValues, std::vector<float>{0});
    EXPECT_EQ(request.skillEffectValues, std::vector<float>{3});
    EXPECT_TRUE(result.effectTargetAttrs.empty());
}

TEST_F(ReentryTest, AUnitThatLeavesTheRegistryInMidBroadcastKeepsTheWalkWhole) {
    auto third = battle.Enemy(3);
    battle.Listen(third, 9001);
    battle.Listen(hero, 9002);
    // The walk runs third, enemy, hero. The enemy's reaction takes the hero out of the registry
    // before its turn, so the hero hears nothing, while the third unit has been served once.
    React(enemy, A::Event_Hit, 9003, [&](ReactingBuff&, const AttackData&) { hero->Over(); });
    battle.heard.clear();
    UGC::TriggrEventBuff(A::Event_Hit, AttackData{});
    EXPECT_EQ(battle.data.GetUnitAtRuntime(kHero), nullptr);
    EXPECT_EQ(battle.HeardBy(3).size(), 1u);
    EXPECT_TRUE(battle.HeardBy(kHero).empty());
}
