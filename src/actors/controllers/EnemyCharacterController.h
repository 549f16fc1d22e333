#pragma once
// The scene object of an enemy: its state machine, the hand-back to the turn loop when the acting enemy comes
// to rest or dies, its reactions to hits, the skill and data look-ups its animation events ask for, and its
// motion on the character motor (gravity, timed velocity steps, the hover after a launch, facing, landing) with
// the playback of the real-time AI's actions.
#include <array>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include "actors/MyControllerMono.h"
#include "actors/controllers/AICondition.h"
#include "data/ActionData.h"
#include "data/ActionWeaponData.h"
#include "engine/core/ordered_map.h"
#include "engine/motion/animator_controller.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/collider.h"
#include "engine/world/tween.h"

class BaseAI;
class EnemyController;

class EnemyCharacterController : public engine::ComponentBase<EnemyCharacterController, MyControllerMono>,
                                 public engine::CharacterMotorController {
public:
    EnemyCharacterController();
    EnemyCharacterController(const EnemyCharacterController& other);

    void Start() override;

    // ---- The controller contract
    std::string GetObjName() const override;
    BaseAI* GetBaseAI() override;
    Controller* GetController() override;
    void ToIdleState(CharacterState tempState, bool allowDirectTo) override;
    void SwitchActionToSheath() override;
    void ToState(CharacterState newState, bool natural) override;
    void TransitionToState(CharacterState newState, const std::string& trigger, bool repeat) override;
    void SetTempVelocity(const std::string& animName, int itemId, int skillId, MyControllerMono* victimer) override;
    void StartVelocity(const std::vector<VelocitySet>& steps, MyControllerMono* attacker,
                       MyControllerMono* victimer) override;
    void ClearVelocityByState(CharacterState state) override;
    std::vector<VelocitySet> FindVelocityDataByHitAnim(const std::string& animName, float xRate, float yRate) override;
    void ActionDone(const std::string& itemUuid, int skillUniqueId) override;
    void OnAttack(const HitInfo& hitInfo) override;
    void OnHit(const HitInfo& hitInfo) override;
    void OnTrapHit(const TrapHitInfo& hitInfo) override;
    float GetHitTime(const std::string& hitAnim) override;
    std::shared_ptr<BaseSkill> FindBaseSkillBySkillId(int skillId) override;
    int FindNativeSkillUniqueIdByAnimName(const std::string& animName, std::string& itemUuid) override;
    void DoAIAction(const ActionSetting& actSetting, const std::vector<AIConditionData>& conditions) override;
    glm::vec3 GetLookVector() const override;
    void SetLookVector(glm::vec3 vector3) override;

    // ---- The state machine
    // The same as the three-argument form with no trigger, ignoring a repeat of the current state.
    void TransitionToState(CharacterState newState);
    // Idle on the ground (or just above it), Jump in the air.
    void JumpOrIdleFromAir();

    // ---- AI actions and velocity steps
    float DoAnim(const ActionSetting& actSetting);
    bool CheckRuntimeCondition();
    void AttckDone();
    void StartVelocity(const std::vector<VelocitySet>& steps, MyControllerMono* attacker);
    void ClearVelocity(CharacterState state, bool attackDone);
    // Waits `time`, then cross-fades to `animName` and ends the AI action; nothing once the enemy is dead.
    void GetUp(std::string animName, float time);

    // ---- Look-ups for the enemy's animation states
    bool FindWeaponTimeData(const engine::AnimatorStateInfo& info, std::vector<WeaponPositionData>& list);
    void FindFindExtendEffectDatas(const engine::AnimatorStateInfo& info, std::vector<ExtendEffectData>& open,
                                   std::vector<ExtendEffectData>& close);
    void FindParryTime(const engine::AnimatorStateInfo& info, float& parryStart, float& parryEnd);
    void AddHitTime(const std::string& hitAnim);
    void AiSetHitTime();
    void RestPosition();

    // ---- Character motor callbacks
    void UpdateRotation(glm::quat& rotation, float deltaTime) override;
    void UpdateVelocity(glm::vec3& velocity, float deltaTime) override;
    void BeforeMotorUpdate(float deltaTime) override;
    void AfterGrounding(float deltaTime) override;
    void AfterMotorUpdate(float deltaTime) override;
    bool IsColliderSolid(engine::Collider& collider) override;
    void OnGroundHit(engine::Collider& collider, const engine::MotorHit& hit, engine::HitStability& stability) override;
    void OnMovementHit(engine::Collider& collider, const engine::MotorHit& hit,
                       engine::HitStability& stability) override;
    void ProcessHitStability(engine::Collider& collider, const engine::MotorHit& hit, glm::vec3 atPosition,
                             glm::quat atRotation, engine::HitStability& stability) override;
    void OnOverlapDetected(engine::Collider& collider) override;

    // Template fields.
    std::shared_ptr<const ActionWeaponData> actWeaponData;
    engine::Handle<EnemyController> controller;
    float GravityByFloating = 0;

    // Run-time state.
    glm::vec3 lookVector{-90, 0, 0};
    engine::OrderedMap<std::string, std::array<float, 2>> parryTimeDict;
    glm::vec3 tempPosition{0.0f};
    ActionSetting tempActSetting;
    std::vector<AIConditionData> tempAIConditionDatas;
    int tempActSettingIndex = 0;
    engine::OrderedMap<std::string, float> lastHitTimeDict;
    BaseAI* baseAI = nullptr;

    BOOST_DESCRIBE_CLASS(EnemyCharacterController, (),
                         (roleId, IsStatic, collisionManager, usedAssetsData, actWeaponData, sceneId, Motor, controller,
                          GravityByFloating, OrientationSharpness, IgnoredColliders, OrientTowardsGravity, Gravity,
                          lookVector),
                         (), ())

private:
    void ExitState(CharacterState state);
    // The clip the state plays on entry; empty for states that play none.
    std::string EnterState(CharacterState newState, const std::string& trigger);
    void PlayEntryClip(CharacterState newState, const std::string& trigger, const std::string& stateClip);
    // After a short wait, resumes the turn loop once for the acting enemy; a later entry replaces a pending one.
    void TryHandBack();
    void AdvanceAIAction();
    bool AllowedToCollideWithUnit(engine::Collider& collider);
    // The unit the real-time AI aims at; none while the enemy has no AI.
    int AITargetObjId() const;

    engine::Tween pendingHandBack;
};
