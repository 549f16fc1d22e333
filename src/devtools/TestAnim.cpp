/*
 * Previews unit actions, use data, paths and lines from a development scene, and runs the state
 * machine of a small hero prototype. The preview methods share testData: ShowAactionAnim looks up
 * a live unit and stores it there, and RestPosition, ToIdle and LoadUseData act on the stored
 * units. In the prototype, MyCharacterController holds the state and asks MyController to play it
 * on the animator; the animator's state callbacks then come back through MyController to end an
 * attack or a climb. Handles are resolved at the point of use, so an empty one skips its step.
 */
#include "devtools/TestAnim.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "actors/PublicDataManager.h"
#include "actors/controllers/EnemyCharacterController.h"
#include "actors/controllers/FllowCamera.h"
#include "actors/controllers/NewCharacterController.h"
#include "battle/AStarPathFinding.h"
#include "battle/SqGrid.h"
#include "combat/BaseUnit.h"
#include "data/CommonUtil.h"
#include "data/Constant.h"
#include "data/DataManager.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/motion/animator.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderers.h"
#include "engine/world/object.h"
#include "engine/world/routine.h"
#include "engine/world/transform.h"
#include "run/PlayerManager.h"
#include "run/RunRecords.h"
#include "run/windows/WindowsGaming.h"
#include "scene/LineRendererConfig.h"

namespace {

// Length of the downward ray in AttackToIdle. It is far longer than kGroundReach, so distant
// ground is still hit and then judged by its distance.
constexpr float kGroundReachDown = 1000;
// Role that LoadUseData falls back on when the enemy's object has no name, no role of its own, or
// no entry matching the edits.
constexpr const char* kBasicRole = "Basic";
constexpr const char* kNoWay = "null";

// Returns the first role with exactly this name, or null. The pointer leads into the asset's own
// list, so it holds only while that list is neither resized nor destroyed.
RoleUseData* FindRole(UsedAssetsData& asset, const std::string& roleName) {
    for (RoleUseData& role : asset.roleUseDatas) {
        if (role.roleName == roleName) return &role;
    }
    return nullptr;
}

// Each edited entry replaces the role's entry at its own index when that one has the same index and action;
// true when any did.
bool ReplaceUseDatas(RoleUseData& role, const std::vector<UseData>& edits) {
    bool replaced = false;
    for (const UseData& edit : edits) {
        // The size is cast to int so that a negative index compares correctly; an index outside
        // the list is skipped, not appended.
        if (edit.index < 0 || edit.index >= static_cast<int>(role.useDatas.size())) continue;
        UseData& entry = role.useDatas[static_cast<std::size_t>(edit.index)];
        // The position alone is not enough: an edit with index 2 looks at useDatas[2] and replaces
        // it only if that entry also says index 2 and carries the same actName.
        if (entry.index != edit.index || entry.actName != edit.actName) continue;
        entry = edit;
        replaced = true;
    }
    return replaced;
}

// Strips white space at both ends: "  Attack1 " gives "Attack1". For blank or empty text the
// forward search ends at end() and the backward one at begin(), so the comparison fails and an
// empty string is returned. The lambdas take unsigned char because std::isspace is undefined for
// negative values.
std::string Trimmed(const std::string& text) {
    const auto first = std::find_if_not(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
    const auto last = std::find_if_not(text.rbegin(), text.rend(), [](unsigned char c) { return std::isspace(c); });
    return first < last.base() ? std::string(first, last.base()) : std::string();
}

// Ends an attack after a delay. The controller may be destroyed during the wait, so the routine
// keeps a handle and resolves it only after resuming. AttackToIdle itself ignores the call if the
// character has left its attack states by then.
engine::Routine AttackWait(engine::Handle<MyController> controller, float wait) {
    co_await engine::Seconds(wait);
    if (MyController* live = controller.get()) {
        if (MyCharacterController* character = live->myCharacterController.get()) character->AttackToIdle();
    }
}

}  // namespace

// ---- Action preview

void TestAnim::Start() {
    // The only place where originPosition is recorded, so RestPosition returns an enemy to where
    // the one set at start stood, or to zero if none was set.
    if (const EnemyCharacterController* enemy = testData.enemy.get()) originPosition = enemy->Position();
}

void TestAnim::SetSpeed() {
    if (engine::Animator* target = animator.get()) target->SetSpeed(speed);
}

// Plays testData's action on the first runtime unit whose controller is of the wanted kind, hero
// or enemy, and stores that unit for the other buttons.
void TestAnim::ShowAactionAnim() {
    if (testData.actName.empty()) {
        engine::Log::Error("ActName Is Empty");
        return;
    }
    MyControllerMono* unit = nullptr;
    const DataManager* data = DataManager::Instance();
    const auto units = data ? data->GetUnitsAtRuntime() : nullptr;
    // The conditional yields a temporary, so the loop walks a copy of the list, or an empty one
    // when there is no data manager or no list.
    for (const auto& each : units ? *units : std::vector<std::shared_ptr<BaseUnit>>{}) {
        MyControllerMono* mono = PublicDataManager::FindController(each->objInstanceId);
        // dynamic_cast on a null controller gives null, so units without one simply fail the test.
        if (testData.showPlayer ? dynamic_cast<NewCharacterController*>(mono) != nullptr
                                : dynamic_cast<EnemyCharacterController*>(mono) != nullptr) {
            unit = mono;
            break;
        }
    }
    // Only the handle of the chosen kind is rewritten. When no unit matched, it is set to empty,
    // dropping the one stored before.
    if (testData.showPlayer) {
        testData.player = engine::Handle<NewCharacterController>(dynamic_cast<NewCharacterController*>(unit));
    } else {
        testData.enemy = engine::Handle<EnemyCharacterController>(dynamic_cast<EnemyCharacterController*>(unit));
    }
    if (unit) unit->TransitionToState(testData.actState, Trimmed(testData.actName), false);
}

void TestAnim::RestPosition() {
    if (EnemyCharacterController* enemy = testData.enemy.get()) enemy->SetPosition(originPosition);
}

// Acts on both stored units, whichever kind showPlayer selects now, each with its own state
// argument.
void TestAnim::ToIdle() {
    if (NewCharacterController* hero = testData.player.get()) hero->ToIdleState(CharacterState::UseItem, true);
    if (EnemyCharacterController* enemy = testData.enemy.get()) enemy->ToIdleState(CharacterState::Attack, true);
}

// Puts the edited use data on the stored enemy. The edits go into a private copy that is handed
// over only at the end, so an early return leaves the enemy's asset as it was.
void TestAnim::LoadUseData() {
    if (testData.selfUseDatas.empty() && testData.targetUseDatas.empty()) {
        engine::Log::Error("Need UseDatas");
        return;
    }
    if (testData.actName.empty()) {
        engine::Log::Error("Need ActName");
        return;
    }
    EnemyCharacterController* enemy = testData.enemy.get();
    if (!enemy) {
        engine::Log::Error("BaseAI Is Null");
        return;
    }
    const std::string objName = enemy->gameObject().name();
    const std::string roleName = objName.empty() ? std::string(kBasicRole) : objName;
    // The asset is shared by every unit that was given it: the enemy gets an edited copy of its own.
    auto edited = enemy->usedAssetsData ? std::make_shared<UsedAssetsData>(*enemy->usedAssetsData)
                                        : std::make_shared<UsedAssetsData>();
    // The enemy's own role comes first, then the basic one; with neither there is nothing to edit.
    RoleUseData* role = FindRole(*edited, roleName);
    if (!role) role = FindRole(*edited, kBasicRole);
    if (!role) {
        engine::Log::Error("Can't Find UseData By ObjName {0}", roleName);
        return;
    }
    if (role->useDatas.empty()) {
        engine::Log::Error("UseData Don't Has Data By ObjName {0}", roleName);
        return;
    }
    // When no edit fits the chosen role, the same edits are tried on the basic role. If the chosen
    // role was already the basic one, this repeats the pass with the same result.
    if (!ReplaceUseDatas(*role, testData.selfUseDatas)) {
        RoleUseData* basic = FindRole(*edited, kBasicRole);
        if (!basic) {
            engine::Log::Error("Can't Update UseData By ObjName {0}", roleName);
            return;
        }
        if (basic->useDatas.empty()) {
            engine::Log::Error("UseData Don't Has Data By ObjName {0}", roleName);
            return;
        }
        ReplaceUseDatas(*basic, testData.selfUseDatas);
    }
    // Swaps only this enemy's pointer; other holders keep the shared asset.
    enemy->usedAssetsData = std::move(edited);
    engine::Log::Error("LoadUseData Is Done");
}

// Gathers the run's game ways, then the ways behind the map window's buttons, into one log entry.
// Either source is left out when its instance does not exist.
void TestAnim::CheckData() {
    std::vector<std::string> lines;
    if (PlayerManager* run = PlayerManager::Instance) {
        for (const auto& way : run->GetSceneInfo().gameWays)
            lines.push_back(way ? way->ToString() : std::string(kNoWay));
    }
    if (const WindowsGaming* map = WindowsGaming::Instance) {
        for (std::size_t i = 0; i < map->selectWays.size(); ++i) {
            const UISelectGameWay* button = map->selectWays[i].get();
            // An empty button slot still gets a line, with its index, "null" for the way and false
            // for active, so positions in the log match those in selectWays.
            const auto way = button ? button->GetGameWay() : nullptr;
            const bool active = button && button->gameObject().activeSelf();
            lines.push_back(engine::Format("{0}:{1}-->{2}", i, way ? way->ToString() : std::string(kNoWay), active));
        }
    }
    std::string text;
    for (const std::string& line : lines) {
        // The separator goes in only once there is text, so the entry does not begin with a line
        // break.
        if (!text.empty()) text += "\r\n";
        text += line;
    }
    engine::Log::Info("{0}", text);
}

// Runs the shared path finder between the panel's start and end cells and logs each node. The
// finder is a singleton, so the radius and nodes written here stay in it after the call.
void TestAnim::TestFindPath() {
    AStarPathFinding& finder = AStarPathFinding::Instance();
    finder.IntersectRadius = radius;
    if (start.empty()) return;
    // Above radius 1 the start is a group of cells, which GetLeftDown reduces to one; otherwise
    // the first cell is used directly. The finder also gets the id of the unit on that start node.
    if (radius > 1) {
        glm::ivec2 leftDown{0};
        if (!CommonUtil::GetLeftDown(start, leftDown)) return;
        finder.StartNode = SqGrid::GetMapNode(leftDown.x, leftDown.y);
        finder.userUnitId = finder.StartNode ? finder.StartNode->UnitId : 0;
    } else {
        finder.StartNode = SqGrid::GetMapNode(start.front().x, start.front().y);
    }
    finder.EndNode = SqGrid::GetMapNode(end.x, end.y);
    // A cell without a map node ends the test before the search.
    if (!finder.StartNode || !finder.EndNode) return;
    // No path tests false here, and nothing is logged.
    if (const MapPath path = finder.GetPath(true)) {
        for (const MapNode* node : *path)
            engine::Log::Info("TestFindPath x:{0},y:{1}", node->X, node->Y);
    }
}

// Draws the line between the two points and moves its object to the start. Without a LineRenderer
// nothing moves; the muzzle and impact objects are optional extras.
void TestAnim::SetLine() {
    engine::Object* object = lineRenderer.get();
    auto* line = object ? object->GetComponent<engine::LineRenderer>() : nullptr;
    if (!line) return;
    line->positions = {startPoint, endPoint};
    object->transform().SetPosition(startPoint);
    if (auto* config = object->GetComponent<LineRendererConfig>()) {
        const glm::vec3 lift(0, object->transform().position().y, 0);
        if (engine::Object* muzzle = config->rayMuzzle.get()) muzzle->transform().SetPosition(startPoint + lift);
        if (engine::Object* impact = config->rayImpact.get()) impact->transform().SetPosition(endPoint + lift);
    }
}

// ---- The selection marker

void UISelect::Awake() {
    rectTransform = GetComponent<engine::ui::RectTransform>();
}

// Goes from world to screen through the follow camera's UI camera, then from screen to the canvas
// above parent. If any piece is missing the marker stays where it was. Awake must have run first,
// since it fetches rectTransform.
void UISelect::SetPosition(engine::Object& target) {
    const FllowCamera* follow = FllowCamera::Instance;
    const engine::Camera* camera = follow ? follow->uiCamera.get() : nullptr;
    engine::Object* area = parent.get();
    auto* canvas = area ? area->GetComponentInParent<engine::ui::Canvas>() : nullptr;
    if (!camera || !rectTransform || !canvas) return;
    const glm::vec3 screen = camera->WorldToScreenPoint(target.transform().position());
    rectTransform->SetAnchoredPosition(canvas->ScreenToCanvas(glm::vec2(screen)));
}

void Test::Update() {
    // There is one marker, so with several of these components the last to update in a frame
    // decides its place.
    if (UISelect::Instance) UISelect::Instance->SetPosition(gameObject());
}

// ---- The prototype hero

void MyController::Run() {
    // The -1 picks the ForceCrossFade branch that passes no start time.
    ForceCrossFade("Run", 0, 0, -1);
}

void MyController::Idle() {
    ForceCrossFade("Idle", 0, 0, -1);
}

void MyController::Jump() {
    if (engine::Animator* target = animator.get()) target->SetTrigger("jump");
}

void MyController::Evade() {
    if (engine::Animator* target = animator.get()) target->SetTrigger("evade");
}

void MyController::ClimbStart() {
    if (engine::Animator* target = animator.get()) target->SetTrigger("climb start");
}

void MyController::ClimbUp() {
    if (engine::Animator* target = animator.get()) target->SetTrigger("climb up");
}

// Sets an integer parameter, which keeps its value until the next call; MyCharacterController
// therefore writes 0 when a climb ends.
void MyController::ClimbLoop(int speed) {
    if (engine::Animator* target = animator.get()) target->SetInteger("climb loop", speed);
}

void MyController::Attack(const std::string& trigger) {
    if (engine::Animator* target = animator.get()) target->SetTrigger(trigger);
}

void MyController::AirAttack(const std::string& trigger) {
    if (engine::Animator* target = animator.get()) target->SetTrigger(trigger);
}

void MyController::ForceCrossFade(const std::string& name, float transitionDuration, int layer, float normalizedTime) {
    engine::Animator* target = animator.get();
    if (!target) return;
    // A negative time means no start time was given: -1 calls the three-argument form, while 0 or
    // 0.5 is passed on.
    if (normalizedTime < 0) {
        target->ForceCrossFade(name, transitionDuration, layer);
    } else {
        target->ForceCrossFade(name, transitionDuration, layer, normalizedTime);
    }
}

namespace {

const char* StateName(MyCharacterController::CharacterState state) {
    switch (state) {
        case MyCharacterController::CharacterState::Idle:
            return "Idle";
        case MyCharacterController::CharacterState::Run:
            return "Run";
        case MyCharacterController::CharacterState::Jump:
            return "Jump";
        case MyCharacterController::CharacterState::Climbing:
            return "Climbing";
        case MyCharacterController::CharacterState::Evade:
            return "Evade";
        case MyCharacterController::CharacterState::Attack:
            return "Attack";
        case MyCharacterController::CharacterState::JumpAttack:
            return "JumpAttack";
    }
    // Reached only by a value outside the enum, which is logged as an empty name.
    return "";
}

}  // namespace

// Changes the state and plays the matching animation, if the old state allows one. The new state
// is stored in every case: going from Evade to Jump changes CurrentCharacterState but fires no
// trigger.
void MyCharacterController::TransitionToState(CharacterState newState) {
    using State = CharacterState;
    const State old = CurrentCharacterState;
    const bool attackOrEvade = old == State::Attack || old == State::Evade;
    // Affects the log text alone; the state stored is still Jump.
    const char* entered = newState == State::Jump && attackOrEvade ? "JumpStart" : StateName(newState);
    engine::Log::Info("{0} --> {1}", StateName(old), entered);
    CurrentCharacterState = newState;
    MyController* wrapper = controller.get();
    engine::CharacterMotor* motor = Motor.get();
    // Leaving a climb turns collision solving on again and resets the climb loop. This runs before
    // the new animation is requested, and the motor is restored even without a wrapper.
    if (old == State::Climbing && motor) motor->SetMovementCollisionsSolvingActivation(true);
    if (old == State::Climbing && wrapper) wrapper->ClimbLoop(0);
    if (!wrapper) return;
    switch (newState) {
        case State::Idle:
            wrapper->Idle();
            break;
        case State::Run:
            if (old == State::Idle) wrapper->Run();
            break;
        case State::Jump:
            if (old == State::Idle || old == State::Run || old == State::JumpAttack || old == State::Climbing) {
                wrapper->Jump();
            }
            break;
        case State::Climbing:
            if (old == State::Idle || old == State::Run) {
                // Each new climb begins at the anchoring phase, replacing the phase left by the
                // last one.
                climbingState = ClimbingState::Anchoring;
                wrapper->ClimbStart();
            }
            break;
        case State::Evade:
            if (old == State::Idle || old == State::Run) wrapper->Evade();
            break;
        case State::Attack:
            if (old == State::Idle || old == State::Run || old == State::Jump) wrapper->Attack("attack");
            break;
        case State::JumpAttack:
            if (old == State::Jump) wrapper->AirAttack("attack");
            break;
    }
}

// Called by AttackWait once the attack's time is up, possibly late, so any state other than the
// two attacks is left alone.
void MyCharacterController::AttackToIdle() {
    if (CurrentCharacterState != CharacterState::Attack && CurrentCharacterState != CharacterState::JumpAttack) return;
    const engine::CharacterMotor* motor = Motor.get();
    const glm::vec3 from = motor ? motor->position() : transform().position();
    engine::RaycastHit hit;
    const bool ground = engine::Physics::Raycast(from, glm::vec3(0, -1, 0), hit, kGroundReachDown);
    // No hit, or ground more than 2 away, means airborne: a hit at 3 leads to Jump, one at 1.5 or
    // exactly 2 to Idle.
    TransitionToState(!ground || hit.distance > kGroundReach ? CharacterState::Jump : CharacterState::Idle);
}

// Called when the animator leaves the climb state. It sets Idle directly instead of using
// TransitionToState, which would force a cross-fade to "Idle" over whatever the animator is moving
// to.
void MyCharacterController::SetClimbState() {
    if (engine::CharacterMotor* motor = Motor.get()) motor->SetMovementCollisionsSolvingActivation(true);
    if (MyController* wrapper = controller.get()) wrapper->ClimbLoop(0);
    climbingState = ClimbingState::DeAnchoring;
    CurrentCharacterState = CharacterState::Idle;
}

// Attack times by animator state name, built on the first call and kept for the life of the
// program, so the returned reference stays valid.
const engine::OrderedMap<std::string, float>& MyAttackState::actionTime() {
    static const engine::OrderedMap<std::string, float> times = {{"Attack1", 0.75f}};
    return times;
}

void MyAttackState::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int) {
    if (!controller) {
        controller = animator.GetComponent<MyController>();
        const auto& times = actionTime();
        const auto found = times.find(state.name);
        // A listed state uses its table time, so "Attack1" waits 0.75 seconds; any other waits for
        // its own length. This is worked out on the entry that finds the controller and then kept.
        wait = found != times.end() ? found->second : state.length;
    }
    // The routine belongs to the wrapper component, and each entry into the state starts another
    // one.
    if (controller) controller->StartRoutine(AttackWait(engine::Handle<MyController>(controller), wait));
}

void MyClimbState::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    // Looked up on the first exit and reused; while the animator's object has no MyController, the
    // lookup is repeated on each exit.
    if (!controller) controller = animator.GetComponent<MyController>();
    MyController* wrapper = controller;
    if (!wrapper) return;
    if (MyCharacterController* character = wrapper->myCharacterController.get()) character->SetClimbState();
}
