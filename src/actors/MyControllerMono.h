#pragma once
// A unit's scene object: where the logical unit meets its animated character. It registers the unit and creates
// it through its attribute bridge, accepts the use of cards, equipment and props as actions, executes skills on
// the animation's events or a passive trigger, spawns their effects, projectiles and summons, keeps the action
// times the real-time AI reads, holds the unit's pets and traps and ends the unit when it dies. The hero and
// enemy controllers derive from it; it is never a scene object by itself.
#include <array>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "actors/BaseMono.h"
#include "battle/UnitPathFinding.h"
#include "combat/AttackData.h"
#include "data/ActionWeaponData.h"
#include "data/AssetEnums.h"
#include "data/DataEnums.h"
#include "data/UseAssetsData.h"
#include "engine/core/ordered_map.h"
#include "engine/world/handle.h"
#include "engine/world/pool.h"
#include "engine/world/routine.h"

namespace engine {
class CapsuleCollider;
class CharacterMotor;
class Collider;
class Object;
struct RaycastHit;
}  // namespace engine

class BaseAI;
class BaseSkill;
class BaseSummon;
class BaseTrap;
class BaseUnit;
class BaseUsableItem;
class Card;
class CollisionManager;
class Controller;
class IActionInfo;
class PetSummon;
class SkillRange;
class SummonSkill;
class UnitAttributes;
struct ActionSetting;
struct AnimSetting;
struct AIConditionData;

// Names one used item or card: its item uuid, its item id and the unique id of its skill (0 when it has none).
struct BaseUsableItemInfo {
    std::string uuid;
    int itemId = 0;
    int skillUniqueId = 0;
    friend bool operator==(const BaseUsableItemInfo&, const BaseUsableItemInfo&) = default;
};

class MyControllerMono : public BaseMono {
public:
    using CharacterState = ::CharacterState;
    using CollisionState = ::CollisionState;
    using HitType = ::HitType;
    using VelocitySet = ::VelocitySet;

    enum class TempMoveState : int { None = 0, Move = 1, End = 2 };
    // Special velocity steps: a negative duration names what the step does.
    enum class VelocitySetDur : int {
        Teleport = -1,
        TurnAround = -2,
        Suction = -3,
        CloseTo = -4,
        FallToTheGround = -5,
        TeleportToOrigin = -6,
        TeleportToTheGround = -7,
        HitStateToIdle = -99,
    };
    // Key points of the arena, cached once found.
    enum class PointType : int { CenterX = 0, LeftCornerX = 1, RightCornerX = 2, TopY = 3, DownY = 4 };

    // One hit handed to OnAttack and OnHit.
    struct HitInfo {
        int attackerId = 0;
        int victimerId = 0;
        int skillUniqueId = 0;
        glm::vec3 attackPoint{0.0f};
        bool isNomalAttack = false;
        HitType hitType = HitType::None;
        bool isBlock = false;
        bool isParry = false;
    };
    // One hit of a trap, handed to OnTrapHit.
    struct TrapHitInfo {
        engine::Handle<BaseTrap> attacker;
        engine::Handle<MyControllerMono> victimer;
        int skillUniqueId = 0;
        glm::vec3 attackPoint{0.0f};
        HitType hitType = HitType::None;
        bool isBlock = false;
    };
    struct ActionLastTime {
        std::string actionName;
        float lastTime = 0;
    };

    ~MyControllerMono() override;

    // ---- Virtual operations every controller implements
    virtual std::string GetObjName() const = 0;
    virtual BaseAI* GetBaseAI() = 0;
    virtual Controller* GetController() = 0;
    // The character motor (the template's `Motor`); its transform's position is the unit's position.
    virtual engine::CharacterMotor* GetMotor() const;
    // Whether the unit is in Block; where the attack comes from does not matter.
    virtual bool IsBlock(glm::vec3 attackerPosition);
    // Back towards Idle (or Jump in the air) from `tempState`.
    virtual void ToIdleState(CharacterState tempState, bool allowDirectTo) = 0;
    virtual void SwitchActionToSheath() = 0;
    // A state change without an animation trigger.
    virtual void ToState(CharacterState newState, bool natural) = 0;
    // A state change that plays the animation state `trigger` when the animator has it.
    virtual void TransitionToState(CharacterState newState, const std::string& trigger, bool natural) = 0;
    virtual void SetHitType(HitType hitType);
    virtual void SetTempVelocity(const std::string& animName, int itemId, int skillId, MyControllerMono* victimer) = 0;
    virtual void StartVelocity(const std::vector<VelocitySet>& array, MyControllerMono* attacker,
                               MyControllerMono* victimer) = 0;
    virtual void ClearVelocityByState(CharacterState state) = 0;
    virtual std::vector<VelocitySet> FindVelocityDataByHitAnim(const std::string& animName, float xRate,
                                                               float yRate) = 0;
    virtual void ActionDone(const std::string& itemUuid, int skillUniqueId) = 0;
    virtual void OnAttack(const HitInfo& hitInfo) = 0;
    virtual void OnHit(const HitInfo& hitInfo) = 0;
    virtual void OnTrapHit(const TrapHitInfo& hitInfo) = 0;
    virtual float GetHitTime(const std::string& hitAnim) = 0;
    virtual std::shared_ptr<BaseSkill> FindBaseSkillBySkillId(int skillId) = 0;
    // The skill unique id and item uuid that an animation name stands for on this unit.
    virtual int FindNativeSkillUniqueIdByAnimName(const std::string& animName, std::string& itemUuid) = 0;

    // ---- Virtual operations with a base body
    // Executes a skill of this unit; always false, which no caller may read as failure.
    virtual bool UseItemSkill(int animEventId, std::shared_ptr<BaseSkill> skill, const std::string& itemUuid,
                              std::vector<AttackData>& attackDatas);
    virtual void DoAIAction(const ActionSetting& actSetting, const std::vector<AIConditionData>& aIConditionDatas);
    virtual glm::vec3 GetLookVector() const;
    virtual void SetLookVector(glm::vec3 vector3);

    // ---- Creation and registration
    void Awake() override;
    void Update() override;
    // Each controller calls it when it starts.
    void BaseStart(bool isPlayer);
    // Registers the scene object and creates, registers and sets up its logical unit.
    void InitUnit();

    // ---- Item use
    // Starts the use of a card, equipment or prop; false when the item refuses the current state.
    bool UseItem(BaseUsableItem& baseItem, const std::string& itemUuid);
    const BaseUsableItemInfo& GetLastBaseUsableItemInfo() const { return lastBaseUsableItemInfo; }

    // ---- Skill execution
    // A passive skill's cast, with the event that fired it.
    void UseSkillByPassive(int fromEventId, std::shared_ptr<BaseSkill> skill, const std::string& itemUuid);
    // The whole road of one skill use; `attackDatas` gets one record per target (empty when there were none).
    // Always false.
    bool ExcuteBaseSkill(int animEventId, std::shared_ptr<BaseSkill> skill, const std::string& itemUuid,
                         std::vector<AttackData>& attackDatas, int fromEventId);

    // ---- Reads
    bool GetAttrValue(int attrName, float& value, float defalutValue) const;
    bool GetAttrValue4AI(UnitAttributesAttr attribute, float& value, float defalutValue) const;
    bool GetAttrValue(UnitAttributesAttr attribute, std::string& value, const std::string& defalutValue) const;
    const std::shared_ptr<BaseUnit>& GetBaseUnit() const { return baseUnit; }
    // The motor's position, and the direction triple (forward x, up y, right z): three components, not a vector.
    void GetPositionAndDir(glm::vec3& position, glm::vec3& dir) const;
    // Moves the unit to the position at once.
    void SetPosition(glm::vec3 position);
    // The world position of the unit, without a motor that of its own transform.
    glm::vec3 Position() const;

    // ---- Action times of the real-time AI
    bool GetActionLastTime(const std::string& animName, float& lastTime) const;
    void AddActionLastTime(const std::string& animName, float lastTime);
    void AllActionLastTimeAdd(float addTime);

    // ---- State predicates
    bool IsReadyToAttack() const;
    bool IsRush() const { return IsRush(CurrentCollisionState); }
    static bool IsRush(CollisionState state);
    bool IsSuperArmor() const;
    bool IsInvincible() const;
    static bool AllowFloatingInAir(HitType hitType);
    bool IsInHitFloating() const;
    bool NotAllowAddVelocityByHitType() const;
    bool NotAllowBeAttactedByHitType() const;
    bool IsParry(float blockTime) const;

    // ---- Hit reactions shared by heroes and enemies
    // In the card game a struck unit turns about its upright axis to face where the hit came from, unless the
    // attacker or the unit itself is marked to keep its facing.
    void FaceTheHit(const HitInfo& hitInfo);
    // Whether a hit plays a hit animation here: not on a unit marked to skip them, nor through super armour the
    // hit's skill does not break.
    bool HitAnimAllowed(const HitInfo& hitInfo);
    // After its own hit was parried (the unit already in Hit): the parried hit type and the push back, away from
    // where the unit faces, from the victim.
    void RecoilFromParry(const HitInfo& hitInfo);

    // ---- State changes outside the state machine
    void SwitchCollisionState(CollisionState toState) { CurrentCollisionState = toState; }
    void DoInvincible(float invincibleDur);
    void SetParryStartTime();
    // Buff 11999 stuns the unit; every other id does nothing.
    void SetBuffState(int buffId);
    // Whether a stun holds the unit: a stunned unit plays nothing, yet does not hold up the turn.
    bool IsStunned() const;
    // An enemy's scene object (enemies and their summons), as opposed to a hero's.
    bool IsEnemyController() const;

    // ---- Pets, traps and the summon point
    void AddPetId(int petObjId);
    void DelPetId(int petObjId);
    const std::vector<int>& GetPetIds() const { return petIds; }
    void AddTrapId(int trapId);
    void DelTrapId(int trapId);
    const std::vector<int>& GetTrapIds() const { return trapIds; }
    PetSummon* GetPetSummon() const;
    void SetSummonPoint(int x, int y) { summonPoint = {x, y}; }
    glm::ivec2 GetSummonPoint() const { return summonPoint; }

    // ---- End of a unit
    // Unregisters the unit, frees its cells and ends its logical unit; the scene object stays active.
    void Over(int killerObjId, AttackData attackData);
    // Deactivates the scene object; without `clean` the turn loop is then asked whether the battle is over.
    void Over(bool clean);

    // ---- Unit effects and use data
    // An animation state starts: its effect records go into the pending own, target and hit lists, and the
    // clock of the own effects' delays starts.
    void FindUseDatasByAnim(const std::string& animName);
    // Spawns the pending own effects whose delay has come; every frame.
    void ShowUseDatas();
    void ShowTargetEffects(MyControllerMono& target);
    void ShowHitTargetEffects(MyControllerMono& victim);
    // Adds the hit effect of that name, or with `remove` takes it out of the pending hit effects.
    void SetTargetEffectData(const std::string& effectName, bool remove);
    void FindHitEffects(const std::string& effectTemplateName);
    // The pending hit effects become those of that name, shown on the struck unit at once.
    void FindHitEffectsAndShow(MyControllerMono& victim, const std::string& effectTemplateName);
    // The end of an action cycle: the own effects that last one cycle go back to their pools.
    void CleanAsstes();
    // Battle set-up: a pool for every effect that the cards can need, before any is spawned.
    void SpawnAfx(const std::vector<int>& cardIds);

    // ---- Template fields
    // The unit's role; 0 takes role 1 for a hero and 901 for anything else.
    int roleId = 0;
    // Fixed in place: the controllers give it no velocity.
    bool IsStatic = false;
    engine::Handle<CollisionManager> collisionManager;
    std::shared_ptr<const UsedAssetsData> usedAssetsData;
    std::shared_ptr<const UnitUseItemInfo> useItemInfo;
    int sceneId = 0;
    // The character motor, and how both controllers turn, filter and fall on it.
    engine::Handle<engine::CharacterMotor> Motor;
    float OrientationSharpness = 10;
    std::vector<engine::Handle<engine::Collider>> IgnoredColliders;
    bool OrientTowardsGravity = false;
    glm::vec3 Gravity{0, -30, 0};

    // ---- State
    // Inside the parry window of the current attack animation.
    bool IsInParryTime = false;
    CharacterState CurrentCharacterState = CharacterState::None;
    // The use state of the last item handed to UseItem, accepted or not.
    UseItemState CurrentUseItemState = UseItemState::None;
    CollisionState CurrentCollisionState = CollisionState::None;
    HitType CurrentHitType = HitType::None;
    TempMoveState moveState = TempMoveState::None;
    engine::Handle<engine::CapsuleCollider> capsuleCollider;
    std::shared_ptr<UnitAttributes> unitAttributes;
    std::string currentAtkAnim;
    float lastAttackTime = 0;
    float lastActionTime = 0;
    // Real-time mode: less than one unit of length from a wall.
    bool inTheCorner = false;
    // The item each use animation stands for, by animation name.
    engine::OrderedMap<std::string, BaseUsableItemInfo> useableItemInfoDict;
    // ---- Grid footprint
    // The footprint component on the same object; it files itself here when it wakes.
    engine::Handle<UnitPathFinding> unitPathFinding;

    // ---- Pending effects of the playing animation
    std::vector<UseData> tempSelfUseDatas;
    // The cycle's own effects, each as the pool handed it to this unit.
    std::vector<engine::PooledCopy> tempSelfUseTemplates;
    std::array<std::array<int, 10>, 10> tempUseDataIndexArrays{};
    std::vector<UseData> tempTargetUseDatas;
    std::vector<UseData> tempHitTargetDatas;
    float findUseDatasTime = 0;

    // ---- Velocity sets and surface probes
    // One ray of length 1000 from `sourcePosition` along `dir` against the layer mask.
    static bool RaycastGround(glm::vec3 sourcePosition, glm::vec3 dir, engine::RaycastHit& hit, int mask);
    // The ground or platform straight below `position`.
    static bool RaycastGroundAndPlatformFromTop(glm::vec3 position, engine::RaycastHit& hit);
    // The ground or platform straight below the unit.
    bool RaycastGroundAndPlatformFromTop(engine::RaycastHit& hit) const;
    // The x of the nearer wall ahead of or behind the unit; false (and 0) when there is none.
    bool GetWallPointX(int mask, float& wallPointX) const;
    bool GetWallPointX(float& wallPointX) const;
    // An arena key point, measured once from where the unit stands and cached (the floor below is measured
    // anew each time).
    bool GetCorner(PointType type, float& resultValue);
    // Appends one step; steps that need the attacker, the victim or the ground become timed steps now, and timed
    // steps are stretched by the animator's speed.
    void AddVelocitySet(std::vector<VelocitySet>& velocityList, VelocitySet velocitySet, MyControllerMono* attacker,
                        MyControllerMono* victimer);
    // Acts on a special step the walk has reached; whether it is done.
    bool HandleVelocitySetSpecialDur(const VelocitySet& velocitySet);
    // The steps of one animation of an enemy action towards `target`; the total duration.
    float CalculationVelocitySets(const ActionSetting& actSetting, MyControllerMono* target,
                                  const AnimSetting& animSetting, std::vector<VelocitySet>& velocitySets);
    // Stops the flying weapons of that type and puts their triggers back under their parents; the number of
    // nodes found.
    std::size_t WeaponGotoOrigin(ColliderType weaponType);

    // ---- Timed velocity steps of both controllers
    // The running steps, in order; the velocity of the current one; seconds since the list started.
    std::vector<VelocitySet> velocityList;
    glm::vec3 moveVelocity{0.0f};
    float timeSinceStartedMove = 0;

    // ---- What both controllers go by
    // The card modes, and the real-time mode; neither before the data store is up.
    static bool IsCardMode();
    static bool IsActionMode();
    // The animator layers: actions on the ground, and actions in the air.
    static constexpr int kBaseLayer = 0;
    static constexpr int kAirLayer = 1;
    // How far above the ground a unit still counts as standing on it.
    static constexpr float kLandingReach = 1.0f;

    // ---- Hero input record
    // What the input front hands the hero each frame.
    struct PlayerCharacterInputs {
        double MoveAxisTimeActive = 0;
        double MoveAxisTimeInactive = 0;
        float MoveAxisForward = 0;
        float MoveAxisUp = 0;
        glm::quat CameraRotation{1, 0, 0, 0};
        bool Up = false, Down = false, Left = false, Right = false;
        bool Jump = false, Evade = false, Climb = false, CrouchDown = false, CrouchUp = false, Block = false,
             Attack = false, HeavyAttack = false, Break = false, Nirvana = false, Repel = false, Protect = false,
             Cut = false, Power = false, Stunt = false, Operational = false, TestAction = false;
        bool UISubmit = false, UICancel = false;
    };

protected:
    MyControllerMono();
    // A copy is a fresh scene object: it takes the template fields and nothing of the original's run-time state.
    MyControllerMono(const MyControllerMono& other);

    // Replaces the running steps by `steps`, each added through AddVelocitySet, and starts the move; an empty
    // list changes nothing.
    void StartVelocitySteps(const std::vector<VelocitySet>& steps, MyControllerMono* attacker,
                            MyControllerMono* victimer);
    // Drops the running steps and ends the move.
    void DropVelocitySteps();
    // Whether the motor reports stable ground.
    bool StableOnGround() const;
    // On stable ground, or at most a landing reach above ground or a platform: where a return to rest is Idle
    // rather than Jump.
    bool OnOrNearGround() const;
    // Out of a stun at once, without exit or entry steps: Idle on stable ground, else Jump on the air layer.
    void LeaveStunAtOnce(Controller& wrapper);
    // After each motor update: finds the step that runs now. Special steps reached on the way act on every walk
    // until the last one done is dropped; the last timed step keeps its velocity until the walk after the list
    // ran out ends the move. A special step that restarts or drops the steps ends the walk.
    void WalkVelocitySteps();
    // Where and how the unit stands at the start of a use: position, direction, grounded, distance to ground.
    void CreateActionInfo(IActionInfo& actionInfo) const;

    engine::OrderedMap<PointType, float> keyPointDict;

private:
    // ---- Item use, by step
    void SpawnItemEffects(const BaseUsableItem& baseItem, const std::string& itemUuid);
    void AddItemBuffs(const BaseUsableItem& baseItem, const std::string& itemUuid);

    // ---- Skill execution, by step
    struct SkillCast;
    // One target's road: its index, its id, and the unit and scene object that take the hit.
    struct HitRoad {
        std::size_t index = 0;
        int targetId = 0;
        std::shared_ptr<BaseUnit> victim;
        engine::Handle<MyControllerMono> victimMono;
        bool isBlock = false;
    };
    // Every execution; a passive cast goes on without a card.
    bool CastSkill(int animEventId, std::shared_ptr<BaseSkill> skill, const std::string& itemUuid,
                   std::vector<AttackData>& attackDatas, int fromEventId, bool passiveCast);
    // Fills the cast for the skill it already holds; false when the cast goes no further.
    bool PrepareCast(SkillCast& cast, int animEventId, const std::string& itemUuid, int fromEventId, bool passiveCast);
    void FindSummonCell(SkillCast& cast);
    void FindTargets(SkillCast& cast);
    void AddSpatter(SkillCast& cast) const;
    void StrikeTarget(SkillCast& cast, std::size_t index, std::vector<AttackData>& attackDatas);
    void DamageRoad(SkillCast& cast, const HitRoad& road, AttackData record, std::vector<AttackData>& attackDatas);
    void RecoveryRoad(SkillCast& cast, const HitRoad& road, AttackData record, std::vector<AttackData>& attackDatas);
    HitInfo MakeHitInfo(const HitRoad& road, const SkillCast& cast, HitType hitType) const;

    // ---- Summons, projectiles and delayed spawns
    void SpawnSkillUseDatas(const SkillCast& cast);
    engine::Routine SpawnObj(engine::Handle<MyControllerMono> mono, SkillUseData skillUseData, int index,
                             std::string itemUuid, std::shared_ptr<Card> card, std::shared_ptr<BaseSkill> skill,
                             glm::ivec2 summmonPosition, float waitTime);
    engine::Routine SpawnObj(int animEventId, std::shared_ptr<BaseSkill> skill, SkillUseData skillUseData,
                             AttackData attackData, int index, float waitTime);
    engine::Routine SpawnObj(glm::vec3 position, SkillUseData skillUseData, int index, float waitTime);
    void SummonSkillTryAddObjId(const std::shared_ptr<Card>& card, const std::shared_ptr<BaseSkill>& skill,
                                engine::Object* spawnObj, glm::ivec2 summonPosition);
    engine::Routine SummonInit(engine::Handle<BaseSummon> baseSummon, std::shared_ptr<Card> card,
                               std::shared_ptr<SummonSkill> summonSkill, glm::ivec2 summonPosition, float waitTime);
    engine::Routine SummonMonoInit(engine::Handle<MyControllerMono> summonMono, glm::ivec2 summonPosition,
                                   float waitTime);
    void BulletTryStart(int animEventId, const std::shared_ptr<BaseSkill>& skill, engine::Object* spawnObj,
                        const AttackData& attackData, const std::string& hitName);
    // Puts a summoned unit on its cell, turned towards the other side.
    static void PlaceOnCell(MyControllerMono& summon, glm::ivec2 cell);
    // Whether one of this unit's traps lies on the cell.
    bool HasTrapOn(glm::ivec2 cell) const;
    // Where a shot at the victim aims: its first hit-box node, else its first body node, else above its feet.
    static glm::vec3 AimPoint(const MyControllerMono& victim);

    // Sets attributes of this unit to the values, directly and within the attributes' limits.
    void SetOwnAttrs(std::vector<int> attrs, const std::vector<float>& values) const;
    void RemoveFromMastersPets() const;

    float parryStartTime = 0;
    float lastInvincibleTime = 0;
    mutable std::mutex myLock;
    // Guards `velocityList`, apart from `myLock`. A special step can lead back into the step operations (a step
    // that returns the unit to rest drops the steps), so the lock is re-entrant and every change of the list
    // counts up `velocityListChanges`.
    std::recursive_mutex velocityLock;
    unsigned velocityListChanges = 0;
    std::vector<ActionLastTime> actionLastTimeList;
    BaseUsableItemInfo lastBaseUsableItemInfo;
    std::shared_ptr<BaseUnit> baseUnit;
    glm::ivec2 summonPoint{0, 0};
    engine::Handle<PetSummon> petSummon;
    std::vector<int> petIds;
    std::vector<int> trapIds;
};
