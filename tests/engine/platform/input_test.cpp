/*
 * Plays finger, mouse and key records into an Input by hand, with no window, and checks what the
 * following frames show. Records gather between frames, and the tests read touches and keys only
 * after BeginFrame has taken them in. One BeginFrame takes a finger or key through at most one
 * press or lift, so a press and lift that arrive together are spread over two frames. An ended
 * touch is shown for one frame and the next BeginFrame drops it, so the order of records and
 * BeginFrame calls decides each result.
 */
#include "engine/platform/input.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Comparing the whole list checks the number of touches and their order together with the phases.
std::vector<TouchPhase> Phases(const Input& input) {
    std::vector<TouchPhase> phases;
    for (const auto& touch : input.touches())
        phases.push_back(touch.phase);
    return phases;
}

TEST(Input, ADragGoesThroughEveryPhaseOnce) {
    Input input;
    input.TouchDown(3, {100, 200});
    input.BeginFrame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, 3);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);

    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);

    // The delta runs from the position of the last frame, (100, 200), and not from the last move:
    // (10, 0) and then (20, -10) give (30, -10).
    input.TouchMove(3, {110, 200});
    input.TouchMove(3, {130, 190});
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.GetTouch(0).position, glm::vec2(130, 190));
    EXPECT_EQ(input.GetTouch(0).deltaPosition, glm::vec2(30, -10)) << "moves within a frame add up";

    // A lift brings a position of its own, so an Ended touch can still carry a delta: 135 - 130 =
    // 5.
    input.TouchUp(3, {135, 190});
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.GetTouch(0).deltaPosition, glm::vec2(5, 0));

    input.BeginFrame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST(Input, ATapBetweenTwoFramesIsSeenInBoth) {
    Input input;
    // All three records wait for the same frame. The first BeginFrame takes only the press and
    // holds back the rest; the second joins the move and the lift into one Ended touch.
    input.TouchDown(1, {10, 10});
    input.TouchMove(1, {12, 10});
    input.TouchUp(1, {12, 10});
    input.BeginFrame();
    EXPECT_EQ(Phases(input), std::vector{TouchPhase::Began});
    EXPECT_EQ(input.GetTouch(0).position, glm::vec2(10, 10)) << "Began shows where the finger went down";
    input.BeginFrame();
    EXPECT_EQ(Phases(input), std::vector{TouchPhase::Ended});
    EXPECT_EQ(input.GetTouch(0).position, glm::vec2(12, 10));
    input.BeginFrame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST(Input, FingersKeepTheirOrderAndAreIndependent) {
    Input input;
    input.TouchDown(5, {0, 0});
    input.TouchDown(2, {50, 50});
    input.BeginFrame();
    input.TouchUp(5, {0, 0});
    input.TouchMove(2, {60, 50});
    input.TouchDown(5, {90, 90});  // the same finger again: waits for the frame after its lift
    input.BeginFrame();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).fingerId, 5);
    EXPECT_EQ(Phases(input), (std::vector{TouchPhase::Ended, TouchPhase::Moved}));
    input.BeginFrame();
    ASSERT_EQ(input.touchCount(), 2);
    // The new press of finger 5 joins at the end, so finger 2 slides from index 1 to 0. An index
    // holds for one frame only; follow a finger by its fingerId.
    EXPECT_EQ(input.GetTouch(0).fingerId, 2);
    EXPECT_EQ(Phases(input), (std::vector{TouchPhase::Stationary, TouchPhase::Began}));
    EXPECT_EQ(input.GetTouch(1).position, glm::vec2(90, 90));

    input.TouchCancel(2);
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
    // The empty touch has finger id 0, which is also the mouse's, so the id alone cannot tell the
    // two apart.
    EXPECT_EQ(input.GetTouch(7).fingerId, 0) << "an index out of range gives an empty touch";
    EXPECT_EQ(input.GetTouch(-1).fingerId, 0);
}

TEST(Input, StrayRecordsChangeNothing) {
    Input input;
    // Finger 9 never went down, so its move, lift and cancel have no touch to act on and must not
    // create one.
    input.TouchMove(9, {1, 1});
    input.TouchUp(9, {1, 1});
    input.TouchCancel(9);
    input.BeginFrame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST(Input, TheMouseIsTouchZeroAndMovesOnlyWhileHeld) {
    Input input;
    input.MouseMove({5, 5});
    input.BeginFrame();
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_EQ(input.mousePosition(), glm::vec2(5, 5));

    input.MouseDown({5, 5});
    input.BeginFrame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, Input::kMouseFinger);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);

    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary) << "held but not moving";
    input.MouseMove({8, 5});
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    input.MouseUp({8, 5});
    // This move comes after the release, so it changes the mouse position but not the ended touch,
    // which stays at (8, 5).
    input.MouseMove({20, 20});
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.GetTouch(0).position, glm::vec2(8, 5));
    input.BeginFrame();
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_EQ(input.mousePosition(), glm::vec2(20, 20));
}

TEST(Input, KeysAreDownForOneFrameAndAQuickPressIsNotLost) {
    Input input;
    input.KeyDown(Key::Back);
    input.KeyDown(Key::Back);  // the system's repeat
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyDown(Key::Back));
    EXPECT_TRUE(input.GetKey(Key::Back));
    EXPECT_FALSE(input.GetKeyDown(Key::Return));
    input.BeginFrame();
    EXPECT_FALSE(input.GetKeyDown(Key::Back));
    EXPECT_TRUE(input.GetKey(Key::Back));
    input.KeyUp(Key::Back);
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyUp(Key::Back));
    EXPECT_FALSE(input.GetKey(Key::Back));

    // Both records fall in one frame. The press shows first and the release a frame later, so a
    // game that asks once a frame sees both.
    input.KeyDown(Key::Space);
    input.KeyUp(Key::Space);
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyDown(Key::Space));
    EXPECT_FALSE(input.GetKeyUp(Key::Space));
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyUp(Key::Space));
    EXPECT_FALSE(input.GetKeyDown(Key::Space));
    EXPECT_FALSE(input.GetKeyDown(static_cast<Key>(200)));
}

TEST(Input, ResetForgetsEverything) {
    Input input;
    input.TouchDown(1, {0, 0});
    input.KeyDown(Key::Tab);
    input.BeginFrame();
    // The press is still waiting for a frame when Reset runs, so Reset has to drop waiting records
    // as well as the touch and key already shown.
    input.MouseDown({1, 1});
    input.Reset();
    input.BeginFrame();
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_FALSE(input.GetKey(Key::Tab));
    input.MouseDown({2, 2});
    input.BeginFrame();
    EXPECT_EQ(input.touchCount(), 1) << "the mouse can press again after a reset";
}

}  // namespace
}  // namespace engine
