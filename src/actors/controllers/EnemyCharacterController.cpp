/*
 * Runs an enemy as a state machine driven by hits, animation ends, AI actions and landings. A
 * change normally goes through the three-argument TransitionToState, which leaves the old state,
 * enters the new one, plays a clip and then records the state. Entering Idle, Die or a stun may
 * hand the turn back to the turn loop, while entering Hit ends the running AI action. The name of
 * the last triggered clip is shared with the skill look-ups, which use it to find the skill behind
 * the playing attack. Start must run first, since it binds the motor and, in the real-time mode,
 * the AI.
 */
#include "actors/controllers/EnemyCharacterController.h"

#include "actors/PublicDataManager.h"
#include "actors/anim/CollisionManager.h"
#include "actors/anim/GeneralCalculation.h"
#include "actors/controllers/AICondition.h"
#include "actors/controllers/PlayerController.h"
#include "battle/SelectUnitManager.h"
#include "battle/TurnBaseAnalyzeManager.h"
#include "combat/BaseSkill.h"
#include "combat/BaseUnit.h"
#include "combat/UnitGeneralCalculation.h"
#include "data/AttrConstan.h"
#include "data/Constant.h"
#include "data/DataManager.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/world/object.h"
#include "engine/world/pool.h"
#include "engine/world/time.h"
#include "engine/world/transform.h"
#include "scene/BaseAI.h"

namespace {

// How long the acting enemy stays at rest before the turn loop goes on.
constexpr float kHandBackDelay = 0.5f;

// These states restart even when the caller asks to ignore repeats, so a second hit or a chained
// attack plays its clip again.
bool AlwaysReentered(CharacterState state) {
    return state == CharacterState::Attack || state == CharacterState::JumpAttack || state == CharacterState::Hit;
}

// States that run at the unit's attack speed; PlayEntryClip must not put the animator back to
// speed 1 for them.
bool IsActionState(CharacterState state) {
    return state == CharacterState::Attack || state == CharacterState::JumpAttack || state == CharacterState::UseItem;
}

}  // namespace

EnemyCharacterController::EnemyCharacterController() = default;

// A copy takes the template fields and starts with fresh run-time state.
EnemyCharacterController::EnemyCharacterController(const EnemyCharacterController& other)
    : engine::ComponentBase<EnemyCharacterController, MyControllerMono>(other),
      engine::CharacterMotorController(other),
      actWeaponData(other.actWeaponData),
      controller(other.controller),
      GravityByFloating(other.GravityByFloating),
      lookVector(other.lookVector) {}

// The starting position is stored for RestPosition. The AI is started last, when the motor already
// calls back into this object and the Idle entry is over.
void EnemyCharacterController::Start() {
    BaseStart(false);
    engine::CharacterMotor* motor = GetMotor();
    tempPosition = motor ? motor->position() : transform().position();
    if (motor) motor->SetController(this);
    CurrentCollisionState = CollisionState::None;
    TransitionToState(CharacterState::Idle);
    CleanAsstes();
    // Only the real-time mode drives an enemy by its behaviour tree; the unit is registered by now.
    baseAI = IsActionMode() ? gameObject().GetComponent<BaseAI>() : nullptr;
    if (baseAI) baseAI->BaseStart(*this);
}

// ---- The controller contract

// The template's name: a copy from the pool carries a clone mark and a count that no record is filed under.
std::string EnemyCharacterController::GetObjName() const {
    return engine::TemplateName(gameObject().name());
}

BaseAI* EnemyCharacterController::GetBaseAI() {
    return baseAI;
}

Controller* EnemyCharacterController::GetController() {
    return controller.get();
}

glm::vec3 EnemyCharacterController::GetLookVector() const {
    return lookVector;
}

void EnemyCharacterController::SetLookVector(glm::vec3 vector3) {
    lookVector = vector3;
}

// An enemy sheathes no weapon, takes no steps from a used item, reports no end of an action to its skills and
// shrugs off trap hits: these four do nothing.
void EnemyCharacterController::SwitchActionToSheath() {}

void EnemyCharacterController::SetTempVelocity(const std::string&, int, int, MyControllerMono*) {}

void EnemyCharacterController::ActionDone(const std::string&, int) {}

void EnemyCharacterController::OnTrapHit(const TrapHitInfo&) {}

// The second argument has no effect here, and a repeat of the current state is ignored unless that
// state always restarts.
void EnemyCharacterController::ToState(CharacterState newState, bool) {
    TransitionToState(newState);
}

// ---- The state machine

void EnemyCharacterController::TransitionToState(CharacterState newState) {
    TransitionToState(newState, "", true);
}

// A true `repeat` means that a repeat is ignored: Idle to Idle returns at once with true and runs
// the full exit and entry with false. None is never entered.
void EnemyCharacterController::TransitionToState(CharacterState newState, const std::string& trigger, bool repeat) {
    if (newState == CharacterState::None) return;
    const CharacterState oldState = CurrentCharacterState;
    if (!AlwaysReentered(newState) && newState == oldState && repeat) return;
    ExitState(oldState);
    const std::string stateClip = EnterState(newState, trigger);
    PlayEntryClip(newState, trigger, stateClip);
    // Recorded last, so ExitState and most entry code still see the old state in
    // CurrentCharacterState; the Idle entry writes the field itself before it asks for the
    // hand-back.
    CurrentCharacterState = newState;
}

void EnemyCharacterController::ExitState(CharacterState state) {
    switch (state) {
        case CharacterState::Attack:
        case CharacterState::JumpAttack:
            // The time stamp marks the end of the attack, not its start.
            lastAttackTime = engine::Time::time();
            break;
        case CharacterState::Hit:
            // The hit type lasts for one stay in Hit. Going from Hit to Hit passes through here as
            // well, so the old type is gone when the next clip starts.
            CurrentHitType = HitType::None;
            break;
        case CharacterState::Block:
            if (CollisionManager* registry = collisionManager.get()) registry->ExitBlock();
            break;
        // These states have nothing to undo and leave without the log line below.
        case CharacterState::Climbing:
        case CharacterState::Sheath:
        case CharacterState::Die:
        case CharacterState::None:
            return;
        default:
            break;
    }
    engine::Log::Info("Exit --> {0}", state);
}

std::string EnemyCharacterController::EnterState(CharacterState newState, const std::string& trigger) {
    // A use-item step must not outlive its state, so entering any other state resets it.
    if (newState != CharacterState::UseItem) CurrentUseItemState = UseItemState::None;
    switch (newState) {
        case CharacterState::Idle:
            engine::Log::Info("Enemy Enter --> Idle");
            ClearVelocityByState(CharacterState::Idle);
            SwitchCollisionState(CollisionState::None);
            CurrentUseItemState = UseItemState::None;
            CleanAsstes();
            CurrentCharacterState = CharacterState::Idle;
            TryHandBack();
            return "Idle";
        case CharacterState::Run:
            engine::Log::Info("Enemy Enter --> Run");
            CleanAsstes();
            return "Run";
        case CharacterState::Jump:
            engine::Log::Info("Enemy Enter --> Jump");
            CleanAsstes();
            return "Jump";
        case CharacterState::Evade:
            engine::Log::Info("Enemy Enter --> Evade");
            CleanAsstes();
            return "Evade";
        case CharacterState::Attack:
        case CharacterState::JumpAttack:
        case CharacterState::UseItem:
            engine::Log::Info("Enemy Enter --> {0}", newState);
            // The attack speed stays on the animator until a state outside the action states is
            // entered without a matching trigger clip; PlayEntryClip then sets it back to 1.
            if (Controller* wrapper = GetController(); wrapper && wrapper->GetAnimator()) {
                wrapper->GetAnimator()->SetSpeed(UnitGeneralCalculation::GetAttackSpeed(GetBaseUnit(), 0));
            }
            return "";
        case CharacterState::Hit:
            engine::Log::Info("Enemy Enter --> Hit [{0}]", trigger);
            if (trigger == "Stun") {
                // The stun plays on the layer that fits where the unit is: the base layer when it
                // stands, the air layer otherwise.
                if (Controller* wrapper = GetController()) wrapper->SetStun(StableOnGround() ? kBaseLayer : kAirLayer);
                // A stun holds the unit until its buff ends; the acting enemy hands the turn on now, and the turn
                // loop finds it with nothing to play.
                TryHandBack();
            }
            // A hit cuts off whatever the AI was playing. AttckDone also marks the move as ended,
            // so velocity steps for the hit have to be started after this transition.
            AttckDone();
            return "";
        case CharacterState::Block:
            engine::Log::Info("Enemy Enter --> Block");
            if (CollisionManager* registry = collisionManager.get()) registry->EnterBlock();
            SwitchCollisionState(CollisionState::None);
            return "Block";
        case CharacterState::BlockAttack:
            engine::Log::Info("Enemy Enter --> BlockAttack");
            return "BlockAttack";
        case CharacterState::Die:
            engine::Log::Info("{0} Enemy Enter --> Die, trigger : [{1}]", GetObjName(), trigger);
            // The death animation is started by the wrapper, so no state clip is returned; a
            // trigger that names an animator state is still played afterwards by PlayEntryClip.
            if (Controller* wrapper = GetController()) wrapper->ToDie(kBaseLayer);
            TryHandBack();
            return "";
        default:
            return "";
    }
}

// A trigger that exists in the animator wins over the state's own clip, and one that doesn't falls
// back to it. States that return an empty clip and get no usable trigger keep the current
// animation.
void EnemyCharacterController::PlayEntryClip(CharacterState newState, const std::string& trigger,
                                             const std::string& stateClip) {
    engine::Log::Info("animName:{0}, trigger{1}", stateClip, trigger);
    Controller* wrapper = GetController();
    if (!wrapper) return;
    if (!trigger.empty() && wrapper->HasState(trigger)) {
        // FindBaseSkillBySkillId and FindNativeSkillUniqueIdByAnimName later use this name to find
        // the skill, so it changes just when a trigger clip really plays.
        currentAtkAnim = trigger;
        wrapper->ForceCrossFade(trigger, 0, kBaseLayer, 0);
        return;
    }
    if (!stateClip.empty() && wrapper->HasState(stateClip)) wrapper->ForceCrossFade(stateClip, 0, kBaseLayer, 0);
    if (!IsActionState(newState)) {
        if (engine::Animator* animator = wrapper->GetAnimator()) animator->SetSpeed(1);
    }
}

// Every entry of Idle or Die by the acting enemy asks the turn loop to go on after a short rest. One request
// stands per enemy: a later entry (a hit or a death just after the card) replaces the pending one, and the
// turn loop is resumed only while the enemies' phase still runs.
void EnemyCharacterController::TryHandBack() {
    TurnBaseAnalyzeManager* turnLoop = TurnBaseAnalyzeManager::Instance();
    SelectUnitManager* selection = SelectUnitManager::Instance();
    if (!turnLoop || !selection) return;
    // Other enemies also pass through Idle and Die during this phase; the selected one alone may
    // move the turn on.
    if (turnLoop->et != EventTime::EnemyRoundStart || selection->selectInstanceID != instanceID) return;
    // Without dropping the pending request, a hit followed by Idle within half a second would call
    // EnemyAction twice and skip ahead in the turn order.
    pendingHandBack.Kill();
    // The callback fetches the turn loop again and checks the phase anew, since either may have
    // changed during the wait.
    pendingHandBack = engine::Delay(kHandBackDelay, [] {
                          TurnBaseAnalyzeManager* loop = TurnBaseAnalyzeManager::Instance();
                          if (loop && loop->et == EventTime::EnemyRoundStart) loop->EnemyAction();
                      }).SetOwner(*this);
}

// Both arguments are ignored: what happens depends on the current state alone. States not listed,
// such as Die, Run or Block, are left as they are, so a dead enemy doesn't stand up here.
void EnemyCharacterController::ToIdleState(CharacterState, bool) {
    engine::Log::Info("AttackToIdleState : {0}", CurrentCharacterState);
    Controller* wrapper = GetController();
    switch (CurrentCharacterState) {
        case CharacterState::Idle:
            // Passing false forces a full entry, so the Idle clip starts again and the hand-back
            // is requested again.
            TransitionToState(CharacterState::Idle, "", false);
            break;
        case CharacterState::Attack:
            engine::Log::Info("Attack --> Idle");
            // Only the field changes: no exit, entry, clip or hand-back runs. A further call then
            // finds Idle and makes the full entry through the case above.
            CurrentCharacterState = CharacterState::Idle;
            break;
        case CharacterState::Hit:
            // A stunned enemy leaves through the stun's own path and skips the ground check used
            // for other hits.
            if (wrapper && wrapper->IsInStun()) {
                LeaveStunAtOnce(*wrapper);
                break;
            }
            // The clearing works while the current state is still Hit, so it has to come before
            // the transition.
            ClearVelocityByState(CharacterState::Hit);
            JumpOrIdleFromAir();
            break;
        case CharacterState::JumpAttack:
        case CharacterState::BlockAttack:
        case CharacterState::UseItem:
            JumpOrIdleFromAir();
            break;
        default:
            break;
    }
}

// A state that is already the right one is not entered again, because the one-argument transition
// ignores repeats.
void EnemyCharacterController::JumpOrIdleFromAir() {
    const bool onGround = OnOrNearGround();
    TransitionToState(onGround ? CharacterState::Idle : CharacterState::Jump);
}

// ---- Hits

void EnemyCharacterController::OnHit(const HitInfo& hitInfo) {
    // A counter-attack or a used item can't be interrupted: the hit causes no turn, animation or
    // push.
    if (CurrentCharacterState == CharacterState::BlockAttack || CurrentCharacterState == CharacterState::UseItem ||
        IsInvincible()) {
        return;
    }
    // A parried hit is answered with the counter-attack alone; the enemy neither turns nor takes
    // velocity steps.
    if (hitInfo.isParry) {
        TransitionToState(CharacterState::BlockAttack);
        return;
    }
    // Turning comes before the animation check, so a hit whose animation is refused still turns
    // the enemy, but moves it no further.
    FaceTheHit(hitInfo);
    if (!HitAnimAllowed(hitInfo)) return;
    std::string hitAnim;
    std::vector<VelocitySet> steps;
    GeneralCalculation::RecalculationHitInfo(hitInfo, hitAnim, steps);
    if (hitInfo.isBlock) {
        // A blocked hit fires an animator trigger and leaves the state machine where it is, so
        // Block is not left.
        if (Controller* wrapper = GetController(); wrapper && wrapper->GetAnimator()) {
            wrapper->GetAnimator()->SetTrigger("Blocked");
        }
    } else {
        CurrentHitType = hitInfo.hitType;
        // Damage the enemy deals to itself doesn't put it into Hit, and neither does a hit without
        // an animation.
        if (!hitAnim.empty() && hitInfo.attackerId != instanceID) TransitionToState(CharacterState::Hit, hitAnim, true);
        if (IsActionMode() && hitInfo.hitType != HitType::KnockFly && !tempActSetting.actName.empty()) {
            ClearVelocityByState(CharacterState::Hit);
        }
    }
    // Started after the transition, because entering Hit runs AttckDone, which marks the current
    // move as ended. In the other modes the computed steps are dropped and the enemy stays in
    // place.
    if (IsActionMode()) StartVelocity(steps, PublicDataManager::FindController(hitInfo.attackerId));
}

// The enemy's own attack matters here when the other side parried it in the real-time mode: it
// goes into Hit first and then recoils.
void EnemyCharacterController::OnAttack(const HitInfo& hitInfo) {
    if (!IsActionMode() || !hitInfo.isParry) return;
    TransitionToState(CharacterState::Hit, "Hit Parry", true);
    RecoilFromParry(hitInfo);
}

// ---- Look-ups

std::vector<EnemyCharacterController::VelocitySet> EnemyCharacterController::FindVelocityDataByHitAnim(
    const std::string& animName, float xRate, float) {
    // Missing weapon data and an unknown animation both give an empty list, so callers get no
    // steps instead of a failure. The vertical rate is not used.
    if (!actWeaponData) return {};
    auto steps = actWeaponData->FindActionVelocitData(animName, xRate, GetObjName());
    return steps ? *steps : std::vector<VelocitySet>{};
}

float EnemyCharacterController::GetHitTime(const std::string& hitAnim) {
    if (!actWeaponData) return 0;
    // Durations are looked up under the shared basic name, not under this enemy's own name as the
    // velocity steps are.
    return actWeaponData->FindActionDurationTime(hitAnim, Constant::Name_Basic);
}

// A positive id is looked up directly, while 0 or less means the skill of the clip that is
// playing. The result is null when nothing matches or the enemy has no AI, so callers must check
// it.
std::shared_ptr<BaseSkill> EnemyCharacterController::FindBaseSkillBySkillId(int skillId) {
    std::shared_ptr<BaseSkill> skill;
    if (baseAI) {
        if (skillId > 0) {
            baseAI->FindSkillBySkillId(skillId, skill);
        } else {
            baseAI->FindSkillByActName(currentAtkAnim, skill);
        }
    }
    if (!skill) engine::Log::Error("[{0}]的动作[{1}]没有找到匹配的技能", GetObjName(), currentAtkAnim);
    return skill;
}

// Returns 0 with an empty uuid when nothing is found. The uuid is filled in the card mode alone,
// where the animation name is the key.
int EnemyCharacterController::FindNativeSkillUniqueIdByAnimName(const std::string& animName, std::string& itemUuid) {
    itemUuid.clear();
    if (IsActionMode()) {
        // The playing attack names the skill, whatever animation asks.
        std::shared_ptr<BaseSkill> skill;
        if (baseAI && baseAI->FindSkillByActName(currentAtkAnim, skill) && skill) {
            // The look-up has side effects: each success creates the action info and adds one to
            // the skill's use count, so calling it twice for one attack counts two uses.
            CreateActionInfo(*skill);
            UnitGeneralCalculation::AddAnalyzeDataData(skill.get(), AttrConstan::An_Total_Used, 1);
            return skill->uniqueId;
        }
    } else if (IsCardMode()) {
        if (auto found = useableItemInfoDict.find(animName); found != useableItemInfoDict.end()) {
            itemUuid = found->second.uuid;
            return found->second.skillUniqueId;
        }
    }
    engine::Log::Error("[{0}] Can't Find Skill By AnimName [{1}]", GetObjName(), animName);
    return 0;
}

bool EnemyCharacterController::FindWeaponTimeData(const engine::AnimatorStateInfo& info,
                                                  std::vector<WeaponPositionData>& list) {
    if (!actWeaponData) return false;
    return actWeaponData->FindWeaponTimeData(info.name, list, GetObjName());
}

void EnemyCharacterController::FindFindExtendEffectDatas(const engine::AnimatorStateInfo& info,
                                                         std::vector<ExtendEffectData>& open,
                                                         std::vector<ExtendEffectData>& close) {
    if (!usedAssetsData) return;
    usedAssetsData->FindNativeSkillExtendEffectDatas(GetObjName(), info.name, open, close);
}

void EnemyCharacterController::FindParryTime(const engine::AnimatorStateInfo& info, float& parryStart,
                                             float& parryEnd) {
    // A window from 0 to 0 means no parry. DoAnim files the windows under the clip names and
    // AttckDone empties them, so a finished action leaves none behind.
    parryStart = parryEnd = 0;
    for (const auto& [name, window] : parryTimeDict) {
        if (!info.IsName(name)) continue;
        parryStart = window[0];
        parryEnd = window[1];
        return;
    }
}

void EnemyCharacterController::AddHitTime(const std::string& hitAnim) {
    lastHitTimeDict.insert_or_assign(hitAnim, engine::Time::time());
}

// Hands the AI the seconds since the last "Hit Down", not the moment itself: stamped at 12.0 and
// asked at 14.5, it gets 2.5. Without a stamp the AI is told nothing.
void EnemyCharacterController::AiSetHitTime() {
    const auto found = lastHitTimeDict.find("Hit Down");
    if (!baseAI || found == lastHitTimeDict.end()) return;
    baseAI->SetHitTime("Hit Down", engine::Time::time() - found->second);
}

void EnemyCharacterController::RestPosition() {
    // Back to the position stored in Start.
    SetPosition(tempPosition);
}
