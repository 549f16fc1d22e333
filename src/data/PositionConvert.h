#pragma once
// Conversions between world, screen and interface points through the engine's cameras. The main window turns
// an interface element's position into a screen point through the interface camera, and that into the world
// point at a distance in front of the card camera.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Camera;
class Transform;
}  // namespace engine

class PositionConvert {
public:
    PositionConvert() = delete;

    static glm::vec2 WorldPointToScreenPoint(const engine::Camera& camera, glm::vec3 worldPoint);
    // The world point under the screen point at the distance planeZ from the camera.
    static glm::vec3 ScreenPointToWorldPoint(const engine::Camera& camera, glm::vec2 screenPoint, float planeZ);
    // The screen point of an interface element's world position.
    static glm::vec2 UIPointToScreenPoint(const engine::Camera& uiCamera, glm::vec3 worldPoint);
    // The world point on the plane of an interface rectangle (its object's position, facing its forward) under
    // the screen point; the zero vector when the ray misses the plane.
    static glm::vec3 ScreenPointToUIPoint(const engine::Camera& uiCamera, const engine::Transform& rt,
                                          glm::vec2 screenPoint);
    // The same point in the rectangle's own space; (0, 0) when the ray misses.
    static glm::vec2 ScreenPointToUILocalPoint(const engine::Camera& uiCamera, const engine::Transform& parentRT,
                                               glm::vec2 screenPoint);
};
