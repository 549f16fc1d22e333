// The clock: scaled and fixed time, and the order of the frame's phases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/world/object.h"
#include "engine/world/routine.h"
#include "engine/world/tween.h"
#include "engine/world/world.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

// The journal pointer is not owned. The fixture destroys its journal before its world, so a
// callback that runs during teardown must not write to it.
class Stepper : public ComponentBase<Stepper> {
public:
    explicit Stepper(Journal* journal) : journal(journal) {}
    void Start() override { journal->push_back("Start"); }
    // Writes out the delta seen inside the step, which is expected to be the fixed step and not
    // the length of the whole frame.
    void FixedUpdate() override { journal->push_back("FixedUpdate " + std::to_string(Time::deltaTime())); }
    void Update() override {
        journal->push_back("Update");
        seenTimes.push_back(Time::time());
    }
    void LateUpdate() override {
        journal->push_back("LateUpdate");
        // Update and LateUpdate both store the time, giving two entries a frame that must be
        // equal.
        seenTimes.push_back(Time::time());
    }
    Journal* journal;
    std::vector<float> seenTimes;
};

Routine Resumes(Journal* journal) {
    for (;;) {
        // Waiting comes first, so nothing is written by StartRoutine itself and the line shows
        // where in the frame routines resume.
        co_await NextFrame();
        journal->push_back("routine");
    }
}

class TimeTest : public ::testing::Test {
protected:
    World world;
    Journal journal;
};

TEST_F(TimeTest, AFrameRunsItsPhasesInOrder) {
    auto& stepper = CreateObject("Stepper").AddComponent<Stepper>(&journal);
    stepper.StartRoutine(Resumes(&journal));
    world.AddHook(FramePhase::Input, [this](float) { journal.push_back("input"); });
    world.AddHook(FramePhase::FixedStep, [this](float dt) { journal.push_back("physics " + std::to_string(dt)); });
    world.AddHook(FramePhase::Animation, [this](float) { journal.push_back("animation"); });
    Delay(0.0f, [this] { journal.push_back("tween"); });
    const float step = world.clock().fixedDeltaTime();
    // Two steps' worth of time makes the fixed part run twice, with each FixedUpdate followed by
    // its physics hook before the next step begins.
    world.Tick(step * 2.0f);
    const std::string fixed = std::to_string(step);
    EXPECT_EQ(journal, (Journal{"input", "Start", "FixedUpdate " + fixed, "physics " + fixed, "FixedUpdate " + fixed,
                                "physics " + fixed, "Update", "animation", "routine", "tween", "LateUpdate"}));
}

TEST_F(TimeTest, GameTimeIsScaledConstantWithinAFrameAndAboveZero) {
    auto& stepper = CreateObject("Stepper").AddComponent<Stepper>(&journal);
    world.Tick(0.1f);
    ASSERT_EQ(stepper.seenTimes.size(), 2u);
    EXPECT_GT(stepper.seenTimes[0], 0.0f);
    EXPECT_EQ(stepper.seenTimes[0], stepper.seenTimes[1]);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);

    EXPECT_TRUE(Time::SetTimeScale(3.0f));
    world.Tick(0.1f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.3f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    // The first frame counted 0.1 s and the second 0.1 s times 3, so game time is 0.4 s while
    // unscaled time is 0.2 s.
    EXPECT_FLOAT_EQ(Time::time(), 0.4f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.2f);
    EXPECT_EQ(Time::frameCount(), 2);

    LogCapture log;
    EXPECT_FALSE(Time::SetTimeScale(-1.0f));
    // NaN compares false with everything, so a plain test for less than zero would let it through.
    // Both refused values leave the scale at 3 and log one line each.
    EXPECT_FALSE(Time::SetTimeScale(std::numeric_limits<float>::quiet_NaN()));
    EXPECT_EQ(Time::timeScale(), 3.0f);
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_F(TimeTest, FixedStepsAccumulateAcrossFramesAndFollowTheScale) {
    int steps = 0;
    world.AddHook(FramePhase::FixedStep, [&steps](float) { ++steps; });
    const float step = world.clock().fixedDeltaTime();
    world.Tick(step * 0.5f);
    EXPECT_EQ(steps, 0);
    // Two half steps add up to one, so the remainder of a frame must be carried over.
    world.Tick(step * 0.5f);
    EXPECT_EQ(steps, 1);
    world.clock().SetTimeScale(2.0f);
    // At double speed one step of real time holds two fixed steps, taking the count from 1 to 3.
    world.Tick(step);
    EXPECT_EQ(steps, 3);
    world.clock().SetTimeScale(0.0f);
    world.Tick(step);
    EXPECT_EQ(steps, 3) << "paused";
    world.clock().SetTimeScale(1.0f);
    world.Tick(10.0f);
    // Twenty steps in a third of a second correspond to a fixed step of 1/60 s. Without the cut,
    // ten seconds would run 600 steps in one frame.
    EXPECT_EQ(steps, 3 + 20) << "a stall is cut to a third of a second";
}

TEST_F(TimeTest, HooksCanBeRemovedAlsoFromWithinAHook) {
    int calls = 0;
    int after = 0;
    int id = 0;
    // The hook captures id by reference because AddHook returns it only after the lambda has been
    // made. By the time of the first tick it holds the value that RemoveHook needs.
    id = world.AddHook(FramePhase::Input, [&](float) {
        ++calls;
        world.RemoveHook(id);
    });
    world.AddHook(FramePhase::Input, [&](float) { ++after; });
    world.Tick(0.01f);
    world.Tick(0.01f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(after, 2) << "the next hook is not skipped";
}

}  // namespace
}  // namespace engine
