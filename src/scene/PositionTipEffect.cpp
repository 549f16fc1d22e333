#include "scene/PositionTipEffect.h"

#include "engine/world/transform.h"

void PositionTipEffect::Awake() {
    const glm::vec3 own = transform().localScale();
    size1 = own;
    size2 = {2.0f * own.x, own.y, 2.0f * own.z};
    size3 = {3.0f * own.x, own.y, 3.0f * own.z};
}

// TODO: follow the selected unit.
void PositionTipEffect::Update() {}
