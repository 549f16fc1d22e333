// A hero's weapon shape struck by an attack event: the per-target limits of the action and of the hit part,
// extra passes, an invincible target that still uses up its hit, a shield that is not raised, block and parry.
#include <gtest/gtest.h>

#include <memory>

#include "actors/anim/CollisionManager.h"
#include "actors/controllers/BaseTrigger.h"
#include "combat/BaseSkill.h"
#include "combat/BaseUnit.h"
#include "combat/buffs/BaseBuff.h"
#include "combat/buffs/BuffRows.h"
#include "data/AttackAnimEvent.h"
#include "data/Constant.h"
#include "data/DataManager.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "support/GridScene.h"

namespace {

// These ids tie the rows built in Tables() to the later lookups: the fixture fetches the skill by
// kStrike, and GiveEnemy fetches the buffs by the two parry ids.
constexpr int kStrike = 70;
constexpr int kParryOn = 80;
constexpr int kParryOff = 81;
// The HP checks count landed hits in multiples of this value, so it has to stay equal to the
// damage in the kStrike row.
constexpr float kDamage = 5;

GoableData Tables() {
    GoableData tables = small_battle::TinyTables();
    tables.damgeSkillList.push_back(small_battle::OneLevelDamage(kStrike, {AttrConstan::DmgPhysical}, {kDamage}));
    // Two buffs answering the parry test: together they answer, with values that cancel out.
    for (const auto& [id, value] : {std::pair{kParryOn, 1.0f}, std::pair{kParryOff, -1.0f}}) {
        auto row = buff_rows::Plain(id, {AttrConstan::CertainlyParry}, {value});
        row.CodeTrigger = true;
        tables.buffList.push_back(row);
    }
    return tables;
}

// The first limit covers a whole action, the second one part of it. The id 900 is what ActionStop
// is given to end a part, and it also appears in the expected log texts.
AttackAnimEvent Window(int actionMaxHit, int maxHit) {
    AttackAnimEvent window;
    window.Id = 900;
    window.ActionMaxHit = actionMaxHit;
    window.MaxHit = maxHit;
    return window;
}

class WeaponPassTest : public ::testing::Test {
protected:
    WeaponPassTest() : scene(8, 8, GameType::Action, Tables()) {
        hero = &Unit("hero", small_battle::HeroRole, {2, 2});
        enemy = &Unit("enemy", small_battle::EnemyRole, {3, 2});
        enemyUnit = enemy->GetBaseUnit();
        // Set before the blade starts, because the first test expects the blade's objLayer to be
        // the Player layer although the blade's own object is given no layer here.
        hero->gameObject().SetLayer(Constant::NameToLayer(Constant::Layer_Player));
        counters = &hero->gameObject().AddComponent<CollisionManager>();
        hero->collisionManager = counters;
        skill = scene.data.GetBaseSkillBySkillId(kStrike, 1, true);
        // Needs both counters and skill, so it can't move above the lines that set them.
        NewAction();

        auto& weapon = scene.world.CreateObject("blade", &hero->gameObject());
        blade = &weapon.AddComponent<SphereWeaponTrigger>();
        blade->actionController = engine::Handle<MyControllerMono>(hero);
        // The sphere is centred on the enemy itself, so the radius of 1 reaches the enemy's box
        // however far the hero stands from it.
        blade->cententPoint = engine::Handle<engine::Object>(&enemy->gameObject());
        blade->weaponRadius = 1;
        // Called by hand once the fields above are filled in, since it derives values such as
        // frameWeaponRadius from them.
        blade->BaseStart();

        hitBox = &Box("enemy hit", Constant::Tag_Hit);
        scene.world.Tick(1.0f / 60.0f);
    }

    // A unit whose scene object files its own logical unit, as a battle sets it up.
    StandInMono& Unit(const std::string& name, int roleId, glm::ivec2 cell) {
        return StandInOnCell(scene.world, name, roleId, cell);
    }

    // Hangs a trigger box on the enemy and registers it under the enemy's controller, which links
    // a struck collider to the unit that takes the hit. The enemy must already exist.
    engine::Collider& Box(const std::string& name, std::string_view tag) {
        auto& object = scene.world.CreateObject(name, &enemy->gameObject());
        object.SetLayer(Constant::NameToLayer(Constant::Layer_Enemy));
        object.SetTag(std::string(tag));
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        box.size = glm::vec3(0.5f);
        PublicDataManager::AddColliderMono(&box, enemy);
        return box;
    }

    // A new action of the same skill: the counts start again.
    void NewAction() {
        counters->CleanData();
        counters->currentSkillUniqueId = skill->uniqueId;
    }

    float EnemyHp() const { return small_battle::SmallBattle::Live(enemyUnit, AttrConstan::HP); }

    // A failed ASSERT returns from this helper alone and the calling test runs on, which is why
    // the parry test checks the buffs' answer again itself.
    void GiveEnemy(int buffId) {
        std::shared_ptr<BaseBuff> buff;
        ASSERT_TRUE(scene.data.GetBaseBuff(buffId, buff, true));
        enemyUnit->AddBuff(enemy->instanceID, buff, 1, 0, "", 0);
    }

    // Declared first, so it is built before the members that are filled from it and destroyed
    // after the shared pointers below are released.
    grid_scene::GridScene scene;
    std::shared_ptr<BaseUnit> enemyUnit;
    // The raw pointers refer to objects and components living in the scene's world and own
    // nothing.
    StandInMono* hero = nullptr;
    StandInMono* enemy = nullptr;
    CollisionManager* counters = nullptr;
    SphereWeaponTrigger* blade = nullptr;
    engine::Collider* hitBox = nullptr;
    std::shared_ptr<BaseSkill> skill;
};

}  // namespace

TEST_F(WeaponPassTest, TheWeaponFindsTheOtherSidesHitBoxAndTheRadiusIsDerivedOnce) {
    EXPECT_EQ(blade->objLayer, Constant::NameToLayer(Constant::Layer_Player));
    blade->GetColliders();
    // An ASSERT, because the next line reads element 0.
    ASSERT_EQ(blade->colliders.size(), 1u);
    EXPECT_EQ(blade->colliders[0], hitBox);
    // The derived radius is no fixed multiple of the weapon's: 0.1 becomes 0.02, a fifth of it,
    // while 0.5 becomes 0.9, nearly double.
    const std::pair<float, float> radii[] = {{0.1f, 0.02f}, {0.5f, 0.9f}};
    for (const auto& [radius, frame] : radii) {
        blade->weaponRadius = radius;
        blade->BaseStart();
        EXPECT_FLOAT_EQ(blade->frameWeaponRadius, frame) << radius;
    }
}

TEST_F(WeaponPassTest, AnActionAndItsPartsLimitTheHitsOfOneTarget) {
    // Two hits per action, one per part. The first call lands, and the second is stopped by the
    // part limit. After ActionStop the third lands and brings the action to two, so the fourth is
    // refused although its part is fresh.
    const AttackAnimEvent window = Window(2, 1);
    engine::LogCapture log;
    EXPECT_EQ(blade->TriggerAttack(window, 0, 0, 0), 1);
    EXPECT_EQ(EnemyHp(), small_battle::UnitHp - kDamage);
    EXPECT_EQ(blade->TriggerAttack(window, 0, 0, 0), 0);
    EXPECT_TRUE(log.Contains("BaseWeaponTrigger actionPartHitCount > PartMaxHit"));
    // Ends the part without ending the action: the part's count starts again while the action's
    // count carries on.
    counters->ActionStop(window.Id);
    EXPECT_EQ(blade->TriggerAttack(window, 0, 0, 0), 1);
    counters->ActionStop(window.Id);
    EXPECT_EQ(blade->TriggerAttack(window, 0, 0, 0), 0);
    EXPECT_TRUE(log.Contains("BaseWeaponTrigger actionHitCount > ActionMaxHit"));
    EXPECT_EQ(EnemyHp(), small_battle::UnitHp - 2 * kDamage);
    ASSERT_EQ(enemy->hits.size(), 2u);
    EXPECT_EQ(enemy->hits[1].attackerId, hero->instanceID);
    EXPECT_EQ(enemy->hits[1].skillUniqueId, skill->uniqueId);
    EXPECT_FALSE(enemy->hits[1].isParry);

    NewAction();
    // Starting from fresh counts, a refusal here can come from the zero limit alone and not from
    // hits of the previous action.
    EXPECT_EQ(blade->TriggerAttack(Window(0, 1), 0, 0, 0), 0);
    EXPECT_TRUE(log.Contains("ActionMaxHit Is 0 Of AttackAnimEvent By Id:900"));
    EXPECT_EQ(blade->TriggerAttack(Window(1, 0), 0, 0, 0), 0);
    EXPECT_TRUE(log.Contains("MaxHit Is 0 Of AttackAnimEvent By Id:900"));
    // The last argument adds passes to the first one: 1 + 2 = 3 hits, exactly what both limits
    // allow. The refused calls before it therefore used up nothing. With the two earlier hits, the
    // enemy has lost 5 * 5 = 25 HP.
    EXPECT_EQ(blade->TriggerAttack(Window(3, 3), 0, 0, 2), 3) << "three passes in one call";
    EXPECT_EQ(EnemyHp(), small_battle::UnitHp - 5 * kDamage);
}

TEST_F(WeaponPassTest, AnInvincibleTargetUsesUpItsHitAndALoweredShieldIsPassedOver) {
    enemy->CurrentCollisionState = CollisionState::Invincible;
    EXPECT_EQ(blade->TriggerAttack(Window(1, 1), 0, 0, 0), 0);
    // The return value counts landed hits and is 0, yet the counter has moved to 1. That is why
    // the same window still fails once the enemy can be hurt again.
    EXPECT_EQ(counters->FindActionHitCount(enemy->instanceID), 1);
    EXPECT_EQ(EnemyHp(), small_battle::UnitHp);
    enemy->CurrentCollisionState = CollisionState::None;
    EXPECT_EQ(blade->TriggerAttack(Window(1, 1), 0, 0, 0), 0) << "the limit was reached while invincible";

    NewAction();
    hitBox->gameObject().SetTag(std::string(Constant::Tag_Shield));
    engine::LogCapture log;
    EXPECT_EQ(blade->TriggerAttack(Window(1, 1), 0, 0, 0), 0);
    EXPECT_TRUE(log.Contains("BaseWeaponTrigger Hit Shield:[enemy hit] But Not Block "));
    EXPECT_EQ(counters->FindActionHitCount(enemy->instanceID), 0);
}

// A block on a hit box is a blocked hit; with a CertainlyParry buff answering it is a parry, even when the
// answers add up to nothing, and the target then takes no hit at all.
TEST_F(WeaponPassTest, ABlockIsParriedWheneverACertainParryBuffAnswers) {
    enemy->blocks = true;
    engine::LogCapture log;
    EXPECT_EQ(blade->TriggerAttack(Window(3, 3), 0, 0, 0), 1);
    ASSERT_EQ(enemy->hits.size(), 1u) << "blocked, the hit still lands";
    EXPECT_TRUE(enemy->hits[0].isBlock);
    EXPECT_FALSE(enemy->hits[0].isParry);
    EXPECT_TRUE(log.Contains("BaseWeaponTrigger isParry : False"));

    GiveEnemy(kParryOn);
    GiveEnemy(kParryOff);
    // Starts at 7 so that the 0 below shows the value was really written: 1 + -1 = 0. The call
    // still returns true, and the parry has to follow that result, not the sum.
    float answer = 7;
    ASSERT_TRUE(UnitGeneralCalculation::TriggerBuff(enemyUnit, AttrConstan::CertainlyParry, answer, 0, 0));
    EXPECT_EQ(answer, 0);
    NewAction();
    // A parry is still returned and counted as one hit, so it uses up the action's limit like a
    // landed one.
    EXPECT_EQ(blade->TriggerAttack(Window(3, 3), 0, 0, 0), 1);
    EXPECT_EQ(enemy->hits.size(), 1u) << "a parried hit reaches the attacker, not the target";
    EXPECT_EQ(counters->FindActionHitCount(enemy->instanceID), 1);
    EXPECT_TRUE(log.Contains("BaseWeaponTrigger isParry : True"));
}

// The hero's own weapon checks its sphere every frame of an attack: an invincible enemy there is passed over
// while the others are hit, a lowered shield counts as a target, and the hit setting's count limits the action.
TEST_F(WeaponPassTest, TheHerosWeaponStrikesEveryEnemyInItsSphereUpToItsCount) {
    auto& second = Unit("second", small_battle::EnemyRole, {3, 3});
    auto& sword = scene.world.CreateObject("sword", &hero->gameObject());
    sword.SetLayer(Constant::NameToLayer(Constant::Layer_Player));
    sword.SetTag(std::string(Constant::Tag_Weapon));
    auto& between = scene.world.CreateObject("between");
    // Halfway between the two enemies, so the sphere reaches both alike and neither is favoured by
    // distance.
    between.transform().SetPosition((enemy->Position() + second.Position()) * 0.5f);
    auto& weapon = sword.AddComponent<PlayerWeaponTrigger>();
    weapon.actionController = engine::Handle<MyControllerMono>(hero);
    weapon.centerPoint = engine::Handle<engine::Object>(&between);
    weapon.radius = 3;
    weapon.canRay = true;
    weapon.hitSetting.skillUniqueId = skill->uniqueId;
    weapon.hitSetting.hitCount = 1;
    // The second enemy is given a shield box and no hit box, so a hit recorded on it must have
    // come through the shield.
    auto& shield = scene.world.CreateObject("second shield", &second.gameObject());
    shield.SetLayer(Constant::NameToLayer(Constant::Layer_Enemy));
    shield.SetTag(std::string(Constant::Tag_Shield));
    auto& box = shield.AddComponent<engine::BoxCollider>();
    box.isTrigger = true;
    box.size = glm::vec3(0.5f);
    PublicDataManager::AddColliderMono(&box, &second);
    // Runs before the hero is in the Attack state, so the weapon gets a frame in the scene without
    // striking. The check below relies on it, as the test never sets isPlayerWeapon itself.
    scene.world.Tick(1.0f / 60.0f);
    ASSERT_TRUE(weapon.isPlayerWeapon);

    enemy->CurrentCollisionState = CollisionState::Invincible;
    hero->CurrentCharacterState = CharacterState::Attack;
    scene.world.Tick(1.0f / 60.0f);
    EXPECT_TRUE(enemy->hits.empty());
    EXPECT_EQ(counters->FindActionHitCount(enemy->instanceID), 1) << "the invincible one used up its hit";
    ASSERT_EQ(second.hits.size(), 1u) << "the lowered shield was struck";
    // Hits from this weapon carry skill id 0 even though hitSetting names the skill, whereas those
    // from TriggerAttack carry the skill's own id.
    EXPECT_EQ(second.hits[0].skillUniqueId, 0);
    scene.world.Tick(1.0f / 60.0f);
    EXPECT_EQ(second.hits.size(), 1u) << "one hit per action";

    // The other way round, so that whichever the sphere finds first, an invincible one stops nothing.
    NewAction();
    enemy->CurrentCollisionState = CollisionState::None;
    second.CurrentCollisionState = CollisionState::Invincible;
    // The roles are swapped: the first enemy goes from 0 hits to 1, while the second keeps the one
    // from the earlier action.
    scene.world.Tick(1.0f / 60.0f);
    EXPECT_EQ(enemy->hits.size(), 1u);
    EXPECT_EQ(second.hits.size(), 1u);

    NewAction();
    // Both enemies can be hurt and the counts are fresh, so the zero count is all that holds the
    // weapon back.
    weapon.hitSetting.hitCount = 0;
    second.CurrentCollisionState = CollisionState::None;
    scene.world.Tick(1.0f / 60.0f);
    EXPECT_EQ(enemy->hits.size(), 1u);
    EXPECT_EQ(second.hits.size(), 1u) << "a count of 0 never hits";
}

// An enemy's contact weapon strikes the heroes' hit boxes it touches while the enemy attacks: once per action
// even with a count of 0, never a lowered shield or a box of its own side.
TEST_F(WeaponPassTest, AContactWeaponStrikesOncePerActionEvenWithACountOfZero) {
    // The enemy attacks in this test and needs counters of its own, as the fixture gave them to
    // the hero alone.
    auto& enemyCounters = enemy->gameObject().AddComponent<CollisionManager>();
    enemy->collisionManager = &enemyCounters;
    auto& claw = scene.world.CreateObject("claw", &enemy->gameObject());
    claw.SetLayer(Constant::NameToLayer(Constant::Layer_Enemy));
    claw.SetTag(std::string(Constant::Tag_Weapon));
    auto& weapon = claw.AddComponent<WeaponTrigger>();
    weapon.actionController = engine::Handle<MyControllerMono>(enemy);
    weapon.hitSetting.skillUniqueId = skill->uniqueId;
    weapon.hitSetting.hitCount = 0;
    const auto heroBox = [&](const std::string& name, std::string_view tag) -> engine::Collider& {
        auto& object = scene.world.CreateObject(name, &hero->gameObject());
        object.SetLayer(Constant::NameToLayer(Constant::Layer_Player));
        object.SetTag(std::string(tag));
        auto& box = object.AddComponent<engine::BoxCollider>();
        PublicDataManager::AddColliderMono(&box, hero);
        return box;
    };
    engine::Collider& heroHit = heroBox("hero hit", Constant::Tag_Hit);
    engine::Collider& heroShield = heroBox("hero shield", Constant::Tag_Shield);
    scene.world.Tick(1.0f / 60.0f);

    // The contact callbacks are called directly. The claw is given no collider, so the test
    // decides exactly which contacts happen and in what order.
    weapon.OnTriggerEnter(heroHit);
    EXPECT_TRUE(hero->hits.empty()) << "the enemy is not attacking";
    enemy->CurrentCharacterState = CharacterState::Attack;
    weapon.OnTriggerEnter(*hitBox);
    weapon.OnTriggerEnter(heroShield);
    // Contacts that are passed over leave both counts at 0, so they can't use up the one hit
    // tested next.
    EXPECT_EQ(enemyCounters.FindActionHitCount(enemy->instanceID), 0);
    EXPECT_EQ(enemyCounters.FindActionHitCount(hero->instanceID), 0);
    weapon.OnTriggerEnter(heroHit);
    // Staying in contact within the same action adds nothing: the hit from entering has already
    // used the single one allowed.
    weapon.OnTriggerStay(heroHit);
    ASSERT_EQ(hero->hits.size(), 1u);
    EXPECT_EQ(hero->hits[0].attackerId, enemy->instanceID);
    EXPECT_EQ(hero->hits[0].skillUniqueId, 0);
}
