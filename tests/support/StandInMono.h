#pragma once
// A unit scene object for tests of the rules that stand below the hero and enemy controllers: it keeps the
// state it is sent to and writes down the hits, trigger names and finished actions it receives.
#include <memory>
#include <string>
#include <vector>

#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "battle/SqGrid.h"
#include "battle/UnitPathFinding.h"
#include "combat/BaseSkill.h"
#include "engine/physics/character_motor.h"
#include "engine/world/object.h"
#include "engine/world/world.h"

class StandInMono : public engine::ComponentBase<StandInMono, MyControllerMono> {
public:
    std::string GetObjName() const override { return gameObject().name(); }
    BaseAI* GetBaseAI() override { return nullptr; }
    Controller* GetController() override { return nullptr; }
    engine::CharacterMotor* GetMotor() const override { return GetComponent<engine::CharacterMotor>(); }
    bool IsBlock(glm::vec3) override { return blocks; }
    void ToIdleState(CharacterState, bool) override { CurrentCharacterState = CharacterState::Idle; }
    void SwitchActionToSheath() override {}
    void ToState(CharacterState newState, bool) override { CurrentCharacterState = newState; }
    void TransitionToState(CharacterState newState, const std::string& trigger, bool) override {
        CurrentCharacterState = newState;
        triggers.push_back(trigger);
        registeredOnTransition.push_back(PublicDataManager::FindController(instanceID) == this);
    }
    void SetHitType(HitType hitType) override { CurrentHitType = hitType; }
    void SetTempVelocity(const std::string&, int, int, MyControllerMono*) override {}
    void StartVelocity(const std::vector<VelocitySet>&, MyControllerMono*, MyControllerMono*) override {}
    void ClearVelocityByState(CharacterState) override {}
    std::vector<VelocitySet> FindVelocityDataByHitAnim(const std::string&, float, float) override { return {}; }
    void ActionDone(const std::string&, int) override {}
    void OnAttack(const HitInfo&) override {}
    void OnHit(const HitInfo& hitInfo) override { hits.push_back(hitInfo); }
    void OnTrapHit(const TrapHitInfo&) override {}
    float GetHitTime(const std::string&) override { return 0; }
    std::shared_ptr<BaseSkill> FindBaseSkillBySkillId(int) override { return nullptr; }
    int FindNativeSkillUniqueIdByAnimName(const std::string&, std::string& itemUuid) override {
        itemUuid.clear();
        return 0;
    }

    bool blocks = false;
    std::vector<std::string> triggers;
    // For each transition, whether the registry still found this scene object.
    std::vector<bool> registeredOnTransition;
    std::vector<HitInfo> hits;
};

// A stand-in standing idle on a cell, whose scene object files its own logical unit as a battle sets it up.
inline StandInMono& StandInOnCell(engine::World& world, const std::string& name, int roleId, glm::ivec2 cell) {
    auto& object = world.CreateObject(name);
    auto& mono = object.AddComponent<StandInMono>();
    mono.roleId = roleId;
    object.AddComponent<UnitPathFinding>().SetPositions({cell});
    object.transform().SetPosition(SqGrid::GetPhyPosition(cell.x, cell.y));
    mono.InitUnit();
    mono.CurrentCharacterState = CharacterState::Idle;
    return mono;
}
