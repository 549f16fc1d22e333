#include "data/PositionConvert.h"

#include "engine/render/camera.h"

glm::vec2 PositionConvert::WorldPointToScreenPoint(const engine::Camera& camera, glm::vec3 worldPoint) {
    const glm::vec3 screen = camera.WorldToScreenPoint(worldPoint);
    return {screen.x, screen.y};
}

glm::vec3 PositionConvert::ScreenPointToWorldPoint(const engine::Camera& camera, glm::vec2 screenPoint, float planeZ) {
    return camera.ScreenToWorldPoint({screenPoint.x, screenPoint.y, planeZ});
}

glm::vec2 PositionConvert::UIPointToScreenPoint(const engine::Camera& uiCamera, glm::vec3 worldPoint) {
    return WorldPointToScreenPoint(uiCamera, worldPoint);
}
