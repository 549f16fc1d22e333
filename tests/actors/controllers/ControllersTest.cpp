// Heroes and enemies built from their templates standing on the board: they rest on their tiles, keep the
// facing the board gave them, change state by their own rules, and move by timed velocity steps.
#include <gtest/gtest.h>

#include <cmath>

#include "actors/controllers/EnemyCharacterController.h"
#include "actors/controllers/NewCharacterController.h"
#include "actors/controllers/PlayerController.h"
#include "actors/controllers/UnitStage.h"
#include "combat/BaseUnit.h"
#include "combat/UnitGeneralCalculation.h"
#include "data/ActionData.h"
#include "data/AttrConstan.h"
#include "engine/physics/character_motor.h"

namespace {

using unit_stage::UnitStage;
using VelocitySet = MyControllerMono::VelocitySet;
using Dur = MyControllerMono::VelocitySetDur;

constexpr float kTolerance = 1e-3f;

float Code(Dur special) {
    return static_cast<float>(static_cast<int>(special));
}

TEST(UnitsOnTiles, HeroesAndEnemiesRestOnTheirCellsFacingEachOtherAndStayIdle) {
    UnitStage stage;
    auto& hero = stage.Place<NewCharacterController>("ShieldBearer", {1, 2});
    auto& enemy = stage.Place<EnemyCharacterController>("GoblinArcher", {8, 2});
    const glm::vec3 heroAt = hero.transform().position();
    const glm::vec3 enemyAt = enemy.transform().position();
    stage.Frames(2.0f);
    for (MyControllerMono* unit : {static_cast<MyControllerMono*>(&hero), static_cast<MyControllerMono*>(&enemy)}) {
        SCOPED_TRACE(unit->GetObjName());
        EXPECT_EQ(unit->CurrentCharacterState, CharacterState::Idle);
        EXPECT_TRUE(unit->GetMotor()->groundingStatus().isStableOnGround);
    }
    EXPECT_NEAR(glm::distance(hero.transform().position(), heroAt), 0, kTolerance);
    EXPECT_NEAR(glm::distance(enemy.transform().position(), enemyAt), 0, kTolerance);
    // The board turned each towards the other half; nothing turned them back.
    EXPECT_GT(hero.GetMotor()->CharacterForward().x, 0.99f);
    EXPECT_LT(enemy.GetMotor()->CharacterForward().x, -0.99f);
}

// A sideways remainder picked up on the way (gravity met on a tile's rim, the end of a glide) never wears off by
// itself; a standing enemy must not drift on it until it drops off the board.
TEST(UnitsOnTiles, AStandingEnemyLosesWhateverVelocityItWasLeftWith) {
    UnitStage stage;
    auto& enemy = stage.Place<EnemyCharacterController>("GoblinRaider", {0, 2});
    stage.Frames(0.5f);
    const glm::vec3 at = enemy.transform().position();
    enemy.GetMotor()->baseVelocity = glm::vec3(-0.5f, 0.0f, 0.0f);
    stage.Frames(3.0f);
    EXPECT_EQ(enemy.CurrentCharacterState, CharacterState::Idle);
    EXPECT_NEAR(enemy.transform().position().x, at.x, 0.05f);
    EXPECT_EQ(enemy.GetMotor()->baseVelocity, glm::vec3(0.0f));
}

// In the card game a struck unit turns to where the hit came from, about its upright axis only: an arrow that
// lands at chest height must not tip the body over.
TEST(UnitsOnTiles, AStruckUnitTurnsToTheHitAndStaysUpright) {
    UnitStage stage;
    auto& hero = stage.Place<NewCharacterController>("Archer", {4, 2});
    auto& enemy = stage.Place<EnemyCharacterController>("GoblinRaider", {6, 2});
    stage.Frames(0.2f);
    for (MyControllerMono* unit : {static_cast<MyControllerMono*>(&hero), static_cast<MyControllerMono*>(&enemy)}) {
        SCOPED_TRACE(unit->GetObjName());
        MyControllerMono::HitInfo shot;
        shot.attackerId = 12345;
        shot.victimerId = unit->instanceID;
        shot.hitType = HitType::Tap;
        shot.attackPoint = unit->transform().position() + glm::vec3(0.0f, 1.2f, 1.0f);
        unit->OnHit(shot);
        const glm::vec3 forward = unit->transform().forward();
        EXPECT_NEAR(forward.y, 0.0f, kTolerance);
        EXPECT_GT(forward.z, 0.99f);
        stage.Frames(1.0f);
        EXPECT_NEAR(unit->transform().position().y, 0.0f, 0.05f);
    }
}

TEST(EnemyStates, RepeatsAndReturnsToRestFollowTheEnemysOwnRules) {
    UnitStage stage;
    auto& enemy = stage.Place<EnemyCharacterController>("GoblinRaider", {5, 2});
    stage.Frames(0.1f);
    enemy.TransitionToState(CharacterState::None);
    EXPECT_EQ(enemy.CurrentCharacterState, CharacterState::Idle);

    // Hit is always entered again, and its entry ends the AI action.
    enemy.TransitionToState(CharacterState::Hit, "Tap Front", true);
    enemy.tempActSetting.actName = "Smash";
    enemy.TransitionToState(CharacterState::Hit, "Tap Front", true);
    EXPECT_EQ(enemy.CurrentCharacterState, CharacterState::Hit);
    EXPECT_TRUE(enemy.tempActSetting.actName.empty());

    // From Attack the rest is written at once, without an entry.
    enemy.CurrentCharacterState = CharacterState::Attack;
    enemy.CurrentUseItemState = UseItemState::Attack;
    enemy.ToIdleState(CharacterState::Attack, false);
    EXPECT_EQ(enemy.CurrentCharacterState, CharacterState::Idle);
    EXPECT_EQ(enemy.CurrentUseItemState, UseItemState::Attack);

    // From a card's use, the landing choice: on the ground that is Idle, through its entry.
    enemy.TransitionToState(CharacterState::UseItem, "Strike", false);
    enemy.ToIdleState(CharacterState::UseItem, false);
    EXPECT_EQ(enemy.CurrentCharacterState, CharacterState::Idle);
    EXPECT_EQ(enemy.CurrentUseItemState, UseItemState::None);
}

TEST(EnemyStates, ABlockedHitChangesNoStateAndADeadUnitDoesNotGetUp) {
    UnitStage stage(GameType::Action);
    auto& enemy = stage.Place<EnemyCharacterController>("GoblinRaider", {5, 2});
    stage.Frames(0.1f);
    MyControllerMono::HitInfo blocked;
    blocked.attackerId = 12345;
    blocked.victimerId = enemy.instanceID;
    blocked.isBlock = true;
    blocked.hitType = HitType::Tap;
    enemy.OnHit(blocked);
    EXPECT_EQ(enemy.CurrentCharacterState, CharacterState::Idle);

    // Knocked down from the air and killed before the get-up: the body stays down and the AI action is not
    // ended by the get-up that no longer comes.
    enemy.CurrentCharacterState = CharacterState::Hit;
    enemy.CurrentHitType = HitType::Fall;
    engine::Collider* floor = enemy.GetMotor()->groundingStatus().groundCollider;
    ASSERT_NE(floor, nullptr);
    engine::MotorHit contact;
    engine::HitStability stable{true};
    enemy.OnGroundHit(*floor, contact, stable);
    EXPECT_EQ(enemy.CurrentHitType, HitType::GetUp);
    enemy.tempActSetting.actName = "Smash";
    enemy.TransitionToState(CharacterState::Die, "", true);
    stage.Frames(1.5f);
    EXPECT_EQ(enemy.CurrentCharacterState, CharacterState::Die);
    EXPECT_EQ(enemy.tempActSetting.actName, "Smash");
}

// ---- Velocity steps

struct AddCase {
    const char* what;
    float animatorSpeed;
    float unitHeight;
    VelocitySet step;
    bool withAttacker;
    std::vector<VelocitySet> expected;
};

class AddingSteps : public ::testing::TestWithParam<AddCase> {};

TEST_P(AddingSteps, TimedStepsStretchWithTheAnimatorAndSpecialStepsBecomeMovesOrStay) {
    const AddCase& c = GetParam();
    UnitStage stage;
    auto& attacker = stage.Place<NewCharacterController>("ShieldBearer", {1, 2});
    auto& enemy = stage.Place<EnemyCharacterController>("GoblinRaider", {6, 2});
    stage.Frames(0.1f);
    enemy.transform().SetPosition(enemy.transform().position() + glm::vec3(0, c.unitHeight, 0));
    enemy.GetController()->GetAnimator()->SetSpeed(c.animatorSpeed);
    std::vector<VelocitySet> list;
    enemy.AddVelocitySet(list, c.step, c.withAttacker ? &attacker : nullptr, nullptr);
    ASSERT_EQ(list.size(), c.expected.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_NEAR(list[i].duration, c.expected[i].duration, kTolerance);
        EXPECT_NEAR(glm::distance(list[i].velocity, c.expected[i].velocity), 0, kTolerance);
        EXPECT_TRUE(std::isfinite(list[i].duration));
    }
}

// The raider stands at x = 6, the hero at x = 1 facing +x with a capsule of radius 0.45: suction pulls the
// raider to 1 + 1.45 = 2.45.
INSTANTIATE_TEST_SUITE_P(
    Steps, AddingSteps,
    ::testing::Values(
        AddCase{"timed at speed 2", 2, 0, {0.5f, {4, 0, 0}}, false, {{1.0f, {2, 0, 0}}}},
        AddCase{"timed with a frozen animator", 0, 0, {0.5f, {4, 0, 0}}, false, {{0.5f, {4, 0, 0}}}},
        AddCase{"suction without attacker",
                1,
                0,
                {Code(Dur::Suction), {5, 0, 0}},
                false,
                {{Code(Dur::Suction), {5, 0, 0}}}},
        AddCase{"suction", 1, 0, {Code(Dur::Suction), {5, 0, 0}}, true, {{0.71f, {-5, 0, 0}}}},
        AddCase{"suction at speed 0", 1, 0, {Code(Dur::Suction), {0, 0, 0}}, true, {{0, {0, 0, 0}}}},
        AddCase{"fall while standing", 1, 0, {Code(Dur::FallToTheGround), {4, 10, 0}}, false, {}},
        AddCase{"fall from 3 up", 1, 3, {Code(Dur::FallToTheGround), {4, 10, 0}}, false, {{0.75f, {0, -4, 0}}}},
        AddCase{"teleport down from 3 up",
                1,
                3,
                {Code(Dur::TeleportToTheGround), {4, 10, 0}},
                false,
                {{Code(Dur::Teleport), {6, 0, 2}}}}),
    [](const auto& info) {
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(PlanningSteps, RatesScaleOnlyTimedStepsAndZeroSpeedsNeverMakeEndlessSteps) {
    UnitStage stage;
    auto& hero = stage.Place<NewCharacterController>("ShieldBearer", {1, 2});
    auto& enemy = stage.Place<EnemyCharacterController>("GoblinRaider", {6, 2});
    stage.Frames(0.1f);
    ActionSetting action;
    action.speedRate = 0.5f;
    AnimSetting anim;
    anim.dir = Dir::Target;
    anim.actionList = {
        {AxisDir::None, -1, -1, 0}, {AxisDir::None, 0, 0, 0}, {AxisDir::XF, 2, 0, 0}, {AxisDir::None, 3, 1, 0.4f}};
    std::vector<VelocitySet> steps;
    const float total = enemy.CalculationVelocitySets(action, &hero, anim, steps);
    ASSERT_EQ(steps.size(), 4u);
    const glm::vec3 heroAt = hero.GetMotor()->position();
    EXPECT_EQ(steps[0].duration, Code(Dur::Teleport));
    EXPECT_NEAR(glm::distance(steps[0].velocity, heroAt), 0, kTolerance);
    EXPECT_EQ(steps[1].duration, 0);
    EXPECT_EQ(steps[1].velocity, glm::vec3(0.0f));
    // A straight move of 5 at speed 2, at half rate: 5 s at 1 a second.
    EXPECT_NEAR(steps[2].duration, 5.0f, kTolerance);
    EXPECT_NEAR(steps[2].velocity.x, -1.0f, kTolerance);
    EXPECT_NEAR(steps[3].duration, 0.8f, kTolerance);
    EXPECT_NEAR(total, 5.8f, kTolerance);
}

TEST(PlanningSteps, ArcsThroughTheAirAreCutByKindAndOnlyHalfArcsPauseAfterwards) {
    struct ArcCase {
        AxisDir axis;
        std::size_t arcSteps;
        bool pause;
    };
    for (const ArcCase& c : {ArcCase{AxisDir::BoT, 10, false}, ArcCase{AxisDir::BoP, 10, false},
                             ArcCase{AxisDir::BoH, 5, true}, ArcCase{AxisDir::BoD, 6, true}}) {
        SCOPED_TRACE(static_cast<int>(c.axis));
        UnitStage stage;
        auto& hero = stage.Place<NewCharacterController>("ShieldBearer", {1, 2});
        auto& enemy = stage.Place<EnemyCharacterController>("GoblinRaider", {6, 2});
        stage.Frames(0.1f);
        ActionSetting action;
        action.speedRate = 1;
        AnimSetting anim;
        anim.dir = Dir::Target;
        anim.actionList = {{c.axis, 0, 6, 1.0f}};
        std::vector<VelocitySet> steps;
        EXPECT_NEAR(enemy.CalculationVelocitySets(action, &hero, anim, steps), 1.0f, kTolerance);
        ASSERT_EQ(steps.size(), c.arcSteps + (c.pause ? 1 : 0));
        for (std::size_t i = 0; i < c.arcSteps; ++i)
            EXPECT_NEAR(steps[i].duration, 0.1f, kTolerance);
        if (c.pause) {
            EXPECT_EQ(steps.back().velocity, glm::vec3(0.0f));
        }
        // Every arc begins by rising.
        EXPECT_GT(steps.front().velocity.y, 0);
    }
}

TEST(WalkingSteps, TheHeroFollowsItsStepsTurnedToItsFacingThenStops) {
    UnitStage stage;
    auto& hero = stage.Place<NewCharacterController>("ShieldBearer", {8, 2});
    stage.Frames(0.1f);
    ASSERT_LT(hero.GetMotor()->CharacterForward().x, -0.99f);
    const glm::vec3 start = hero.transform().position();
    hero.StartVelocity({{0.2f, glm::vec3(-3, 0, 0)}, {0.3f, glm::vec3(0, 2, 0)}}, nullptr, nullptr);
    stage.Frames(0.2f);
    EXPECT_NEAR(hero.transform().position().x - start.x, -0.6f, 0.06f);
    stage.Frames(0.3f);
    EXPECT_NEAR(hero.transform().position().y - start.y, 0.6f, 0.07f);
    stage.Frames(0.1f);
    EXPECT_EQ(hero.moveState, MyControllerMono::TempMoveState::None);
    EXPECT_TRUE(hero.velocityList.empty());
}

TEST(WalkingSteps, ASpecialStepActsOnceTheStepsBeforeItRanOutAndIsThenDropped) {
    UnitStage stage;
    auto& enemy = stage.Place<EnemyCharacterController>("GoblinRaider", {6, 2});
    stage.Frames(0.1f);
    const float facing = enemy.GetMotor()->CharacterForward().x;
    enemy.StartVelocity({{0.5f, glm::vec3(1, 0, 0)}, {Code(Dur::TurnAround), glm::vec3(0.0f)}}, nullptr);
    stage.Frames(0.3f);
    EXPECT_NEAR(enemy.GetMotor()->CharacterForward().x, facing, kTolerance);
    EXPECT_EQ(enemy.velocityList.size(), 2u);
    stage.Frames(0.4f);
    EXPECT_NEAR(enemy.GetMotor()->CharacterForward().x, -facing, kTolerance);
    EXPECT_TRUE(enemy.velocityList.empty());
}

// A step that returns a struck unit to rest leads back into the step operations: the hero's Idle entry drops the
// steps while the walk that reached it is still running. The walk must neither lock itself out nor touch the list
// it no longer owns, and the steps after it must not move the unit.
TEST(WalkingSteps, AStepThatReturnsTheUnitToRestEndsTheWalkItWasReachedBy) {
    UnitStage stage;
    auto& hero = stage.Place<NewCharacterController>("ShieldBearer", {4, 2});
    auto& enemy = stage.Place<EnemyCharacterController>("GoblinRaider", {7, 2});
    stage.Frames(0.1f);
    for (MyControllerMono* unit : {static_cast<MyControllerMono*>(&hero), static_cast<MyControllerMono*>(&enemy)}) {
        SCOPED_TRACE(unit->GetObjName());
        const glm::vec3 at = unit->transform().position();
        unit->TransitionToState(CharacterState::Hit, "Tap Front", false);
        unit->CurrentHitType = HitType::None;
        unit->StartVelocity({{Code(Dur::HitStateToIdle), glm::vec3(0.0f)}, {0.5f, glm::vec3(4, 0, 0)}}, nullptr,
                            nullptr);
        stage.Frames(0.6f);
        EXPECT_EQ(unit->CurrentCharacterState, CharacterState::Idle);
        EXPECT_TRUE(unit->velocityList.empty());
        EXPECT_EQ(unit->moveState, MyControllerMono::TempMoveState::None);
        EXPECT_NEAR(unit->transform().position().x, at.x, 0.05f);
    }
}

// ---- The hand-back to the turn loop

struct HandBack {
    UnitStage stage;
    EnemyCharacterController* enemy = nullptr;

    HandBack() {
        enemy = &stage.Place<EnemyCharacterController>("GoblinRaider", {6, 2});
        stage.Frames(0.1f);
        // Out of action points, so that the turn loop, once resumed, ends the enemies' turn and lets go of the
        // selection: that is how the resumption shows.
        AttackData spent;
        spent.victimerId = enemy->instanceID;
        spent.skillEffectAttrs = {AttrConstan::ActionPoint};
        spent.skillEffectValues = {-UnitStage::Live(enemy->GetBaseUnit(), AttrConstan::ActionPoint)};
        UnitGeneralCalculation::ComputeAttrData(spent, 0, true, true, true);
        stage.turnLoop.et = EventTime::EnemyRoundStart;
        stage.selection->selectInstanceID = enemy->instanceID;
    }
    bool Resumed() const { return stage.selection->selectInstanceID == 0; }
};

TEST(EnemyHandBack, TheActingEnemyAtRestResumesTheTurnLoopHalfASecondLater) {
    HandBack scene;
    scene.enemy->ToIdleState(CharacterState::Idle, false);
    scene.stage.Frames(0.4f);
    EXPECT_FALSE(scene.Resumed());
    scene.stage.Frames(0.2f);
    EXPECT_TRUE(scene.Resumed());
}

TEST(EnemyHandBack, ALaterRestReplacesThePendingOneAndAnEndedPhaseResumesNothing) {
    HandBack scene;
    scene.enemy->ToIdleState(CharacterState::Idle, false);
    scene.stage.Frames(0.3f);
    scene.enemy->TransitionToState(CharacterState::Die, "", true);
    scene.stage.Frames(0.3f);
    EXPECT_FALSE(scene.Resumed());
    scene.stage.Frames(0.3f);
    EXPECT_TRUE(scene.Resumed());

    HandBack late;
    late.enemy->ToIdleState(CharacterState::Idle, false);
    late.stage.turnLoop.et = EventTime::YourRoundStart;
    late.stage.Frames(1.0f);
    EXPECT_FALSE(late.Resumed());
}

TEST(EnemyHandBack, AnEnemyThatIsNotTheSelectedOneNeverResumesTheTurnLoop) {
    HandBack scene;
    scene.stage.selection->selectInstanceID = scene.enemy->instanceID + 1;
    scene.enemy->ToIdleState(CharacterState::Idle, false);
    scene.stage.Frames(1.0f);
    EXPECT_EQ(scene.stage.selection->selectInstanceID, scene.enemy->instanceID + 1);
}

}  // namespace
