/*
 * Drives the hero through a state machine: each change goes through TransitionToState, where the
 * entry plays the animation through the PlayerController and the exit clears what the old state
 * left behind. Hits, parries, traps and the return to idle all end in such a transition, and hits
 * may add velocity steps on top. The look-ups below read timings, skills and weapon poses from the
 * action data and the runtime skills, and some of them also move or show weapons through the
 * collision manager. A missing wrapper, registry or data object is tolerated: the state still
 * changes, without the part it would have played.
 */
#include "actors/controllers/NewCharacterController.h"

#include <algorithm>

#include "actors/PublicDataManager.h"
#include "actors/anim/CollisionManager.h"
#include "actors/anim/GeneralCalculation.h"
#include "actors/controllers/BaseTrigger.h"
#include "actors/controllers/IOperableBase.h"
#include "actors/controllers/PlayerController.h"
#include "combat/ActionInterfaces.h"
#include "combat/BaseSkill.h"
#include "combat/BaseUnit.h"
#include "combat/UnitGeneralCalculation.h"
#include "data/AttrConstan.h"
#include "data/Constant.h"
#include "data/DataManager.h"
#include "engine/core/log.h"
#include "engine/world/object.h"
#include "engine/world/pool.h"
#include "engine/world/routine.h"
#include "engine/world/time.h"
#include "engine/world/transform.h"

namespace {

constexpr float kGetUpFade = 0.1f;
// Hit data, native animation data and the fallback skill in FindBaseSkillBySkillId are all looked
// up at this level.
constexpr int kNativeSkillLevel = 1;

// These states may follow themselves, so a second jump, the next attack of a chain or a fresh hit
// starts its animation anew. For the others a repeated request is dropped, which keeps a Run asked
// for every frame from restarting.
bool EnteredAgain(CharacterState state) {
    return state == CharacterState::Jump || state == CharacterState::Attack || state == CharacterState::JumpAttack ||
           state == CharacterState::Hit;
}

// The hero may be destroyed during the wait, so the routine holds a handle and looks it up again
// afterwards. The name is taken by value because the routine outlives the call that started it.
engine::Routine GetUpRoutine(engine::Handle<NewCharacterController> self, std::string animName, float time) {
    co_await engine::Seconds(time);
    NewCharacterController* hero = self.get();
    // After the wait the hero may have left the hit or taken one of another type; the get-up
    // animation would then cut into whatever is playing now.
    if (!hero || hero->CurrentCharacterState != CharacterState::Hit || hero->CurrentHitType != HitType::GetUp) {
        co_return;
    }
    if (Controller* wrapper = hero->GetController())
        wrapper->ForceCrossFade(animName, kGetUpFade, MyControllerMono::kBaseLayer, 0);
}

}  // namespace

NewCharacterController::NewCharacterController() = default;

// A copy takes the template fields and starts with fresh motion and step state.
NewCharacterController::NewCharacterController(const NewCharacterController& other)
    : engine::ComponentBase<NewCharacterController, MyControllerMono>(other),
      engine::CharacterMotorController(other),
      playerActionData(other.playerActionData),
      controller(other.controller),
      RunStartTime(other.RunStartTime),
      StableMovementSharpness(other.StableMovementSharpness),
      AirAccelerationSpeed(other.AirAccelerationSpeed),
      Drag(other.Drag),
      JumpPreGroundingGraceTime(other.JumpPreGroundingGraceTime),
      JumpPostGroundingGraceTime(other.JumpPostGroundingGraceTime),
      ClimbingSpeed(other.ClimbingSpeed),
      AnchoringDuration(other.AnchoringDuration),
      InteractionLayer(other.InteractionLayer),
      MeshRoot(other.MeshRoot) {}

void NewCharacterController::Start() {
    BaseStart(true);
    if (engine::CharacterMotor* motor = GetMotor()) {
        motor->SetController(this);
        // In the real-time levels the hero rides lifts and moving platforms; on the card board nothing carries it.
        const DataManager* data = DataManager::Instance();
        motor->followMovingGround = data && data->gameType == GameType::Action;
    }
    // The field is set directly, so starting runs no entry or exit: no idle animation is requested
    // and no velocity cleared.
    CurrentCharacterState = CharacterState::Idle;
}

// ---- The controller contract

// After the prefix, the template's name: a hero's figure and a pet from its pool carry a clone mark.
std::string NewCharacterController::GetObjName() const {
    return std::string(Constant::Name_Basic) + engine::TemplateName(gameObject().name());
}

BaseAI* NewCharacterController::GetBaseAI() {
    // No AI stands behind this controller, so callers have to test the answer for null.
    return nullptr;
}

Controller* NewCharacterController::GetController() {
    return controller.get();
}

void NewCharacterController::SwitchActionToSheath() {
    // Only the velocity is cleared as for Sheath; the state itself does not change here.
    ClearVelocityByState(CharacterState::Sheath);
}

void NewCharacterController::ToState(CharacterState newState, bool natural) {
    TransitionToState(newState, natural);
}

void NewCharacterController::ActionDone(const std::string& itemUuid, int skillUniqueId) {
    if (auto info = UnitGeneralCalculation::GetActionInfo(instanceID, itemUuid, skillUniqueId)) info->ActionDone();
}

bool NewCharacterController::IsNormalAttack() const {
    return (CurrentCharacterState == CharacterState::Attack || CurrentCharacterState == CharacterState::JumpAttack) &&
           CurrentAttackType == AttackType::NormalAtk;
}

// ---- The state machine

void NewCharacterController::TransitionToState(CharacterState newState, bool natural) {
    // The empty trigger suits states that choose their own animation; Attack, JumpAttack, UseItem
    // and Hit hand the trigger on to the wrapper and need the longer overload.
    TransitionToState(newState, "", natural);
}

// The entry of the new state runs before the exit of the old one, so an exit's resets reach the new state too.
void NewCharacterController::TransitionToState(CharacterState newState, const std::string& trigger, bool natural) {
    if (newState == CharacterState::None) return;
    const CharacterState oldState = CurrentCharacterState;
    if (newState == oldState && !EnteredAgain(newState)) return;
    EnterState(newState, trigger, natural);
    ExitState(oldState, natural);
    // The field changes last, so code called by the entry or the exit still reads the old state. A
    // transition started inside either of them would be overwritten by this line.
    CurrentCharacterState = newState;
}

int NewCharacterController::AirLayer() {
    return StableOnGround() ? kBaseLayer : kAirLayer;
}

void NewCharacterController::EnterState(CharacterState newState, const std::string& trigger, bool natural) {
    PlayerController* wrapper = controller.get();
    engine::Animator* animator = wrapper ? wrapper->GetAnimator() : nullptr;
    // Entering any state but UseItem ends the use of an item, even when the transition was forced
    // by a hit.
    if (newState != CharacterState::UseItem) CurrentUseItemState = UseItemState::None;
    // Item use sets its own animator speed below and the two attacks keep the speed they find.
    // Every other state goes back to 1, or a quickened attack would also quicken the run after it.
    const bool keepsSpeed = newState == CharacterState::UseItem || newState == CharacterState::Attack ||
                            newState == CharacterState::JumpAttack;
    if (!keepsSpeed && animator) animator->SetSpeed(1);
    auto log = [&] {
        engine::Log::Info("Player Enter --> {0}, trigger : [{1}], natural : [{2}]", newState, trigger, natural);
    };
    // Used by Idle, Run, Jump and Sheath, the states in which no action is under way. Hit must not
    // call it: OnHit stores the hit type just before the transition, and this would erase it.
    auto resetAction = [&] {
        CurrentAttackType = AttackType::None;
        CurrentCollisionState = CollisionState::None;
        CurrentHitType = HitType::None;
    };
    switch (newState) {
        case CharacterState::UseItem:
            log();
            // The attack speed also sets the pace of item use; the next state that does not keep
            // its speed puts it back to 1.
            if (animator) animator->SetSpeed(UnitGeneralCalculation::GetAttackSpeed(GetBaseUnit(), 0));
            if (wrapper) wrapper->UseItem(trigger);
            break;
        case CharacterState::Attack:
            log();
            if (wrapper) wrapper->Attack(trigger, natural);
            currentAtkAnim = trigger;
            break;
        case CharacterState::JumpAttack:
            log();
            if (wrapper) {
                // This one trigger plays through the ground attack call even though the state is
                // JumpAttack; all other triggers use the air attack.
                if (trigger == "Nirvana") {
                    wrapper->Attack(trigger, natural);
                } else {
                    wrapper->AirAttack(trigger);
                }
            }
            currentAtkAnim = trigger;
            break;
        case CharacterState::Idle:
            log();
            // Idle and Sheath stop the hero's motion; Run and Jump leave the velocity alone, as
            // they carry it on.
            ClearVelocityByState(CharacterState::Idle);
            if (wrapper) wrapper->Idle(natural);
            resetAction();
            CurrentUseItemState = UseItemState::None;
            CleanAsstes();
            break;
        case CharacterState::Run:
            log();
            if (wrapper) wrapper->Run(natural);
            resetAction();
            CleanAsstes();
            break;
        case CharacterState::Jump:
            log();
            if (wrapper) wrapper->Jump(natural);
            resetAction();
            CleanAsstes();
            break;
        case CharacterState::Climbing:
            log();
            StartClimbing();
            if (wrapper) wrapper->ClimbStart(natural);
            CleanAsstes();
            break;
        case CharacterState::Evade: {
            log();
            // The layer is read once, before the animation starts, so that the animation and the
            // price below agree on whether the hero was in the air.
            const int layer = AirLayer();
            if (wrapper) wrapper->Evade(natural, layer);
            // Only an evade in the air costs an air action point; on the ground it is free.
            if (layer == kAirLayer)
                UnitGeneralCalculation::ConsumeAttr(instanceID, AttrConstan::AirActionPoint, -1, true);
            CleanAsstes();
            break;
        }
        case CharacterState::Hit:
            log();
            if (wrapper) {
                // On the card board a hit always plays on the base layer and "Stun" is a trigger
                // like any other. Elsewhere a stun has its own call, and the layer depends on
                // whether the hero stands on the ground.
                if (IsCardMode()) {
                    wrapper->Hit(trigger, kBaseLayer);
                } else if (trigger == "Stun") {
                    wrapper->SetStun(AirLayer());
                } else {
                    wrapper->Hit(trigger, AirLayer());
                }
            }
            CleanAsstes();
            break;
        case CharacterState::Block:
            log();
            if (wrapper) wrapper->Block(AirLayer());
            // The matching ExitBlock runs in ExitState, so a block has to be left through
            // TransitionToState; writing the state field directly would leave the registry
            // blocking.
            if (CollisionManager* registry = collisionManager.get()) registry->EnterBlock();
            break;
        case CharacterState::BlockAttack:
            log();
            if (wrapper) wrapper->BlockAttack(AirLayer());
            // The trigger is ignored here: the counter has a single animation name, whatever the
            // caller passed.
            currentAtkAnim = "BlockAttack";
            break;
        case CharacterState::Sheath:
            log();
            ClearVelocityByState(CharacterState::Sheath);
            if (wrapper) wrapper->Sheath();
            resetAction();
            CurrentUseItemState = UseItemState::None;
            CleanAsstes();
            break;
        case CharacterState::Die:
            log();
            if (wrapper) wrapper->ToDie(kBaseLayer);
            break;
        default:
            break;
    }
}

void NewCharacterController::ExitState(CharacterState oldState, bool natural) {
    switch (oldState) {
        case CharacterState::Idle:
            if (const CollisionManager* registry = collisionManager.get()) {
                // Leaving idle puts each weapon back on the origin of its parent node. As exits
                // run after entries, an offset set by the new state's entry would be zeroed here
                // too.
                for (engine::Object* weapon : registry->GetTransformsByWeapons()) {
                    if (weapon) weapon->transform().SetLocalPositionAndRotation(glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
                }
            }
            break;
        case CharacterState::Climbing:
            // Collision solving comes back on however the climb ends, be it a jump, a hit or
            // reaching the top; without it the motor would go on moving unhindered.
            if (engine::CharacterMotor* motor = GetMotor()) motor->SetMovementCollisionsSolvingActivation(true);
            if (PlayerController* wrapper = controller.get()) wrapper->ClimbLoop(false, natural);
            break;
        case CharacterState::Attack:
        case CharacterState::JumpAttack:
            CurrentCollisionState = CollisionState::None;
            CurrentAttackType = AttackType::None;
            // The time is stamped on leaving, so it marks the end of an attack and not its start.
            // Each link of a chain leaves Attack for Attack and stamps it again.
            lastAttackTime = engine::Time::time();
            break;
        case CharacterState::Hit:
            CurrentHitType = HitType::None;
            break;
        case CharacterState::Block:
            if (CollisionManager* registry = collisionManager.get()) registry->ExitBlock();
            break;
        default:
            break;
    }
    engine::Log::Info("Player Exit --> [{0}] And Now State Is [{1}]", oldState, CurrentCharacterState);
}

void NewCharacterController::ToIdleState(CharacterState tempState, bool allowDirectTo) {
    engine::Log::Info("ToIdleState --> CurrentCharacterState:{0}, tempState:{1}", CurrentCharacterState, tempState);
    const CharacterState state = CurrentCharacterState;
    // This relies on the order of the enum: the states from Attack to UseItem count as actions, so
    // a value added between them joins the group.
    const bool inAction = static_cast<int>(state) >= static_cast<int>(CharacterState::Attack) &&
                          static_cast<int>(state) <= static_cast<int>(CharacterState::UseItem);
    // The caller names the state it believes is ending. If the hero has moved on meanwhile, the
    // late request is dropped, unless allowDirectTo lets it end whichever action is running.
    if (!(state == tempState || allowDirectTo) || !inAction) return;
    // A block is not ended by this route, not even with allowDirectTo.
    if (state == CharacterState::Block) return;
    Controller* wrapper = GetController();
    // A stunned hero leaves the stun through its own call and does not pass through the choice
    // between idle and jump below.
    if (state == CharacterState::Hit && wrapper && wrapper->IsInStun()) {
        LeaveStunAtOnce(*wrapper);
        return;
    }
    JumpOrIdleFromAir();
}

void NewCharacterController::JumpOrIdleFromAir() {
    // Being near the ground is enough for Idle, so a small gap under the feet does not start the
    // jump animation. Higher up the hero falls back to Jump, which may be entered again.
    const bool onGround = OnOrNearGround();
    TransitionToState(onGround ? CharacterState::Idle : CharacterState::Jump, false);
}

void NewCharacterController::GetUp(std::string animName, float time) {
    // The wait runs as a routine of this component; its check on waking makes it harmless if the
    // hero has left the hit by then.
    StartRoutine(GetUpRoutine(engine::Handle<NewCharacterController>(this), std::move(animName), time));
}

// ---- Hits

void NewCharacterController::OnHit(const HitInfo& hitInfo) {
    // A counter, an item in use and invincibility swallow the hit whole: no turn, no animation and
    // no push.
    if (CurrentCharacterState == CharacterState::BlockAttack || CurrentCharacterState == CharacterState::UseItem ||
        IsInvincible()) {
        return;
    }
    // A parried blow becomes the hero's counter at once, before the turn and the velocity steps,
    // so the blow does not move the hero.
    if (hitInfo.isParry) {
        TransitionToState(CharacterState::BlockAttack, false);
        return;
    }
    // The hero turns to the hit even when the next test then forbids the animation; that test also
    // skips the push at the end.
    FaceTheHit(hitInfo);
    if (!HitAnimAllowed(hitInfo)) return;
    std::string hitAnim;
    std::vector<VelocitySet> steps;
    GeneralCalculation::RecalculationHitInfo(hitInfo, hitAnim, steps);
    // A blocked hit only plays its reaction: state and hit type stay as they are, so the block
    // holds. The velocity steps below still apply.
    if (hitInfo.isBlock) {
        if (PlayerController* wrapper = controller.get()) wrapper->Blocked();
    } else {
        CurrentHitType = hitInfo.hitType;
        // A hit the hero dealt to itself, or one without an animation, records its type but does
        // not put the hero into Hit.
        if (!hitAnim.empty() && hitInfo.attackerId != instanceID) {
            TransitionToState(CharacterState::Hit, hitAnim, false);
        }
    }
    // The push belongs to the real-time mode. The attacker's controller is looked up by id and
    // handed over with the steps.
    if (IsActionMode()) StartVelocity(steps, PublicDataManager::FindController(hitInfo.attackerId), nullptr);
}

void NewCharacterController::OnAttack(const HitInfo& hitInfo) {
    // This is the attacker's side of a hit: it matters only when the other side parried, and then
    // the hero itself staggers and recoils.
    if (!IsActionMode() || !hitInfo.isParry) return;
    TransitionToState(CharacterState::Hit, "Hit Parry", false);
    RecoilFromParry(hitInfo);
}

void NewCharacterController::OnTrapHit(const TrapHitInfo& hitInfo) {
    // A trap has no attacker, so there is no parry, no turn and no attacker's controller to hand
    // over. It also does not spare a hero in BlockAttack or UseItem, as OnHit does.
    if (IsInvincible()) return;
    std::string hitAnim;
    std::vector<VelocitySet> steps;
    if (!GeneralCalculation::RecalculationTrapHitInfo(hitInfo, hitAnim, steps)) return;
    // The value starts at 0, which stands for no suppression. Any other value of the attribute
    // drops the push along with the animation.
    float noHitAnim = 0;
    GetAttrValue(AttrConstan::AllowNotHitAnim, noHitAnim, 0);
    if (noHitAnim != 0) return;
    if (!hitAnim.empty()) TransitionToState(CharacterState::Hit, hitAnim, false);
    StartVelocity(steps, nullptr, nullptr);
}

// ---- Look-ups

float NewCharacterController::GetHitTime(const std::string& hitAnim) {
    // The length of a hit is the sum of its velocity steps, so steps of 0.2 and 0.3 give 0.5.
    // Without action data or a matching entry it is 0.
    HitData data;
    if (!playerActionData || !playerActionData->FindHitData(hitAnim, data, kNativeSkillLevel)) return 0;
    float total = 0;
    for (const VelocitySet& step : data.list)
        total += step.duration;
    return total;
}

std::shared_ptr<BaseSkill> NewCharacterController::FindBaseSkillBySkillId(int skillId) {
    DataManager* data = DataManager::Instance();
    if (!data) return nullptr;
    // The unit's own runtime skill comes first, since it carries that unit's state; the general
    // table is asked only when the unit or its skill is not found.
    if (const auto unit = data->GetUnitAtRuntime(instanceID)) {
        if (auto skill = unit->GetSkillBySkillId(skillId)) return skill;
    }
    return data->GetBaseSkillBySkillId(skillId, kNativeSkillLevel, true);
}

int NewCharacterController::FindNativeSkillUniqueIdByAnimName(const std::string& animName, std::string& itemUuid) {
    // The item id is emptied in every case: a native skill belongs to the hero and not to an item.
    itemUuid.clear();
    if (auto found = variantNativeAnimSkillIdDict.find(animName); found != variantNativeAnimSkillIdDict.end()) {
        const DataManager* data = DataManager::Instance();
        if (auto skill = data ? data->GetBaseSkillByUniqueIdAtRuntime(found->second) : nullptr) {
            // More than a look-up: a successful call also creates the action info for the skill,
            // so calling it just to test a name has an effect.
            CreateActionInfo(*skill);
            return skill->uniqueId;
        }
    }
    // Reached when the name is not listed and also when its listed skill has no runtime object; 0
    // tells the caller that there is no skill.
    engine::Log::Error("FindNativeSkillIdByAnimName [{0}] Can't Find Skill By AnimName [{1}]", gameObject().name(),
                       animName);
    return 0;
}

bool NewCharacterController::AllowUseNativeSkill(int, std::string& animName, const std::string& defaultAnimName) {
    // The answer is always no, but the name is still filled in, so a caller can go on with the
    // default animation.
    animName = defaultAnimName;
    return false;
}

bool NewCharacterController::GetNativeSkillAnimData(const std::string& animName, AnimData& animData) {
    return playerActionData && playerActionData->FindActionData(animName, animData, kNativeSkillLevel);
}

CollisionState NewCharacterController::GetSkillCollisionState(const std::string& animName) {
    AnimData data;
    return GetNativeSkillAnimData(animName, data) ? data.collision : CollisionState::None;
}

bool NewCharacterController::FindActionEndTime(const std::string& animName, int layerIndex,
                                               ActionEndSetting& endSetting) {
    // An end time on another layer counts as not found, though endSetting may already have been
    // written; read it only when the answer is true.
    return playerActionData && playerActionData->FindEndTime(animName, endSetting) &&
           endSetting.layerIndex == layerIndex;
}

void NewCharacterController::FindParryTime(const std::string& animName, float& parryStart, float& parryEnd) {
    AnimData data;
    const bool found = GetNativeSkillAnimData(animName, data);
    // An unknown animation gives a window from 0 to 0, so values from an earlier call do not
    // linger.
    parryStart = found ? data.parryStart : 0;
    parryEnd = found ? data.parryEnd : 0;
}

bool NewCharacterController::FindWeaponTimeData(const std::string& animName,
                                                std::vector<WeaponPositionData>& weaponPositionDatas) {
    // The list is emptied before the checks, so a false answer never leaves the entries of an
    // earlier animation in it.
    weaponPositionDatas.clear();
    if (animName.empty()) {
        engine::Log::Error("FindWeaponTimeData : AnimName is null");
        return false;
    }
    AnimData data;
    if (!GetNativeSkillAnimData(animName, data)) return false;
    // The weapons are moved right here, as a side effect of the look-up, and not only listed for
    // the caller.
    LoadAnimWeaponData(data, weaponPositionDatas);
    return true;
}

void NewCharacterController::LoadAnimWeaponData(const AnimData& animData, std::vector<WeaponPositionData>& list) {
    // Leaving early matters: the search below logs an error for an unlisted animation and creates
    // action info for a listed one, neither of which is wanted when no weapon has to move.
    if (animData.weaponPositionDatas.empty()) return;
    std::string itemUuid;
    const int uniqueId = FindNativeSkillUniqueIdByAnimName(animData.animName, itemUuid);
    const DataManager* data = DataManager::Instance();
    const auto skill = data ? data->GetBaseSkillByUniqueIdAtRuntime(uniqueId) : nullptr;
    for (const WeaponPositionData& entry : animData.weaponPositionDatas) {
        list.push_back(entry);
        // Without a skill the weapons are still placed; PlaceWeapon then skips the return to the
        // origin.
        PlaceWeapon(entry.weaponType, entry.weaponPositions, skill.get());
    }
}

bool NewCharacterController::FindItemWeaponTimeData(const std::string& animName,
                                                    std::vector<WeaponPositionData>& weaponPositionDatas,
                                                    std::vector<engine::Transform*>& openWeapons,
                                                    std::vector<engine::Transform*>& closeWeapons) {
    weaponPositionDatas.clear();
    openWeapons.clear();
    closeWeapons.clear();
    if (animName.empty()) {
        engine::Log::Error("FindItemWeaponTimeData : AnimName is null");
        return false;
    }
    // The animation name leads to the item, and the item's id to its animation data; if either
    // step fails the answer is false with all three lists empty.
    const auto info = useableItemInfoDict.find(animName);
    if (info == useableItemInfoDict.end()) return false;
    SimpleAnimData itemData;
    if (!playerActionData || !playerActionData->FindItemAnimData(info->second.itemId, itemData)) return false;
    const CollisionManager* registry = collisionManager.get();
    for (const WeaponStateInfo& weaponState : itemData.weaponStateInfos) {
        const auto weapons = registry ? registry->GetWeaponInfos(weaponState.weaponType) : std::nullopt;
        // A weapon type the hero does not have registered is skipped, and the others are still
        // handled.
        if (!weapons) continue;
        for (const auto& weapon : *weapons) {
            BaseWeaponTrigger* trigger = weapon.node.get();
            if (!trigger) continue;
            engine::Object& object = trigger->gameObject();
            // Each weapon is shown or hidden at once and also noted in the matching list, so the
            // caller knows which ones this item changed.
            const bool visible = weaponState.state == WeaponState::Visible;
            (visible ? openWeapons : closeWeapons).push_back(&object.transform());
            object.SetActive(visible);
        }
    }
    const DataManager* data = DataManager::Instance();
    const auto skill = data ? data->GetBaseSkillByUniqueIdAtRuntime(info->second.skillUniqueId) : nullptr;
    for (const WeaponPositionData& entry : itemData.weaponPositionDatas) {
        weaponPositionDatas.push_back(entry);
        PlaceWeapon(entry.weaponType, entry.weaponPositions, skill.get());
    }
    return true;
}

void NewCharacterController::PlaceWeapon(ColliderType weaponType, const std::vector<WeaponPosition>& positions,
                                         BaseSkill* skill) {
    if (positions.empty()) return;
    // The flag lives on the skill, so the return to the origin happens only at its first
    // placement; later calls for the same skill object go straight to the new pose.
    if (skill && !skill->weaponToOrigin) {
        WeaponGotoOrigin(weaponType);
        skill->weaponToOrigin = true;
    }
    const CollisionManager* registry = collisionManager.get();
    const auto* nodes = registry ? registry->GetColliderInfos(weaponType) : nullptr;
    if (!nodes) return;
    for (const WeaponPosition& position : positions) {
        for (const auto& node : *nodes) {
            if (engine::Object* object = node.node.get()) {
                // The stored pose is relative to the weapon's parent node, with the rotation as
                // Euler angles, so the weapon goes on following the hand or body part it hangs
                // from.
                object->transform().SetLocalPositionAndRotation(position.position,
                                                                engine::EulerToQuat(position.rotation));
            }
        }
    }
}

void NewCharacterController::SetOperationalProp(IOperableBase* operationalProp, int setMode) {
    if (!operationalProp) return;
    const auto found = std::find(tempOperationalObjs.begin(), tempOperationalObjs.end(), operationalProp);
    // Mode 0 adds a prop and mode 1 removes it; other modes, a second add and the removal of an
    // unknown prop change nothing.
    if (setMode == 0) {
        if (found != tempOperationalObjs.end()) return;
        tempOperationalObjs.push_back(operationalProp);
        // The list stays sorted with the lowest priority value first. The sort is stable, so
        // equals keep their order of arrival: adding a 1 to a list of 1 and 2 puts it between
        // them.
        std::stable_sort(tempOperationalObjs.begin(), tempOperationalObjs.end(),
                         [](IOperableBase* a, IOperableBase* b) { return a->GetPriority() < b->GetPriority(); });
    } else if (setMode == 1 && found != tempOperationalObjs.end()) {
        // The list holds plain pointers it does not own, so a prop must be removed before it is
        // destroyed; the next sort would otherwise call GetPriority on a dead object.
        tempOperationalObjs.erase(found);
    }
}
