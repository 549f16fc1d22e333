#include "cards/view/TargetingArrow.h"

#include <cmath>

#include "engine/world/object.h"

void TargetingArrow::Start() {
    MakeParts();
}

void TargetingArrow::MakeParts() {
    // TODO
}

void TargetingArrow::LateUpdate() {
    // TODO
}

void TargetingArrow::EnableArrow(bool arrowEnabled) {
    isArrowEnabled = arrowEnabled;
    for (const auto& part : arrow)
        if (engine::Object* object = part.get()) object->SetActive(arrowEnabled);
    if (!arrowEnabled) selectedEnemy = nullptr;
}

void TargetingArrow::PlaceParts(glm::vec2 start, glm::vec2 target) {
    // TODO
    (void)start, (void)target;
}
