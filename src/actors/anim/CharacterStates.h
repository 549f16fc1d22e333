#pragma once
// The callbacks on the characters' animator states, which close the loop between an animation and the unit's
// logic: item use (effects, weapon timeline, the return to rest near the clip's end), idle (the unit becomes Idle
// and accepts a card), sheath, death (the body goes and the battle's end is checked), the hero's and the enemy's
// attacks (weapon poses, parry windows, extend effects), block, climb, and the hit reactions.
#include <memory>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include "data/ActionWeaponData.h"
#include "data/AssetEnums.h"
#include "data/UseAssetsData.h"
#include "engine/core/ordered_map.h"
#include "engine/motion/animator_controller.h"
#include "engine/world/handle.h"
#include "engine/world/routine.h"

namespace engine {
class Animator;
class Object;
class Transform;
}  // namespace engine

class CollisionManager;
class Controller;
class EnemyCharacterController;
class EnemyController;
class MyControllerMono;
class NewCharacterController;
class PlayerController;

// The base of the states that stand for one animation, named by `animName`.
class BaseAttackState : public engine::StateBehaviour {
public:
    std::string animName;

    BOOST_DESCRIBE_CLASS(BaseAttackState, (), (animName), (), ())

    // Hero form of the weapon timeline: every position due by `normalizedTime` is applied to the nodes of its type,
    // then taken out of the play's private copy, so that each applies once per play.
    static void PoseWeapons(const CollisionManager& registry, std::vector<WeaponPositionData>& timeline,
                            std::vector<int>& tempIndexs, std::vector<engine::Handle<engine::Object>>& changeWeapons,
                            float normalizedTime);
    // Every posed node back to local position and rotation zero; the list is emptied.
    static void ResetWeapons(std::vector<engine::Handle<engine::Object>>& changeWeapons);
};

// Supplies the per-animator copy of a state class.
template <class Derived, class Base = BaseAttackState>
class StateBehaviourOf : public Base {
public:
    std::unique_ptr<engine::StateBehaviour> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

// On every state that plays an item's or card's use animation.
class UsedItemState : public StateBehaviourOf<UsedItemState> {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

    engine::Handle<Controller> controller;
    engine::Handle<MyControllerMono> myController;
    std::vector<WeaponPositionData> weaponPositionDatas;
    std::vector<int> tempIndexs;
    std::vector<engine::Handle<engine::Object>> changeWeapons;
    std::vector<engine::Transform*> openWeapons;
    std::vector<engine::Transform*> closeWeapons;

    BOOST_DESCRIBE_CLASS(UsedItemState, (BaseAttackState), (), (), ())

private:
    void FindController(engine::Animator& animator);
};

// On the idle states: entering one makes the unit Idle, the one state in which it accepts a card.
class IdleState : public StateBehaviourOf<IdleState, engine::StateBehaviour> {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

    engine::Handle<Controller> controller;
};

// On the sheath state: near the clip's end the unit returns to rest.
class SheathState : public StateBehaviourOf<SheathState> {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

    engine::Handle<Controller> controller;

    BOOST_DESCRIBE_CLASS(SheathState, (BaseAttackState), (), (), ())

private:
    static engine::Routine ReturnToRest(float wait, engine::Handle<MyControllerMono> unit);
};

// On the death state: near the clip's end the body goes and the turn loop checks whether the battle is over.
class DieState : public StateBehaviourOf<DieState, engine::StateBehaviour> {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

private:
    static engine::Routine RemoveBody(float wait, engine::Handle<MyControllerMono> unit);
};

// On the hero's attack states.
class AttackState : public StateBehaviourOf<AttackState> {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

    engine::Handle<Controller> controller;
    engine::Handle<NewCharacterController> myController;
    std::vector<WeaponPositionData> weaponPositionDatas;
    std::vector<int> tempIndexs;
    std::vector<engine::Handle<engine::Object>> changeWeapons;
    float parryStart = 0;
    float parryEnd = 0;
    bool setParryStart = false;

    BOOST_DESCRIBE_CLASS(AttackState, (BaseAttackState), (), (), ())

protected:
    bool GetAontroller(engine::Animator& animator);
    // Enter steps shared with the air attack; `state` is the character state of the return timer.
    void EnterAttack(const engine::AnimatorStateInfo& info, int layer, CharacterState state);
    void UpdateAttack(const engine::AnimatorStateInfo& info);
};

// On the hero's air-attack states.
class JumpAttackState : public StateBehaviourOf<JumpAttackState, AttackState> {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

    BOOST_DESCRIBE_CLASS(JumpAttackState, (AttackState), (), (), ())
};

// On the hero's block states.
class BlockState : public StateBehaviourOf<BlockState, engine::StateBehaviour> {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

    std::string animName;
    engine::Handle<Controller> controller;
    engine::Handle<NewCharacterController> myController;
    std::vector<WeaponPositionData> weaponPositionDatas;
    std::vector<int> tempIndexs;
    std::vector<engine::Handle<engine::Object>> changeWeapons;

    BOOST_DESCRIBE_CLASS(BlockState, (), (animName), (), ())

private:
    bool GetAontroller(engine::Animator& animator);
};

// On the hero's climb states: the push up the ladder's top.
class ClimbState : public StateBehaviourOf<ClimbState, engine::StateBehaviour> {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

    engine::Handle<PlayerController> controller;
    float climbUpTime = 0;
    glm::vec3 velocity{0};
    float duduration = 0;

    BOOST_DESCRIBE_CLASS(ClimbState, (), (climbUpTime, velocity, duduration), (), ())
};

// On the enemies' attack states.
class EnemyAtkState : public StateBehaviourOf<EnemyAtkState> {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

    engine::Handle<EnemyController> controller;
    engine::Handle<EnemyCharacterController> myController;
    std::vector<WeaponPositionData> weaponPositionDatas;
    std::vector<engine::Handle<engine::Object>> changeWeapons;
    std::vector<ExtendEffectData> openExtendEffectDatas;
    std::vector<ExtendEffectData> closeExtendEffectDatas;
    int openExtendEffectDataIndex = 0;
    int closeExtendEffectDataIndex = 0;
    engine::OrderedMap<ColliderType, int> weaponPositionDatasIndexDict;
    float parryStart = 0;
    float parryEnd = 0;
    bool setParryStart = false;

    BOOST_DESCRIBE_CLASS(EnemyAtkState, (BaseAttackState), (), (), ())

private:
    bool GetController(engine::Animator& animator);
    // Enemy form of the weapon timeline: scanning from the index reached so far; the timeline is not changed.
    void PoseWeapons(const CollisionManager& registry, float normalizedTime);
    void SwitchExtendEffects(float normalizedTime);
};

// On the hit-reaction states of heroes and enemies.
class HitState : public StateBehaviourOf<HitState> {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

    // The hit type an animation stands for; names without one leave the unit's hit type.
    static void SetHitType(MyControllerMono& unit, const std::string& animName);

    int layerIndex = 0;
    engine::Handle<Controller> controller;

    BOOST_DESCRIBE_CLASS(HitState, (BaseAttackState), (layerIndex), (), ())

private:
    // After 4 s, a unit still in "Hit Stun" returns to rest.
    static engine::Routine TransState(engine::Handle<Controller> wrapper, int layer);
    // After a share of the clip: back to rest, to a get-up or to a knock-up, by ground and playing state.
    static engine::Routine TransState(float wait, std::string animName, engine::Handle<Controller> wrapper, int layer);
};
