// The animation wrapper's own operations: hit stops and their cancellation, the parry window of a faster clip and
// the combo's say in the return to rest.
#include <gtest/gtest.h>

#include "actors/anim/AnimScene.h"

namespace {

using anim_scene::AnimScene;

TEST(HitStop, SlowsTheAnimatorOnceAndGivesTheSpeedBackAfterItsTime) {
    AnimScene scene;
    auto& unit = scene.Figure("Knight");
    Controller& wrapper = *unit.GetController();
    engine::Animator& animator = *wrapper.GetAnimator();
    animator.SetSpeed(1.5f);
    EXPECT_TRUE(wrapper.AttackHitStop());
    EXPECT_FLOAT_EQ(animator.speed(), wrapper.pauseSpeed);
    EXPECT_FALSE(wrapper.AttackHitStop()) << "one at a time";
    scene.Run(wrapper.pauseTime + 0.05f);
    EXPECT_FLOAT_EQ(animator.speed(), 1.5f);
    EXPECT_EQ(wrapper.tempSpeed, 0);
    EXPECT_TRUE(wrapper.AttackHitStop());
}

// The hit and sheath states stop the wrapper's routines; a hit stop cut short must not leave the animator slowed
// nor block every later hit stop.
TEST(HitStop, CutShortByAHitOrASheathGivesTheSpeedBack) {
    for (const char* state : {"Tap Front", "Sheath"}) {
        AnimScene scene;
        auto& unit = scene.Figure("Knight");
        Controller& wrapper = *unit.GetController();
        engine::Animator& animator = *wrapper.GetAnimator();
        animator.SetSpeed(1.5f);
        ASSERT_TRUE(wrapper.AttackHitStop());
        wrapper.ForceCrossFade(state, 0, 0, 0);
        scene.world.Tick(AnimScene::kFrame);
        EXPECT_EQ(wrapper.tempSpeed, 0) << state;
        // The hit state plays its reaction at speed 1; the sheath keeps the saved speed.
        EXPECT_FLOAT_EQ(animator.speed(), std::string(state) == "Sheath" ? 1.5f : 1.0f) << state;
        EXPECT_TRUE(wrapper.AttackHitStop()) << state;
    }
}

TEST(ParryWindow, NarrowsOnlyForAFasterAnimatorAndAnOpenWindow) {
    AnimScene scene;
    auto& unit = scene.Figure("Knight");
    Controller& wrapper = *unit.GetController();
    struct Case {
        float speed, start, end, newStart, newEnd;
    };
    for (const Case& c :
         {Case{1.5f, 0.2f, 0.5f, 0.26666668f, 0.43333334f}, Case{1.0f, 0.2f, 0.5f, 0.2f, 0.5f},
          Case{0.5f, 0.2f, 0.5f, 0.2f, 0.5f}, Case{2.0f, 0.5f, 0.2f, 0.5f, 0.2f}, Case{2.0f, 0.0f, 0.0f, 0.0f, 0.0f}}) {
        wrapper.GetAnimator()->SetSpeed(c.speed);
        const auto [start, end] = wrapper.ReComputeParryTimes(c.start, c.end);
        EXPECT_FLOAT_EQ(start, c.newStart) << c.speed << " " << c.start << " " << c.end;
        EXPECT_FLOAT_EQ(end, c.newEnd) << c.speed << " " << c.start << " " << c.end;
    }
}

// The first attack of a combo returns to rest only when no second one was asked for meanwhile.
TEST(ReturnToRest, TheComboGoesOnWhileAFurtherAttackWasAskedFor) {
    for (const int hitCount : {1, 2}) {
        AnimScene scene;
        auto& unit = scene.Figure("Knight");
        Controller& wrapper = *unit.GetController();
        unit.CurrentCharacterState = CharacterState::Attack;
        wrapper.hitCount = hitCount;
        wrapper.ForceCrossFade("Slash", 0, 0, 0);
        scene.world.Tick(AnimScene::kFrame);
        scene.journal.clear();
        // The card clip stands in for the first attack's clip.
        wrapper.StartRoutine(wrapper.TryAnimToIdle(0.05f, CharacterState::Attack, "Slash", 0, false));
        scene.Run(0.1f);
        wrapper.StartRoutine(wrapper.TryAnimToIdle(0.05f, CharacterState::Attack, "Attack1", 0, false));
        scene.Run(0.1f);
        EXPECT_EQ(scene.journal, std::vector<std::string>{"ToIdleState Attack"}) << hitCount;
        EXPECT_EQ(wrapper.hitCount, hitCount) << "another clip plays: the combo's wait does nothing";
    }
}

}  // namespace
