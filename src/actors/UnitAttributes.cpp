/*
 * Ties a unit's scene object to its logic unit and answers attribute reads for it. SetBasicAttr
 * picks the role, builds the unit and registers it with the DataManager under the scene object's
 * id; it has to run first, because later look-ups use that id. UpdateState then copies the scene
 * object's state into this object and passes position and facing on to the unit. The GetAttrValue
 * overloads answer scene state from those copies, as fresh as the last UpdateState, and read the
 * remaining numbers from the registered unit.
 */
#include "actors/UnitAttributes.h"

#include "actors/MyControllerMono.h"
#include "actors/controllers/NewCharacterController.h"
#include "combat/BaseRole.h"
#include "combat/BaseUnit.h"
#include "combat/UnitBlocks.h"
#include "data/AttrConstan.h"
#include "data/DataManager.h"
#include "engine/core/log.h"
#include "engine/physics/character_motor.h"
#include "engine/world/object.h"
#include "engine/world/time.h"

namespace {

// The roles used when the scene object names none, that is, when its role id is 0.
constexpr int kHeroRole = 1;
constexpr int kOtherRole = 901;

// Flags answer 0 while set and 1 while clear, the convention the stored conditions were written for.
float FlagValue(bool set) {
    return set ? 0.0f : 1.0f;
}

// A live value over its live maximum; the default when either read fails.
bool Percent(BaseUnit& unit, int attrId, int maxAttrId, float& value, float defalutValue) {
    // The result is a fraction, not a number out of 100: 30 HP of 120 gives 0.25. Both reads must
    // succeed before `value` is computed.
    float current = 0;
    float maximum = 0;
    if (!unit.GetAttr(attrId, current, ValueChannel::Stat) || !unit.GetAttr(maxAttrId, maximum, ValueChannel::Stat)) {
        value = defalutValue;
        return false;
    }
    value = current / maximum;
    return true;
}

// Heroes and enemies are told apart by their controller's class, a hero's pet included.
bool IsHeroMono(const MyControllerMono& mono) {
    return dynamic_cast<const NewCharacterController*>(&mono) != nullptr;
}

// An enemy unit gets no blocks here. A hero's unit gets its skills, equips and actions before
// SetBasicAttr calls InitData and InitAction on it. The skill slots are set up only when the role
// really is a PlayerRole; otherwise the skills block is left without that step.
std::shared_ptr<BaseUnit> MakeUnit(bool hero, const std::shared_ptr<BaseRole>& role) {
    if (!hero) return std::make_shared<EnemyUnit>();
    auto unit = std::make_shared<PlayerUnit>();
    unit->skills = std::make_shared<UnitSkills>();
    if (auto playerRole = std::dynamic_pointer_cast<PlayerRole>(role)) unit->skills->InitSolts(*playerRole);
    unit->equips = std::make_shared<UnitEquips>();
    unit->actions = std::make_shared<UnitActions>();
    return unit;
}

}  // namespace

// Answers null when the data manager or the role is missing, or when the role is of the wrong
// side. By then the id and the copied state are already set, but no unit has been registered.
std::shared_ptr<BaseUnit> UnitAttributes::SetBasicAttr(MyControllerMono& mono) {
    objInstanceId = mono.instanceID;
    const std::string name = mono.gameObject().name();
    // Has to come before the unit is built, because it fills MotorForward, which the new unit
    // takes as its facing. The time step of 0 means that a unit already registered under this id
    // is updated without time passing.
    UpdateState(mono, 0);

    auto* data = DataManager::Instance();
    if (!data) return nullptr;
    const bool hero = IsHeroMono(mono);
    int roleId = mono.roleId;
    // An enemy whose role id is 0 is built from role 901, and the unit stores 901, not 0.
    if (roleId == 0) roleId = hero ? kHeroRole : kOtherRole;
    const auto role = data->GetBaseRole(roleId);
    if (!role) {
        engine::Log::Error("id:[{0}] Cann't Find Role Data", roleId);
        return nullptr;
    }
    // The two checks refuse a role of the opposite side, judged by the role's class. A role that
    // is neither an EnemyRole nor a PlayerRole passes both.
    if (hero && std::dynamic_pointer_cast<EnemyRole>(role)) {
        engine::Log::Error("id:[{0}] Characyer Is Player, Role Data Is Enemy", roleId);
        return nullptr;
    }
    if (!hero && std::dynamic_pointer_cast<PlayerRole>(role)) {
        engine::Log::Error("id:{0} Characyer Is Enemy, Role Data Is Player", roleId);
        return nullptr;
    }

    auto unit = MakeUnit(hero, role);
    unit->characterName = name;
    unit->objInstanceId = objInstanceId;
    unit->roleId = roleId;
    unit->layer = mono.gameObject().layer();
    unit->position = mono.Position();
    unit->forward = MotorForward;
    unit->InitData();
    // From here on GetBaseUnit can find the new unit by its id. InitData therefore runs before the
    // unit is registered, and InitAction when it can already be looked up.
    data->AddUnitAtRuntime(objInstanceId, unit);
    unit->InitAction();
    return unit;
}

void UnitAttributes::UpdateState(const MyControllerMono& mono, float deltaTime) {
    CurrentCharacterState = mono.CurrentCharacterState;
    CurrentCollisionState = mono.CurrentCollisionState;
    CurrentHitType = mono.CurrentHitType;
    // Only a hero's controller carries an attack type; for other units the copy keeps the value it
    // had.
    if (const auto* hero = dynamic_cast<const NewCharacterController*>(&mono)) {
        CurrentAttackType = hero->CurrentAttackType;
    }
    position = mono.Position();
    // Without a motor the axes and the grounded flag keep their last values, and the unit below is
    // still given the last known facing.
    if (auto* motor = mono.GetMotor()) {
        MotorForward = motor->CharacterForward();
        MotorUp = motor->CharacterUp();
        MotorRight = motor->CharacterRight();
        MotorStable = motor->groundingStatus().isStableOnGround;
    }
    lastAttackTime = mono.lastAttackTime;
    isInParryTime = mono.IsInParryTime;
    currentAnim = mono.currentAtkAnim;
    // Comes after the copies so that the unit receives this call's position and facing. Before
    // registration there is no unit and the step is skipped.
    if (const auto unit = GetBaseUnit()) unit->Update(position, MotorForward, deltaTime);
}

// Looks the unit up by id on each call instead of keeping a pointer, so a unit removed from the
// DataManager is no longer found here. Callers must expect null.
std::shared_ptr<BaseUnit> UnitAttributes::GetBaseUnit() const {
    const auto* data = DataManager::Instance();
    return data ? data->GetUnitAtRuntime(objInstanceId) : nullptr;
}

// The ids in the switch are answered from the copied state, even when no unit is registered. Any
// other id goes to the unit, and a failed read gives the default and false.
bool UnitAttributes::GetAttrValue(int attrName, float& value, float defalutValue) const {
    switch (attrName) {
        case AttrConstan::CharacterState:
            value = static_cast<float>(CurrentCharacterState);
            return true;
        case AttrConstan::CollisionState:
            value = static_cast<float>(CurrentCollisionState);
            return true;
        case AttrConstan::AttackState:
            value = static_cast<float>(CurrentAttackType);
            return true;
        case AttrConstan::HitType:
            value = static_cast<float>(CurrentHitType);
            return true;
        case AttrConstan::IsInParryTime:
            value = FlagValue(isInParryTime);
            return true;
        case AttrConstan::PositionX:
            value = position.x;
            return true;
        case AttrConstan::PositionY:
            value = position.y;
            return true;
        case AttrConstan::PositionZ:
            value = position.z;
            return true;
        // Each axis read gives a single component: x of forward, y of up and z of right.
        case AttrConstan::MotorForwardX:
            value = MotorForward.x;
            return true;
        case AttrConstan::MotorUpY:
            value = MotorUp.y;
            return true;
        case AttrConstan::MotorRightZ:
            value = MotorRight.z;
            return true;
        case AttrConstan::MotorStable:
            value = FlagValue(MotorStable);
            return true;
        case AttrConstan::NoAttackTime:
            // Computed at the moment of the read, so it keeps growing between two calls of
            // UpdateState.
            value = engine::Time::time() - lastAttackTime;
            return true;
        case AttrConstan::Rush_CD:
            // UpdateState does not refresh this one; it is this object's own value, not a copy
            // from the scene object.
            value = rush_cd;
            return true;
        default:
            break;
    }
    const auto unit = GetBaseUnit();
    // Read into a local so that `value` is written only with a good result or the default.
    float read = 0;
    if (!unit || !unit->GetAttr(attrName, read, ValueChannel::Stat)) {
        value = defalutValue;
        return false;
    }
    value = read;
    return true;
}

// Translates the enum into the id the unit's attributes are stored under. 0 means no mapping, so
// no mapped id may be 0. Some names differ between the sides, as with RateAiDelay, which reads
// ActionInterval; the number itself is passed on unconverted. A new enum value that lives on the
// unit needs a line here, or its read answers the default and false.
int UnitAttributes::MappedAttrId(Attr attribute) {
    using A = AttrConstan;
    switch (attribute) {
        case Attr::AirActionPoint:
            return A::AirActionPoint;
        case Attr::MaxHP:
            return A::MaxHP;
        case Attr::MaxMP:
            return A::MaxMP;
        case Attr::MaxAirActionPoint:
            return A::MaxAirActionPoint;
        case Attr::InvincibleDur:
            return A::InvincibleDur;
        case Attr::MoveSpeed:
            return A::MoveSpeed;
        case Attr::AirMoveSpeed:
            return A::AirMoveSpeed;
        case Attr::JumpSpeed:
            return A::JumpSpeed;
        case Attr::RushSpeed:
            return A::RushSpeed;
        case Attr::RushMaxDur:
            return A::RushMaxDur;
        case Attr::RushStoppedDur:
            return A::RushStoppedDur;
        case Attr::AllowJumpWhenSliding:
            return A::AllowJumpWhenSliding;
        case Attr::AllowNotDoubleJump:
            return A::AllowDoubleJump;
        case Attr::AllowWallJump:
            return A::AllowWallJump;
        case Attr::AllowNotRush:
            return A::AllowNotRush;
        case Attr::HP:
            return A::HP;
        case Attr::MP:
            return A::MP;
        case Attr::AllowNotAttack:
            return A::AllowNotAttack;
        case Attr::AllowNotBlock:
            return A::AllowNotBlock;
        case Attr::AllowNotMove:
            return A::AllowNotMove;
        case Attr::AllowNotJump:
            return A::AllowNotJump;
        case Attr::AllowNotDead:
            return A::AllowNotDead;
        case Attr::AllowHitAnim:
            return A::AllowNotHitAnim;
        case Attr::AllowBeDamage:
            return A::AllowBeDamage;
        case Attr::AllowNotAddHP:
            return A::AllowNotAddHP;
        case Attr::AllowNotAddMP:
            return A::AllowNotAddMP;
        case Attr::RateBlockDefense:
            return A::DefOfBlock;
        case Attr::RateBeDamage:
            return A::RateBeDamage;
        case Attr::RateSkillAttrConsume:
            return A::SkillConsume;
        case Attr::RateAttackRange:
            return A::RateAttackRange;
        case Attr::RateAttackRepal:
            return A::RateAttackRepal;
        case Attr::RateBlockAttack:
            return A::AddBlockAttack;
        case Attr::RateAiDelay:
            return A::ActionInterval;
        default:
            return 0;
    }
}

bool UnitAttributes::GetAttrValue(Attr attribute, float& value, float defalutValue) const {
    value = defalutValue;
    const auto unit = GetBaseUnit();
    // Stricter than the overload by id: without a registered unit even the copied scene state is
    // refused, and the caller gets the default.
    if (!unit) return false;
    switch (attribute) {
        case Attr::CharacterState:
            value = static_cast<float>(CurrentCharacterState);
            return true;
        case Attr::CollisionState:
            value = static_cast<float>(CurrentCollisionState);
            return true;
        case Attr::AttackState:
            value = static_cast<float>(CurrentAttackType);
            return true;
        case Attr::HitType:
            value = static_cast<float>(CurrentHitType);
            return true;
        case Attr::PositionX:
            value = position.x;
            return true;
        case Attr::PositionY:
            value = position.y;
            return true;
        case Attr::PositionZ:
            value = position.z;
            return true;
        case Attr::MotorForwardX:
            value = MotorForward.x;
            return true;
        case Attr::MotorUpY:
            value = MotorUp.y;
            return true;
        case Attr::MotorRightZ:
            value = MotorRight.z;
            return true;
        case Attr::MotorStable:
            value = FlagValue(MotorStable);
            return true;
        case Attr::NoAttackTime:
            value = engine::Time::time() - lastAttackTime;
            return true;
        case Attr::Rush_CD:
            value = rush_cd;
            return true;
        case Attr::IsInParryTime:
            value = FlagValue(isInParryTime);
            return true;
        // The two percentages exist only in this overload. They are computed from the unit's
        // current and maximum values at each read, not stored.
        case Attr::HpPercent:
            return Percent(*unit, AttrConstan::HP, AttrConstan::MaxHP, value, defalutValue);
        case Attr::MpPercent:
            return Percent(*unit, AttrConstan::MP, AttrConstan::MaxMP, value, defalutValue);
        default:
            break;
    }
    const int mapped = MappedAttrId(attribute);
    // An unmapped name leaves the default, set at the top, in place.
    if (mapped == 0) return false;
    // A mapped name answers what the read gives, found or not.
    value = 0;
    // Here a failed read does not restore the default, unlike in the overload by id. With a
    // default of 5, a mapped attribute the unit lacks gives 0, or whatever GetAttr wrote, together
    // with false. Callers who rely on their default must check the result.
    return unit->GetAttr(mapped, value, ValueChannel::Stat);
}

bool UnitAttributes::GetAttrValue(Attr attribute, std::string& value, const std::string& defalutValue) const {
    // The animation name is the only text served. It needs no registered unit and is as old as the
    // last UpdateState; any other name gives the default and false.
    if (attribute == Attr::CurrentAtkAnim) {
        value = currentAnim;
        return true;
    }
    value = defalutValue;
    return false;
}
