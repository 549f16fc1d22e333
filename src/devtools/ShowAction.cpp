/*
 * Plays animations, hits and shots on one enemy and one hero when a panel button is pressed, and
 * logs the results of small checks. The enemy is reached in two steps: AI() narrows the assigned
 * component to a BaseAI, whose `self` is the unit that acts. NextAction and ShowAactionAnim share
 * `showActionData.actName`, the first choosing the name and the second playing it. Start has to
 * run before RestPosition, because it records the place to return to.
 */
#include "devtools/ShowAction.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "actors/controllers/NewCharacterController.h"
#include "data/ActionData.h"
#include "data/Tools.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/world/object.h"
#include "engine/world/pool.h"
#include "engine/world/time.h"
#include "engine/world/transform.h"
#include "scene/BaseAI.h"
#include "scene/MyObj.h"
#include "scene/SpawnTools.h"

namespace {

constexpr float kRayLength = 1000;
constexpr float kLineSeconds = 5;
constexpr float kLookRight = 90;
constexpr int kPackedAttrBase = 1000000;
constexpr int kPackedAttrStep = 100;
const glm::vec3 kPanelAngles{-126, -39, 33};

// Null comes back both for a null AI and for an AI that is not an enemy's, so callers need a
// single test for the two cases.
BaseEnemyAI* EnemyAIOf(BaseAI* ai) {
    return dynamic_cast<BaseEnemyAI*>(ai);
}

}  // namespace

// The handle is narrowed on each call, so a change of the assigned component counts from the next
// press. An unset handle and a component of another kind both give null.
BaseAI* ShowAction::AI() const {
    return dynamic_cast<BaseAI*>(showActionData.baseAI.get());
}

void ShowAction::Start() {
    // With no AI at this moment originPosition keeps its zero default, so the AI has to be
    // assigned before Start for RestPosition to bring the unit back to its place.
    if (const BaseAI* ai = AI()) originPosition = ai->gameObject().transform().position();
}

void ShowAction::ShowAactionAnim() {
    if (showActionData.actName.empty()) {
        engine::Log::Error("ActName Is Empty");
        return;
    }
    NewCharacterController* hero = showActionData.player.get();
    if (showActionData.showPlayer) {
        // The hero takes the name as it stands; only the enemy path below looks it up in action
        // data.
        if (hero) hero->TransitionToState(CharacterState::Attack, showActionData.actName, false);
        return;
    }
    BaseEnemyAI* ai = EnemyAIOf(AI());
    MyControllerMono* enemy = ai ? ai->self : nullptr;
    // The hero is needed even when the enemy acts, because its id becomes the AI's target.
    if (!ai || !enemy || !hero) {
        engine::Log::Error("BaseAI Is Null");
        return;
    }
    ai->targetObjId = hero->instanceID;
    if (showActionData.faceToPlayer) {
        // Only x decides the side: a hero at x 3 and an enemy at x 5 give a look vector of -90
        // along x, and equal x counts as left.
        const bool heroOnRight = hero->Position().x > enemy->Position().x;
        enemy->SetLookVector(glm::vec3(heroOnRight ? kLookRight : -kLookRight, 0, 0));
    }
    ActionSetting setting;
    if (!ai->actionData || !ai->actionData->FindAnimSetting(showActionData.actName, setting)) return;
    if (setting.animSettings.empty()) {
        engine::Log::Error("[{0}] Don't Have Anim", showActionData.actName);
        return;
    }
    if (setting.animSettings.size() > 1) engine::Log::Error("[{0}] Have Many Anim", showActionData.actName);
    // The speed and the shortened list go into a local copy, so they hold for this press only. An
    // empty list has returned above, so resize(1) can only shorten: three animations become the
    // first one alone.
    ActionSetting first = setting;
    first.animSettings.resize(1);
    first.speedRate = showActionData.speedRate;
    engine::Log::Error("Use Anim Is {0}", first.animSettings.front().animName);
    enemy->DoAIAction(first, {});
}

void ShowAction::NextAction() {
    BaseEnemyAI* ai = EnemyAIOf(AI());
    if (!ai || !ai->self || !showActionData.player) {
        engine::Log::Error("BaseAI Is Null");
        return;
    }
    // The empty list stands in for missing action data, so one emptiness test covers both cases.
    const std::vector<ActionSetting> empty;
    const auto& actions = ai->actionData ? ai->actionData->actSettings : empty;
    if (actions.empty()) return;
    // The search stops at the first match, so stepping relies on names being unique: with A, B, A,
    // C the second A is found as the first and leads back to B.
    const auto current = std::find_if(actions.begin(), actions.end(), [&](const ActionSetting& action) {
        return action.actName == showActionData.actName;
    });
    // Wraps to the first action: with A, B, C an empty or unknown name gives A, B gives C, and C
    // gives A. The test against end() must stay ahead of `current + 1`, which may not be formed
    // from end().
    const bool restart = showActionData.actName.empty() || current == actions.end() || current + 1 == actions.end();
    showActionData.actName = restart ? actions.front().actName : (current + 1)->actName;
    ShowAactionAnim();
}

void ShowAction::SetTimeScale() {
    engine::Time::SetTimeScale(timeScale);
}

void ShowAction::RestPosition() {
    if (BaseAI* ai = AI(); ai && ai->self) ai->self->SetPosition(originPosition);
}

void ShowAction::FlyHit() {
    BaseAI* ai = AI();
    MyControllerMono* enemy = ai ? ai->self : nullptr;
    NewCharacterController* hero = showActionData.player.get();
    if (!enemy || !hero) {
        engine::Log::Error("BaseAI Is Null");
        return;
    }
    // `showPlayer` names the side whose reaction is shown: when set, the enemy strikes the hero,
    // otherwise the hero strikes the enemy.
    MyControllerMono& attacker = showActionData.showPlayer ? static_cast<MyControllerMono&>(*enemy) : *hero;
    MyControllerMono& victim = showActionData.showPlayer ? static_cast<MyControllerMono&>(*hero) : *enemy;
    MyControllerMono::HitInfo hitInfo;
    hitInfo.attackerId = attacker.instanceID;
    hitInfo.victimerId = victim.instanceID;
    hitInfo.attackPoint = attacker.Position();
    hitInfo.hitType = hitType;
    victim.OnHit(hitInfo);
    attacker.ShowHitTargetEffects(victim);
}

void ShowAction::Fire() {
    auto* projectile = dynamic_cast<MyObj*>(fireData.fireBall.get());
    NewCharacterController* hero = showActionData.player.get();
    // Only the projectile is required. Without a hero the shot still starts, with 0 as its owner
    // id.
    if (!projectile) return;
    engine::Pool* pool = SpawnTools::Spawn(projectile->gameObject());
    engine::Object* copy = pool ? pool->Spawn(transform().position(), glm::quat(1, 0, 0, 0)) : nullptr;
    if (!copy) return;
    copy->transform().SetLocalScale(fireData.scale);
    copy->SetActive(true);
    const ObjMoveVelocitys record = PublicDataManager::FindDataById(fireData.moveVelocityId);
    // A copy may carry several MyObj components, and each one is started with the same motion
    // record.
    for (MyObj* obj : copy->GetComponents<MyObj>())
        obj->ObjStart(hero ? hero->instanceID : 0, ColliderType::WeaponHR, record, 0);
    pool->Despawn(*copy, kFireReturnSeconds);
}

void ShowAction::TestMathf() {
    if (const engine::Object* box = boxCollider.get()) {
        const glm::vec3 scale = box->transform().lossyScale();
        const auto* collider = box->GetComponent<engine::BoxCollider>();
        // The collider's size is local, so the world scale multiplies it: size (2, 1, 1) at scale
        // (3, 2, 1) gives (6, 2, 1). Without a collider the scale alone serves as the size.
        const glm::vec3 size = collider ? collider->size * scale : scale;
        const float angle = box->transform().eulerAngles().z;
        const float halfWidth = size.x * 0.5f;
        const glm::vec3 projected =
            Tools::RotateRound(glm::vec3(halfWidth, 0, 0), glm::vec3(0.0f), glm::vec3(0, 0, 1), angle);
        // Adds half the height straight up to the turned half width. For size (6, 2, 1) at angle 0
        // the top point lies (3, 1, 0) from the box's position.
        const glm::vec3 topPoint = box->transform().position() + projected + glm::vec3(0, size.y * 0.5f, 0);
        engine::Log::Info("TestMathf size ({0}, {1}, {2}) angle {3}", size.x, size.y, size.z, angle);
        engine::Log::Info("TestMathf half ({0}, {1}) top ({2}, {3}, {4})", projected.x, projected.y, topPoint.x,
                          topPoint.y, topPoint.z);
    }
    // A case that is easy to check by eye: a quarter turn about x has to leave a vector of length
    // 3 along the z axis.
    const glm::vec3 turned = RotateRound(glm::vec3(0, 3, 0), glm::vec3(0.0f), glm::vec3(1, 0, 0), 90);
    engine::Log::Info("TestMathf turned ({0}, {1}, {2})", turned.x, turned.y, turned.z);
    transform().SetLocalEulerAngles(kPanelAngles);
    const glm::vec3 back = transform().localEulerAngles();
    engine::Log::Info("TestMathf angles ({0}, {1}, {2})", back.x, back.y, back.z);
}

void ShowAction::TestMathf2() {
    const glm::vec3 turned = RotateRound(point, point, rota, roatAngle);
    engine::Log::Info("TestMathf2 : [({0}, {1}, {2})]", turned.x, turned.y, turned.z);
    // Undoes the packing of base + attribute * 100 + value: 1002305 loses its base to leave 2305,
    // which logs 23 here and the remainder 5 below.
    engine::Log::Info("Origin Attr Is [{0}]", (attr - kPackedAttrBase) / kPackedAttrStep);
    engine::Log::Info("Effect Value Is [{0}]", (attr - kPackedAttrBase) % kPackedAttrStep);
}

void ShowAction::TestRay() {
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(rayData.origin, rayData.dir, hit, kRayLength, rayData.mask) && hit.collider) {
        engine::Log::Error("TestRay hit [{0}] with the collider [{0}]", hit.collider->gameObject().name());
    }
    Tools::DrawLine(rayData.origin, rayData.origin + rayData.dir * kRayLength, glm::vec4(0, 0, 1, 1), kLineSeconds);
    Tools::DrawLine(rayData.origin, rayData.origin + rayData.dir, glm::vec4(1, 0, 0, 1), kLineSeconds);
}

glm::vec3 ShowAction::RotateRound(glm::vec3 position, glm::vec3 center, glm::vec3 axis, float angle) {
    return Tools::RotateRound(position, center, axis, angle);
}
