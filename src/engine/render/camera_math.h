#pragma once
// Camera maths with no window: projections, screen / viewport / world conversions and rays. Hit-testing and the
// game's rules use these with no renderer, so they take the screen size as an argument.
//
// Conventions: y up, a camera looks along its own +z. Screen points are pixels with the origin at the bottom left;
// viewport points run 0..1 over the camera's own rectangle. The z of a screen or viewport point is the distance
// in world units in front of the camera.
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length

    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

enum class ProjectionKind : std::uint8_t { Perspective = 0, Orthographic = 1 };
BOOST_DESCRIBE_ENUM(ProjectionKind, Perspective, Orthographic)

// A rectangle as fractions of the screen: (0, 0, 1, 1) is the whole screen.
struct ViewportRect {
    float x = 0.0f, y = 0.0f, width = 1.0f, height = 1.0f;
};
BOOST_DESCRIBE_STRUCT(ViewportRect, (), (x, y, width, height))

struct PixelRect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
};

struct CameraLens {
    ProjectionKind projection = ProjectionKind::Perspective;
    float fieldOfView = 60.0f;      // vertical, degrees
    float orthographicSize = 5.0f;  // half the view's height in world units
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    ViewportRect viewport;
};
BOOST_DESCRIBE_STRUCT(CameraLens, (), (projection, fieldOfView, orthographicSize, nearClip, farClip, viewport))

// One camera's pose and lens on a screen of a given size, with its matrices worked out once.
class CameraProjection {
public:
    CameraProjection(const CameraLens& lens, glm::vec3 position, glm::quat rotation, glm::vec2 screenSize);

    const glm::mat4& View() const { return view_; }
    const glm::mat4& Projection() const { return projection_; }
    const glm::mat4& ViewProjection() const { return viewProjection_; }
    PixelRect PixelViewport() const { return pixels_; }
    float Aspect() const { return aspect_; }
    glm::vec3 Position() const { return position_; }
    glm::vec3 Forward() const;

    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
    glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
    glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const;
    glm::vec3 ScreenToViewportPoint(glm::vec3 screen) const;
    glm::vec3 ViewportToScreenPoint(glm::vec3 viewport) const;
    Ray ScreenPointToRay(glm::vec2 screen) const;
    Ray ViewportPointToRay(glm::vec2 viewport) const;
    // Whether a screen point lies on this camera's rectangle (left and bottom edges in, right and top out).
    bool ContainsScreenPoint(glm::vec2 screen) const;

private:
    CameraLens lens_;
    glm::vec3 position_;
    glm::quat rotation_;
    PixelRect pixels_;
    float aspect_ = 1.0f;
    glm::mat4 view_{1.0f};
    glm::mat4 projection_{1.0f};
    glm::mat4 viewProjection_{1.0f};
    glm::mat4 inverseViewProjection_{1.0f};
};

// The projection matrix of a lens for a given aspect (width over height), for OpenGL's clip space.
glm::mat4 LensProjection(const CameraLens& lens, float aspect);

}  // namespace engine
