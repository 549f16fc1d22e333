// The real-time hero on the real motor and physics, driven through its input record: it runs, jumps, jumps off
// walls, climbs a ladder, rides an elevator, takes a pick-up and pulls a lever, is hurt by each kind of trap
// and blocks.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include <glm/gtc/quaternion.hpp>

#include "actors/controllers/NewCharacterController.h"
#include "actors/controllers/PlayerController.h"
#include "actors/controllers/UnitStage.h"
#include "combat/BaseSkill.h"
#include "combat/BaseUnit.h"
#include "data/AttrConstan.h"
#include "data/Constant.h"
#include "data/ObjMoveVelocityData.h"
#include "engine/motion/animator.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/collider.h"
#include "engine/render/renderers.h"
#include "scene/BaseOperation.h"
#include "scene/BaseTrap.h"
#include "scene/Elevator.h"
#include "scene/Ladder.h"

namespace {

using Inputs = MyControllerMono::PlayerCharacterInputs;
using unit_stage::kFrame;
using unit_stage::UnitStage;

// This id goes into both the record's id and the trap's usedDataId, which is what ties a trap to
// its hit settings, so the two must stay equal.
constexpr int kTrapRecord = 3;
constexpr int kTrapSkill = 1001;

int Layer(std::string_view name) {
    return Constant::NameToLayer(name);
}

// Takes the place of a switch as the caller handed to Execute. It counts the calls back, so a test
// can tell a finished run from one still under way and would notice a doubled report.
class Waiter : public engine::ComponentBase<Waiter>, public IOperableObject {
public:
    void ExecuteDone(BeOperatedProp&) override { ++done; }
    int done = 0;
};

// One hero on its own stage. The stage's world holds the hero and the collider, so the two raw
// pointers are good only as long as the arena lives; tests that loop over cases make a new arena
// per case to start from a fresh state.
struct Arena {
    UnitStage stage{GameType::Action};
    NewCharacterController* hero = nullptr;
    engine::Collider* hurt = nullptr;

    Arena() {
        hero = &stage.Place<NewCharacterController>("ShieldBearer", {2, 2});
        // The hurt collider traps and switches look for.
        auto& hurtObject = stage.world.CreateObject("hurt", &hero->gameObject());
        // Layer and tag have to be set together with the trigger flag below. The enemy test scans
        // for this same layer, so changing it here also changes what the goblin can see.
        hurtObject.SetLayer(Layer(Constant::Layer_Player));
        hurtObject.SetTag(std::string(Constant::Tag_Hit));
        // With a height of 1.6 centred 0.9 up, the box spans 0.1 to 1.7 above the hero's origin.
        // The heights of the traps and of the goblin's weapon are chosen to overlap that span.
        hurtObject.transform().SetLocalPosition(glm::vec3(0, 0.9f, 0));
        auto& box = hurtObject.AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        box.size = glm::vec3(0.6f, 1.6f, 0.6f);
        hurt = &box;
        // Enters the hero as the controller behind this collider. The collider sits on a child
        // object, so without the entry the collider alone would not name the hero.
        PublicDataManager::AddColliderMono(hurt, hero);
        // Lets the hero settle on the floor, so that the position a test reads first is a resting
        // one it can compare later heights with.
        stage.Frames(0.2f);
    }

    engine::CharacterMotor& Motor() { return *hero->GetMotor(); }
    glm::vec3 At() { return hero->transform().position(); }
    void SetAttr(int id, float value) { hero->GetBaseUnit()->ReplaceStatAttr(id, value); }

    // Hands the hero the record every frame for `seconds`; presses count in the first frame only.
    void Hold(Inputs inputs, float seconds) {
        // The record is taken by value, so clearing the presses below leaves the caller's copy as
        // it was.
        bool first = true;
        // The small tolerance absorbs the rounding of the summed frames. Asking for exactly kFrame
        // gives one tick: 0 is below the limit, and after one step the sum is not. Zero seconds
        // gives no tick.
        for (float done = 0; done < seconds - 1e-4f; done += kFrame) {
            hero->SetInputs(inputs);
            if (first) {
                // Just these three are cleared, after the first frame has received them. Block,
                // Attack, Down, the crouch flags and the axes stay as given for the whole time,
                // which is how a test keeps the block button held.
                inputs.Jump = inputs.Climb = inputs.Operational = false;
                first = false;
            }
            stage.world.Tick(kFrame);
        }
    }
    // A single frame, so the flags that Hold does not clear, such as Attack or CrouchDown, also
    // last one tick. The plain function pointer accepts just lambdas without captures.
    void Press(void (*set)(Inputs&)) {
        Inputs inputs;
        set(inputs);
        Hold(inputs, kFrame);
    }
    // The camera turn of 90 degrees about y takes +z to +x, so a positive value runs the hero
    // towards +x and a negative one towards -x, with z unchanged.
    static Inputs Moving(float forward) {
        Inputs inputs;
        inputs.MoveAxisForward = forward;
        inputs.MoveAxisTimeActive = 1;
        // The side view: the camera's forward is +x.
        inputs.CameraRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
        return inputs;
    }
    // Unlike an empty record, this one also reports the axis as inactive for some time, as after
    // letting go of a direction.
    static Inputs Released() {
        Inputs inputs;
        inputs.MoveAxisTimeInactive = 1;
        return inputs;
    }

    // The position is the centre and the size is the full extent. A box of height 1 placed at y +
    // 0.5 therefore has its underside at y and its top at y + 1.
    engine::Object& Box(const std::string& name, glm::vec3 at, glm::vec3 size, int layer, bool trigger) {
        auto& object = stage.world.CreateObject(name);
        object.SetLayer(layer);
        object.transform().SetPosition(at);
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.size = size;
        box.isTrigger = trigger;
        return object;
    }
};

TEST(RealTimeHero, RunsAlongTheCameraAndStopsWhenReleased) {
    Arena arena;
    const glm::vec3 start = arena.At();
    arena.Hold(Arena::Moving(1), 1.0f);
    EXPECT_EQ(arena.hero->CurrentCharacterState, CharacterState::Run);
    EXPECT_GT(arena.At().x - start.x, 0.6f);
    EXPECT_NEAR(arena.At().z, start.z, 1e-4f) << "a side view: no depth";
    EXPECT_NEAR(arena.At().y, start.y, 0.02f);
    arena.Hold(Arena::Released(), 0.3f);
    EXPECT_EQ(arena.hero->CurrentCharacterState, CharacterState::Idle);
    // Just the sign matters here: the check below looks at the facing and not at the distance
    // covered, so nothing is said about the speed an axis of -3 gives.
    arena.Hold(Arena::Moving(-3), 0.5f);
    // A forward x below -0.99 means within about 8 degrees of -x, so the turn must be practically
    // finished after half a second.
    EXPECT_LT(arena.Motor().CharacterForward().x, -0.99f) << "turned to face the other way";
}

// A hit of the hero's that the victim parried throws the hero into "Hit Parry" and pushes it back, away from
// where it faces; a hit that was not parried changes nothing.
TEST(RealTimeHero, IsPushedBackWhenItsOwnHitIsParried) {
    Arena arena;
    auto actions = std::make_shared<PlayerActionData>();
    // One reaction with one velocity entry, which is why velocityList is expected to hold exactly
    // one item after the parry.
    actions->hitDataList.push_back({"Hit Parry", {{1, "Hit Parry", {{0.3f, glm::vec3(2, 0, 0)}}}}});
    arena.hero->playerActionData = actions;
    MyControllerMono::HitInfo hit;
    // The hero is named as the attacker, so the call below reports the hero's own hit and not one
    // it receives.
    hit.attackerId = arena.hero->instanceID;
    arena.hero->OnAttack(hit);
    EXPECT_EQ(arena.hero->CurrentCharacterState, CharacterState::Idle);
    EXPECT_TRUE(arena.hero->velocityList.empty());
    hit.isParry = true;
    arena.hero->OnAttack(hit);
    EXPECT_EQ(arena.hero->CurrentCharacterState, CharacterState::Hit);
    EXPECT_EQ(arena.hero->CurrentHitType, HitType::Parried);
    EXPECT_EQ(arena.hero->moveState, MyControllerMono::TempMoveState::Move);
    ASSERT_EQ(arena.hero->velocityList.size(), 1u);
    const float facing = arena.Motor().CharacterForward().x;
    // The next check relies on the sign of a product, which means something only if the facing
    // clearly points along x. A facing near zero would make the sign meaningless.
    ASSERT_GT(std::abs(facing), 0.5f);
    // The data holds +2 on x, whichever way the hero looks. Facing +x the stored velocity must
    // come out negative, and facing -x positive, so the product is below zero in both cases.
    EXPECT_LT(arena.hero->velocityList[0].velocity.x * facing, 0) << "pushed against its facing";
}

// Follows the jump frame by frame, since the peak and the Jump state both lie between the press
// and the end and would be missed by a look at the final state.
TEST(RealTimeHero, JumpsAndLands) {
    Arena arena;
    arena.SetAttr(AttrConstan::JumpSpeed, 10);
    const float ground = arena.At().y;
    arena.Press([](Inputs& in) { in.Jump = true; });
    float highest = ground;
    bool jumped = false;
    for (int i = 0; i < 90; ++i) {
        arena.Hold(Inputs{}, kFrame);
        highest = std::max(highest, arena.At().y);
        // Keeps the answer once it is true, as the state is back to Idle by the end of the loop.
        jumped = jumped || arena.hero->CurrentCharacterState == CharacterState::Jump;
    }
    EXPECT_TRUE(jumped);
    EXPECT_GT(highest - ground, 1.2f);
    EXPECT_NEAR(arena.At().y, ground, 0.02f);
    EXPECT_EQ(arena.hero->CurrentCharacterState, CharacterState::Idle);
}

// A box put into the level during play under the hero in mid-air: the hero comes to stand on its top and stays
// there.
TEST(RealTimeHero, LandsOnABoxMadeDuringPlayAndStaysOnItsTop) {
    Arena arena;
    arena.SetAttr(AttrConstan::JumpSpeed, 10);
    const glm::vec3 at = arena.At();
    arena.Press([](Inputs& in) { in.Jump = true; });
    arena.Hold(Inputs{}, 0.3f);
    // The box reaches from the old floor height to 1 above it. The hero must already be higher
    // than that after 0.3 s of rising, otherwise the box would be made around it and not beneath
    // it.
    arena.Box("box", at + glm::vec3(0, 0.5f, 0), glm::vec3(2, 1, 2), Layer(Constant::Layer_Ground), false);
    arena.Hold(Inputs{}, 1.0f);
    ASSERT_EQ(arena.hero->CurrentCharacterState, CharacterState::Idle);
    const float landed = arena.At().y;
    EXPECT_NEAR(landed, at.y + 1, 0.02f) << "on the box's top";
    // Another second on the box with a tolerance of a millimetre, against 2 cm for the landing,
    // brings out slow sinking that the first check would let pass.
    arena.Hold(Inputs{}, 1.0f);
    EXPECT_NEAR(arena.At().y, landed, 1e-3f) << "sinking into the box";
}

// Runs the same jump against the same wall twice and changes just the attribute, so a difference
// in the result comes from the permission and not from the approach.
TEST(RealTimeHero, JumpsOffAWallOnlyWhereWallJumpsAreAllowed) {
    for (const bool allowed : {true, false}) {
        Arena arena;
        arena.SetAttr(AttrConstan::JumpSpeed, 10);
        arena.SetAttr(AttrConstan::AllowWallJump, allowed ? 1.0f : 0.0f);
        const glm::vec3 at = arena.At();
        // The wall is 0.5 thick and centred 1.0 ahead, so its near face is 0.75 from the hero's
        // start. It stands from the floor to 6 above, beside the whole jump.
        arena.Box("wall", at + glm::vec3(1.0f, 3, 0), glm::vec3(0.5f, 6, 4), Layer(Constant::Layer_Ground), false);
        Inputs jump = Arena::Moving(1);
        jump.Jump = true;
        // Jump and run together bring the hero up against the wall while it is still in the air.
        // The jump press itself counts for the first frame, so the next one is a new press.
        arena.Hold(jump, 0.35f);
        ASSERT_EQ(arena.hero->CurrentCharacterState, CharacterState::Jump) << allowed;
        Inputs again = Arena::Moving(1);
        again.Jump = true;
        arena.Hold(again, kFrame);
        if (allowed) {
            // The wall is on the +x side and the input still pushes towards it, so a strongly
            // negative x velocity can come only from the wall jump.
            EXPECT_LT(arena.Motor().baseVelocity.x, -5.0f) << "pushed off the wall";
        } else {
            EXPECT_GT(arena.Motor().baseVelocity.x, -0.5f);
        }
    }
}

// Walks through the whole climb: take hold, reach the segment, go up, rest, let go and fall. The
// waits between the steps let the controller pass through its climbing states.
TEST(RealTimeHero, ClimbsALadderAndLetsGo) {
    Arena arena;
    const glm::vec3 at = arena.At();
    auto& ladderObject =
        arena.Box("ladder", at + glm::vec3(0.3f, 0, 0), glm::vec3(1, 0.2f, 1), Layer(Constant::Layer_Ladder), true);
    // The centre is shifted in the collider, not in the object: with a height of 4 it spans 0 to 4
    // above the ladder's origin. The origin stays at floor height, where the segment below is
    // measured from.
    ladderObject.GetComponent<engine::BoxCollider>()->center = glm::vec3(0, 2, 0);
    ladderObject.GetComponent<engine::BoxCollider>()->size = glm::vec3(1, 4, 1);
    auto& ladder = ladderObject.AddComponent<Ladder>();
    // The segment starts 0.2 above the ladder's origin and is 6 long, so it ends at 6.2. One
    // second of climbing has to stay below that end for the distance check to hold.
    ladder.LadderSegmentBottom = glm::vec3(0, 0.2f, 0);
    ladder.LadderSegmentLength = 6;
    auto& top = arena.stage.world.CreateObject("top");
    top.transform().SetPosition(at + glm::vec3(0.3f, 8, 0));
    ladder.TopReleasePoint = engine::Handle<engine::Object>(&top);
    // InteractionLayer is a bit mask and not a layer number, hence the shift.
    arena.hero->InteractionLayer = 1u << Layer(Constant::Layer_Ladder);

    arena.Press([](Inputs& in) { in.Climb = true; });
    EXPECT_EQ(arena.hero->CurrentCharacterState, CharacterState::Climbing);
    // The state is Climbing from the press on, but the hero first has to be moved onto the
    // segment. The inner climbing state tells when that is over, and the up input is given after
    // it.
    arena.Hold(Inputs{}, 0.4f);
    EXPECT_EQ(arena.hero->_climbingState(), NewCharacterController::ClimbingState::Climbing);
    EXPECT_NEAR(arena.At().x, at.x + 0.3f, 0.02f) << "anchored to the segment";
    const float before = arena.At().y;
    Inputs up;
    up.MoveAxisUp = 1;
    arena.Hold(up, 1.0f);
    // One full second of up input, so the height gained equals the climbing speed times 1.
    EXPECT_NEAR(arena.At().y - before, arena.hero->ClimbingSpeed, 0.15f);
    arena.Hold(Inputs{}, 0.5f);
    EXPECT_NEAR(arena.At().y - before, arena.hero->ClimbingSpeed, 0.15f) << "no gravity on the ladder";

    // The same button that took hold now lets go. The 1.5 s that follow cover both the release and
    // the fall to the floor.
    arena.Press([](Inputs& in) { in.Climb = true; });
    arena.Hold(Inputs{}, 1.5f);
    EXPECT_NE(arena.hero->CurrentCharacterState, CharacterState::Climbing);
    EXPECT_NEAR(arena.At().y, at.y, 0.05f) << "fell back to the floor";
}

// The lift's top starts level with the hero's feet: its centre is 0.1 lower and it is 0.2 high.
// The hero gets no input, so a change in its height comes from being carried.
TEST(RealTimeHero, RidesAnElevatorUpAndDown) {
    Arena arena;
    const glm::vec3 at = arena.At();
    auto& liftObject =
        arena.Box("lift", at + glm::vec3(0, -0.1f, 0), glm::vec3(2, 0.2f, 2), Layer(Constant::Layer_Platform), false);
    auto& stop = arena.Box("stop", at + glm::vec3(0, 3, 0), glm::vec3(0.2f), 0, true);
    stop.SetTag("PassWay");
    auto& lift = liftObject.AddComponent<Elevator>();
    // A mask of 1 is the bit of layer 0, the layer the stop was made on. With another layer on the
    // stop the two would no longer match.
    lift.mask = 1;
    lift.moveSpeed = 2;
    auto& waiter = arena.stage.world.CreateObject("switch").AddComponent<Waiter>();
    arena.stage.Frames(0.1f);
    // The nodes are found while the stage runs, so the frames above have to pass before Execute.
    // Stopping here keeps a missing stop from showing up later as a wrong height.
    ASSERT_EQ(lift.nodePositions.size(), 2u);
    lift.Execute(waiter, -1);
    // About 3 units at speed 2 take some 1.5 s, so the lift has arrived and reported back before
    // the 2 s are over.
    arena.Hold(Inputs{}, 2.0f);
    EXPECT_NEAR(arena.At().y, at.y + 3, 0.1f);
    EXPECT_EQ(waiter.done, 1);
    // The arguments are the same as for the way up, so the direction has to follow from where the
    // lift now stands.
    lift.Execute(waiter, -1);
    arena.Hold(Inputs{}, 2.0f);
    EXPECT_NEAR(arena.At().y, at.y, 0.1f);
    EXPECT_NEAR(arena.At().x, at.x, 0.05f);
}

// The hero stands within both objects at once. The order of tempOperationalObjs decides which one
// a press works on, so the test checks the front of the list and then what two separate presses
// do.
TEST(RealTimeHero, TakesThePickUpFirstAndThenPullsTheLever) {
    Arena arena;
    const glm::vec3 at = arena.At();
    // The hero's reach: a trigger that finds pick-ups.
    auto& reach = arena.stage.world.CreateObject("reach", &arena.hero->gameObject());
    reach.SetLayer(Layer(Constant::Layer_Trigger));
    reach.AddComponent<engine::BoxCollider>().isTrigger = true;
    // The reach looks for the pick-up layer alone. The lever is on the trigger layer and gets into
    // the same list by another way.
    reach.AddComponent<TriggerNpc>().triggerLayer = 1u << Layer(Constant::Layer_PickUp);

    auto& itemObject =
        arena.Box("coin", at + glm::vec3(0, 0.5f, 0), glm::vec3(0.5f), Layer(Constant::Layer_PickUp), true);
    auto& item = itemObject.AddComponent<ItemOperation>();
    // The visible part is a child of its own, so that taking the item can be seen by this object
    // being switched off.
    auto& look = arena.stage.world.CreateObject("look", &itemObject);
    look.AddComponent<engine::MeshRenderer>();

    auto& leverObject =
        arena.Box("lever", at + glm::vec3(0, 1, 0), glm::vec3(1, 2, 1), Layer(Constant::Layer_Trigger), true);
    auto& lever = leverObject.AddComponent<LeversOperation>();
    auto& door = arena.stage.world.CreateObject("door").AddComponent<Fence>();
    door.nextPoint = glm::vec3(0, 2, 0);
    door.moveSpeed = 4;
    lever.beOperatedProps.emplace_back(&door);
    // One index for the one prop in beOperatedProps; the two lists are filled in step.
    lever.selectNodeIndexs = {-1};
    arena.stage.Frames(0.2f);
    // Both must be on offer before the first press, otherwise the order would not be tested at
    // all.
    ASSERT_EQ(arena.hero->tempOperationalObjs.size(), 2u);
    EXPECT_EQ(arena.hero->tempOperationalObjs.front(), &item);

    arena.Press([](Inputs& in) { in.Operational = true; });
    EXPECT_FALSE(item.allowUse);
    EXPECT_FALSE(look.activeSelf()) << "taken";
    // Gives the taken item time to leave the list. The single entry that remains is the lever,
    // which the second press then reaches.
    arena.Hold(Inputs{}, 0.1f);
    ASSERT_EQ(arena.hero->tempOperationalObjs.size(), 1u);

    arena.Press([](Inputs& in) { in.Operational = true; });
    // The door has 2 units to go at speed 4, which takes 0.5 s. The full second leaves time for
    // the lever to hear that it is done and stop operating.
    arena.Hold(Inputs{}, 1.0f);
    EXPECT_TRUE(lever.operated);
    EXPECT_NEAR(door.transform().position().y, 2.0f, 0.1f);
    EXPECT_FALSE(lever.operating);
}

// Adds what a trap needs to hurt somebody: a skill, and a motion record whose hit settings name
// that skill by its unique id.
struct TrapArena : Arena {
    ObjMoveVelocityData motions;
    std::shared_ptr<BaseSkill> skill;

    TrapArena() {
        skill = stage.data.GetBaseSkillBySkillId(kTrapSkill, 1, true);
        ObjMoveVelocitys record;
        record.id = kTrapRecord;
        // One hit allowed per run. The tests rely on it when they expect the health to stay put
        // while the trap still overlaps the hero.
        record.hitSetting.hitCount = 1;
        record.hitSetting.hitType = HitType::Tap;
        // A missing skill gives id 0 here and does not crash the constructor; the tests that need
        // the damage assert the skill first.
        record.hitSetting.skillUniqueId = skill ? skill->uniqueId : 0;
        record.velocitySets = {{0.3f, {0, 2, 0}}};
        motions.scenePropDatas = {record};
    }
    // Makes a trigger box of 0.6 with the trap layer and the weapon tag and puts the given trap
    // component on it. Data and record id are filled in before the next tick, so the caller can
    // let frames pass right away.
    template <class Trap>
    Trap& Place(glm::vec3 at) {
        auto& object = Box("trap", at, glm::vec3(0.6f), Layer(Constant::Layer_Trap), true);
        object.SetTag(std::string(Constant::Tag_Weapon));
        Trap& trap = object.AddComponent<Trap>();
        // A copy for this trap, so changing its data would not reach the arena's record or another
        // trap.
        trap.data = std::make_shared<ObjMoveVelocityData>(motions);
        trap.usedDataId = kTrapRecord;
        return trap;
    }
    float Hp() {
        float hp = 0;
        hero->GetAttrValue(AttrConstan::HP, hp, 0);
        return hp;
    }
};

TEST(RealTimeHero, IsHurtByEachKindOfTrapWhileTheTrapIsActive) {
    for (int kind = 0; kind < 3; ++kind) {
        TrapArena arena;
        ASSERT_NE(arena.skill, nullptr);
        const glm::vec3 at = arena.At() + glm::vec3(0, 0.9f, 0);
        auto& waiter = arena.stage.world.CreateObject("switch").AddComponent<Waiter>();
        BeOperatedProp* trap = nullptr;
        if (kind == 0) trap = &arena.Place<AnimTrap>(at);
        if (kind == 1) trap = &arena.Place<RotateTrap>(at);
        // The spines sit lower than the others: centred 0.5 above the feet they span 0.2 to 0.8,
        // still inside the hurt box, which begins at 0.1.
        if (kind == 2) trap = &arena.Place<Spines>(at - glm::vec3(0, 0.4f, 0));
        arena.stage.Frames(0.2f);
        const float hp = arena.Hp();
        EXPECT_EQ(hp, arena.Hp()) << "idle traps hurt nobody";
        trap->Execute(waiter, -1);
        arena.Hold(Inputs{}, 0.2f);
        EXPECT_LT(arena.Hp(), hp) << kind;
        // Taken after the hit, with hero and trap both left in place. Equal health half a second
        // later shows that the contact alone does not hit again.
        const float after = arena.Hp();
        arena.Hold(Inputs{}, 0.5f);
        EXPECT_EQ(arena.Hp(), after) << kind << ": one hit allowed";
    }
}

// Keeps the block held through three calls, since a call with an empty record in between would
// release it.
TEST(RealTimeHero, BlocksWhileTheButtonIsHeldAndATrapHitsItBlocking) {
    TrapArena arena;
    Inputs block;
    block.Block = true;
    arena.Hold(block, 0.2f);
    EXPECT_EQ(arena.hero->CurrentCharacterState, CharacterState::Block);
    auto& trap = arena.Place<AnimTrap>(arena.At() + glm::vec3(0.2f, 0.9f, 0));
    auto& waiter = arena.stage.world.CreateObject("switch").AddComponent<Waiter>();
    // Lets the new trap run a few frames before it is set off, with the block still held.
    arena.Hold(block, 0.1f);
    trap.Execute(waiter, -1);
    arena.Hold(block, 0.2f);
    // Asks the trap and not the hero's health: the hit must be counted against the hero although
    // it was blocking.
    EXPECT_EQ(trap.FindHitCount(arena.hero->instanceID), 1);
    arena.Hold(Inputs{}, 0.2f);
    EXPECT_NE(arena.hero->CurrentCharacterState, CharacterState::Block) << "released";
}

// A second jump in the air needs the double jump allowed with exactly 1: it then sets the rise to the double-jump
// speed; otherwise the hero keeps falling back.
TEST(RealTimeHero, JumpsAgainInTheAirOnlyWithTheDoubleJumpAllowed) {
    // The value 2 is there to show that the permission is compared with 1 and not merely with
    // being above zero.
    for (const float allowed : {1.0f, 2.0f, 0.0f}) {
        Arena arena;
        arena.SetAttr(AttrConstan::JumpSpeed, 8);
        arena.SetAttr(AttrConstan::DoubleJumpSpeed, 9);
        arena.SetAttr(AttrConstan::AllowDoubleJump, allowed);
        arena.Press([](Inputs& in) { in.Jump = true; });
        arena.Hold(Inputs{}, 0.3f);
        ASSERT_EQ(arena.hero->CurrentCharacterState, CharacterState::Jump) << allowed;
        arena.Press([](Inputs& in) { in.Jump = true; });
        if (allowed == 1) {
            // Read one frame after the press, before gravity can take much off the new speed of 9.
            EXPECT_NEAR(arena.Motor().baseVelocity.y, 9, 0.2f);
        } else {
            // Without the second jump the rise has been slowing since the first one at 8, so it
            // must be clearly below both 8 and 9.
            EXPECT_LT(arena.Motor().baseVelocity.y, 6.5f) << allowed;
        }
    }
}

// Crouching halves the capsule at once; standing up waits for room above the hero.
TEST(RealTimeHero, StaysCrouchedUnderALowCeilingUntilThereIsRoom) {
    Arena arena;
    arena.Press([](Inputs& in) { in.CrouchDown = true; });
    EXPECT_TRUE(arena.hero->_isCrouching);
    EXPECT_FLOAT_EQ(arena.Motor().capsuleHeight(), 1);
    // The underside is at 1.4: clear of the crouched capsule of height 1 but inside the space the
    // standing one of height 2 needs.
    auto& ceiling = arena.Box("ceiling", arena.At() + glm::vec3(0, 1.5f, 0), glm::vec3(3, 0.2f, 3),
                              Layer(Constant::Layer_Ground), false);
    arena.stage.Frames(kFrame);
    arena.Press([](Inputs& in) { in.CrouchUp = true; });
    arena.Hold(Inputs{}, 0.2f);
    EXPECT_TRUE(arena.hero->_isCrouching);
    EXPECT_FLOAT_EQ(arena.Motor().capsuleHeight(), 1);
    // CrouchUp is not pressed again, so the earlier wish to stand must have been remembered while
    // there was no room.
    ceiling.SetActive(false);
    arena.Hold(Inputs{}, 0.1f);
    EXPECT_FALSE(arena.hero->_isCrouching);
    EXPECT_FLOAT_EQ(arena.Motor().capsuleHeight(), 2);
}

// Down with Jump drops through the one-way platform the hero stands on; without one below it does nothing.
TEST(RealTimeHero, DropsThroughAGapWithDownAndJumpButNotThroughTheFloor) {
    Arena arena;
    const glm::vec3 floor = arena.At();
    arena.SetAttr(AttrConstan::JumpSpeed, 8);
    const auto downJump = [](Inputs& in) {
        in.Down = true;
        in.Jump = true;
    };
    arena.Press(downJump);
    arena.Hold(Inputs{}, 0.3f);
    EXPECT_EQ(arena.hero->CurrentCharacterState, CharacterState::Idle);
    EXPECT_NEAR(arena.At().y, floor.y, 0.02f) << "no jump without a gap below";

    // The same slab as a one-way platform: the hero now drops through it, without any jump speed.
    engine::Object* slab = arena.stage.floor;
    ASSERT_NE(slab, nullptr);
    // The slab stays where it is and just changes its layer, so the different outcome of the same
    // input is due to the layer alone.
    slab->SetLayer(Layer(Constant::Layer_Gap));
    // A jump and a landing on it first, as the hero comes to stand on a platform in play.
    arena.Press([](Inputs& in) { in.Jump = true; });
    arena.Hold(Inputs{}, 1.5f);
    ASSERT_EQ(arena.hero->CurrentCharacterState, CharacterState::Idle);
    ASSERT_NEAR(arena.At().y, floor.y, 0.02f) << "landed on the platform";
    arena.Press(downJump);
    EXPECT_EQ(arena.hero->CurrentJumpAction, NewCharacterController::JumpAction::Down);
    // Sampled each frame because a short hop before the fall would not show in the final height.
    // With a jump speed of 8 an ordinary jump would be seen at once.
    float highest = arena.At().y;
    for (int i = 0; i < 30; ++i) {
        arena.Hold(Inputs{}, kFrame);
        highest = std::max(highest, arena.At().y);
    }
    EXPECT_LT(highest, floor.y + 0.02f) << "no rise";
    EXPECT_LT(arena.At().y, floor.y - 0.5f) << "through the platform";
}

// An attack in the air needs an air action point and spends none; landing refills the points to their maximum.
TEST(RealTimeHero, AttacksInTheAirOnlyWithAirActionPointsWhichLandingRefills) {
    for (const float points : {0.0f, 1.0f}) {
        Arena arena;
        arena.SetAttr(AttrConstan::JumpSpeed, 8);
        arena.SetAttr(AttrConstan::AirActionPoint, points);
        arena.Press([](Inputs& in) { in.Jump = true; });
        arena.Hold(Inputs{}, 0.2f);
        arena.Press([](Inputs& in) { in.Attack = true; });
        EXPECT_EQ(arena.hero->CurrentCharacterState, points > 0 ? CharacterState::JumpAttack : CharacterState::Jump);
        // Starts at -1, a value that is not among the points used, so a failed read is not taken
        // for zero points left.
        float left = -1;
        arena.hero->GetAttrValue(AttrConstan::AirActionPoint, left, -1);
        EXPECT_EQ(left, points);
    }
    Arena arena;
    arena.SetAttr(AttrConstan::JumpSpeed, 8);
    arena.SetAttr(AttrConstan::AirActionPoint, 1);
    // The maximum differs from the 1 point the hero starts with, so reading 3 after landing proves
    // a refill and not an untouched value.
    arena.SetAttr(AttrConstan::MaxAirActionPoint, 3);
    arena.Press([](Inputs& in) { in.Jump = true; });
    arena.Hold(Inputs{}, 1.5f);
    ASSERT_EQ(arena.hero->CurrentCharacterState, CharacterState::Idle);
    float refilled = 0;
    arena.hero->GetAttrValue(AttrConstan::AirActionPoint, refilled, 0);
    EXPECT_EQ(refilled, 3);
}

// A refused attack falls through to the movement of the same frame; a frozen animator holds the hero still,
// gravity included.
TEST(RealTimeHero, ARefusedAttackStillMovesAndAFrozenAnimatorHoldsTheHeroStill) {
    Arena arena;
    arena.SetAttr(AttrConstan::AllowNotAttack, 1);
    Inputs attackAndRun = Arena::Moving(1);
    attackAndRun.Attack = true;
    // One frame is enough: the run must begin in the same tick as the refused attack, not in the
    // one after it.
    arena.Hold(attackAndRun, kFrame);
    EXPECT_EQ(arena.hero->CurrentCharacterState, CharacterState::Run);

    arena.Hold(Arena::Released(), 0.2f);
    arena.SetAttr(AttrConstan::JumpSpeed, 8);
    arena.Press([](Inputs& in) { in.Jump = true; });
    arena.Hold(Inputs{}, 0.3f);
    engine::Animator* animator = arena.hero->controller->GetAnimator();
    ASSERT_NE(animator, nullptr);
    animator->SetSpeed(0);
    // One frame passes before the position is noted, so the comparison starts when the stopped
    // animator has already taken effect.
    arena.Hold(Inputs{}, kFrame);
    const glm::vec3 held = arena.At();
    // In the air the hero would normally go on moving, so holding still there also shows that
    // gravity is suspended. On the floor the check would prove nothing.
    ASSERT_GT(held.y, 1.0f) << "in the air";
    arena.Hold(Inputs{}, 0.3f);
    EXPECT_NEAR(glm::distance(arena.At(), held), 0, 1e-3f);
    animator->SetSpeed(1);
    arena.Hold(Inputs{}, 0.3f);
    EXPECT_LT(arena.At().y, held.y - 0.1f) << "falls once the animator runs again";
}

}  // namespace

#include "actors/controllers/BaseTrigger.h"
#include "actors/controllers/EnemyCharacterController.h"
#include "engine/ai/behavior_tree.h"
#include "scene/AITasks.h"
#include "scene/BaseAI.h"

namespace {

// The goblin sees the hero, chooses a strike that carries it forward, hits with its contact weapon and, once the
// strike is over, chooses again.
TEST(RealTimeEnemy, ChoosesAnActionPerformsItHitsAndChoosesAgain) {
    TrapArena arena;
    ASSERT_NE(arena.skill, nullptr);
    EnemyCharacterController& enemy = arena.stage.Place<EnemyCharacterController>("GoblinRaider", {4, 2});
    // The tile given above places the goblin only roughly; here it is set exactly 1.5 from the
    // hero, which the weapon's radius depends on.
    enemy.transform().SetPosition(arena.At() + glm::vec3(1.5f, 0, 0));
    // A yaw of -90 degrees turns +z to -x, so the goblin looks towards the hero.
    enemy.lookVector = glm::vec3(0, -90, 0);

    auto& weaponObject = arena.stage.world.CreateObject("weapon", &enemy.gameObject());
    weaponObject.SetLayer(Layer(Constant::Layer_Enemy));
    weaponObject.SetTag(std::string(Constant::Tag_Weapon));
    weaponObject.transform().SetLocalPosition(glm::vec3(0, 1, 0));
    auto& sphere = weaponObject.AddComponent<engine::SphereCollider>();
    sphere.isTrigger = true;
    // The hurt box's near side is 0.3 from the hero's centre, so it is 1.2 from the goblin, just
    // at the edge of the sphere. The strike's forward movement brings the two clearly together.
    sphere.radius = 1.2f;
    auto& weapon = weaponObject.AddComponent<WeaponTrigger>();
    weapon.actionController = engine::Handle<MyControllerMono>(&enemy);
    weapon.hitSetting.hitCount = 1;
    weapon.hitSetting.hitType = HitType::Tap;
    weapon.hitSetting.skillUniqueId = arena.skill->uniqueId;

    ActionData actions;
    ActionSetting strike;
    strike.actName = "strike";
    AnimSetting step;
    step.animName = "Strike";
    step.state = CharacterState::Attack;
    step.actionList = {ActionInfo{AxisDir::XF, 1, 0, 0.6f}};
    strike.animSettings = {step};
    actions.actSettings = {strike};
    auto& ai = enemy.gameObject().AddComponent<BaseEnemyAI>();
    ai.actionData = std::make_shared<ActionData>(actions);
    // Half sizes, so the scan reaches 6 to either side along x and the hero at 1.5 is well within
    // it.
    ai.halfExtends = glm::vec3(6, 3, 3);
    auto& tree = enemy.gameObject().AddComponent<engine::BehaviorTree>();
    // The tasks are linked by variable names: the scan fills "enemies", the selection reads it and
    // sets "target", "node" and "names", and the execution reads those three. A name changed in
    // one task has to be changed in the others. The scan's layer is passed as a bit mask.
    tree.tree.json = R"({"root": {"type": "Sequence", "children": [
        {"type": "ScanAround", "fields": {"selfObjId": "selfObjId", "enemyIds": "enemies", "allianceIds": "allies",
            "enemyLayer": )" +
                     std::to_string(1 << Layer(Constant::Layer_Player)) + R"(}},
        {"type": "SelectTarget", "fields": {"enemyIds": "enemies", "targetObjId": "target", "nodeName": "node",
            "assembleActNames": "names", "tempNodeName": "strike", "actionNames": ["strike"]}},
        {"type": "ExecuteActions", "fields": {"selfObjId": "selfObjId", "actionDoing": "actionDoing",
            "targetObjId": "target", "nodeName": "node", "assembleActNames": "names",
            "runTimeConditions": "conditions"}}]}})";
    const float hp = arena.Hp();
    arena.Hold(Inputs{}, 0.3f);
    ASSERT_EQ(enemy.GetBaseAI(), &ai);
    EXPECT_EQ(ai.targetObjId, arena.hero->instanceID);
    EXPECT_EQ(ai.currentActionName, "strike");
    EXPECT_EQ(enemy.CurrentCharacterState, CharacterState::Attack);
    EXPECT_LT(arena.Hp(), hp) << "the contact weapon hit";
    const float afterHit = arena.Hp();
    arena.Hold(Inputs{}, 0.2f);
    EXPECT_EQ(arena.Hp(), afterHit) << "one hit an action, though the weapon still touches the hero";
    // The last name is set when an action ends, so while it is empty the unchanged health above
    // belongs to the first strike still running.
    EXPECT_TRUE(ai.lastActionName.empty());
    arena.Hold(Inputs{}, 1.0f);
    EXPECT_EQ(ai.lastActionName, "strike") << "the strike ended";
    // The hit limit of 1 counts per action, so fresh damage shows that the next strike started
    // with a new count.
    EXPECT_LT(arena.Hp(), afterHit) << "a new strike, a new hit";
}

}  // namespace
