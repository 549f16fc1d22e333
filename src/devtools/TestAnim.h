/*
 * Declares two separate groups of components. TestAnim works on live units and grid cells from
 * values held in its fields, and Test moves the single UISelect marker each frame. In the
 * prototype, MyCharacterController decides the state, MyController turns it into animator calls,
 * and the two state behaviours report back when an attack begins or a climb ends. Runtime values
 * such as originPosition and CurrentCharacterState are left out of the describe lists.
 */
#pragma once
// Development-scene glue that nothing in the game calls: an action preview bound to buttons, a selection
// marker that follows an object, and the animation wrapper and state callbacks of the early real-time hero
// prototype with the small controller they drive.
#include <string>
#include <vector>

#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "data/AssetEnums.h"
#include "data/UseAssetsData.h"
#include "engine/core/ordered_map.h"
#include "engine/motion/animator_controller.h"
#include "engine/world/component.h"
#include "engine/world/handle.h"
#include "engine/world/singleton.h"

class EnemyCharacterController;
class NewCharacterController;
namespace engine {
class Animator;
class CharacterMotor;
class LineRenderer;
class Object;
namespace ui {
class RectTransform;
}
}  // namespace engine

// Input and result of the action preview: the names, state and edits are read, while
// ShowAactionAnim fills one of the two handles.
struct TestActionData {
    engine::Handle<EnemyCharacterController> enemy;
    engine::Handle<NewCharacterController> player;
    // True looks for a hero and fills player; false looks for an enemy and fills enemy.
    bool showPlayer = false;
    // Must not be empty for a preview or a data load; surrounding white space is trimmed before
    // playing.
    std::string actName;
    CharacterState actState = CharacterState::Attack;
    // Edits for the enemy's use data, matched by both index and actName.
    std::vector<UseData> selfUseDatas;
    std::vector<UseData> targetUseDatas;
};
BOOST_DESCRIBE_STRUCT(TestActionData, (), (enemy, player, showPlayer, actName, actState, selfUseDatas, targetUseDatas))

class TestAnim : public engine::ComponentBase<TestAnim> {
public:
    void Start() override;

    void SetSpeed();
    void ShowAactionAnim();
    void RestPosition();
    void ToIdle();
    void LoadUseData();
    void CheckData();
    void TestFindPath();
    void SetLine();

    TestActionData testData;
    // Cells the unit stands on. With radius 1 only the first is used; an empty list skips the
    // search.
    std::vector<glm::ivec2> start;
    glm::ivec2 end{0};
    int radius = 1;
    engine::Handle<engine::Object> lineRenderer;
    glm::vec3 startPoint{0.0f};
    glm::vec3 endPoint{0.0f};
    engine::Handle<engine::Animator> animator;
    float speed = 1;
    // Set once in Start from testData.enemy and read by RestPosition.
    glm::vec3 originPosition{0.0f};

    BOOST_DESCRIBE_CLASS(TestAnim, (),
                         (testData, start, end, radius, lineRenderer, startPoint, endPoint, animator, speed), (), ())
};

// A marker on the interface canvas placed over a world object.
class UISelect : public engine::SingletonComponent<UISelect> {
public:
    void Awake() override;
    void SetPosition(engine::Object& target);

    // Object whose nearest Canvas upwards gives the coordinates for placing the marker.
    engine::Handle<engine::Object> parent;
    // The marker's own component, fetched in Awake; SetPosition does nothing while it is null.
    engine::ui::RectTransform* rectTransform = nullptr;

    BOOST_DESCRIBE_CLASS(UISelect, (), (parent), (), ())
};

// Keeps the marker over its own object.
class Test : public engine::ComponentBase<Test> {
public:
    void Update() override;
};

class MyCharacterController;

// The prototype hero's animation wrapper.
class MyController : public engine::ComponentBase<MyController> {
public:
    void Run();
    void Idle();
    void Jump();
    void Evade();
    void ClimbStart();
    void ClimbUp();
    void ClimbLoop(int speed);
    void Attack(const std::string& trigger);
    void AirAttack(const std::string& trigger);
    // A negative normalizedTime leaves the start time out of the animator call.
    void ForceCrossFade(const std::string& name, float transitionDuration, int layer, float normalizedTime);

    // This and MyCharacterController::controller point at each other: states go down through one,
    // and the end of an attack or climb comes back through the other.
    engine::Handle<MyCharacterController> myCharacterController;
    engine::Handle<engine::Animator> animator;

    BOOST_DESCRIBE_CLASS(MyController, (), (myCharacterController, animator), (), ())
};

// The prototype hero's own states, numbered apart from the real ones.
class MyCharacterController : public engine::ComponentBase<MyCharacterController> {
public:
    // Inside this class the name hides the global CharacterState that TestActionData uses, so the
    // two must not be mixed.
    enum class CharacterState : int {
        Idle = 0,
        Run = 1,
        Jump = 2,
        Climbing = 3,
        Evade = 4,
        Attack = 5,
        JumpAttack = 6
    };
    // TransitionToState sets Anchoring when a climb starts, and SetClimbState sets DeAnchoring
    // when it ends.
    enum class ClimbingState : int { Anchoring = 0, Climbing = 1, DeAnchoring = 2, Up = 3 };
    // Largest distance to the ground, inclusive, at which a finished attack returns to Idle rather
    // than Jump.
    static constexpr float kGroundReach = 2;

    void TransitionToState(CharacterState newState);
    void AttackToIdle();
    void SetClimbState();

    engine::Handle<engine::CharacterMotor> Motor;
    engine::Handle<MyController> controller;
    CharacterState CurrentCharacterState = CharacterState::Idle;
    ClimbingState climbingState = ClimbingState::Anchoring;

    BOOST_DESCRIBE_CLASS(MyCharacterController, (), (Motor, controller), (), ())
};

// Starts a timer on entering an attack state, after which the character leaves the attack.
class MyAttackState : public engine::StateBehaviourBase<MyAttackState> {
public:
    static const engine::OrderedMap<std::string, float>& actionTime();
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

    MyController* controller = nullptr;
    // Seconds before the attack ends, settled together with controller and reused on later
    // entries.
    float wait = 0;
};

class MyClimbState : public engine::StateBehaviourBase<MyClimbState> {
public:
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

    // Cached from the animator's object on the first exit that finds it.
    MyController* controller = nullptr;
};
