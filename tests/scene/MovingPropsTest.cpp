// Elevators find their stops above and below them and travel between them; fences move between their two
// points; ladders answer the nearest point of their segment.
#include <gtest/gtest.h>

#include <cmath>

#include "data/Constant.h"
#include "scene/Elevator.h"
#include "scene/Ladder.h"
#include "scene/PropScene.h"

namespace {

using prop_scene::PropScene;
using prop_scene::RecordingProp;

// Stands in for a switch: counts the runs reported done.
class Waiter : public engine::ComponentBase<Waiter>, public IOperableObject {
public:
    void ExecuteDone(BeOperatedProp&) override { ++done; }
    int done = 0;
};

// The base scene is built before the waiter's initialiser runs, so Make already has a world to
// work with.
struct LiftScene : PropScene {
    Waiter& waiter = Make<Waiter>("switch");

    // By default a marker is what a lift accepts as a stop: tag PassWay on layer 0. The collider
    // gives the lift's search something to meet.
    engine::Object& Marker(float y, int layer = 0, const char* tag = "PassWay") {
        auto& marker = world.CreateObject("marker");
        marker.transform().SetPosition(glm::vec3(0, y, 0));
        marker.SetLayer(layer);
        marker.SetTag(tag);
        marker.AddComponent<engine::BoxCollider>().size = glm::vec3(0.5f);
        return marker;
    }
    // The mask covers layer 0, where the markers are, and the ground layer, so that a wall is met
    // by the search and can block it. Fields are set before the first Run, in which the lift
    // gathers its stops.
    Elevator& Lift(float y, ElevatorMoveDir dir) {
        auto& lift = Make<Elevator>("lift", glm::vec3(0, y, 0));
        lift.dir = dir;
        lift.moveSpeed = 5;
        lift.mask = 1u | (1u << Constant::NameToLayer(Constant::Layer_Ground));
        return lift;
    }
    // One automatic run to its end; the height it stopped at.
    float Ride(Elevator& lift) {
        // An index of -1 leaves the choice of stop to the lift. In 2.5 s at speed 5 it could
        // travel 12.5 units, ample for the 5 between neighbouring stops.
        lift.Execute(waiter, -1);
        Run(2.5f);
        return lift.transform().position().y;
    }
};

// The lift's own place counts as a stop, giving 0, 5 and 10. Automatic runs go one stop at a time
// and turn round at either end, hence 5, 10, 5, 0, 5, and each reports done once.
TEST(Elevators, RiseThroughTheirStopsAndComeBackDown) {
    LiftScene scene;
    scene.Marker(5);
    scene.Marker(10);
    Elevator& lift = scene.Lift(0, ElevatorMoveDir::Up);
    scene.Run(0.1f);
    ASSERT_EQ(lift.nodePositions.size(), 3u);
    EXPECT_EQ(lift.curNodeIndex, 0);

    // Allows one frame of travel past or short of a stop.
    const float tolerance = 5.0f * prop_scene::kFrame + 1e-3f;
    for (float expected : {5.0f, 10.0f, 5.0f, 0.0f, 5.0f})
        EXPECT_NEAR(scene.Ride(lift), expected, tolerance);
    EXPECT_EQ(scene.waiter.done, 5);
}

// For Down, index 0 is the highest stop, so the lift starting at 10 heads for 5 and then 0.
TEST(Elevators, NumberTheirStopsDownwardsForDown) {
    LiftScene scene;
    scene.Marker(5);
    scene.Marker(0);
    Elevator& lift = scene.Lift(10, ElevatorMoveDir::Down);
    scene.Run(0.1f);
    ASSERT_EQ(lift.nodePositions.size(), 3u);
    EXPECT_FLOAT_EQ(lift.nodePositions[0].y, 10.0f);
    EXPECT_FLOAT_EQ(lift.nodePositions[2].y, 0.0f);
    const float tolerance = 5.0f * prop_scene::kFrame + 1e-3f;
    EXPECT_NEAR(scene.Ride(lift), 5.0f, tolerance);
    EXPECT_NEAR(scene.Ride(lift), 0.0f, tolerance);
}

// The untagged ground box at 7 hides the marker at 10, and the box at -5 has the right tag but the
// wrong layer. That leaves the lift's own place and the marker at 5.
TEST(Elevators, SeeNoStopBehindAWallAndTakeNoMarkerOfAnotherLayer) {
    LiftScene scene;
    scene.Marker(5);
    scene.Marker(7, Constant::NameToLayer(Constant::Layer_Ground), "Untagged");
    scene.Marker(10);
    scene.Marker(-5, Constant::NameToLayer(Constant::Layer_Ground));
    Elevator& lift = scene.Lift(0, ElevatorMoveDir::Up);
    scene.Run(0.1f);
    EXPECT_EQ(lift.nodePositions.size(), 2u);
}

// With stops at -5, 0 and 5 the lift begins at index 1, where neither end tells it which way to
// go. Naming index 2 settles that; the 5 units take 1 s of the 1.2 s run.
TEST(Elevators, FromAMiddleStopAnAutomaticRunEndsAtOnceUntilADirectionIsKnown) {
    LiftScene scene;
    scene.Marker(5);
    scene.Marker(-5);
    Elevator& lift = scene.Lift(0, ElevatorMoveDir::Up);
    scene.Run(0.1f);
    ASSERT_EQ(lift.curNodeIndex, 1);
    lift.Execute(scene.waiter, -1);
    EXPECT_EQ(lift.GetOperateState(), OperateState::None);
    EXPECT_EQ(scene.waiter.done, 1) << "an empty run still reports its end";
    lift.Execute(scene.waiter, 2);
    scene.Run(1.2f);
    EXPECT_NEAR(lift.transform().position().y, 5.0f, 0.1f);
}

// The offset (0, 2, 0) is scaled to (0, 3, 0), turned 90 degrees about x to (0, 0, 3), and added
// to the fence's place (1, 2, 3), giving (1, 2, 6).
TEST(Fences, TurnTheirOtherPointByTheirFirstTurnedAxis) {
    PropScene scene;
    Fence& fence = scene.Make<Fence>("fence", glm::vec3(1, 2, 3));
    fence.nextPoint = glm::vec3(0, 2, 0);
    fence.transform().SetLocalScale(glm::vec3(1, 1.5f, 1));
    fence.transform().SetEulerAngles(glm::vec3(90, 0, 0));
    scene.Run(0.1f);
    const glm::vec3 other = fence.nodePositions[1];
    EXPECT_NEAR(other.x, 1.0f, 1e-4f);
    EXPECT_NEAR(other.y, 2.0f, 1e-4f);
    EXPECT_NEAR(other.z, 6.0f, 1e-4f);
}

// The segment runs from (2, 1, 0) to (2, 5, 0). The state is 0 beside it, negative below the
// bottom and positive above the top: y = -1 gives -2 and y = 7.5 gives 2.5.
TEST(Ladders, AnswerTheNearestPointOfTheSegmentAndHowFarBeyondAnEnd) {
    PropScene scene;
    Ladder& ladder = scene.Make<Ladder>("ladder", glm::vec3(2, 0, 0));
    ladder.LadderSegmentBottom = glm::vec3(0, 1, 0);
    ladder.LadderSegmentLength = 4;
    struct Case {
        glm::vec3 from;
        glm::vec3 point;
        float state;
    };
    const std::vector<Case> cases = {
        {{2, 3, 0}, {2, 3, 0}, 0},
        {{3, 2, 1}, {2, 2, 0}, 0},
        {{2, -1, 0}, {2, 1, 0}, -2},
        {{2, 7.5f, 0}, {2, 5, 0}, 2.5f},
    };
    for (const Case& c : cases) {
        // Starts at a value no case expects, so a call that left it unwritten would fail.
        float state = 99;
        const glm::vec3 point = ladder.ClosestPointOnLadderSegment(c.from, state);
        EXPECT_NEAR(glm::distance(point, c.point), 0, 1e-5f) << c.from.y;
        EXPECT_NEAR(state, c.state, 1e-5f) << c.from.y;
    }
    // With no length both ends fall together at (2, 1, 0), and that point is the answer without a
    // division by zero showing up in it.
    ladder.LadderSegmentLength = 0;
    float state = 0;
    EXPECT_NEAR(glm::distance(ladder.ClosestPointOnLadderSegment({5, 5, 5}, state), glm::vec3(2, 1, 0)), 0, 1e-5f);
    EXPECT_FLOAT_EQ(state, 0);
}

}  // namespace
