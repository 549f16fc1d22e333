// The hero's input front reads no device: the hero it feeds stands still, in Run as in Idle, and the button
// combinations answer by the order and age of the presses they hold.
#include <gtest/gtest.h>

#include "actors/controllers/NewCharacterController.h"
#include "actors/controllers/QuorvelPlayer.h"
#include "actors/controllers/UnitStage.h"
#include "engine/world/time.h"

namespace {

using unit_stage::UnitStage;

struct Front {
    UnitStage stage;
    NewCharacterController* hero = nullptr;
    QuorvelPlayer* input = nullptr;

    Front() {
        hero = &stage.Place<NewCharacterController>("ShieldBearer", {2, 2});
        input = &stage.world.CreateObject("input").AddComponent<QuorvelPlayer>();
        input->Character = engine::Handle<NewCharacterController>(hero);
        stage.Frames(0.2f);
    }
};

TEST(InputFront, TheEmptyRecordLeavesAStandingOrRunningHeroWhereItIs) {
    Front front;
    const glm::vec3 at = front.hero->transform().position();
    front.hero->TransitionToState(CharacterState::Run, false);
    front.stage.Frames(1.0f);
    EXPECT_EQ(front.hero->CurrentCharacterState, CharacterState::Run);
    EXPECT_EQ(front.hero->_moveInputVector, glm::vec3(0.0f));
    EXPECT_NEAR(glm::distance(front.hero->transform().position(), at), 0, 1e-3f);
    EXPECT_EQ(front.input->forwardX, 1);
}

TEST(InputFront, CombinationsNeedTheirOrderAndTheFirstMatchingPairSuffices) {
    Front front;
    const float now = engine::Time::time();
    auto& presses = front.input->btnTimeDict;
    presses.insert_or_assign("Down", now - 0.2f);
    presses.insert_or_assign("Right", now - 0.1f);
    // Down then Right, both within 0.3: true, although Up was never pressed.
    EXPECT_TRUE(front.input->Cut(0.3f));
    EXPECT_TRUE(presses.empty());

    presses.insert_or_assign("Right", now);
    presses.insert_or_assign("Up", now);
    // Pressed at the same moment: not in order.
    EXPECT_FALSE(front.input->Break(0.3f));
    // A fresh press is used up; a button never pressed always answers true.
    EXPECT_TRUE(front.input->DownUpInterval("Up", 0.3f));
    EXPECT_FALSE(presses.contains("Up"));
    EXPECT_TRUE(front.input->DownUpInterval("Never", 0.3f));
}

}  // namespace
