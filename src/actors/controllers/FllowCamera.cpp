/*
 * Copies the scene camera's local pose onto this object every frame, and carries the centre of an
 * interface element from its canvas to the screen, then to a world point before the UI camera. The
 * card conversion turns that point back into a screen point and sends it out through the card
 * camera.
 */
#include "actors/controllers/FllowCamera.h"

#include "data/PositionConvert.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"

void FllowCamera::Update() {
    engine::Camera* scene = sceneCamrea.get();
    if (!scene) return;
    const engine::Transform& from = scene->transform();
    // Local values are copied, so the world poses agree only while both parents have the same
    // world transform.
    transform().SetLocalPositionAndRotation(from.localPosition(), from.localRotation());
    transform().SetLocalScale(from.localScale());
}

glm::vec3 FllowCamera::InterfaceWorldPosition(const engine::Object& element) const {
    const engine::Camera* lens = uiCamera.get();
    const auto* rect = element.GetComponent<engine::ui::RectTransform>();
    const auto* canvas = element.GetComponentInParent<engine::ui::Canvas>(true);
    if (!lens || !rect || !canvas) return glm::vec3(0.0f);
    const glm::vec2 screen = canvas->CanvasToScreen(rect->canvasRect().Centre());
    return lens->ScreenToWorldPoint({screen.x, screen.y, InterfacePlaneDistance});
}

bool FllowCamera::InterfaceToCardWorld(const engine::Object& element, float planeZ, glm::vec3& world) const {
    const engine::Camera* lens = uiCamera.get();
    const engine::Camera* cards = cardCamera.get();
    // InterfaceWorldPosition answers a missing part with the origin, so the same parts are tested
    // first; on false `world` stays untouched.
    if (!lens || !cards || !element.GetComponent<engine::ui::RectTransform>() ||
        !element.GetComponentInParent<engine::ui::Canvas>(true))
        return false;
    const glm::vec2 screen = PositionConvert::UIPointToScreenPoint(*lens, InterfaceWorldPosition(element));
    world = PositionConvert::ScreenPointToWorldPoint(*cards, screen, planeZ);
    return true;
}
