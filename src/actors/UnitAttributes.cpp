#include "actors/UnitAttributes.h"

#include "actors/MyControllerMono.h"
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

constexpr int kHeroRole = 1;
constexpr int kOtherRole = 901;

// Flags answer 0 while set and 1 while clear, the convention the stored conditions were written for.
float FlagValue(bool set) {
    return set ? 0.0f : 1.0f;
}

// TODO: a hero's scene object is the hero controller's (NewCharacterController).
bool IsHeroMono(const MyControllerMono&) {
    return false;
}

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

std::shared_ptr<BaseUnit> UnitAttributes::SetBasicAttr(MyControllerMono& mono) {
    objInstanceId = mono.instanceID;
    const std::string name = mono.gameObject().name();
    UpdateState(mono, 0);

    auto* data = DataManager::Instance();
    if (!data) return nullptr;
    const bool hero = IsHeroMono(mono);
    int roleId = mono.roleId;
    if (roleId == 0) roleId = hero ? kHeroRole : kOtherRole;
    const auto role = data->GetBaseRole(roleId);
    if (!role) {
        engine::Log::Error("id:[{0}] Cann't Find Role Data", roleId);
        return nullptr;
    }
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
    data->AddUnitAtRuntime(objInstanceId, unit);
    unit->InitAction();
    return unit;
}

void UnitAttributes::UpdateState(const MyControllerMono& mono, float deltaTime) {
    CurrentCharacterState = mono.CurrentCharacterState;
    CurrentCollisionState = mono.CurrentCollisionState;
    CurrentHitType = mono.CurrentHitType;
    // TODO: the attack type of a hero's scene object.
    position = mono.Position();
    if (auto* motor = mono.GetMotor()) {
        MotorForward = motor->CharacterForward();
        MotorUp = motor->CharacterUp();
        MotorRight = motor->CharacterRight();
        MotorStable = motor->groundingStatus().isStableOnGround;
    }
    lastAttackTime = mono.lastAttackTime;
    isInParryTime = mono.IsInParryTime;
    currentAnim = mono.currentAtkAnim;
    if (const auto unit = GetBaseUnit()) unit->Update(position, MotorForward, deltaTime);
}

std::shared_ptr<BaseUnit> UnitAttributes::GetBaseUnit() const {
    const auto* data = DataManager::Instance();
    return data ? data->GetUnitAtRuntime(objInstanceId) : nullptr;
}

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
            value = engine::Time::time() - lastAttackTime;
            return true;
        case AttrConstan::Rush_CD:
            value = rush_cd;
            return true;
        default:
            break;
    }
    const auto unit = GetBaseUnit();
    float read = 0;
    if (!unit || !unit->GetAttr(attrName, read, ValueChannel::Stat)) {
        value = defalutValue;
        return false;
    }
    value = read;
    return true;
}

int UnitAttributes::MappedAttrId(Attr attribute) {
    switch (attribute) {
        case Attr::AirActionPoint:
            return AttrConstan::AirActionPoint;
        case Attr::MaxHP:
            return 1010101;
        case Attr::MaxMP:
            return 1010201;
        case Attr::MaxAirActionPoint:
            return AttrConstan::MaxAirActionPoint;
        case Attr::InvincibleDur:
            return AttrConstan::InvincibleDur;
        case Attr::MoveSpeed:
            return 104;
        case Attr::AirMoveSpeed:
            return 8107;
        case Attr::JumpSpeed:
            return 8101;
        case Attr::RushSpeed:
            return 8103;
        case Attr::RushMaxDur:
            return 8104;
        case Attr::RushStoppedDur:
            return 8105;
        case Attr::AllowJumpWhenSliding:
            return 10004;
        case Attr::AllowNotDoubleJump:
            return 10011;
        case Attr::AllowWallJump:
            return 10003;
        case Attr::AllowNotRush:
            return 10009;
        case Attr::HP:
            return 101;
        case Attr::MP:
            return 102;
        case Attr::AllowNotAttack:
            return 10006;
        case Attr::AllowNotBlock:
            return 10007;
        case Attr::AllowNotMove:
            return 10008;
        case Attr::AllowNotJump:
            return 10010;
        case Attr::AllowNotDead:
            return 10012;
        case Attr::AllowHitAnim:
            return 10001;
        case Attr::AllowBeDamage:
            return 10002;
        case Attr::AllowNotAddHP:
            return 1010107;
        case Attr::AllowNotAddMP:
            return 1010207;
        case Attr::RateBlockDefense:
            return 1999;
        case Attr::RateBeDamage:
            return 1290105;
        case Attr::RateSkillAttrConsume:
            return 309;
        case Attr::RateAttackRange:
            return 8002;
        case Attr::RateAttackRepal:
            return 8003;
        case Attr::RateBlockAttack:
            return 1099106;
        case Attr::RateAiDelay:
            return 8901;
        default:
            return 0;
    }
}

bool UnitAttributes::GetAttrValue(Attr attribute, float& value, float defalutValue) const {
    // TODO: the answers by controller attribute.
    (void)attribute;
    value = defalutValue;
    return false;
}

bool UnitAttributes::GetAttrValue(Attr attribute, std::string& value, const std::string& defalutValue) const {
    if (attribute == Attr::CurrentAtkAnim) {
        value = currentAnim;
        return true;
    }
    value = defalutValue;
    return false;
}
