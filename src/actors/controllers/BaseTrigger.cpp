#include "actors/controllers/BaseTrigger.h"

#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "actors/anim/CollisionManager.h"
#include "data/AttackAnimEvent.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"

namespace {

float MeanScale(const engine::Transform& transform) {
    const glm::vec3 scale = transform.localScale();
    return (scale.x + scale.y + scale.z) / 3.0f;
}

}  // namespace

void BaseTrigger::Start() {
    if (engine::Object* above = gameObject().parent()) parent = engine::Handle<engine::Object>(above);
    BaseStart();
}

void BaseTrigger::GoToParent() {
    if (engine::Object* above = parent.get()) gameObject().SetParent(above, false);
    transform().SetLocalPositionAndRotation(glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    transform().SetLocalScale(glm::vec3(1.0f));
}

void BaseWeaponTrigger::BaseStart() {
    const float radius = GetTempRadius();
    if (radius <= 0) engine::Log::Error("CapsuleWeapomTrigger:[{0}] WeaponRadius Need > 0", gameObject().name());
    frameWeaponRadius = radius < 0.2f ? radius * 0.2f : 2 * radius - 0.1f;
}

float BaseWeaponTrigger::GetTempRadius() const {
    float radius = weaponRadius;
    if (const MyControllerMono* owner = actionController.get()) radius *= MeanScale(owner->transform());
    if (const CollisionManager* registry = collisionManager.get()) radius *= MeanScale(registry->transform());
    return radius;
}

int BaseWeaponTrigger::TriggerAttack(const AttackAnimEvent&, int, int, int) {
    // TODO: the event-driven weapon pass (hit limits, block and parry, damage, reactions). Card units carry no
    // weapon triggers, so the card game never reaches it; it comes with the real-time mode.
    return 0;
}

int BaseWeaponTrigger::TriggerAttack() {
    AttackAnimEvent single;
    single.ActionMaxHit = 1;
    single.MaxHit = 1;
    return TriggerAttack(single, 0, 0, 0);
}

void ColliderTrigger::BaseStart() {
    const MyControllerMono* owner = actionController.get();
    if (!owner) {
        engine::Log::Error("ColliderTrigger:[{0}] Need MyControllerMono", gameObject().name());
        return;
    }
    const auto* collider = GetComponent<engine::Collider>();
    if (!collider) {
        engine::Log::Error("ColliderTrigger:[{0}] Need Collider", gameObject().name());
        return;
    }
    PublicDataManager::AddColliderMono(collider, owner);
}
