/*
 * Awake derives three sizes from the marker's own scale, and Update picks one by the selected
 * unit's radius, falling back to the single size without path data.
 */
#include "scene/PositionTipEffect.h"

#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "battle/SelectUnitManager.h"
#include "engine/world/transform.h"

void PositionTipEffect::Awake() {
    const glm::vec3 own = transform().localScale();
    // Only x and z grow with the footprint: a scale of (1, 0.5, 1) becomes (2, 0.5, 2) for radius
    // 2.
    size1 = own;
    size2 = {2.0f * own.x, own.y, 2.0f * own.z};
    size3 = {3.0f * own.x, own.y, 3.0f * own.z};
}

void PositionTipEffect::Update() {
    auto* select = SelectUnitManager::Instance();
    const int selected = select ? select->selectInstanceID : 0;
    if (selected == 0) return;
    auto* unit = PublicDataManager::FindController(selected);
    if (!unit) return;
    transform().SetPosition(unit->transform().position());
    switch (unit->unitPathFinding ? unit->unitPathFinding->radius : 1) {
        case 2:
            transform().SetLocalScale(size2);
            break;
        case 3:
            transform().SetLocalScale(size3);
            break;
        default:
            transform().SetLocalScale(size1);
            break;
    }
}
