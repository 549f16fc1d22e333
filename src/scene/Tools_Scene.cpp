#include "data/Tools.h"

#include "engine/world/object.h"
#include "engine/world/transform.h"

void Tools::SetActive(engine::Transform* trans, bool value) {
    if (trans) trans->gameObject().SetActive(value);
}

// TODO: find the hero behind the collider (PublicDataManager::FindMonoByColliderId) and hand it the operable
// object (NewCharacterController::SetOperationalProp); waits for the hero controller's header to build.
void Tools::SetOperationalObj(engine::Collider&, IOperableBase*, int) {}
