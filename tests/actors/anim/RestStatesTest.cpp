// The ways back to rest: the sheath's own return and the idle state's entry, whatever road led there.
#include <gtest/gtest.h>

#include "actors/anim/AnimScene.h"

namespace {

using anim_scene::AnimScene;

// The wait for the return belongs to the sheath's entry. Neither the Idle clip that replaces the
// sheath nor the unit's change of state ends it, so the return still names Sheath.
TEST(SheathState, ReturnsAfterNineTenthsOfItsClipWhateverPlaysThen) {
    AnimScene scene;
    auto& unit = scene.Figure("Knight");
    Controller& wrapper = *unit.GetController();
    scene.PlayCard(unit, "card-1");
    scene.Run(0.5f);
    unit.CurrentCharacterState = CharacterState::Sheath;
    wrapper.ForceCrossFade("Sheath", 0, 0, 0);
    scene.Run(0.1f);
    wrapper.ForceCrossFade("Idle", 0, 0);
    // The 0.1 s already run plus 0.75 of the clip falls short of 0.9 as long as the clip lasts
    // more than two thirds of a second. The journal is not cleared, so this also shows that the
    // interrupted card has called no return.
    scene.Run(0.75f * anim_scene::kHitLength);
    EXPECT_TRUE(scene.journal.empty());
    scene.Run(0.1f * anim_scene::kHitLength);
    EXPECT_EQ(scene.journal, (std::vector<std::string>{"ToIdleState Sheath"}));
}

// Each field is first given a value that is not its rest value, so the checks can pass only if the
// entry resets it.
TEST(IdleState, EnteringIdleMakesTheUnitIdleAndEndsItsUseAndHit) {
    AnimScene scene;
    auto& unit = scene.Figure("Knight");
    unit.CurrentCharacterState = CharacterState::UseItem;
    unit.CurrentUseItemState = UseItemState::Attack;
    unit.CurrentHitType = HitType::Tap;
    unit.SwitchCollisionState(CollisionState::SuperArmor);
    unit.tempSelfUseDatas.emplace_back();
    unit.GetController()->ForceCrossFade("Idle", 0, 0, 0);
    scene.world.Tick(AnimScene::kFrame);
    EXPECT_EQ(unit.CurrentCharacterState, CharacterState::Idle);
    EXPECT_EQ(unit.CurrentUseItemState, UseItemState::None);
    EXPECT_EQ(unit.CurrentHitType, HitType::None);
    EXPECT_EQ(unit.CurrentCollisionState, CollisionState::None);
    EXPECT_TRUE(unit.tempSelfUseDatas.empty());
}

}  // namespace
