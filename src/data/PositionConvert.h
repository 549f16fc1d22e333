#pragma once
// Conversions between world, screen and interface points through the engine's cameras. The main window turns
// an interface element's position into a screen point through the interface camera, and that into the world
// point at a distance in front of the card camera.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Camera;
}

class PositionConvert {
public:
    PositionConvert() = delete;

    static glm::vec2 WorldPointToScreenPoint(const engine::Camera& camera, glm::vec3 worldPoint);
    // The world point under the screen point at the distance planeZ from the camera.
    static glm::vec3 ScreenPointToWorldPoint(const engine::Camera& camera, glm::vec2 screenPoint, float planeZ);
    // The screen point of an interface element's world position.
    static glm::vec2 UIPointToScreenPoint(const engine::Camera& uiCamera, glm::vec3 worldPoint);
};
