#pragma once
// The scene object of a hero: its state machine (the entry of a state runs before the exit of the old one), the
// return to rest, its reactions to hits, the look-ups of its own animation data, the operable props in reach,
// its motion on the character motor and its timed velocity steps. In the card game the hero receives an empty
// input record every frame, so it stands, falls, follows its steps and lands.
#include <array>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "actors/MyControllerMono.h"
#include "data/ActionWeaponData.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/collider.h"

class IOperableBase;
class Ladder;
class PlayerController;

class NewCharacterController : public engine::ComponentBase<NewCharacterController, MyControllerMono>,
                               public engine::CharacterMotorController {
public:
    enum class ClimbingState : int { Anchoring = 0, Climbing = 1, DeAnchoring = 2, Up = 3 };
    enum class JumpAction : int { Up = 0, Down = 1 };
    enum class JumpState : int { Up = 0, Down = 1 };
    enum class AttackType : int {
        None = 0,
        NormalAtk = 1,
        TopAtk = 2,
        BtnAtk = 3,
        LongAtk = 4,
        Skill = 5,
        TopSkill = 6,
        BtnSkill = 7,
        LongSkill = 8,
        RushSkill = 9,
    };

    NewCharacterController();
    NewCharacterController(const NewCharacterController& other);

    void Start() override;

    // ---- The controller contract
    std::string GetObjName() const override;
    BaseAI* GetBaseAI() override;
    Controller* GetController() override;
    void ToIdleState(CharacterState tempState, bool allowDirectTo) override;
    void SwitchActionToSheath() override;
    void ToState(CharacterState newState, bool natural) override;
    void TransitionToState(CharacterState newState, const std::string& trigger, bool natural) override;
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

    // ---- The state machine
    void TransitionToState(CharacterState newState, bool natural);
    void JumpOrIdleFromAir();
    bool IsNormalAttack() const;
    // Resumable: after `time`, cross-fades to `animName` while the hero is still getting up from a fall.
    void GetUp(std::string animName, float time);

    // ---- Own animation data
    bool AllowUseNativeSkill(int skillSoltindex, std::string& animName, const std::string& defaultAnimName);
    bool GetNativeSkillAnimData(const std::string& animName, AnimData& animData);
    CollisionState GetSkillCollisionState(const std::string& animName);
    bool FindActionEndTime(const std::string& animName, int layerIndex, ActionEndSetting& endSetting);
    void FindParryTime(const std::string& animName, float& parryStart, float& parryEnd);
    bool FindWeaponTimeData(const std::string& animName, std::vector<WeaponPositionData>& weaponPositionDatas);
    bool FindItemWeaponTimeData(const std::string& animName, std::vector<WeaponPositionData>& weaponPositionDatas,
                                std::vector<engine::Transform*>& openWeapons,
                                std::vector<engine::Transform*>& closeWeapons);
    // setMode 0 adds a prop coming into reach (kept ordered by priority), 1 removes one leaving it.
    void SetOperationalProp(IOperableBase* operationalProp, int setMode);

    // ---- Motion
    void SetInputs(const PlayerCharacterInputs& inputs);
    void AddVelocity(glm::vec3 velocity);
    void StartClimbing();
    void ExitClimbState();
    bool IgnoredGap(int type);

    // ---- Timed velocity steps
    void SetClimbUpVelocity(glm::vec3 velocity, float duduration);
    void StartCharging();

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
    // The hero's animation data; an empty asset unless the template brings one.
    std::shared_ptr<const PlayerActionData> playerActionData;
    AttackType CurrentAttackType = AttackType::None;
    engine::Handle<PlayerController> controller;
    float RunStartTime = 0.1f;
    float StableMovementSharpness = 15;
    float AirAccelerationSpeed = 10;
    float Drag = 0.1f;
    float JumpPreGroundingGraceTime = 0;
    float JumpPostGroundingGraceTime = 0;
    float ClimbingSpeed = 2;
    float AnchoringDuration = 0.25f;
    std::uint32_t InteractionLayer = 0;
    engine::Handle<engine::Object> MeshRoot;

    // Motion state.
    std::array<engine::Collider*, 8> _probedColliders{};
    glm::vec3 _moveInputVector{0.0f};
    glm::vec3 _lookInputVector{0.0f};
    bool _jumpRequested = false;
    bool _jumpConsumed = false;
    bool _doubleJumpConsumed = false;
    bool _jumpedThisFrame = false;
    bool _canWallJump = false;
    glm::vec3 _wallJumpNormal{0.0f};
    float _timeSinceJumpRequested = std::numeric_limits<float>::infinity();
    float _timeSinceLastAbleToJump = 0;
    bool _shouldBeCrouching = false;
    bool _isCrouching = false;
    glm::vec3 _internalVelocityAdd{0.0f};
    float _ladderUpDownInput = 0;
    Ladder* _activeLadder = nullptr;
    glm::vec3 _ladderTargetPosition{0.0f};
    glm::quat _ladderTargetRotation{0, 0, 0, 0};
    float _onLadderSegmentState = 0;
    float _anchoringTimer = 0;
    glm::vec3 _anchoringStartPosition{0.0f};
    glm::quat _anchoringStartRotation{1, 0, 0, 0};
    glm::quat _rotationBeforeClimbing{1, 0, 0, 0};
    JumpAction CurrentJumpAction = JumpAction::Up;
    JumpState CurrentJumpState = JumpState::Up;
    int lastGapObjId = 0;

    engine::OrderedMap<std::string, int> variantNativeAnimSkillIdDict;
    std::vector<IOperableBase*> tempOperationalObjs;

    ClimbingState _climbingState() const { return _internalClimbingState; }
    // A new ladder phase restarts the anchoring timer from the motor's current pose.
    void _climbingState(ClimbingState state);

    BOOST_DESCRIBE_CLASS(NewCharacterController, (),
                         (roleId, IsStatic, collisionManager, usedAssetsData, playerActionData, sceneId, Motor,
                          controller, RunStartTime, StableMovementSharpness, OrientationSharpness, AirAccelerationSpeed,
                          Drag, JumpPreGroundingGraceTime, JumpPostGroundingGraceTime, ClimbingSpeed, AnchoringDuration,
                          InteractionLayer, IgnoredColliders, OrientTowardsGravity, Gravity, MeshRoot),
                         (), ())

private:
    void EnterState(CharacterState newState, const std::string& trigger, bool natural);
    void ExitState(CharacterState oldState, bool natural);
    // The layer an action plays on: 1 in the air, 0 on stable ground.
    int AirLayer();
    void FreeMotion(glm::vec3& velocity, float deltaTime);
    void ApplyJumps(glm::vec3& velocity, float deltaTime);
    bool OnJumpableGround();
    void MapMovement(const PlayerCharacterInputs& inputs);
    void MapJump(const PlayerCharacterInputs& inputs, bool allowed);
    void MapCrouch(const PlayerCharacterInputs& inputs);
    // ---- Ladders
    void MapClimb();
    void LeaveLadder(glm::vec3 targetPosition, glm::quat targetRotation);
    float AnchoringProgress() const;
    void ClimbRotation(glm::quat& rotation) const;
    void ClimbVelocity(glm::vec3& velocity, float deltaTime);
    void ClimbAfterUpdate(float deltaTime);
    void TryStandUp();
    void RefillAirActionPoints();
    // An attribute read through the bridge, or the default.
    float AttrOr(int attrId, float defaultValue) const;
    void PlaceWeapon(ColliderType weaponType, const std::vector<WeaponPosition>& positions, BaseSkill* skill);
    void LoadAnimWeaponData(const AnimData& animData, std::vector<WeaponPositionData>& list);

    ClimbingState _internalClimbingState = ClimbingState::Anchoring;
};
