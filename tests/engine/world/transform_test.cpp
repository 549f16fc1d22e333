// Poses: the axes, the Euler order and read-back, parents, and change detection.
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/log.h"
#include "engine/world/object.h"
#include "engine/world/world.h"

namespace engine {
namespace {

// Sines, cosines and quaternion products leave small rounding errors, so poses are compared within
// this margin.
constexpr float kTolerance = 1e-4f;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

TEST(EulerTest, AxesAndOrder) {
    struct Case {
        glm::vec3 euler;
        glm::vec3 point;
        glm::vec3 expected;
    };
    // Rows that turn about one axis pass in any order; the last two fix it as z, then x, then y.
    // With y before x, the row {90, 90, 0} would take +x to -z and then up to +y, and with y
    // before z the last row would end at -z.
    const Case cases[] = {
        {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},    // a positive turn about y takes +z towards +x
        {{-90, 0, 0}, {0, 0, 1}, {0, 1, 0}},   // a negative x lifts the nose
        {{90, 0, 0}, {0, 3, 0}, {0, 0, 3}},    // (0,3,0) turned 90 degrees about x
        {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},    // roll
        {{90, 90, 0}, {1, 0, 0}, {0, 0, -1}},  // x before y: the x turn leaves +x alone, then y takes it to -z
        {{0, 90, 90}, {1, 0, 0}, {0, 1, 0}},   // z before y: the roll lifts +x to +y, which y leaves alone
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.euler.x << " " << c.euler.y << " " << c.euler.z);
        ExpectNear(EulerToQuat(c.euler) * c.point, c.expected);
    }
}

TEST(EulerTest, ReadBackGivesTheAnglesInZeroTo360AndExactZeroForUnturnedAxes) {
    const glm::vec3 cases[] = {{0, 30, 0},  {10, 0, 0},   {0, 0, 45}, {20, 200, 0},
                               {-30, 0, 0}, {15, 75, 33}, {0, 180, 0}};
    for (const auto& euler : cases) {
        SCOPED_TRACE(testing::Message() << euler.x << " " << euler.y << " " << euler.z);
        const glm::vec3 back = QuatToEuler(EulerToQuat(euler));
        // Brings the input into the range of the result: -30 becomes 330, while 30 becomes 390 and
        // then 30 again.
        const glm::vec3 wrapped = glm::mod(euler + 360.0f, 360.0f);
        ExpectNear(back, wrapped);
        for (int axis = 0; axis < 3; ++axis) {
            if (euler[axis] == 0.0f) {
                EXPECT_EQ(back[axis], 0.0f);
                // The comparison above also accepts -0, since it equals 0, so the sign bit has to
                // be checked separately.
                EXPECT_FALSE(std::signbit(back[axis])) << "no -0";
            }
            EXPECT_GE(back[axis], 0.0f);
            EXPECT_LT(back[axis], 360.0f);
        }
    }
    // Straight up: the angle round y survives.
    const glm::vec3 up = QuatToEuler(EulerToQuat({-90, 40, 0}));
    // At a pitch of -90 the y and z turns share one axis, so different angles can describe the
    // same pose. The test therefore compares where +x ends up, not the angles themselves.
    ExpectNear(EulerToQuat(up) * glm::vec3(1, 0, 0), EulerToQuat({-90, 40, 0}) * glm::vec3(1, 0, 0));
}

class TransformTest : public ::testing::Test {
protected:
    World world;
};

TEST_F(TransformTest, ChildrenFollowTheirParent) {
    Object& parent = CreateObject("Parent");
    Object& child = CreateObject("Child", &parent);
    parent.transform().SetLocalPosition({10, 0, 0});
    parent.transform().SetLocalEulerAngles({0, 90, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    child.transform().SetLocalPosition({0, 0, 1});
    // Scale comes first, then rotation, then position: (0,0,1) doubles to (0,0,2), turns to
    // (2,0,0) and moves to (12,0,0).
    ExpectNear(child.transform().position(), {12, 0, 0});
    ExpectNear(child.transform().forward(), {1, 0, 0});
    ExpectNear(child.transform().lossyScale(), {2, 2, 2});
    ExpectNear(parent.transform().InverseTransformPoint({12, 0, 0}), {0, 0, 1});
    // A direction takes the rotation alone and keeps its length of 1. The vector on the next line
    // takes the scale as well and comes out at 2, and neither is moved by the parent's position.
    ExpectNear(parent.transform().TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectNear(parent.transform().TransformVector({0, 0, 1}), {2, 0, 0});

    child.transform().SetPosition({10, 5, 0});
    // Going back, the parent's position leaves (0,5,0), the turn about y does not affect it, and
    // the scale of 2 halves it to 2.5.
    ExpectNear(child.transform().localPosition(), {0, 2.5f, 0});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
    Object& holder = CreateObject("Holder");
    holder.transform().SetLocalPosition({0, 0, 5});
    holder.transform().SetLocalEulerAngles({0, 180, 0});
    Object& kept = CreateObject("Kept");
    kept.transform().SetLocalPosition({1, 0, 0});
    Object& moved = CreateObject("Moved");
    moved.transform().SetLocalPosition({1, 0, 0});

    // Keeping the world pose means a new local one: (1,0,0) less the holder's position is
    // (1,0,-5), and undoing the half turn gives (-1,0,5).
    kept.SetParent(&holder, true);
    ExpectNear(kept.transform().position(), {1, 0, 0});
    ExpectNear(kept.transform().localPosition(), {-1, 0, 5});
    // Here the local pose stays and the world pose changes: (1,0,0) is turned to (-1,0,0) and
    // shifted by 5 along z.
    moved.SetParent(&holder, false);
    ExpectNear(moved.transform().localPosition(), {1, 0, 0});
    ExpectNear(moved.transform().position(), {-1, 0, 5});
}

TEST_F(TransformTest, LookAtTurnsForwardToTheTarget) {
    Object& eye = CreateObject("Eye");
    eye.transform().SetPosition({1, 0, 1});
    eye.transform().LookAt(glm::vec3(1, 0, 5));
    ExpectNear(eye.transform().forward(), {0, 0, 1});
    ExpectNear(eye.transform().eulerAngles(), {0, 0, 0});
    eye.transform().LookAt(glm::vec3(5, 0, 1));
    ExpectNear(eye.transform().eulerAngles(), {0, 90, 0});
    ExpectNear(eye.transform().up(), {0, 1, 0});
    // The target is straight overhead, so forward is parallel to the up axis and the two no longer
    // define a right side. The previous look had turned the eye 90 degrees about y, which puts
    // right at -z.
    eye.transform().LookAt(glm::vec3(1, 9, 1));
    ExpectNear(eye.transform().forward(), {0, 1, 0});
    ExpectNear(eye.transform().right(), {0, 0, -1});  // straight up keeps the old right
}

TEST_F(TransformTest, AnEmptyRotationIsRefused) {
    Object& object = CreateObject("Object");
    object.transform().SetLocalEulerAngles({0, 90, 0});
    LogCapture log;
    // A quaternion of length zero cannot be normalised and describes no turn. The call leaves the
    // earlier rotation in place and logs one line.
    object.transform().SetLocalRotation(glm::quat(0, 0, 0, 0));
    ExpectNear(object.transform().eulerAngles(), {0, 90, 0});
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(TransformTest, VersionsMoveOnWhenThePoseOrAnAncestorsPoseChanges) {
    Object& parent = CreateObject("Parent");
    Object& child = CreateObject("Child", &parent);
    Object& other = CreateObject("Other");
    (void)child.transform().position();
    // Versions are compared just for being equal or not, so nothing here depends on how far they
    // move. This one is taken after the position has been read.
    const auto seen = child.transform().version();
    const auto otherSeen = other.transform().version();
    EXPECT_EQ(child.transform().version(), seen) << "reading changes nothing";

    parent.transform().SetLocalPosition({1, 0, 0});
    EXPECT_NE(child.transform().version(), seen);
    EXPECT_EQ(other.transform().version(), otherSeen);
    // Taken after the first move, so the second move must change the version again and not merely
    // leave it different from the one seen at the start.
    const auto afterMove = child.transform().version();
    ExpectNear(child.transform().position(), {1, 0, 0});
    parent.transform().SetLocalPosition({2, 0, 0});
    EXPECT_NE(child.transform().version(), afterMove);
    ExpectNear(child.transform().position(), {2, 0, 0});

    const auto beforeReparent = child.transform().version();
    // The child's own local position stays at zero, yet its world position goes from x = 2 to 0
    // because the new parent stands at the origin. A change of parent must therefore count as a
    // change of pose.
    child.SetParent(&other, false);
    EXPECT_NE(child.transform().version(), beforeReparent);
    ExpectNear(child.transform().position(), {0, 0, 0});
}

}  // namespace
}  // namespace engine
