// Summons on the board: an object summon's end round and targets, traps set off by a special effect, pets that
// blow up or are gobbled, and the pet and trap lists that follow what really ended.
#include <gtest/gtest.h>

#include <algorithm>

#include "combat/buffs/BuffRows.h"
#include "combat/summons/BaseSummon.h"
#include "engine/physics/collider.h"
#include "support/GridScene.h"

using grid_scene::GridScene;
using namespace buff_rows;

namespace {

constexpr int kHero = 1;
constexpr int kEnemy = 2;
constexpr int kBig = 3;
constexpr int kPet = 4;
constexpr int kTrapSkill = 800;
constexpr int kHitAll = 90;
constexpr int kGobbled = 80;

GoableData Tables() {
    GoableData tables = small_battle::TinyTables();
    // The skill that object summons and traps use here: 5 pure damage to foes within two cells.
    // RangId ties it to the range row below, and without that row the skill would have no area to
    // search.
    DataDamgeSkill hit;
    hit.Id = 1;
    hit.SkillId = kTrapSkill;
    hit.Level = 1;
    hit.RangId = kHitAll;
    hit.DmgTypes = {AttrConstan::DmgPure};
    hit.DmgValues = {5};
    tables.damgeSkillList.push_back(hit);
    DataSkillRange range;
    range.Id = kHitAll;
    range.Type = TargetType::Enemy;
    range.Radius = 2;
    range.Count = 9;
    tables.skillRangeList.push_back(range);
    // Stacks add up, so the gobble test can grant this buff twice and read one sum.
    auto gobbled = Plain(kGobbled);
    gobbled.StackType = StackType::Stack;
    tables.buffList.push_back(gobbled);
    return tables;
}

class SummonsTest : public ::testing::Test {
protected:
    SummonsTest() : scene(8, 8, GameType::T_Card, Tables()) {
        hero = scene.HeroAt(kHero, {2, 2});
        enemy = scene.EnemyAt(kEnemy, {3, 2});
        skill = std::make_shared<SummonSkill>();
        skill->SkillId = 1;
        // A life of two rounds, counted from the round of the spawn.
        skill->LiveDur = 2;
    }

    // Creates a summon owned by the hero, with no skill to use yet: the tests set skillId on the
    // returned reference. The id taken from the component is the one the runtime lookup is later
    // asked for.
    template <class Summon>
    Summon& Spawn(glm::ivec2 cell) {
        auto& summon = scene.world.CreateObject("summon").AddComponent<Summon>();
        summon.objInstanceId = summon.GetInstanceID();
        summon.Init(kHero, nullptr, skill, cell);
        return summon;
    }

    float Hp(const std::shared_ptr<BaseUnit>& unit) { return GridScene::Live(unit, AttrConstan::HP); }

    GridScene scene;
    std::shared_ptr<PlayerUnit> hero;
    std::shared_ptr<EnemyUnit> enemy;
    std::shared_ptr<SummonSkill> skill;
};

}  // namespace

TEST_F(SummonsTest, AnObjectSummonActsUntilItsEndRoundAndHitsALargeUnitTwice) {
    scene.turnLoop.round = 5;
    auto& summon = Spawn<ObjSummon>({2, 3});
    summon.skillId = kTrapSkill;
    // Spawned in round 5 with a life of 2, so it ends in round 7.
    EXPECT_EQ(summon.endRound, 7);
    auto big = scene.Enemy(kBig);
    scene.Place(big, {{3, 3}, {4, 3}, {3, 4}, {4, 4}});
    scene.turnLoop.round = 6;
    summon.UseSkill(nullptr);
    EXPECT_EQ(Hp(enemy), small_battle::UnitHp - 5);
    // The large unit covers four cells and is hit twice, 2 * 5 = 10, while the enemy on a single
    // cell takes 5.
    EXPECT_EQ(Hp(big), small_battle::UnitHp - 10);
    EXPECT_NE(PublicDataManager::GetSummonAtRuntime(summon.objInstanceId), nullptr);
    // The end round itself is no longer part of its life: the use of the skill in round 7 takes
    // the summon out of the runtime registry.
    scene.turnLoop.round = 7;
    summon.UseSkill(nullptr);
    EXPECT_EQ(PublicDataManager::GetSummonAtRuntime(summon.objInstanceId), nullptr);
}

// Both traps lie one step from the enemy, so one effect makes 5 + 5 damage. The first has used up
// its single firing and ends; the second has one left and must stay in both lists.
TEST_F(SummonsTest, SettingOffAllTrapsKeepsTrapsWithFiringsLeftInTheList) {
    auto& once = Spawn<TrapSummon>({3, 3});
    once.skillId = kTrapSkill;
    auto& twice = Spawn<TrapSummon>({4, 2});
    twice.skillId = kTrapSkill;
    twice.tempTriggerTimes = 2;
    auto* mono = PublicDataManager::FindController(kHero);
    ASSERT_EQ(mono->GetTrapIds().size(), 2u);
    DamgeSkill effect;
    effect.ExecuteSpecialEffect(hero, nullptr, AttrConstan::SpecialSkill_Explode_AllTrap, 1, AttackData{});
    EXPECT_EQ(Hp(enemy), small_battle::UnitHp - 10);
    EXPECT_FALSE(once.init);
    EXPECT_TRUE(twice.init);
    EXPECT_EQ(mono->GetTrapIds(), std::vector<int>{twice.myInstanceID});
    EXPECT_EQ(PublicDataManager::GetTrapsAtRuntime(), std::vector<TrapSummon*>{&twice});
    // The second trap's last firing. Now that it ends too, its owner's list has to be empty.
    effect.ExecuteSpecialEffect(hero, nullptr, AttrConstan::SpecialSkill_Explode_AllTrap, 1, AttackData{});
    EXPECT_TRUE(mono->GetTrapIds().empty());
}

TEST_F(SummonsTest, PetsWithoutAnAdjacentEnemyStayAndGobblingGivesTheMasterItsBuffs) {
    auto pet = scene.Hero(kPet);
    auto& petMono = scene.Place(pet, {{6, 6}});
    auto& petSummon = petMono.gameObject().AddComponent<PetSummon>();
    // Bound to its master by hand: set up in full, the pet's own scene object would file a unit of its own.
    petSummon.masterObjId = kHero;
    petSummon.master = hero;
    petSummon.myInstanceID = kPet;
    // The same buff twice with one stack count: the first entry gives 2, the second falls back to
    // 1.
    petSummon.beGobbleBuffIds = {kGobbled, kGobbled};
    petSummon.beGoStacks = {2};
    // Enters the pet in its master's list, which the assertion below relies on. The ids and the
    // master have to be set before.
    petSummon.InitBuffs();
    auto* master = PublicDataManager::FindController(kHero);
    ASSERT_EQ(master->GetPetIds(), std::vector<int>{kPet});
    DamgeSkill effect;
    // The pet at (6, 6) has no enemy beside it, so it does not blow up and stays listed.
    effect.ExecuteSpecialEffect(hero, nullptr, AttrConstan::SpecialSkill_Explode_AllSummon, 0.5f, AttackData{});
    EXPECT_EQ(master->GetPetIds(), std::vector<int>{kPet});
    hero->ReplaceStatAttr(AttrConstan::GobbleEffectDouble, 1);
    effect.ExecuteSpecialEffect(hero, pet, AttrConstan::SpecialSkill_Gobble_Summon, 0, AttackData{});
    int stacks = 0;
    hero->GetBuffStackInUnit(4000000 + kGobbled * 100, stacks);
    // GobbleEffectDouble on the master doubles both grants: 2 * 2 = 4 from the first entry and 1 *
    // 2 = 2 from the second.
    EXPECT_EQ(stacks, 4 + 2);
    EXPECT_TRUE(master->GetPetIds().empty());
}

TEST_F(SummonsTest, APetNextToAnEnemyBlowsUpWithItsHp) {
    auto pet = scene.Hero(kPet);
    auto& petMono = scene.Place(pet, {{3, 3}});
    auto& petSummon = petMono.gameObject().AddComponent<PetSummon>();
    // Bound to its master by hand: set up in full, the pet's own scene object would file a unit of its own.
    petSummon.masterObjId = kHero;
    petSummon.master = hero;
    petSummon.myInstanceID = kPet;
    petSummon.InitBuffs();
    // The blast is the pet's HP times the effect's value, 12 * 0.5 = 6, and it hits the enemy on
    // the neighbouring cell. Having blown up, the pet leaves its master's list.
    pet->ReplaceStatAttr(AttrConstan::HP, 12);
    DamgeSkill effect;
    effect.ExecuteSpecialEffect(hero, nullptr, AttrConstan::SpecialSkill_Explode_AllSummon, 0.5f, AttackData{});
    EXPECT_EQ(Hp(enemy), small_battle::UnitHp - 6);
    EXPECT_TRUE(PublicDataManager::FindController(kHero)->GetPetIds().empty());
}

TEST_F(SummonsTest, ATrapFiresOnAUnitThatStepsOnItsLayerAndEndsWithItsLastFiring) {
    constexpr int kUnitLayer = 8;
    auto& heroObject = PublicDataManager::FindController(kHero)->gameObject();
    heroObject.SetLayer(kUnitLayer);
    // The capsule's centre is half its height above the ground, so it stands on the cell and
    // reaches into the low trigger box of the trap.
    auto& body = heroObject.AddComponent<engine::CapsuleCollider>();
    body.radius = 0.3f;
    body.height = 1.8f;
    body.center = {0.0f, 0.9f, 0.0f};
    // Builds a trap of the enemy's, so the hero is its foe. Layer and skill are set before Init,
    // and the box is a trigger, which reports contact without blocking the unit.
    const auto makeTrap = [&](int mask, glm::ivec2 cell) -> TrapSummon& {
        auto& object = scene.world.CreateObject("trap");
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        box.size = {0.8f, 0.4f, 0.8f};
        auto& trap = object.AddComponent<TrapSummon>();
        trap.objInstanceId = trap.GetInstanceID();
        trap.skillId = kTrapSkill;
        trap.layer = mask;
        trap.Init(kEnemy, nullptr, skill, cell);
        return trap;
    };
    // The layer is a bit mask, yet it has to name exactly one layer. This one includes the hero's
    // layer and still does not fire.
    auto& twoLayers = makeTrap((1 << kUnitLayer) | 1, {2, 2});
    scene.world.Tick(0.02f);
    EXPECT_EQ(Hp(hero), small_battle::UnitHp) << "a mask naming two layers matches nothing";
    auto& trap = makeTrap(1 << kUnitLayer, {2, 2});
    // Contact is noticed while the world runs, so a tick has to pass before the damage can be
    // seen.
    scene.world.Tick(0.02f);
    EXPECT_EQ(Hp(hero), small_battle::UnitHp - 5);
    EXPECT_TRUE(trap.triggerSkill);
    EXPECT_FALSE(trap.init) << "one firing is all a trap has by default";
    scene.world.Tick(0.02f);
    // The hero still stands on the cell during another tick. A trap that has ended must not hit
    // him again.
    EXPECT_EQ(Hp(hero), small_battle::UnitHp - 5);
    EXPECT_TRUE(twoLayers.init);
}
