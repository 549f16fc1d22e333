#pragma once
// The animation wrappers of heroes and enemies. The hero's turns its character states into animator parameters
// and cross-fades and counts the normal-attack combo; a pet that shares a hero's animator skips most parameter
// writes. The enemy's adds nothing to the common wrapper.
#include <string>
#include <string_view>

#include <boost/describe/class.hpp>

#include "actors/MyControllerMono.h"
#include "actors/anim/CollisionManager.h"
#include "actors/anim/Controller.h"

class PlayerController : public engine::ComponentBase<PlayerController, Controller> {
public:
    void Idle(bool natural);
    void Run(bool natural);
    void Jump(bool natural);
    void Evade(bool natural, int layerIndex);
    void ClimbStart(bool natural);
    void ClimbLoop(bool speed, bool natural);
    void ClimbUp(bool natural);
    void Attack(const std::string& trigger, bool natural);
    void AirAttack(const std::string& trigger);
    void ExitAttack(const std::string& trigger);
    void Hit(const std::string& trigger, int layer);
    void Block(int layer);
    void Blocked();
    void BlockAttack(int layer);
    void UseItem(const std::string& trigger);
    void Sheath();
    void TestAction();
    void SetStun(int layer) override;
    static bool IsNormalAttack(std::string_view aniAtkName);
    static bool IsSkillAttack(const engine::AnimatorStateInfo& information);

    // A pet that plays a hero's animator: most parameter writes are skipped.
    bool isPet = false;
    // Game time of the last climb-up push, kept by the climb state.
    float lastClimbUp = 0;

    BOOST_DESCRIBE_CLASS(PlayerController, (Controller), (isPet), (), ())

private:
    // "Block" off, "Attack" 0 and the two speed parameters.
    void SetMotionParameters(int speed, int jumpSpeed);
    void EmptyAirLayer();
};

class EnemyController : public engine::ComponentBase<EnemyController, Controller> {
public:
    // Authoring value that nothing reads.
    float transTime = 0;

    BOOST_DESCRIBE_CLASS(EnemyController, (Controller), (transTime), (), ())
};
