/*
 * Carries a unit's shared behaviour from registration to its end. InitUnit files the scene object
 * under its instance id and lets UnitAttributes create the logical unit; from then on attribute
 * reads go through that bridge, while SetOwnAttrs sends writes through the general calculation as
 * changes. Update spawns due effects in every mode, but runs attribute upkeep, the end of
 * invincibility and the wall check only in the real-time mode. Hits are judged from the current
 * character, collision and hit states together with attribute flags. At death the two Over
 * overloads share the work: one unregisters the unit and ends its logic, the other switches the
 * scene object off.
 */
#include "actors/MyControllerMono.h"

#include <algorithm>
#include <cmath>

#include "actors/PublicDataManager.h"
#include "actors/UnitAttributes.h"
#include "actors/anim/CollisionManager.h"
#include "battle/TurnBaseAnalyzeManager.h"
#include "battle/UnitPathFinding.h"
#include "combat/BaseSkill.h"
#include "combat/BaseUnit.h"
#include "combat/UnitGeneralCalculation.h"
#include "combat/summons/BaseSummon.h"
#include "data/AttrConstan.h"
#include "data/Constant.h"
#include "data/DataManager.h"
#include "engine/core/log.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/collider.h"
#include "engine/world/object.h"
#include "engine/world/time.h"
#include "engine/world/transform.h"

namespace {
// Below this squared flat distance the hit came from straight above or below, and there is nothing to face.
constexpr float kFacingEpsilon = 1e-6f;
}  // namespace

MyControllerMono::MyControllerMono() = default;

// Written out by hand because the mutex members cannot be copied. A member missing from this list
// starts at its default in the copy, so a new template field has to be added here, while run-time
// state such as the attributes, the pets and the logical unit must stay out.
MyControllerMono::MyControllerMono(const MyControllerMono& other)
    : BaseMono(other),
      roleId(other.roleId),
      IsStatic(other.IsStatic),
      collisionManager(other.collisionManager),
      usedAssetsData(other.usedAssetsData),
      useItemInfo(other.useItemInfo),
      sceneId(other.sceneId),
      Motor(other.Motor),
      OrientationSharpness(other.OrientationSharpness),
      IgnoredColliders(other.IgnoredColliders),
      OrientTowardsGravity(other.OrientTowardsGravity),
      Gravity(other.Gravity) {}

MyControllerMono::~MyControllerMono() = default;

engine::CharacterMotor* MyControllerMono::GetMotor() const {
    return Motor.get();
}

bool MyControllerMono::IsBlock(glm::vec3) {
    return CurrentCharacterState == CharacterState::Block;
}

void MyControllerMono::SetHitType(HitType hitType) {
    CurrentHitType = hitType;
}

// ---- Creation and registration

void MyControllerMono::Awake() {
    capsuleCollider = engine::Handle<engine::CapsuleCollider>(GetComponent<engine::CapsuleCollider>());
    petSummon = engine::Handle<PetSummon>(GetComponent<PetSummon>());
}

void MyControllerMono::BaseStart(bool isPlayer) {
    if (auto* registry = collisionManager.get()) registry->SetUnitObjId(instanceID);
    if (!isPlayer) return;
    if (auto* data = DataManager::Instance()) data->GetInventoryData();
}

void MyControllerMono::InitUnit() {
    // Registered first, so a lookup by instance id already finds this controller while the
    // attributes are being set up.
    PublicDataManager::AddController(*this);
    // Stored in the member before it is filled, so attribute reads made during SetBasicAttr reach
    // the bridge instead of falling back to the default.
    unitAttributes = std::make_shared<UnitAttributes>();
    baseUnit = unitAttributes->SetBasicAttr(*this);
    // Cleared last: a pet or trap id added during the set-up above does not survive it.
    petIds.clear();
    trapIds.clear();
}

void MyControllerMono::Update() {
    ShowUseDatas();
    const auto* data = DataManager::Instance();
    // In the card modes the frame ends here; what follows belongs to the real-time mode.
    if (!data || data->gameType != GameType::Action) return;
    if (unitAttributes) unitAttributes->UpdateState(*this, engine::Time::deltaTime());

    float invincibleDur = 0;
    GetAttrValue(AttrConstan::InvincibleDur, invincibleDur, 0);
    // A start time of 0 means invincibility never began. The length is read from the attribute
    // each frame, so changing it moves the end: started at time 10 with length 2, the flags drop
    // in the first frame at 12 or later.
    if (lastInvincibleTime > 0 && engine::Time::time() - lastInvincibleTime >= invincibleDur) {
        SetOwnAttrs({AttrConstan::AllowNotHitAnim, AttrConstan::AllowBeDamage}, {0, 0});
    }
    float wallPointX = 0;
    // The distance counts only when a wall was found. Without one the probe gives 0, and a unit
    // standing near x = 0 would otherwise pass for cornered.
    inTheCorner = GetWallPointX(Constant::Get().Mask_Ground, wallPointX) && std::abs(Position().x - wallPointX) < 1;
}

// ---- Base bodies of the virtual operations

void MyControllerMono::DoAIAction(const ActionSetting&, const std::vector<AIConditionData>&) {}

glm::vec3 MyControllerMono::GetLookVector() const {
    return glm::vec3(0.0f);
}

void MyControllerMono::SetLookVector(glm::vec3) {}

// ---- Reads

bool MyControllerMono::GetAttrValue(int attrName, float& value, float defalutValue) const {
    // Before InitUnit there is no bridge: the caller gets its own default and false. The other two
    // reads keep the same rule.
    if (unitAttributes) return unitAttributes->GetAttrValue(attrName, value, defalutValue);
    value = defalutValue;
    return false;
}

bool MyControllerMono::GetAttrValue4AI(UnitAttributesAttr attribute, float& value, float defalutValue) const {
    if (unitAttributes) return unitAttributes->GetAttrValue(attribute, value, defalutValue);
    value = defalutValue;
    return false;
}

bool MyControllerMono::GetAttrValue(UnitAttributesAttr attribute, std::string& value,
                                    const std::string& defalutValue) const {
    if (unitAttributes) return unitAttributes->GetAttrValue(attribute, value, defalutValue);
    value = defalutValue;
    return false;
}

void MyControllerMono::GetPositionAndDir(glm::vec3& position, glm::vec3& dir) const {
    position = Position();
    const auto* motor = GetMotor();
    if (!motor) {
        dir = glm::vec3(0.0f);
        return;
    }
    dir = glm::vec3(motor->CharacterForward().x, motor->CharacterUp().y, motor->CharacterRight().z);
}

glm::vec3 MyControllerMono::Position() const {
    const auto* motor = GetMotor();
    return motor ? motor->position() : transform().position();
}

// Writes to the same place Position reads from: the motor when there is one, else the transform.
// Both must choose alike, or a unit would not be read back where it was put.
void MyControllerMono::SetPosition(glm::vec3 position) {
    if (auto* motor = GetMotor()) {
        motor->SetPosition(position);
    } else {
        transform().SetPosition(position);
    }
}

// ---- Action times

bool MyControllerMono::GetActionLastTime(const std::string& animName, float& lastTime) const {
    // Zeroed before the search, so an unknown or empty name leaves 0 and only the return value
    // tells it from a recorded 0.
    lastTime = 0;
    if (animName.empty()) return false;
    std::lock_guard lock(myLock);
    for (const auto& entry : actionLastTimeList) {
        if (entry.actionName != animName) continue;
        lastTime = entry.lastTime;
        return true;
    }
    return false;
}

void MyControllerMono::AddActionLastTime(const std::string& animName, float lastTime) {
    if (animName.empty()) return;
    std::lock_guard lock(myLock);
    bool found = false;
    for (auto& entry : actionLastTimeList) {
        if (entry.actionName != animName) continue;
        entry.lastTime = lastTime;
        found = true;
    }
    // A name is appended only when no entry had it, which keeps names unique and lets the read
    // stop at its first match.
    if (!found) actionLastTimeList.push_back({animName, lastTime});
}

// Moves every recorded time on by the same amount, so an entry set to 0 holds 1 after two calls
// with 0.5.
void MyControllerMono::AllActionLastTimeAdd(float addTime) {
    std::lock_guard lock(myLock);
    for (auto& entry : actionLastTimeList)
        entry.lastTime += addTime;
}

// ---- State predicates

bool MyControllerMono::IsReadyToAttack() const {
    switch (CurrentCharacterState) {
        case CharacterState::Idle:
        case CharacterState::Run:
        case CharacterState::Jump:
        case CharacterState::Sheath:
            return true;
        default:
            return false;
    }
}

bool MyControllerMono::IsRush(CollisionState state) {
    return state == CollisionState::Rush || state == CollisionState::SuperArmorRush ||
           state == CollisionState::InvincibleRush;
}

bool MyControllerMono::IsSuperArmor() const {
    return CurrentCollisionState == CollisionState::SuperArmor ||
           CurrentCollisionState == CollisionState::SuperArmorRush;
}

bool MyControllerMono::IsInvincible() const {
    return CurrentCollisionState == CollisionState::Invincible ||
           CurrentCollisionState == CollisionState::InvincibleRush;
}

bool MyControllerMono::AllowFloatingInAir(HitType hitType) {
    return hitType == HitType::Twinkle || hitType == HitType::Tap || hitType == HitType::Repel ||
           hitType == HitType::KnockFly || hitType == HitType::Double_KnockFly;
}

bool MyControllerMono::IsInHitFloating() const {
    return CurrentCharacterState == CharacterState::Hit &&
           (CurrentHitType == HitType::FlyStart || CurrentHitType == HitType::Flying);
}

bool MyControllerMono::NotAllowAddVelocityByHitType() const {
    return CurrentCharacterState == CharacterState::Hit &&
           (CurrentHitType == HitType::Knockdown || CurrentHitType == HitType::GetUp);
}

// A unit lying down or getting up can be neither pushed nor struck. Both rules share one body, so
// a state added to the velocity rule also shields the unit from attacks.
bool MyControllerMono::NotAllowBeAttactedByHitType() const {
    return NotAllowAddVelocityByHitType();
}

// The argument is a moment on the engine clock, not a length of time. With a parry start at 12.0,
// a block at 12.3 parries and one at 11.9 does not; outside the parry window neither does.
bool MyControllerMono::IsParry(float blockTime) const {
    return IsInParryTime && blockTime >= parryStartTime;
}

// ---- State changes outside the state machine

void MyControllerMono::DoInvincible(float invincibleDur) {
    // A length of zero or less changes nothing, so it cannot be used to cut a running
    // invincibility short.
    if (invincibleDur <= 0) return;
    // The length is stored as an attribute beside the two flags because Update reads it from there
    // to find the end.
    SetOwnAttrs({AttrConstan::AllowNotHitAnim, AttrConstan::AllowBeDamage, AttrConstan::InvincibleDur},
                {1, 1, invincibleDur});
    lastInvincibleTime = engine::Time::time();
}

// The calculation adds the changes it is given; the flags are set, so each change is the step to its new value.
void MyControllerMono::SetOwnAttrs(std::vector<int> attrs, const std::vector<float>& values) const {
    AttackData record;
    record.victimerId = instanceID;
    for (std::size_t i = 0; i < attrs.size() && i < values.size(); ++i) {
        float current = 0;
        UnitGeneralCalculation::GetAttrValue(instanceID, attrs[i], current, 0, ValueChannel::Stat);
        // A flag now at 1 that should become 0 gets a change of -1; one already at its target gets
        // 0. Passing the target itself would add it on top of the current value.
        record.skillEffectValues.push_back(values[i] - current);
    }
    // Moved only after the loop, which still reads the attribute ids.
    record.skillEffectAttrs = std::move(attrs);
    UnitGeneralCalculation::ComputeAttrData(record, 0, true, true, true);
}

void MyControllerMono::SetParryStartTime() {
    parryStartTime = engine::Time::time();
    engine::Log::Error("parryStartTime : [{0}]", parryStartTime);
}

void MyControllerMono::SetBuffState(int buffId) {
    if (buffId != AttrConstan::Stun) return;
    TransitionToState(CharacterState::Hit, "Stun", false);
    // Set after the transition, so whatever hit type that leaves behind gives way to Stun.
    // IsStunned needs both the Hit state and this type.
    CurrentHitType = HitType::Stun;
}

bool MyControllerMono::IsStunned() const {
    return CurrentCharacterState == CharacterState::Hit && CurrentHitType == HitType::Stun;
}

// ---- Pets and traps

void MyControllerMono::AddPetId(int petObjId) {
    // An id is held at most once, so DelPetId is done after erasing a single match. Traps follow
    // the same rule.
    if (std::find(petIds.begin(), petIds.end(), petObjId) == petIds.end()) petIds.push_back(petObjId);
}

void MyControllerMono::DelPetId(int petObjId) {
    const auto found = std::find(petIds.begin(), petIds.end(), petObjId);
    if (found != petIds.end()) petIds.erase(found);
}

void MyControllerMono::AddTrapId(int trapId) {
    if (std::find(trapIds.begin(), trapIds.end(), trapId) == trapIds.end()) trapIds.push_back(trapId);
}

void MyControllerMono::DelTrapId(int trapId) {
    const auto found = std::find(trapIds.begin(), trapIds.end(), trapId);
    if (found != trapIds.end()) trapIds.erase(found);
}

PetSummon* MyControllerMono::GetPetSummon() const {
    // A pet component added after the scene object woke is found as well.
    if (auto* found = petSummon.get()) return found;
    return GetComponent<PetSummon>();
}

// ---- End of a unit

void MyControllerMono::Over(int killerObjId, AttackData attackData) {
    petIds.clear();
    trapIds.clear();
    actionLastTimeList.clear();
    keyPointDict.clear();
    useableItemInfoDict.clear();
    tempSelfUseDatas.clear();
    tempSelfUseTemplates.clear();

    // The record came by value, so filling in killer and victim leaves the caller's copy as it
    // was.
    attackData.attackerId = killerObjId;
    attackData.victimerId = instanceID;
    // Fired before the logical unit ends and before the controller leaves the registry, so
    // listeners can still look the dying unit up by its id. Its pet and trap lists are already
    // empty by then.
    UnitGeneralCalculation::TriggrEventBuff(AttrConstan::Event_UnitDie, attackData);

    if (auto* footprint = unitPathFinding.get()) footprint->Over();
    // The unit's own reference keeps it whole through its end, whatever the listeners did meanwhile.
    if (const auto unit = baseUnit) unit->Over();
    PublicDataManager::RemoveMyControllerMonoById(instanceID);
    // Works after unregistering, because the search goes through the other units' controllers and
    // compares only this unit's id with their pet lists.
    RemoveFromMastersPets();
}

void MyControllerMono::RemoveFromMastersPets() const {
    const auto* data = DataManager::Instance();
    const auto units = data ? data->GetUnitsAtRuntime() : nullptr;
    if (!units) return;
    for (const auto& unit : *units) {
        auto* master = unit ? PublicDataManager::FindController(unit->objInstanceId) : nullptr;
        if (!master) continue;
        const auto& pets = master->GetPetIds();
        // Units without a controller, without pets or without this one among them are passed over.
        if (pets.empty() || std::find(pets.begin(), pets.end(), instanceID) == pets.end()) continue;
        master->DelPetId(instanceID);
        // The search ends at the first master found. DelPetId has just changed the list that
        // `pets` refers to, so nothing may go on reading it as it was.
        return;
    }
}

void MyControllerMono::Over(bool clean) {
    // Switched off before the turn loop is asked, so the check for the end of the battle already
    // meets this object inactive.
    gameObject().SetActive(false);
    if (clean) return;
    if (auto* turnLoop = TurnBaseAnalyzeManager::Instance()) turnLoop->TryBattleOver();
}

// ---- Hit reactions shared by heroes and enemies

void MyControllerMono::FaceTheHit(const HitInfo& hitInfo) {
    const DataManager* data = DataManager::Instance();
    if (!data || data->gameType == GameType::Action) return;
    float attackerKeeps = 0;
    float selfKeeps = 0;
    UnitGeneralCalculation::GetAttrValue(hitInfo.attackerId, AttrConstan::AllowNotTurnRoundOnAttack, attackerKeeps, 0,
                                         ValueChannel::Stat);
    UnitGeneralCalculation::GetAttrValue(instanceID, AttrConstan::AllowNotTurnRoundOnHit, selfKeeps, 0,
                                         ValueChannel::Stat);
    // Either mark is enough to keep the facing: the attacker's for its attacks, or the unit's own
    // for hits it takes.
    if (attackerKeeps != 0 || selfKeeps != 0) return;
    // A shot lands above the feet: looking at it as it is would tip the body over, and the motor, which takes the
    // pose as the truth, would then lose its footing and slide off the tile.
    const glm::vec3 at = transform().position();
    // The hit point is brought to the unit's own height. For a unit at (2, 0, 3) hit at (5, 1.4,
    // 3) the target is (5, 0, 3): the flat distance squared is 9, so it turns along x. A hit at
    // (2, 1.4, 3) gives 0 and leaves the facing alone, since looking at its own position has no
    // direction.
    const glm::vec3 level(hitInfo.attackPoint.x, at.y, hitInfo.attackPoint.z);
    const glm::vec3 away = level - at;
    if (away.x * away.x + away.z * away.z < kFacingEpsilon) return;
    transform().LookAt(level);
}

void MyControllerMono::RecoilFromParry(const HitInfo& hitInfo) {
    // Set before the velocity starts, so the push already runs under the parried type.
    CurrentHitType = HitType::Parried;
    engine::CharacterMotor* motor = GetMotor();
    const float facing = motor ? motor->CharacterForward().x : 0.0f;
    // The roles are reversed here: this unit made the hit, and the one that parried it is passed
    // as the attacker because the push comes from there. Facing x = 1 gives a rate of -1, which
    // sends the unit backwards; without a motor the sideways rate is 0.
    StartVelocity(FindVelocityDataByHitAnim("Hit Parry", -facing, 1),
                  PublicDataManager::FindController(hitInfo.victimerId), nullptr);
}

bool MyControllerMono::HitAnimAllowed(const HitInfo& hitInfo) {
    float noHitAnim = 0;
    GetAttrValue(AttrConstan::AllowNotHitAnim, noHitAnim, 0);
    // The mark outranks everything below, so even a skill that breaks super armour plays no
    // animation on a marked unit, for example during DoInvincible.
    if (noHitAnim != 0) return false;
    if (!IsSuperArmor()) return true;
    const DataManager* data = DataManager::Instance();
    const auto skill = data ? data->GetBaseSkillByUniqueIdAtRuntime(hitInfo.skillUniqueId) : nullptr;
    const auto damage = std::dynamic_pointer_cast<DamgeSkill>(skill);
    // A skill that is not found, or is no damage skill, casts to null and counts as not breaking
    // the armour, so the animation stays off.
    return damage && damage->BreakType == DamgeBreakType::BreakSuperArmor;
}
