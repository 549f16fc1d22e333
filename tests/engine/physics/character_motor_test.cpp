// The character motor on a small battle board: grounding on tiles, walks by tween, falls, walls and filters.
#include "engine/physics/character_motor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/world/object.h"
#include "engine/world/world.h"

namespace engine {
namespace {

// Steps a capsule motor over boxes laid out as a board and checks where it ends up and which calls
// it makes. The fixture builds the ground, walls and heroes; a controller on the hero supplies the
// velocity, decides which colliders are solid and records the calls made to it. A world tick runs
// the motor, which reads the ground, asks the controller for a velocity and moves the object.
// Expected positions follow from box faces and the capsule radius, so a change to those sizes
// changes the numbers in the tests.
constexpr int kPlatform = 9;
// These are layer numbers, not masks; a query that takes a mask needs 1u << layer.
constexpr int kGap = 10;
constexpr int kWall = 11;
constexpr int kPlayer = 6;
constexpr float kFrame = 1.0f / 60.0f;

// A hero that falls under gravity, walks at a set velocity and notes the motor's calls.
class Walker : public ComponentBase<Walker>, public CharacterMotorController {
public:
    // Used as the whole velocity while the ground is stable, so a zero walk also means standing
    // still.
    glm::vec3 walk{0.0f};
    glm::vec3 gravity{0.0f, -30.0f, 0.0f};
    bool passGaps = false;
    float growTo = 0.0f;  // a capsule radius taken on after the next step, when set
    std::vector<std::string> calls;
    int groundHits = 0;
    int wallHits = 0;

    // The motor must already be on the object at this point, so Hero adds it before the walker.
    void Awake() override { GetComponent<CharacterMotor>()->SetController(this); }

    void BeforeMotorUpdate(float) override { calls.push_back("before"); }
    void AfterGrounding(float) override { calls.push_back("grounding"); }
    void UpdateRotation(glm::quat&, float) override { calls.push_back("rotation"); }
    void UpdateVelocity(glm::vec3& velocity, float dt) override {
        calls.push_back("velocity");
        const auto& ground = GetComponent<CharacterMotor>()->groundingStatus();
        // On stable ground the walk replaces the old velocity, which also removes any falling
        // speed left from a landing. In the air gravity adds up: -30 / 60 is -0.5 per frame.
        velocity = ground.isStableOnGround ? walk : velocity + gravity * dt;
    }
    void AfterMotorUpdate(float) override {
        calls.push_back("after");
        // Runs at the end of this motor's step, so a motor that steps later in the same tick
        // already meets the larger capsule.
        if (growTo > 0.0f) GetComponent<CharacterMotor>()->SetCapsuleDimensions(growTo, 1.8f, 0.9f);
        // Cleared so that the capsule is resized once per request.
        growTo = 0.0f;
    }
    // Only the gap layer can be let through, and only while passGaps is set; everything else is
    // solid.
    bool IsColliderSolid(Collider& collider) override { return !(passGaps && collider.layer() == kGap); }
    void OnGroundHit(Collider&, const MotorHit&, HitStability&) override {
        calls.push_back("ground");
        ++groundHits;
    }
    void OnMovementHit(Collider& collider, const MotorHit&, HitStability& stability) override {
        calls.push_back("hit");
        // Hits on ground that can be stood on are recorded as calls but do not count as walls.
        if (!stability.isStable) ++wallHits;
    }
    // Leaves the stability as the motor found it and just records when it is asked.
    void ProcessHitStability(Collider&, const MotorHit&, glm::vec3, glm::quat, HitStability&) override {
        calls.push_back("stability");
    }
    void OnOverlapDetected(Collider&) override { calls.push_back("overlap"); }
};

struct Board : ::testing::Test {
    World world;

    // Takes the middle of the top face, so the y passed in is the height one stands at.
    Object& Block(glm::vec3 top, glm::vec3 size, int layer, std::string name) {
        Object& block = CreateObject(std::move(name));
        block.SetLayer(layer);
        block.transform().SetPosition(top);
        auto& box = block.AddComponent<BoxCollider>();
        box.size = size;
        // Moves the box down by half its height. A tile of height 0.2 gets its centre at -0.1, and
        // its top face is level with the object's position.
        box.center = {0.0f, -size.y * 0.5f, 0.0f};
        return block;
    }

    // Tiles are one unit wide and centred on whole x, so three of them cover x from -0.5 to 2.5
    // without a gap. Their names, such as "1_0", tell the tests which tile was reported.
    void Tiles(int count) {
        for (int x = 0; x < count; ++x)
            Block({float(x), 0.0f, 0.0f}, {1.0f, 0.2f, 1.0f}, kPlatform, Format("{0}_0", x));
    }

    // The position is at the feet: a capsule of height 1.8 centred at 0.9 reaches from 0 to 1.8.
    // It is sized before the motor is added, so the motor starts with the right shape.
    Object& Hero(glm::vec3 feet) {
        Object& hero = CreateObject("hero");
        hero.SetLayer(kPlayer);
        hero.transform().SetPosition(feet);
        auto& capsule = hero.AddComponent<CapsuleCollider>();
        capsule.radius = 0.3f;
        capsule.height = 1.8f;
        capsule.center = {0.0f, 0.9f, 0.0f};
        hero.AddComponent<CharacterMotor>();
        hero.AddComponent<Walker>();
        return hero;
    }

    // Ticks whole frames until the time is used up, about 90 for 1.5 s.
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame)
            world.Tick(kFrame);
    }
};

TEST_F(Board, AUnitPlacedOnATileStandsThereAtOnce) {
    Tiles(3);
    Object& hero = Hero({1, 0, 0});
    auto& motor = *hero.GetComponent<CharacterMotor>();
    const auto& ground = motor.groundingStatus();
    EXPECT_TRUE(ground.foundAnyGround);
    EXPECT_TRUE(ground.isStableOnGround) << "before any physics step";
    ASSERT_NE(ground.groundCollider, nullptr);
    EXPECT_EQ(ground.groundCollider->gameObject().name(), "1_0");

    // Placed in the air, it reports no ground until it lands.
    motor.SetPosition({1, 2, 0});
    EXPECT_FALSE(motor.groundingStatus().foundAnyGround);
    EXPECT_EQ(motor.position(), glm::vec3(1, 2, 0)) << "placing is seen at once";
    // A quarter turn about y takes forward from +z to +x and right from +x to -z.
    motor.SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    EXPECT_NEAR(motor.CharacterForward().x, 1.0f, 1e-5f);
    EXPECT_NEAR(motor.CharacterRight().z, -1.0f, 1e-5f) << "facing +x, right is -z";
}

TEST_F(Board, TheReportNeverNamesADestroyedTile) {
    Tiles(3);
    Object& hero = Hero({1, 0, 0});
    auto& motor = *hero.GetComponent<CharacterMotor>();
    world.Tick(kFrame);
    ASSERT_TRUE(motor.groundingStatus().isStableOnGround);
    // The neighbouring tiles stay, but they begin at x 0.5 and 1.5 while the capsule covers 0.7 to
    // 1.3. Nothing is left under the hero, so the next report must be empty.
    Destroy(&motor.groundingStatus().groundCollider->gameObject());
    world.Tick(kFrame);
    EXPECT_FALSE(motor.groundingStatus().foundAnyGround);
    EXPECT_EQ(motor.groundingStatus().groundCollider, nullptr);
}

TEST_F(Board, AWalkByTweenKeepsStableGroundAndTheMotorFollows) {
    Tiles(4);
    Object& hero = Hero({0, 0, 0});
    auto& motor = *hero.GetComponent<CharacterMotor>();
    world.Tick(kFrame);
    // The grid walk moves the transform along x each frame, as a tween does.
    for (int frame = 1; frame <= 60; ++frame) {
        // The transform is moved from outside between steps. The report must already be stable
        // before the tick, and the tick must keep the new position and not return to the motor's
        // old one. The walk is zero, so the motor adds nothing of its own.
        hero.transform().SetPosition({frame * 0.05f, 0.0f, 0.0f});
        EXPECT_TRUE(motor.groundingStatus().isStableOnGround) << frame;
        world.Tick(kFrame);
        EXPECT_NEAR(hero.transform().position().x, frame * 0.05f, 1e-4f) << "the motor adopts the pose";
        EXPECT_NEAR(hero.transform().position().y, 0.0f, 1e-3f);
        EXPECT_TRUE(motor.groundingStatus().isStableOnGround) << frame;
    }
}

TEST_F(Board, AFallingHeroLandsOnATileAndStops) {
    Tiles(3);
    Object& hero = Hero({1, 3, 0});
    auto& walker = *hero.GetComponent<Walker>();
    auto& motor = *hero.GetComponent<CharacterMotor>();
    // A fall of 3 units at 30 takes about 0.45 s, so the hero has been standing for about a second
    // by the end.
    Run(1.5f);
    EXPECT_NEAR(hero.transform().position().y, 0.0f, 2e-2f);
    EXPECT_TRUE(motor.groundingStatus().isStableOnGround);
    EXPECT_GT(walker.groundHits, 0);
    EXPECT_NEAR(motor.baseVelocity.y, 0.0f, 1e-3f);

    // Drops the calls made during the fall, so the list below holds one step of a standing hero.
    // The exact match also shows that standing still reports neither a movement hit nor an
    // overlap.
    walker.calls.clear();
    world.Tick(kFrame);
    const std::vector<std::string> step{"before", "stability", "ground", "grounding", "rotation", "velocity", "after"};
    EXPECT_EQ(walker.calls, step);
}

TEST_F(Board, WallsStopTheWalkAndFilteredCollidersLetItThrough) {
    Tiles(6);
    // The wall reaches from y 0 to 2 and its near face is at x 2.9. With a radius of 0.3 the hero
    // stops at 2.6, though 1.5 s at speed 3 would take it to 5.5.
    Block({3.0f, 2.0f, 0.0f}, {0.2f, 2.0f, 3.0f}, kWall, "wall");
    Object& hero = Hero({1, 0, 0});
    auto& walker = *hero.GetComponent<Walker>();
    walker.walk = {3.0f, 0.0f, 0.0f};
    Run(1.5f);
    const float x = hero.transform().position().x;
    EXPECT_NEAR(x, 3.0f - 0.1f - 0.3f, 2e-2f) << "the capsule rests against the wall";
    EXPECT_GT(walker.wallHits, 0);
    EXPECT_NEAR(hero.transform().position().y, 0.0f, 2e-2f);

    // A gap layer the controller does not collide with is passed through.
    hero.transform().SetPosition({1, 0, 0});
    Block({2.0f, 2.0f, 0.0f}, {0.2f, 2.0f, 3.0f}, kGap, "gap");
    walker.passGaps = true;
    // Half a second at speed 3 leads from 1 to about 2.5: past the gap's far face at 2.1 and still
    // short of the wall.
    Run(0.5f);
    EXPECT_GT(hero.transform().position().x, 2.2f);

    // With solving off the hero walks through the wall as well.
    hero.GetComponent<CharacterMotor>()->SetMovementCollisionsSolvingActivation(false);
    // Another 1.5 units leads from about 2.5 to about 4, beyond the wall's far face at 3.1.
    Run(0.5f);
    EXPECT_GT(hero.transform().position().x, 3.2f);
}

TEST_F(Board, ACapsuleResizedInOneMotorsStepStopsTheNextMotorInTheSameStep) {
    Tiles(6);
    // The first hero has to step before the second for the grown capsule to be met in this tick,
    // so the order of these two lines matters.
    Object& first = Hero({3, 0, 0});
    Object& second = Hero({1, 0, 0});
    first.GetComponent<Walker>()->growTo = 1.5f;
    auto& walker = *second.GetComponent<Walker>();
    // Speed 30 is 0.5 per frame, so an unhindered hero would reach x 1.5. The grown capsule
    // reaches from 3 down to 1.5, which stops the second at 1.2. At the old radius of 0.3 the two
    // would not have touched in this step.
    walker.walk = {30.0f, 0.0f, 0.0f};
    world.Tick(kFrame);
    EXPECT_GT(walker.wallHits, 0) << "the grown capsule is met within the step that grew it";
    EXPECT_NEAR(second.transform().position().x, 3.0f - 1.5f - 0.3f, 2e-2f);
}

TEST_F(Board, UngroundingLetsAJumpLeaveTheTile) {
    Tiles(3);
    Object& hero = Hero({1, 0, 0});
    auto& motor = *hero.GetComponent<CharacterMotor>();
    world.Tick(kFrame);
    // Without this the hero counts as standing, and the controller would replace the jump velocity
    // with its zero walk. The report is empty at once, before any tick.
    motor.ForceUnground(0.1f);
    motor.baseVelocity = {0.0f, 8.0f, 0.0f};
    EXPECT_FALSE(motor.groundingStatus().foundAnyGround);
    world.Tick(kFrame);
    // Gravity is taken off before the move: 8 - 0.5 = 7.5, and 7.5 / 60 gives a rise of 0.125 in
    // the first frame.
    EXPECT_GT(hero.transform().position().y, 0.1f) << "not snapped back to the tile";
    // The jump is in the air for about 2 * 8 / 30 = 0.53 s, so it has landed well before the end.
    Run(2.0f);
    EXPECT_TRUE(motor.groundingStatus().isStableOnGround);
}

TEST_F(Board, OverlapAndHelpers) {
    Tiles(3);
    Object& hero = Hero({1, 0, 0});
    auto& motor = *hero.GetComponent<CharacterMotor>();
    std::array<Collider*, 16> buffer{};
    EXPECT_EQ(motor.CharacterOverlap(motor.position(), motor.rotation(), buffer, 1u << kPlatform, Triggers::Hit), 1)
        << "its own capsule is left out";
    // From 3 units up the capsule is above both the tiles and the hero, so even a query on all
    // layers finds nothing.
    EXPECT_EQ(motor.CharacterOverlap({1, 3, 0}, motor.rotation(), buffer, kAllLayers, Triggers::Hit), 0);
    // The velocity is the distance over the time: (1, 2, 0) / 0.5 = (2, 4, 0). A time of zero
    // gives no velocity in place of a division by zero.
    EXPECT_EQ(CharacterMotor::GetVelocityForMovePosition({0, 0, 0}, {1, 2, 0}, 0.5f), glm::vec3(2, 4, 0));
    EXPECT_EQ(CharacterMotor::GetVelocityForMovePosition({0, 0, 0}, {1, 2, 0}, 0.0f), glm::vec3(0));
    // The normal of ground that rises towards +x at 45 degrees. A direction along +x must come
    // back lying in the surface, so it gains a part upwards.
    const glm::vec3 slope = glm::normalize(glm::vec3(-1, 1, 0));
    const glm::vec3 along = motor.GetDirectionTangentToSurface({1, 0, 0}, slope);
    EXPECT_NEAR(glm::dot(along, slope), 0.0f, 1e-5f);
    EXPECT_GT(along.x, 0.0f);
    EXPECT_GT(along.y, 0.0f) << "up the slope";
    // A height of twice the radius is the shortest a capsule can be: a sphere.
    motor.SetCapsuleDimensions(0.5f, 1.0f, 0.5f);
    EXPECT_FLOAT_EQ(motor.capsuleHeight(), 1.0f);
    EXPECT_FLOAT_EQ(motor.capsuleRadius(), 0.5f);
}

TEST_F(Board, AMotorWithoutACapsuleSaysSoOnce) {
    // Capturing starts before the object exists, so a message from adding the motor or from any of
    // the ticks is counted. Several ticks must still leave a single line.
    LogCapture log;
    Object& odd = CreateObject("odd");
    odd.AddComponent<CharacterMotor>();
    Run(0.1f);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("[odd] needs a CapsuleCollider"));
    EXPECT_FALSE(odd.GetComponent<CharacterMotor>()->groundingStatus().foundAnyGround);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(Board, ACharacterOnMovingGroundIsCarriedUpDownAndAlong) {
    // The block's top is at y 0, level with the hero's feet.
    Object& lift = Block({0, 0, 0}, {2.0f, 0.2f, 2.0f}, kPlatform, "lift");
    Object& hero = Hero({0, 0, 0});
    hero.GetComponent<CharacterMotor>()->followMovingGround = true;
    Run(0.2f);
    // Forty frames of each step move the lift 2 up, 2 down and then 0.8 along x. The hero's walk
    // is zero, so any sideways motion comes from the lift.
    for (const glm::vec3 step : {glm::vec3(0, 0.05f, 0), glm::vec3(0, -0.05f, 0), glm::vec3(0.02f, 0, 0)}) {
        // Both start points are taken anew for each direction, because the lift stays where the
        // previous one left it. Only the distances moved are compared.
        const glm::vec3 liftFrom = lift.transform().position();
        const glm::vec3 heroFrom = hero.transform().position();
        for (int i = 0; i < 40; ++i) {
            lift.transform().Translate(step);
            world.Tick(kFrame);
        }
        const glm::vec3 liftMoved = lift.transform().position() - liftFrom;
        const glm::vec3 heroMoved = hero.transform().position() - heroFrom;
        EXPECT_NEAR(heroMoved.x, liftMoved.x, 1e-3f) << step.x << " " << step.y;
        EXPECT_NEAR(heroMoved.y, liftMoved.y, 0.02f) << step.x << " " << step.y;
        EXPECT_TRUE(hero.GetComponent<CharacterMotor>()->groundingStatus().isStableOnGround);
    }
    // Off the ground, it is no longer carried.
    hero.GetComponent<CharacterMotor>()->SetPosition({5, 3, 0});
    const float x = hero.transform().position().x;
    lift.transform().Translate({1, 0, 0});
    world.Tick(kFrame);
    EXPECT_NEAR(hero.transform().position().x, x, 1e-4f);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Set down a little above ground it then snaps onto, a character stays on the top: the gap found before the snap
// is not taken again in the steps after it.
TEST_F(Board, ACharacterSnappedOntoABoxStaysOnItsTop) {
    Tiles(4);
    Object& hero = Hero({1, 0, 0});
    Run(0.2f);
    // The box top is at y 1 and its near side at x 1.5, clear of the hero, whose capsule ends at
    // 1.3.
    Block({2, 1.0f, 0}, {1.0f, 0.4f, 1.0f}, kPlatform, "box");
    for (const float gap : {0.03f, 0.2f}) {
        // Names the gap in a failure message, since both gaps run through the same checks.
        SCOPED_TRACE(gap);
        hero.transform().SetPosition({2, 1.0f + gap, 0});
        Run(0.1f);
        auto& motor = *hero.GetComponent<CharacterMotor>();
        ASSERT_TRUE(motor.groundingStatus().isStableOnGround);
        // About 60 more steps. A small error repeated in every step would add up: 0.001 each time
        // makes 0.06, far over the tolerance of 0.001.
        Run(1.0f);
        EXPECT_NEAR(hero.transform().position().y, 1.0f, 1e-3f) << "sank into the box";
        // The tiles below are stable ground too, so the name is needed to show that the hero is
        // still held by the box.
        EXPECT_EQ(motor.groundingStatus().groundCollider->gameObject().name(), "box");
    }
}

}  // namespace
}  // namespace engine
