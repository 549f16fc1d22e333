// Traps hit heroes and enemies within their limits and cool-downs while active, and move as their kind says:
// pendulums swing, spinners spin, spikes play their steps; stop requests settle.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "data/Constant.h"
#include "data/ObjMoveVelocityData.h"
#include "engine/core/log.h"
#include "scene/BaseTrap.h"
#include "scene/PropScene.h"

namespace {

using prop_scene::PropScene;
using prop_scene::TrapVictim;

// Links a trap to its record: MakeTrap writes the same id into the record and into the trap's
// `usedDataId`.
constexpr int kTrapRecord = 5;

// Stands in for the switch that sets a trap off, and counts how often the trap reports that it is
// done.
class Waiter : public engine::ComponentBase<Waiter>, public IOperableObject {
public:
    void ExecuteDone(BeOperatedProp&) override { ++done; }
    int done = 0;
};

struct TrapScene : PropScene {
    Waiter& waiter = Make<Waiter>("switch");
    ObjMoveVelocityData motions;

    // The trap's weapon object: tag "Weapon" on a layer of its own.
    template <class Trap>
    Trap& MakeTrap(HitSetting hit, std::vector<VelocitySet> steps = {}) {
        Trap& trap = Make<Trap>("trap");
        trap.gameObject().SetTag(std::string(Constant::Tag_Weapon));
        trap.gameObject().SetLayer(Constant::NameToLayer(Constant::Layer_FX));
        ObjMoveVelocitys record;
        record.id = kTrapRecord;
        record.hitSetting = std::move(hit);
        record.velocitySets = std::move(steps);
        motions.scenePropDatas = {record};
        // The trap gets its own copy of `motions`, so the record has to be complete by this line;
        // changing `motions` afterwards does not reach the trap.
        trap.data = std::make_shared<ObjMoveVelocityData>(motions);
        trap.usedDataId = kTrapRecord;
        return trap;
    }
};

// A delay of zero means no cool-down: touches within one frame may all count until the limit is
// reached.
HitSetting Limit(int hitCount, float delay = 0) {
    HitSetting hit;
    hit.hitCount = hitCount;
    hit.delay = delay;
    hit.hitType = HitType::Tap;
    return hit;
}

// A limit of zero behaves like a limit of one. Five touches are more than the largest limit here,
// so each case runs into its own.
TEST(Traps, HitEachVictimUpToTheirLimit) {
    for (const auto& [hitCount, expected] : std::vector<std::pair<int, int>>{{0, 1}, {1, 1}, {2, 2}, {3, 3}}) {
        TrapScene scene;
        auto& trap = scene.MakeTrap<AnimTrap>(Limit(hitCount));
        auto& victim = scene.Unit(1, Constant::Layer_Player, glm::vec3(0.0f));
        scene.Run(0.1f);
        trap.Execute(scene.waiter, -1);
        for (int i = 0; i < 5; ++i)
            trap.CheckCollider(scene.HurtOf(0));
        EXPECT_EQ(static_cast<int>(victim.trapHits.size()), expected) << hitCount;
        EXPECT_EQ(trap.FindHitCount(1), expected) << hitCount;
    }
}

// The limit of three leaves room for more hits, so only the cool-down can refuse the second touch.
// It comes 0.4 seconds after the first, inside the 0.5; the third comes at about 0.55 and lands.
TEST(Traps, WaitTheirCoolDownBetweenTwoHitsOnOneVictim) {
    TrapScene scene;
    auto& trap = scene.MakeTrap<AnimTrap>(Limit(3, 0.5f));
    auto& victim = scene.Unit(1, Constant::Layer_Enemy, glm::vec3(0.0f));
    scene.Run(0.1f);
    trap.Execute(scene.waiter, -1);
    trap.CheckCollider(scene.HurtOf(0));
    scene.Run(0.4f);
    engine::LogCapture log;
    trap.CheckCollider(scene.HurtOf(0));
    EXPECT_EQ(victim.trapHits.size(), 1u);
    EXPECT_TRUE(log.Contains("攻击冷却中"));
    scene.Run(0.15f);
    trap.CheckCollider(scene.HurtOf(0));
    EXPECT_EQ(victim.trapHits.size(), 2u);
    EXPECT_EQ(victim.trapHits.back().hitType, HitType::Tap);
    EXPECT_EQ(victim.trapHits.back().victimer.get(), &victim);
}

// Both touches during invincibility are counted though neither hurts. When the victim becomes
// vulnerable again, its count of 2 has already reached the limit, so the third touch is refused as
// well.
TEST(Traps, AnInvincibleVictimUsesUpItsHitsWithoutBeingHit) {
    TrapScene scene;
    auto& trap = scene.MakeTrap<AnimTrap>(Limit(2));
    auto& victim = scene.Unit(1, Constant::Layer_Player, glm::vec3(0.0f));
    victim.CurrentCollisionState = CollisionState::Invincible;
    scene.Run(0.1f);
    trap.Execute(scene.waiter, -1);
    trap.CheckCollider(scene.HurtOf(0));
    trap.CheckCollider(scene.HurtOf(0));
    victim.CurrentCollisionState = CollisionState::None;
    trap.CheckCollider(scene.HurtOf(0));
    EXPECT_TRUE(victim.trapHits.empty());
    EXPECT_EQ(trap.FindHitCount(1), 2);
}

TEST(Traps, IgnoreOtherTagsAndLayersAndNameAColliderOfNoUnit) {
    TrapScene scene;
    auto& trap = scene.MakeTrap<AnimTrap>(Limit(1));
    auto& victim = scene.Unit(1, Constant::Layer_Player, glm::vec3(0.0f));
    // Has the layer and tag of something that can be hit but no unit behind it, so it gets through
    // the filters and ends in the log message that names it.
    auto& stray = scene.world.CreateObject("stray");
    stray.SetLayer(Constant::NameToLayer(Constant::Layer_Player));
    stray.SetTag(std::string(Constant::Tag_Hit));
    auto& strayCollider = stray.AddComponent<engine::BoxCollider>();
    scene.Run(0.1f);
    trap.Execute(scene.waiter, -1);
    // Only the tag of the hurt collider changes; the unit and its layer would still qualify.
    scene.HurtOf(0).gameObject().SetTag(std::string(Constant::Tag_Player));
    trap.CheckCollider(scene.HurtOf(0));
    EXPECT_TRUE(victim.trapHits.empty());
    engine::LogCapture log;
    trap.CheckCollider(strayCollider);
    EXPECT_TRUE(log.Contains("受击对象[stray]缺少脚本"));
}

TEST(Traps, HurtThroughRealContactsOnlyWhileActive) {
    TrapScene scene;
    auto& trap = scene.MakeTrap<AnimTrap>(Limit(1));
    trap.gameObject().AddComponent<engine::BoxCollider>().isTrigger = true;
    auto& victim = scene.Unit(1, Constant::Layer_Player, glm::vec3(5, 0, 0));
    scene.Run(0.1f);
    victim.transform().SetPosition(glm::vec3(0.2f, 0, 0));
    scene.Run(0.1f);
    EXPECT_TRUE(victim.trapHits.empty()) << "idle";
    // The victim is moved away before the trap starts, so that coming back makes a new contact
    // while the trap is active.
    victim.transform().SetPosition(glm::vec3(5, 0, 0));
    scene.Run(0.1f);
    trap.Execute(scene.waiter, -1);
    victim.transform().SetPosition(glm::vec3(0.2f, 0, 0));
    scene.Run(0.1f);
    EXPECT_EQ(victim.trapHits.size(), 1u);
}

// The switch is told after one second: not yet at 0.9, but by 1.1. From then on the two states
// differ: GetOperateState() says None to whoever waits on the trap, while the `operateState` field
// stays Doing because the trap is still running.
TEST(AnimTraps, TellTheirSwitchAfterASecondAndStopOnTheNextStep) {
    TrapScene scene;
    auto& trap = scene.MakeTrap<AnimTrap>(Limit(1));
    scene.Run(0.1f);
    trap.Execute(scene.waiter, -1);
    EXPECT_EQ(trap.GetOperateState(), OperateState::Doing);
    scene.Run(0.9f);
    EXPECT_EQ(scene.waiter.done, 0);
    scene.Run(0.2f);
    EXPECT_EQ(scene.waiter.done, 1);
    EXPECT_EQ(trap.GetOperateState(), OperateState::None) << "a switch waiting for it is free again";
    EXPECT_EQ(trap.operateState, OperateState::Doing) << "the trap goes on";

    // Execute on a running trap is a request to stop. It only sets `allow`; the next step ends the
    // trap and tells the switch a second time.
    trap.Execute(scene.waiter, -1);
    EXPECT_EQ(trap.allow, 1);
    scene.Run(0.05f);
    EXPECT_EQ(trap.operateState, OperateState::None);
    EXPECT_EQ(scene.waiter.done, 2);
}

TEST(RotateTraps, SwingBetweenTheirAnglesWithAnExtraPushUntilTheFirstTurn) {
    TrapScene scene;
    auto& trap = scene.MakeTrap<RotateTrap>(Limit(1));
    trap.angels = {-45, 45};
    trap.speed = 30;
    scene.Run(0.1f);
    trap.Execute(scene.waiter, 0);
    // One step of the first swing: 2 degrees of push plus 30 degrees a second.
    scene.Run(1.0f / 60.0f + 1e-4f);
    EXPECT_NEAR(trap.totalAngle, 2.0f + 0.5f, 0.05f);
    float highest = 0;
    float lowest = 0;
    // Eight seconds cover both ends: with the push, 45 degrees take about 0.3 seconds, and the way
    // across to -45 takes 90 / 30 = 3 more.
    for (int i = 0; i < 60 * 8; ++i) {
        scene.Run(1.0f / 60.0f);
        highest = std::max(highest, trap.totalAngle);
        lowest = std::min(lowest, trap.totalAngle);
    }
    // A turn is noticed only after the step that passes the angle. With the push a step is 2.5
    // degrees, so the first peak stays below 47.5; without it a step is 0.5, so the low end stays
    // above -46.
    EXPECT_GE(highest, 45.0f);
    EXPECT_LT(highest, 48.0f) << "the push is gone after the first turn";
    EXPECT_LE(lowest, -45.0f);
    EXPECT_GT(lowest, -46.0f);
}

// The second Execute asks for a stop in the middle of the motion. The trap stays Doing until it
// reaches a place where it may rest: near zero for a swing, past 360 degrees for a spinner.
TEST(RotateTraps, StopOnlyBackAtRestOrAfterAWholeTurn) {
    for (const bool spinning : {false, true}) {
        TrapScene scene;
        auto& trap = scene.MakeTrap<RotateTrap>(Limit(1));
        // A swing of half a degree a step always lands in its rest window; a spinner turns faster.
        if (!spinning) trap.angels = {-30, 30};
        trap.speed = spinning ? 90.0f : 30.0f;
        scene.Run(0.1f);
        trap.Execute(scene.waiter, 0);
        scene.Run(0.5f);
        trap.Execute(scene.waiter, 1);
        EXPECT_EQ(trap.GetOperateState(), OperateState::Doing) << spinning;
        // Long enough for either kind: a full swing is 120 degrees at 30 a second, a whole turn
        // 360 at 90, so each takes about four seconds.
        scene.Run(8.0f);
        EXPECT_EQ(trap.operateState, OperateState::None) << spinning;
        EXPECT_EQ(trap.GetOperateState(), OperateState::None) << spinning;
        if (spinning) {
            EXPECT_GE(trap.totalAngle, 360.0f);
            // The spinner moves 1.5 degrees a frame, so it can overshoot the whole turn by no more
            // than that.
            EXPECT_LT(trap.totalAngle, 362.0f);
        } else {
            EXPECT_GE(trap.totalAngle, 0.0f);
            EXPECT_LE(trap.totalAngle, 1.0f);
        }
    }
}

TEST(Spines, RiseWaitComeBackSnapHomeAndTellTheirSwitch) {
    TrapScene scene;
    // Up 0.2 * 5 = 1 unit, a wait of half a second, and the same way down. The checks at 0.25 and
    // 0.65 seconds both fall in the wait, which lasts from 0.2 to 0.7.
    const std::vector<VelocitySet> steps = {
        {0.2f, {0, 5, 0}}, {0.5f, {0, 0, 0}}, {0.2f, {0, -5, 0}}, {0.0f, {0, 0, 0}}};
    auto& spikes = scene.MakeTrap<Spines>(Limit(1), steps);
    spikes.transform().SetPosition(glm::vec3(1, 2, 0));
    scene.Run(0.1f);
    spikes.Execute(scene.waiter, -1);
    scene.Run(0.25f);
    EXPECT_NEAR(spikes.transform().position().y, 3.0f, 0.1f);
    scene.Run(0.4f);
    EXPECT_NEAR(spikes.transform().position().y, 3.0f, 0.1f);
    EXPECT_EQ(spikes.operateState, OperateState::Doing);
    scene.Run(0.5f);
    // Compared exactly, unlike the heights above: the spikes are put back at their starting
    // height, so no error from summed frames remains.
    EXPECT_FLOAT_EQ(spikes.transform().position().y, 2.0f);
    EXPECT_EQ(spikes.operateState, OperateState::None);
    EXPECT_EQ(scene.waiter.done, 1);
}

TEST(Spines, KeepTheirPaceAtAHighFrameRate) {
    TrapScene scene;
    auto& spikes = scene.MakeTrap<Spines>(Limit(1), {{1.0f, {0, 1, 0}}});
    scene.Run(0.1f, 1.0f / 144.0f);
    spikes.Execute(scene.waiter, -1);
    scene.Run(0.5f, 1.0f / 144.0f);
    // Half a second at one unit a second. Moving a sixtieth of a unit on each of these 72 frames
    // would give 1.2 instead.
    EXPECT_NEAR(spikes.transform().position().y, 0.5f, 0.03f);
}

TEST(Spines, ForgetTheirVictimsAtEachActivation) {
    TrapScene scene;
    auto& spikes = scene.MakeTrap<Spines>(Limit(1), {{0.1f, {0, 1, 0}}});
    auto& victim = scene.Unit(1, Constant::Layer_Player, glm::vec3(0.0f));
    scene.Run(0.1f);
    spikes.Execute(scene.waiter, -1);
    spikes.CheckCollider(scene.HurtOf(0));
    spikes.CheckCollider(scene.HurtOf(0));
    // Starts a new activation with no time passed. The touch before it was refused by the limit of
    // one; the touch after it lands because the count has been cleared, so two of the three hit.
    spikes.Execute(scene.waiter, -1);
    spikes.CheckCollider(scene.HurtOf(0));
    EXPECT_EQ(victim.trapHits.size(), 2u);
}

}  // namespace
