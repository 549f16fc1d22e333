#include "data/Tools.h"

#include "engine/world/object.h"
#include "engine/world/transform.h"

void Tools::SetActive(engine::Transform* trans, bool value) {
    if (trans) trans->gameObject().SetActive(value);
}

// TODO: hand the operable object to the hero that owns the collider.
void Tools::SetOperationalObj(engine::Collider&, IOperableBase*, int) {}
