#pragma once
// The bridge between a unit's scene object and its logical unit. When the scene object enters a battle the
// bridge creates the logical unit of its role and registers it; afterwards it answers attribute questions: a few
// state values of the scene object (state, collision state, hit type, position, motor axes, parry flag, time since
// the last attack) that conditions and the real-time AI test like attributes, and every other attribute from the
// logical unit's live values. It holds no reference to either side: the logical unit is looked up each time.
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "actors/controllers/NewCharacterController.h"
#include "data/AssetEnums.h"

class BaseUnit;
class MyControllerMono;

class UnitAttributes {
public:
    using Attr = UnitAttributesAttr;

    // Creates, initialises and registers the logical unit of the scene object's role; none when the role is
    // missing or of the other side.
    std::shared_ptr<BaseUnit> SetBasicAttr(MyControllerMono& mono);
    // Copies the scene object's state and lets the logical unit store its place and tick its buffs.
    void UpdateState(const MyControllerMono& mono, float deltaTime);
    std::shared_ptr<BaseUnit> GetBaseUnit() const;

    // By attribute id: the scene object's state ids from the copies, every other id from the live values.
    bool GetAttrValue(int attrName, float& value, float defalutValue) const;
    // By controller attribute, for the real-time AI; nothing without a logical unit.
    bool GetAttrValue(Attr attribute, float& value, float defalutValue) const;
    // The text form: only the current attack animation.
    bool GetAttrValue(Attr attribute, std::string& value, const std::string& defalutValue) const;

    CharacterState CurrentCharacterState = CharacterState::None;
    CollisionState CurrentCollisionState = CollisionState::None;
    // A hero's attack; other units only have what the registry writes.
    NewCharacterController::AttackType CurrentAttackType = NewCharacterController::AttackType::None;
    HitType CurrentHitType = HitType::None;
    glm::vec3 position{0.0f};
    glm::vec3 MotorForward{0.0f};
    glm::vec3 MotorUp{0.0f};
    glm::vec3 MotorRight{0.0f};
    bool MotorStable = false;
    float lastAttackTime = 0;
    std::string currentAnim;
    bool isInParryTime = false;
    // Written only through the registry's special value.
    float rush_cd = 0;
    int objInstanceId = 0;

private:
    // The live value of an attribute id for an AI name that maps to one; 0 when the name maps to none.
    static int MappedAttrId(Attr attribute);
};
