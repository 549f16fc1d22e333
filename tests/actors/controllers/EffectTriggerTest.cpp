// An area that applies a skill to the units standing in it: how often, to whom, and with which skill after the
// area was taken from its pool again.
#include <gtest/gtest.h>

#include "actors/controllers/EffectTrigger.h"
#include "actors/controllers/EnemyCharacterController.h"
#include "actors/controllers/NewCharacterController.h"
#include "actors/controllers/UnitStage.h"
#include "combat/BaseSkill.h"
#include "combat/UnitGeneralCalculation.h"
#include "data/AttrConstan.h"

namespace {

using unit_stage::UnitStage;

// The goblin's club blow, a damage skill with two levels.
constexpr int kBlowSkill = 4101;

float Hp(int unitObjId) {
    float value = 0;
    UnitGeneralCalculation::GetAttrValue(unitObjId, AttrConstan::HP, value, 0, ValueChannel::Stat);
    return value;
}

struct Area {
    UnitStage stage;
    NewCharacterController* master = nullptr;
    EnemyCharacterController* enemy = nullptr;
    EffectTrigger* area = nullptr;

    explicit Area(std::uint32_t mask, int times) {
        master = &stage.Place<NewCharacterController>("ShieldBearer", {1, 2});
        enemy = &stage.Place<EnemyCharacterController>("GoblinRaider", {6, 2});
        auto& object = stage.world.CreateObject("area");
        object.SetActive(false);
        object.transform().SetPosition(enemy->transform().position() + glm::vec3(0, 0.5f, 0));
        object.AddComponent<engine::SphereCollider>().isTrigger = true;
        area = &object.AddComponent<EffectTrigger>();
        area->layer = mask;
        area->triggrtTimes = times;
        area->Init(master->instanceID, kBlowSkill, 1);
        object.SetActive(true);
    }
    static std::uint32_t EnemyLayer() { return 1u << Constant::NameToLayer(Constant::Layer_Enemy); }
};

TEST(AreaEffect, AUnitStandingInTheAreaIsStruckAsOftenAsAllowedPerArming) {
    Area scene(Area::EnemyLayer(), 3);
    const float before = Hp(scene.enemy->instanceID);
    scene.stage.Frames(0.5f);
    const float struck = before - Hp(scene.enemy->instanceID);
    EXPECT_GT(struck, 0);
    EXPECT_EQ(scene.area->unitTriggerTimes.at(scene.enemy->instanceID), 3);
    scene.stage.Frames(0.5f);
    EXPECT_FLOAT_EQ(before - Hp(scene.enemy->instanceID), struck);
    ASSERT_GT(Hp(scene.enemy->instanceID), 0);
}

TEST(AreaEffect, AMaskOfTwoLayersAffectsNobody) {
    const std::uint32_t players = 1u << Constant::NameToLayer(Constant::Layer_Player);
    Area scene(Area::EnemyLayer() | players, 3);
    const float before = Hp(scene.enemy->instanceID);
    scene.stage.Frames(0.5f);
    EXPECT_FLOAT_EQ(Hp(scene.enemy->instanceID), before);
    EXPECT_TRUE(scene.area->unitTriggerTimes.empty());
}

TEST(AreaEffect, ArmedAgainForAnotherLevelItAppliesThatLevel) {
    Area scene(Area::EnemyLayer(), 1);
    scene.stage.Frames(0.1f);
    ASSERT_TRUE(scene.area->skill);
    EXPECT_EQ(scene.area->skill->Level, 1);
    scene.area->Init(scene.master->instanceID, kBlowSkill, 2);
    EXPECT_EQ(scene.area->skill->Level, 2);
    EXPECT_TRUE(scene.area->unitTriggerTimes.empty());
}

}  // namespace
