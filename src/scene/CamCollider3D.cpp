/*
 * Keeps each camera point's record of the box it is in, using trigger events from several boxes.
 * The boxes share no list: they work together through stayBoxColliderId and colliderState on the
 * point's PositionManager, and each compares or writes its own boxColliderId, which Start must
 * have set.
 */
#include "scene/CamCollider3D.h"

#include "actors/controllers/NewCharacterController.h"
#include "data/Constant.h"
#include "engine/physics/collider.h"
#include "engine/world/object.h"

void CamCollider3D::Start() {
    boxCollider = engine::Handle<engine::BoxCollider>(GetComponent<engine::BoxCollider>());
    boxColliderId = boxCollider ? boxCollider->GetInstanceID() : 0;
}

// A failed lookup is cached too, so a PositionManager added to that object later is not found.
PositionManager* CamCollider3D::GetPositionManager(engine::Collider& other) {
    const int objectId = other.gameObject().GetInstanceID();
    if (const auto found = tempPmDict.find(objectId); found != tempPmDict.end()) return found->second.get();
    auto* manager = other.gameObject().GetComponent<PositionManager>();
    tempPmDict.insert_or_assign(objectId, engine::Handle<PositionManager>(manager));
    return manager;
}

PositionManager* CamCollider3D::CameraPoint(engine::Collider& other) {
    const engine::Object& object = other.gameObject();
    if (object.layer() != Constant::NameToLayer(Constant::Layer_Player)) return nullptr;
    if (!object.CompareTag(Constant::Tag_CameraPoint)) return nullptr;
    return GetPositionManager(other);
}

// The latest box entered takes the record, even while the point is still inside another.
void CamCollider3D::OnTriggerEnter(engine::Collider& other) {
    PositionManager* point = CameraPoint(other);
    if (!point) return;
    point->stayBoxColliderId = boxColliderId;
    point->colliderState = PositionManager::ColliderState::Enter;
}

void CamCollider3D::OnTriggerExit(engine::Collider& other) {
    PositionManager* point = CameraPoint(other);
    // With A entered before B, the record names B, so leaving A changes nothing.
    if (!point || point->stayBoxColliderId != boxColliderId) return;
    point->colliderState = PositionManager::ColliderState::IncompleteExit;
}

// Leaving the recorded box while still inside this one hands the record over on this box's next stay step.
void CamCollider3D::OnTriggerStay(engine::Collider& other) {
    PositionManager* point = CameraPoint(other);
    if (!point || point->colliderState != PositionManager::ColliderState::IncompleteExit) return;
    point->stayBoxColliderId = boxColliderId;
    point->colliderState = PositionManager::ColliderState::Enter;
}
