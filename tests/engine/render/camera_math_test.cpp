/*
 * Checks conversions between world, viewport and screen space, along with picking rays and the
 * viewport rectangle, on CameraProjection objects built from a lens, a position, a rotation and a
 * screen size. The first tests put an unrotated camera at the origin, where the expected pixels
 * can be worked out by hand. The round-trip and ray tests use the raised camera from TiltedCamera
 * and compare a conversion with its inverse, so they need no precomputed pixels.
 */
#include "engine/render/camera_math.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

constexpr glm::vec2 kScreen{1280.0f, 720.0f};

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A battle camera: raised, pitched down 50 degrees, turned 20 degrees.
CameraProjection TiltedCamera(ProjectionKind kind, ViewportRect viewport = {}) {
    CameraLens lens;
    lens.projection = kind;
    lens.fieldOfView = 40.0f;
    lens.orthographicSize = 7.0f;
    lens.viewport = viewport;
    // The right-hand factor applies first: pitch about x, then yaw about the world's y. Swapping
    // them would tilt the camera's right axis out of the horizontal and roll the picture.
    const glm::quat rotation = glm::angleAxis(glm::radians(20.0f), glm::vec3(0, 1, 0)) *
                               glm::angleAxis(glm::radians(50.0f), glm::vec3(1, 0, 0));
    return CameraProjection(lens, {1.0f, 12.0f, -10.0f}, rotation, kScreen);
}

TEST(CameraMath, PointAheadLandsInTheMiddleAtItsDistance) {
    for (auto kind : {ProjectionKind::Perspective, ProjectionKind::Orthographic}) {
        CameraLens lens;
        lens.projection = kind;
        const CameraProjection camera(lens, glm::vec3(0.0f), glm::quat(1, 0, 0, 0), kScreen);
        // The returned z is the distance ahead in world units, not a depth scaled to 0..1.
        ExpectNear(camera.WorldToScreenPoint({0.0f, 0.0f, 10.0f}), {640.0f, 360.0f, 10.0f});
        // Up on the screen is up in the world, right is right (+x).
        const glm::vec3 upRight = camera.WorldToScreenPoint({1.0f, 1.0f, 10.0f});
        EXPECT_GT(upRight.x, 640.0f);
        EXPECT_GT(upRight.y, 360.0f);
    }
}

TEST(CameraMath, PerspectiveEdgesFollowTheFieldOfView) {
    CameraLens lens;
    lens.fieldOfView = 90.0f;
    const CameraProjection camera(lens, glm::vec3(0.0f), glm::quat(1, 0, 0, 0), kScreen);
    // At distance 5 a 90 degree view spans 5 above and below the axis.
    EXPECT_NEAR(camera.WorldToScreenPoint({0.0f, 5.0f, 5.0f}).y, 720.0f, 1e-2f);
    // The field of view is vertical, and the aspect widens it: 5 * 1280 / 720 is about 8.89 units
    // sideways at distance 5.
    EXPECT_NEAR(camera.WorldToScreenPoint({5.0f * 1280.0f / 720.0f, 0.0f, 5.0f}).x, 1280.0f, 1e-2f);
}

TEST(CameraMath, ScreenAndWorldConversionsRoundTrip) {
    const glm::vec3 worldPoints[] = {{0.0f, 0.0f, 0.0f}, {3.5f, 0.5f, 2.0f}, {-4.0f, 1.5f, 6.0f}};
    for (auto kind : {ProjectionKind::Perspective, ProjectionKind::Orthographic}) {
        // The second rectangle covers x 320 to 960 and y 72 to 648 in pixels, so a conversion that
        // ignores the viewport's offset or size cannot pass by luck.
        for (ViewportRect viewport : {ViewportRect{}, ViewportRect{0.25f, 0.1f, 0.5f, 0.8f}}) {
            const CameraProjection camera = TiltedCamera(kind, viewport);
            for (glm::vec3 world : worldPoints) {
                const glm::vec3 screen = camera.WorldToScreenPoint(world);
                // This can be inverted only because screen.z keeps the distance; x and y alone
                // would name a whole ray.
                ExpectNear(camera.ScreenToWorldPoint(screen), world);
                const glm::vec3 viewportPoint = camera.WorldToViewportPoint(world);
                ExpectNear(camera.ViewportToWorldPoint(viewportPoint), world);
                ExpectNear(camera.ViewportToScreenPoint(viewportPoint), screen);
                ExpectNear(camera.ScreenToViewportPoint(screen), viewportPoint);
            }
        }
    }
}

TEST(CameraMath, RayThroughAScreenPointPassesThroughTheWorldPoint) {
    const glm::vec3 world{2.0f, 0.0f, 3.0f};
    for (auto kind : {ProjectionKind::Perspective, ProjectionKind::Orthographic}) {
        const CameraProjection camera = TiltedCamera(kind);
        const glm::vec3 screen = camera.WorldToScreenPoint(world);
        const Ray ray = camera.ScreenPointToRay({screen.x, screen.y});
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
        // With a unit direction the dot product is the distance along the ray to the point nearest
        // to world. If the ray missed world, GetPoint(along) would land beside it.
        const float along = glm::dot(world - ray.origin, ray.direction);
        EXPECT_GT(along, 0.0f);
        ExpectNear(ray.GetPoint(along), world);
    }
    // Orthographic rays are parallel to the view; perspective rays spread from the eye.
    const CameraProjection ortho = TiltedCamera(ProjectionKind::Orthographic);
    ExpectNear(ortho.ScreenPointToRay({10.0f, 10.0f}).direction, ortho.ScreenPointToRay({900.0f, 500.0f}).direction,
               1e-4f);
    const CameraProjection perspective = TiltedCamera(ProjectionKind::Perspective);
    // A dot product below 0.99 means the rays from opposite corners are more than about 8 degrees
    // apart.
    EXPECT_LT(glm::dot(perspective.ScreenPointToRay({0.0f, 0.0f}).direction,
                       perspective.ScreenPointToRay({1280.0f, 720.0f}).direction),
              0.99f);
}

TEST(CameraMath, ViewportRectangleLimitsTheCamera) {
    const CameraProjection camera = TiltedCamera(ProjectionKind::Perspective, {0.5f, 0.0f, 0.5f, 1.0f});
    EXPECT_FLOAT_EQ(camera.PixelViewport().x, 640.0f);
    // The aspect comes from the viewport's 640 by 720 pixels, not from the whole screen.
    EXPECT_FLOAT_EQ(camera.Aspect(), 640.0f / 720.0f);
    EXPECT_TRUE(camera.ContainsScreenPoint({640.0f, 0.0f}));
    EXPECT_FALSE(camera.ContainsScreenPoint({639.0f, 300.0f}));
    // The left edge belongs to the viewport and the right edge does not, so cameras side by side
    // never both claim a pixel column.
    EXPECT_FALSE(camera.ContainsScreenPoint({1280.0f, 300.0f}));
    // The viewport's centre is the camera's centre.
    const glm::vec3 centre = camera.ViewportToScreenPoint({0.5f, 0.5f, 1.0f});
    EXPECT_FLOAT_EQ(centre.x, 960.0f);
    EXPECT_FLOAT_EQ(centre.y, 360.0f);
}

TEST(CameraMath, DegenerateInputsGiveFiniteResults) {
    CameraLens lens;
    lens.nearClip = 0.0f;
    lens.farClip = -1.0f;
    lens.fieldOfView = 0.0f;
    // The rotation is far from unit length, and a zero screen would make a plain width / height 0
    // / 0. Only finiteness is checked here, not particular values.
    const CameraProjection camera(lens, glm::vec3(0.0f), glm::quat(0, 0, 0, 0.0001f), glm::vec2(0.0f));
    const glm::vec3 screen = camera.WorldToScreenPoint({1.0f, 2.0f, 3.0f});
    const Ray ray = camera.ScreenPointToRay({0.0f, 0.0f});
    for (float v : {screen.x, screen.y, screen.z, ray.origin.x, ray.direction.z})
        EXPECT_TRUE(std::isfinite(v));
}

}  // namespace
}  // namespace engine
