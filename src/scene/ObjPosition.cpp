/*
 * ObjStart looks the unit up once and places the effect immediately, LateUpdate repeats the
 * placement, and OnDisable drops the link so that a reused effect does not follow its former unit.
 */
#include "scene/ObjPosition.h"

#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"

void ObjPosition::ObjStart(int newMasterId, glm::vec3 newOffset) {
    masterId = newMasterId;
    offset = newOffset;
    master = PublicDataManager::FindController(masterId);
    Follow();
}

void ObjPosition::LateUpdate() {
    Follow();
}

void ObjPosition::OnDisable() {
    master = nullptr;
    masterId = 0;
    offset = glm::vec3(0.0f);
}

void ObjPosition::Follow() {
    if (auto* unit = master.get()) transform().SetPosition(unit->transform().position() + offset);
}
