// Spawned objects that hit and move: an area attack's hits and pauses, explosions by time and by an explosive
// stop, movers through their velocity steps with the owner's facing, stops against walls, and emitters.
#include <gtest/gtest.h>

#include <algorithm>

#include <glm/gtc/epsilon.hpp>
#include <glm/gtc/quaternion.hpp>

#include "data/Constant.h"
#include "engine/physics/collider.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"
#include "scene/EffectScene.h"
#include "scene/ObjBaseAttack.h"
#include "scene/ObjBaseMove.h"

using effect_scene::EffectScene;
using effect_scene::RecordingObj;

namespace {

// The numbers serve as unit ids in the controller lookup, so they must differ; the hero's also
// travels as the owner id in ObjStart and comes back as attackerId on a hit.
constexpr int kHero = 1;
constexpr int kEnemy = 2;
// Id under which the fixture registers its blast motion; a charge picks that motion through
// moveVelocityId.
constexpr int kBlast = 40;
constexpr float kStep = 1.0f / 60.0f;

// Compares each component within 1e-3, because the positions here are sums of many small float
// steps and seldom equal a literal exactly.
bool Near(glm::vec3 a, glm::vec3 b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-3f));
}

// Builds the record handed to ObjStart. With a hit count alone it asks for no lead-in, no pause
// and no motion, since the step list stays empty. A step is written {duration, velocity}: {0.5f,
// {4, 0, 0}} means half a second at 4 units per second along x.
ObjMoveVelocitys Motion(int hitCount, float delay = 0.0f, float setTime = 0.0f, std::vector<VelocitySet> steps = {}) {
    ObjMoveVelocitys record;
    record.hitSetting.hitCount = hitCount;
    record.hitSetting.delay = delay;
    record.hitSetting.setTime = setTime;
    record.velocitySets = std::move(steps);
    return record;
}

class MovingEffectsTest : public ::testing::Test {
protected:
    // The units are placed first, because FindController looks up the controllers that HeroAt and
    // EnemyAt bring in. The enemy is cast to StandInMono so that tests can read its hits list.
    MovingEffectsTest() {
        const auto& layers = Constant::Get();
        scene.HeroAt(kHero, {1, 1});
        scene.EnemyAt(kEnemy, {5, 1});
        hero = PublicDataManager::FindController(kHero);
        hero->gameObject().SetLayer(layers.ILayer_Player);
        enemy = dynamic_cast<StandInMono*>(PublicDataManager::FindController(kEnemy));
        enemy->gameObject().SetLayer(layers.ILayer_Enemy);
        enemy->gameObject().SetTag("Hit");
        // The sphere is registered together with the enemy's controller, which ties a collider met
        // in the world to the unit that takes the hit. Its radius of 0.4 adds to an attack's own
        // radius when judging whether the two overlap.
        auto& body = enemy->gameObject().AddComponent<engine::SphereCollider>();
        body.radius = 0.4f;
        PublicDataManager::AddColliderMono(&body, enemy);
        HitSetting blast;
        // This count caps the timed explosions, which end after the fifth, while a charge under
        // the RayCheck or Collider rule is not expected to run out by it.
        blast.hitCount = 5;
        scene.AddMotion(kBlast, blast);
    }

    // Yaw in degrees about the y axis: 90 faces the unit along +x and -90 along -x. Movers and
    // emitters take their direction from it, so a test sets it before ObjStart.
    void Face(MyControllerMono& unit, float yaw) { unit.transform().SetEulerAngles({0.0f, yaw, 0.0f}); }

    // Asleep until Wake, as a template copy is: its components find each other when it wakes.
    engine::Object& Effect(const char* name, glm::vec3 at) {
        // The object is put to sleep before any component is added. Tests then fill in the fields,
        // call Wake once the components are complete, and start the effect after that.
        auto& object = scene.world.CreateObject(name);
        object.SetActive(false);
        object.transform().SetPosition(at);
        return object;
    }
    static void Wake(engine::Object& object) { object.SetActive(true); }

    glm::vec3 EnemyAt() const { return enemy->transform().position(); }

    // Declared ahead of the two pointers, which own nothing and point at controllers living in
    // this scene.
    EffectScene scene;
    MyControllerMono* hero = nullptr;
    StandInMono* enemy = nullptr;
};

}  // namespace

// With a set time of 0.2 s, a pause of 0.5 s and a count of 2, hits are due at 0.2 s and 0.7 s.
// The checks sit 0.05 s either side of both moments, and the one at 2.0 s shows that no third hit
// follows.
TEST_F(MovingEffectsTest, AnAreaAttackHitsAfterItsSetTimeThenAfterItsPauseUpToItsCount) {
    auto& area = Effect("Area", EnemyAt());
    auto& attack = area.AddComponent<ObjBaseAttack>();
    attack.startPosition = &area;
    attack.radius = 1.0f;
    Wake(area);
    attack.ObjStart(kHero, ColliderType::None, Motion(2, 0.5f, 0.2f), 0.0f);
    const struct {
        float until;
        std::size_t hits;
    } checks[] = {{0.15f, 0}, {0.25f, 1}, {0.65f, 1}, {0.75f, 2}, {2.0f, 2}};
    // The table holds times since the start, while Run takes a duration, so each pass runs just
    // the difference: 0.15 s, then 0.10 s, then 0.40 s.
    float now = 0.0f;
    for (const auto& check : checks) {
        scene.Run(check.until - now);
        now = check.until;
        EXPECT_EQ(enemy->hits.size(), check.hits) << "at " << check.until;
    }
    // Stops the test here if no hit came, since front() on an empty list is undefined.
    ASSERT_FALSE(enemy->hits.empty());
    EXPECT_EQ(enemy->hits.front().attackerId, kHero);
}

// The charge is armed by FindVelocitySets instead of ObjStart. With a timing of 2 s the explosions
// fall at 1, 3, 5, 7 and 9 s, and the blast's hit count of 5 ends the series, so the count still
// reads 5 at 20 s.
TEST_F(MovingEffectsTest, TimedExplosionsComeOneSecondAfterArmingThenTheirTimingApart) {
    auto& charge = Effect("Charge", EnemyAt());
    auto& explosion = charge.AddComponent<ObjExplosion>();
    explosion.explosionTiming = 2.0f;
    explosion.moveVelocityId = kBlast;
    Wake(charge);
    explosion.FindVelocitySets(kHero, 0);
    const struct {
        float until;
        int explosions;
    } checks[] = {{0.95f, 0}, {1.05f, 1}, {2.95f, 1}, {3.05f, 2}, {5.05f, 3}, {7.05f, 4}, {9.05f, 5}, {20.0f, 5}};
    float now = 0.0f;
    for (const auto& check : checks) {
        scene.Run(check.until - now);
        now = check.until;
        EXPECT_EQ(explosion.explosions(), check.explosions) << "at " << check.until;
    }
    EXPECT_EQ(enemy->hits.size(), 5u) << "each explosion hits the enemy in its sphere once";
}

// Three components share the work: the attack overlaps the enemy, the mover's Explosive stop
// answers that overlap, and the explosion under the Collider rule bursts. Motion(3) allows three
// hits without a pause, so a burst per hit would show up as more than 1.
TEST_F(MovingEffectsTest, AnExplosiveStopBurstsOncePerStartHoweverLongItOverlaps) {
    auto& bomb = Effect("Bomb", EnemyAt());
    auto& mover = bomb.AddComponent<ObjBaseMove>();
    mover.collision = MyObj::StopType::Explosive;
    auto& explosion = bomb.AddComponent<ObjExplosion>();
    explosion.explosionRule = ObjExplosion::Rule::Collider;
    explosion.moveVelocityId = kBlast;
    auto& attack = bomb.AddComponent<ObjBaseAttack>();
    attack.startPosition = &bomb;
    attack.radius = 1.0f;
    Wake(bomb);
    // Each MyObj on the bomb gets the same start, because mover, explosion and attack all take
    // part and each holds its own state.
    for (auto* obj : bomb.GetComponents<MyObj>())
        obj->ObjStart(kHero, ColliderType::None, Motion(3), 0.0f);
    scene.Run(0.5f);
    EXPECT_EQ(explosion.explosions(), 1);

    // The bomb is started again without going to sleep in between. The count is expected to read
    // 1, not 2, so it covers the current start and not the object's whole life.
    for (auto* obj : bomb.GetComponents<MyObj>())
        obj->ObjStart(kHero, ColliderType::None, Motion(3), 0.0f);
    scene.Run(0.5f);
    EXPECT_EQ(explosion.explosions(), 1) << "a new start arms a new explosion, which bursts once";
}

// The hero faces left, so the first step's +4 along x becomes -4, while the third step's upward
// velocity is not turned. A step of zero duration and zero velocity is no pause: it puts the mover
// back where it started.
TEST_F(MovingEffectsTest, AMoverRunsItsStepsWithItsOwnersFacingAndAZeroStepTakesItBack) {
    Face(*hero, -90.0f);
    auto& bolt = Effect("Bolt", {2.0f, 1.0f, 0.0f});
    auto& mover = bolt.AddComponent<ObjBaseMove>();
    Wake(bolt);
    mover.ObjStart(kHero, ColliderType::None,
                   Motion(0, 0, 0, {{0.5f, {4.0f, 0.0f, 0.0f}}, {0.0f, glm::vec3(0.0f)}, {0.5f, {0.0f, 2.0f, 0.0f}}}),
                   0.0f);
    // Frames of 0.05 s divide the steps evenly, so a step ends on a frame. Five of them make 0.25
    // s, and at 4 units per second x goes from 2 to 1.
    for (int frame = 0; frame < 5; ++frame)
        scene.world.Tick(0.05f);
    EXPECT_TRUE(Near(bolt.transform().position(), {1.0f, 1.0f, 0.0f})) << "along -x for a hero facing left";
    // These frames finish the first step, which alone would lead to x = 0; the zero step behind it
    // brings the bolt back to x = 2.
    for (int frame = 0; frame < 5; ++frame)
        scene.world.Tick(0.05f);
    EXPECT_TRUE(Near(bolt.transform().position(), {2.0f, 1.0f, 0.0f})) << "back at its start";
    // Half a second at 2 units per second upwards lifts y from 1 to 2, counted from the restored
    // start.
    for (int frame = 0; frame < 10; ++frame)
        scene.world.Tick(0.05f);
    EXPECT_TRUE(Near(bolt.transform().position(), {2.0f, 2.0f, 0.0f}));
    scene.Run(1.0f);
    EXPECT_TRUE(Near(bolt.transform().position(), {2.0f, 2.0f, 0.0f})) << "no steps left, no motion";
}

// The first start's step lasts 1 s but is broken off after 0.25 s. Steps left over from it must
// not carry on when the second start brings none.
TEST_F(MovingEffectsTest, AMoverStartedAgainWithoutStepsStandsStill) {
    Face(*hero, 90.0f);
    auto& bolt = Effect("Bolt", {2.0f, 1.0f, 0.0f});
    auto& mover = bolt.AddComponent<ObjBaseMove>();
    Wake(bolt);
    mover.ObjStart(kHero, ColliderType::None, Motion(0, 0, 0, {{1.0f, {4.0f, 0.0f, 0.0f}}}), 0.0f);
    scene.Run(0.25f);
    EXPECT_GT(bolt.transform().position().x, 2.5f);
    // Sleeping and waking again imitates a pooled object that goes back and is handed out once
    // more.
    bolt.SetActive(false);
    bolt.SetActive(true);
    // Taken after waking, so the comparison holds wherever the bolt stands at its second start.
    const glm::vec3 restart = bolt.transform().position();
    mover.ObjStart(kHero, ColliderType::None, Motion(0), 0.0f);
    scene.Run(0.5f);
    EXPECT_TRUE(Near(bolt.transform().position(), restart));
}

// The wall is centred on x = 4 and 0.2 thick, so its near face lies at 3.9. From x = 2 at 4 units
// per second the spark gets there in under half a second; unhindered it would be at x = 6 after
// the 1 s run.
TEST_F(MovingEffectsTest, AnInvalidStopAgainstAWallEndsTheAreaAttacksHits) {
    Face(*hero, 90.0f);
    auto& wall = scene.world.CreateObject("Wall");
    // The mover tells a wall by the ground layer, so the collider alone is not enough.
    wall.SetLayer(Constant::Get().ILayer_Ground);
    wall.transform().SetPosition({4.0f, 1.0f, 0.0f});
    wall.AddComponent<engine::BoxCollider>().size = {0.2f, 4.0f, 4.0f};
    auto& spark = Effect("Spark", {2.0f, 1.0f, 0.0f});
    auto& mover = spark.AddComponent<ObjBaseMove>();
    mover.collision = MyObj::StopType::Invalid;
    auto& attack = spark.AddComponent<ObjBaseAttack>();
    attack.startPosition = &spark;
    attack.radius = 1.0f;
    Wake(spark);
    // The start allows five hits. The stop has to bring the attack's count down to 0, which is
    // read back below.
    for (auto* obj : spark.GetComponents<MyObj>())
        obj->ObjStart(kHero, ColliderType::None, Motion(5, 0, 0, {{3.0f, {4.0f, 0.0f, 0.0f}}}), 0.0f);
    scene.Run(1.0f);
    EXPECT_TRUE(mover.stopped());
    EXPECT_NEAR(spark.transform().position().x, 3.9f, 0.15f) << "it stops at the wall";
    EXPECT_EQ(attack.hitSetting.hitCount, 0);
    // The enemy is put right onto the resting spark, well within the area's radius, so a remaining
    // hit would have to land.
    enemy->transform().SetPosition(spark.transform().position());
    scene.Run(0.5f);
    EXPECT_TRUE(enemy->hits.empty()) << "after an invalid stop the area deals no hits";
}

// One child comes per 0.2 s, at 0.2, 0.4 and 0.6 s, and its marker goes up 0.1 s earlier. Three
// templates with a count of 1 give three children; the single interval, angle, speed and end time
// serve them all.
TEST_F(MovingEffectsTest, AnEmitterSpawnsItsChildrenOnTimeAfterTheirMarkersAndMirrorsTheirVelocity) {
    // The templates must be mounted before the emitter starts, as it refers to them by name. The
    // child carries a RecordingObj, which keeps the arguments of each start for the checks at the
    // end.
    scene.Mount({{"Child", R"({"name": "Child", "components": [{"type": "RecordingObj"}]})"},
                 {"Marker", R"({"name": "Marker"})"}});
    Face(*hero, -90.0f);
    auto& emitter = Effect("Emitter", {3.0f, 1.0f, 0.0f});
    auto& spawn = emitter.AddComponent<ObjSpawn>();
    spawn.isFollow = true;
    spawn.spawnCount = 1;
    spawn.templates = {{"Child"}, {"Child"}, {"Child"}};
    spawn.intervals = {0.2f};
    spawn.rotas = {{0.0f, 0.0f, 30.0f}};
    spawn.speeds = {5.0f};
    spawn.endTimes = {5.0f};
    spawn.triggerInfo = {{"Marker"}, glm::vec3(1.0f), 0.1f};
    Wake(emitter);
    spawn.ObjStart(kHero, ColliderType::None, Motion(1), 0.0f);
    EXPECT_TRUE(spawn.mirrored());
    const struct {
        float until;
        int children;
        int markers;  // shown now
    } checks[] = {{0.08f, 0, 0}, {0.15f, 0, 1}, {0.25f, 1, 0}, {0.35f, 1, 1},
                  {0.45f, 2, 0}, {0.55f, 2, 1}, {0.65f, 3, 0}, {1.0f, 3, 0}};
    // The samples fall between the changes: at 0.15 s the first marker is up, at 0.25 s its child
    // has replaced it, and at 0.35 s the second marker shows.
    float now = 0.0f;
    for (const auto& check : checks) {
        scene.Run(check.until - now);
        now = check.until;
        EXPECT_EQ(spawn.spawned(), check.children) << "at " << check.until;
        // Each marker shows for the last 0.1 s before its child.
        const auto* markers = scene.PoolOf("Marker");
        // No pool may exist before the first marker is spawned, as at 0.08 s, so a null pool
        // counts as none shown.
        EXPECT_EQ(markers ? markers->liveCount() : 0, check.markers) << "at " << check.until;
    }
    const auto children = scene.PoolOf("Child")->live();
    ASSERT_EQ(children.size(), 3u);
    // The latest start is read, because a pooled object may keep records of earlier ones.
    const auto& start = children.front()->GetComponent<RecordingObj>()->starts.back();
    EXPECT_EQ(start.owner, kHero);
    // Facing is 1 although the hero looks left: the mirroring already sits in the velocity, and a
    // second turn would undo it.
    EXPECT_EQ(start.facing, 1.0f);
    ASSERT_EQ(start.record.velocitySets.size(), 1u);
    // At 30 degrees and speed 5 the velocity is (5 sin 30, -5 cos 30) = (2.5, -4.33); mirroring
    // flips x alone.
    EXPECT_TRUE(Near(start.record.velocitySets[0].velocity, {-2.5f, -4.330127f, 0.0f}));
    EXPECT_EQ(start.record.velocitySets[0].duration, 5.0f);
    EXPECT_EQ(start.record.hitSetting.hitCount, 1);
}

// Angles are degrees about z, with 0 pointing down and 90 to the right. By speed, the result is
// (sin, -cos) times the speed, so 45 degrees at 2 gives 1.414 on both axes. By time, each axis of
// the quarter gets the full 2, so a diagonal is longer. Along the axes both agree.
TEST(EmitterVelocities, ChildrenMoveByTheirAngleBySpeedOrAlongTheirQuarterByTime) {
    EffectScene scene;
    auto& spawn = scene.world.CreateObject("Emitter").AddComponent<ObjSpawn>();
    const struct {
        float z;
        glm::vec3 bySpeed;
        glm::vec3 byTime;
    } cases[] = {
        {0.0f, {0, -2, 0}, {0, -2, 0}},
        {90.0f, {2, 0, 0}, {2, 0, 0}},
        {180.0f, {0, 2, 0}, {0, 2, 0}},
        {270.0f, {-2, 0, 0}, {-2, 0, 0}},
        {45.0f, {1.414214f, -1.414214f, 0}, {2, -2, 0}},
        {135.0f, {1.414214f, 1.414214f, 0}, {2, 2, 0}},
        {400.0f, {0, 0, 0}, {0, 0, 0}},
        {-30.0f, {0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& each : cases) {
        EXPECT_TRUE(Near(spawn.GetVelocityBySpeed({0, 0, each.z}, 2.0f), each.bySpeed)) << each.z;
        EXPECT_TRUE(Near(spawn.GetVelocityByTime({0, 0, each.z}, 2.0f), each.byTime)) << each.z;
    }
    // An angle outside the circle, such as 400, gives no steps at all, where the two velocity
    // functions answer with zero.
    EXPECT_FALSE(spawn.GetVelocitySets({0, 0, 400.0f}, 1.0f, 2.0f).has_value());
}

// The inner wall faces lie at x = 3.9 and 0.1. In 2 s at 4 units per second the ball covers about
// 8 units: 1.9 to the right wall, 3.8 back, and some 2.3 to the right again. The 3 s step outlasts
// the loop, so the ball does not run out of motion.
TEST_F(MovingEffectsTest, AReboundingMoverTurnsBackAtEachWallAndKeepsFlying) {
    Face(*hero, 90.0f);
    for (const float x : {4.0f, 0.0f}) {
        auto& wall = scene.world.CreateObject("Wall");
        wall.SetLayer(Constant::Get().ILayer_Ground);
        wall.transform().SetPosition({x, 1.0f, 0.0f});
        wall.AddComponent<engine::BoxCollider>().size = {0.2f, 4.0f, 4.0f};
    }
    auto& ball = Effect("Ball", {2.0f, 1.0f, 0.0f});
    auto& mover = ball.AddComponent<ObjBaseMove>();
    mover.collision = MyObj::StopType::Rebound;
    // A half turn about y reverses the flight along x.
    mover.reboundAngles = {0.0f, 180.0f, 0.0f};
    auto& attack = ball.AddComponent<ObjBaseAttack>();
    attack.startPosition = &ball;
    attack.radius = 1.0f;
    Wake(ball);
    for (auto* obj : ball.GetComponents<MyObj>())
        obj->ObjStart(kHero, ColliderType::None, Motion(0, 0, 0, {{3.0f, {4.0f, 0.0f, 0.0f}}}), 0.0f);

    float rightmost = 0.0f;
    float leftmost = 10.0f;
    // Negative means not turned yet. The leftmost point is gathered from the first frame that
    // moves left, so it describes the flight back and not the way out.
    float turnedBackAt = -1.0f;
    for (float t = 0.0f; t < 2.0f; t += kStep) {
        const float before = ball.transform().position().x;
        scene.world.Tick(kStep);
        const float now = ball.transform().position().x;
        rightmost = std::max(rightmost, now);
        if (turnedBackAt < 0 && now < before) turnedBackAt = t;
        if (turnedBackAt >= 0) leftmost = std::min(leftmost, now);
    }
    EXPECT_FALSE(mover.stopped()) << "a rebound is no stop";
    EXPECT_LT(rightmost, 4.0f) << "never passes the right wall";
    ASSERT_GE(turnedBackAt, 0.0f) << "turned back at the right wall";
    EXPECT_GT(leftmost, 0.0f) << "never passes the left wall";
    EXPECT_LT(leftmost, 1.0f) << "flew back across to the left wall";
    EXPECT_GT(ball.transform().position().x, leftmost + 0.2f) << "and turned again there";
}

// The missile starts at the origin, level with its target 8 units along x, so any height it gains
// comes from the climb and not from homing.
TEST_F(MovingEffectsTest, AMissileClimbsFirstThenHomesInOnItsTargetAndBursts) {
    auto& target = scene.world.CreateObject("Target");
    target.transform().SetPosition({8.0f, 0.0f, 0.0f});
    auto& missileObject = scene.world.CreateObject("Missile");
    auto& missile = missileObject.AddComponent<ObjMissile>();
    missile.Target = &target;
    missile.CurrentVelocity = 1.0f;
    // Turns the forward axis from +z to +x, towards the target.
    missileObject.transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));

    scene.Run(0.4f);
    const glm::vec3 climbed = missileObject.transform().position();
    EXPECT_GT(climbed.y, 0.05f) << "it climbs while it speeds up";
    EXPECT_GT(missile.CurrentVelocity, 1.0f);
    EXPECT_FALSE(missile.exploded());

    float closest = 1e9f;
    // Ends at the burst or after 4 s, so a missile that misses fails the check below instead of
    // looping on.
    for (float t = 0.0f; t < 4.0f && !missile.exploded(); t += kStep) {
        scene.world.Tick(kStep);
        closest = std::min(closest, glm::length(missileObject.transform().position() - target.transform().position()));
    }
    EXPECT_TRUE(missile.exploded()) << "it reached the target";
    EXPECT_LT(closest, 1.5f);
    // Speed grows by a frame's worth at a time, so it may pass the maximum by less than one such
    // step.
    EXPECT_LT(missile.CurrentVelocity, missile.MaximumVelocity + missile.AcceleratedVeocity * kStep);
}

// The foe is seen at about 0 s, which fixes the burst at about 0.5 s. The foe leaves at 0.1 s, the
// check at 0.45 s finds no burst and the one at 0.55 s finds it, with nobody left to hit.
TEST_F(MovingEffectsTest, AProximityChargeBurstsItsDelayAfterSeeingAFoeEvenWhenTheFoeHasLeft) {
    const glm::vec3 home = EnemyAt();
    auto& charge = Effect("Mine", home);
    auto& explosion = charge.AddComponent<ObjExplosion>();
    explosion.explosionRule = ObjExplosion::Rule::RayCheck;
    explosion.checkRadius = 1.0f;
    explosion.checkDelay = 0.5f;
    explosion.moveVelocityId = kBlast;
    Wake(charge);
    explosion.FindVelocitySets(kHero, 0);
    scene.Run(0.1f);
    enemy->transform().SetPosition(home + glm::vec3(5.0f, 0.0f, 0.0f));
    scene.Run(0.35f);
    EXPECT_EQ(explosion.explosions(), 0) << "still within its delay";
    scene.Run(0.1f);
    EXPECT_EQ(explosion.explosions(), 1) << "the delay counts from the sighting, not from the foe's stay";
    EXPECT_TRUE(enemy->hits.empty()) << "the foe had left the blast";
    // Twice the delay passes with nobody near, so a sighting left over from before would show as a
    // second burst.
    scene.Run(1.0f);
    EXPECT_EQ(explosion.explosions(), 1) << "nobody in sight, nothing pending";
    // Back in range, the foe is sighted anew and stays, so this burst 0.5 s later also lands a
    // hit.
    enemy->transform().SetPosition(home);
    scene.Run(0.6f);
    EXPECT_EQ(explosion.explosions(), 2);
    EXPECT_EQ(enemy->hits.size(), 1u);
}

// The first burst waits for the check delay of 0.5 s. Each later one waits for the motion's pause
// of 1 s and the check delay again, which puts them near 0.5, 2.0 and 3.5 s; a fourth would fall
// after the 4 s loop. A hit count of 1 does not end the series.
TEST_F(MovingEffectsTest, AContactChargeIsSpacedByItsDelayAndNotLimitedByItsHitCount) {
    constexpr int kOnce = 41;
    HitSetting once;
    once.hitCount = 1;
    once.delay = 1.0f;
    scene.AddMotion(kOnce, once);
    auto& charge = Effect("Burr", EnemyAt());
    auto& explosion = charge.AddComponent<ObjExplosion>();
    explosion.explosionRule = ObjExplosion::Rule::Collider;
    explosion.checkDelay = 0.5f;
    explosion.moveVelocityId = kOnce;
    Wake(charge);
    explosion.FindVelocitySets(kHero, 0);
    auto* body = enemy->gameObject().GetComponent<engine::SphereCollider>();
    ASSERT_NE(body, nullptr);
    std::vector<float> bursts;
    for (float t = 0.0f; t < 4.0f; t += kStep) {
        const int before = explosion.explosions();
        // Contact is reported by hand before each frame, which stands for an enemy that never lets
        // go.
        explosion.ColliderCheck(*body);
        scene.world.Tick(kStep);
        if (explosion.explosions() > before) bursts.push_back(t);
    }
    ASSERT_EQ(bursts.size(), 3u) << "touched all along: at 0.5 s, then 1.5 s apart";
    EXPECT_NEAR(bursts[0], 0.5f, 2 * kStep);
    EXPECT_NEAR(bursts[1] - bursts[0], 1.5f, 2 * kStep);
    EXPECT_NEAR(bursts[2] - bursts[1], 1.5f, 2 * kStep);
}

// The step runs for 2 s at 2 units per second, so a seeker that failed to stop would drift
// visibly. In the first case the gap of 0.6 is less than the radii 0.5 and 0.4 together, so the
// attack finds the foe. In the others the foe is 3 units off vertically, beyond the attack's
// reach, and the mover must find it itself.
TEST_F(MovingEffectsTest, AMoverThatStaysByAnEnemyStopsAtTheEnemysX) {
    Face(*hero, 90.0f);
    const glm::vec3 foe = EnemyAt();
    struct Case {
        const char* name;
        MyObj::StopType stop;
        glm::vec3 start;  // relative to the foe
    };
    const Case cases[] = {
        {"reported by its area attack", MyObj::StopType::StayByEnemy, {-0.6f, 0.0f, 0.0f}},
        {"found straight below it", MyObj::StopType::StayByEnemyOfX, {0.2f, 3.0f, 0.0f}},
        {"found straight above it", MyObj::StopType::StayByEnemyOfX, {0.2f, -3.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        auto& seeker = Effect("Seeker", foe + c.start);
        auto& mover = seeker.AddComponent<ObjBaseMove>();
        mover.collision = c.stop;
        auto& attack = seeker.AddComponent<ObjBaseAttack>();
        attack.startPosition = &seeker;
        attack.radius = 0.5f;
        Wake(seeker);
        for (auto* obj : seeker.GetComponents<MyObj>())
            obj->ObjStart(kHero, ColliderType::None, Motion(1, 0, 0, {{2.0f, {2.0f, 0.0f, 0.0f}}}), 0.0f);
        scene.Run(0.1f);
        EXPECT_TRUE(mover.stopped()) << c.name;
        // The seeker is set to the foe's x exactly, not left where contact happened, while its y
        // is kept.
        EXPECT_NEAR(seeker.transform().position().x, foe.x, 1e-3f) << c.name;
        EXPECT_NEAR(seeker.transform().position().y, foe.y + c.start.y, 1e-3f) << c.name << ": it keeps its height";
        scene.Run(0.5f);
        EXPECT_NEAR(seeker.transform().position().x, foe.x, 1e-3f) << c.name << ": and stays";
        // The seeker is removed and a frame run before the next case sets up its own beside the
        // same foe.
        engine::Destroy(&seeker);
        scene.Run(kStep);
    }
}
