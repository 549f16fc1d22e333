/*
 * Two scene helpers: one switches the object behind a transform on or off, ignoring null, the
 * other hands an operable object to the hero that a collider belongs to.
 */
#include "actors/PublicDataManager.h"
#include "actors/controllers/NewCharacterController.h"
#include "data/Tools.h"
#include "engine/physics/collider.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"

void Tools::SetActive(engine::Transform* trans, bool value) {
    if (trans) trans->gameObject().SetActive(value);
}

void Tools::SetOperationalObj(engine::Collider& other, IOperableBase* obj, int setMode) {
    // A collider of anything but a hero fails the cast and is ignored.
    auto* hero = dynamic_cast<NewCharacterController*>(PublicDataManager::FindMonoByColliderId(other.GetInstanceID()));
    if (hero) hero->SetOperationalProp(obj, setMode);
}
