// Switches: levers and hidden switches execute their props after their delay and are free again when the props
// are done; activators arm switches; props that have nothing to do never leave a switch busy.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "engine/motion/animation.h"
#include "engine/render/renderers.h"
#include "scene/BaseOperation.h"
#include "scene/BaseTrap.h"
#include "scene/Elevator.h"
#include "scene/PropScene.h"

namespace {

using prop_scene::PropScene;
using prop_scene::RecordingProp;

// A level with one lever that is ready to pull: two half-second clips, a tip object and a 0.3 s
// delay. Tests hang props on it with Drive, adjust its type or nodes, tick some frames with Run,
// and then call Operation or the trigger methods directly, so contact does not depend on physics
// overlap.
struct LeverScene : PropScene {
    LeversOperation& lever;
    engine::Animation& animation;
    engine::Object& tips;

    // Members are initialised in declaration order, and both animation and tips are built from the
    // lever's game object, so lever has to stay declared first.
    LeverScene()
        : lever(Make<LeversOperation>("lever")),
          animation(lever.gameObject().AddComponent<engine::Animation>()),
          tips(world.CreateObject("tips", &lever.gameObject())) {
        // With automatic play on, a clip could run without a pull, and IsPlaying would no longer
        // tell what the lever did.
        animation.playAutomatically = false;
        animation.clips.push_back(std::make_shared<engine::AnimationClip>("pull", 0.5f, engine::WrapMode::Once));
        animation.clips.push_back(std::make_shared<engine::AnimationClip>("back", 0.5f, engine::WrapMode::Once));
        lever.anim1 = "pull";
        lever.anim2 = "back";
        lever.tips = engine::Handle<engine::Object>(&tips);
        lever.delay = 0.3f;
        // One entry serves every prop, since those beyond the list take the first; a test that
        // wants another node replaces the list.
        lever.selectNodeIndexs = {-1};
    }
    // Appends the prop, so the order of Drive calls is also the order in which props pair with
    // selectNodeIndexs.
    template <class Prop>
    Prop& Drive(const std::string& name) {
        Prop& prop = Make<Prop>(name);
        lever.beOperatedProps.emplace_back(&prop);
        return prop;
    }
};

// Counted from the first pull, the delay ends at 0.3 s, the fence needs 2 / 4 = 0.5 s and arrives
// near 0.8 s, and the back clip then runs until about 1.3 s. The checks fall at 0.35 s (fence
// moving), 0.95 s (lever swinging back) and 1.55 s (all at rest).
TEST(Levers, ARestoreLeverMovesItsFenceAndSwingsBackWhenTheFenceIsDone) {
    LeverScene scene;
    Fence& fence = scene.Drive<Fence>("fence");
    fence.nextPoint = glm::vec3(2, 0, 0);
    fence.moveSpeed = 4;
    scene.lever.type = LeversType::Restore;
    scene.Run(0.1f);

    scene.lever.Operation();
    EXPECT_TRUE(scene.animation.IsPlaying("pull"));
    EXPECT_FALSE(scene.lever.AllowOperation()) << "busy while its clip plays";
    // The index is read after both pulls, to show that the second one did not advance it.
    scene.lever.Operation();
    EXPECT_EQ(scene.lever.curAnimIndex, 1);

    scene.Run(0.35f);
    EXPECT_TRUE(scene.lever.operating);
    EXPECT_EQ(fence.GetOperateState(), OperateState::Doing);
    scene.Run(0.6f);
    // The tolerance is one frame of travel, 4 / 60 or about 0.067, because the fence moves in
    // whole ticks.
    EXPECT_NEAR(fence.transform().position().x, 2.0f, 4.0f * prop_scene::kFrame + 1e-4f);
    EXPECT_EQ(fence.GetOperateState(), OperateState::None);
    EXPECT_TRUE(scene.animation.IsPlaying("back"));
    // The flag follows the props, not the animation: it is already false while the back clip still
    // plays.
    EXPECT_FALSE(scene.lever.operating);

    scene.Run(0.6f);
    scene.lever.Operation();
    EXPECT_TRUE(scene.animation.IsPlaying("pull"));
}

TEST(Levers, AForeverLeverWorksOnceAndNeverOffersItselfAgain) {
    LeverScene scene;
    RecordingProp& prop = scene.Drive<RecordingProp>("prop");
    scene.lever.type = LeversType::Forever;
    scene.Run(0.1f);
    scene.lever.Operation();
    scene.Run(0.4f);
    // Stops the test if the prop did not run exactly once, since the checks after Finish would
    // then prove nothing.
    ASSERT_EQ(prop.nodes, std::vector<int>{-1});
    // Finish notifies the lever within the call, so the lever is expected to be done without
    // another tick.
    prop.Finish();
    EXPECT_FALSE(scene.lever.operating);

    // These 0.6 s outlast the 0.5 s clip, so a playing animation cannot be what holds the second
    // pull back. The 0.6 s after that pull outlast the 0.3 s delay, so a second execution would
    // have shown up in nodes.
    scene.Run(0.6f);
    scene.lever.Operation();
    scene.Run(0.6f);
    EXPECT_EQ(prop.nodes.size(), 1u);
    EXPECT_FALSE(scene.lever.AllowOperation());
    auto& hero = scene.Unit(1, Constant::Layer_Player, glm::vec3(0.0f));
    (void)hero;
    // A hero's contact can bring up the tip, as the non-default lever shows; a spent Forever lever
    // must keep it hidden.
    scene.lever.OnTriggerStay(scene.HurtOf(0));
    EXPECT_FALSE(scene.tips.activeSelf());
}

TEST(Levers, EveryPropBeyondTheNodeListTakesItsFirstEntry) {
    LeverScene scene;
    std::vector<RecordingProp*> props;
    for (const char* name : {"a", "b", "c"})
        props.push_back(&scene.Drive<RecordingProp>(name));
    // Replaces the fixture's {-1}. Only prop a, at index 0, has an entry of its own; b and c, at 1
    // and 2, are past the end and fall back to entry 0, so all three receive 2.
    scene.lever.selectNodeIndexs = {2};
    scene.Run(0.1f);
    scene.lever.Operation();
    scene.Run(0.4f);
    for (RecordingProp* prop : props)
        EXPECT_EQ(prop->nodes, std::vector<int>{2});
    // Free only when the last prop is done.
    props[0]->Finish();
    props[1]->Finish();
    EXPECT_TRUE(scene.lever.operating);
    props[2]->Finish();
    EXPECT_FALSE(scene.lever.operating);
}

TEST(Levers, ANonDefaultLeverHidesWhileItsPropsStandWhereItWouldSendThem) {
    LeverScene scene;
    RecordingProp& prop = scene.Drive<RecordingProp>("lift");
    scene.lever.nonDefault = true;
    scene.lever.selectNodeIndexs = {1};
    scene.Unit(1, Constant::Layer_Player, glm::vec3(0.0f));
    scene.Run(0.1f);

    // Setting curNodeIndex by hand places the prop without executing it. At 1 it already stands
    // where the lever would send it, so no tip appears; at 0 a pull would change something, so the
    // tip shows.
    prop.curNodeIndex = 1;
    scene.lever.OnTriggerStay(scene.HurtOf(0));
    EXPECT_FALSE(scene.tips.activeSelf());
    prop.curNodeIndex = 0;
    scene.lever.OnTriggerStay(scene.HurtOf(0));
    EXPECT_TRUE(scene.tips.activeSelf());
    // The prop is still at 0 here, so it is leaving the trigger that hides the tip.
    scene.lever.OnTriggerExit(scene.HurtOf(0));
    EXPECT_FALSE(scene.tips.activeSelf());
}

// Contacts come at 0, 0.2 and 0.6 s against a 0.5 s delay, so the one execution is due at 0.5 s.
// If the second contact queued its own, that would fall due at 0.7 s, inside the last run, which
// ends at 0.8 s.
TEST(HiddenSwitches, SteppedOnTwiceDuringItsDelayItExecutesOnce) {
    PropScene scene;
    auto& hidden = scene.Make<HiddenOperation>("plate");
    auto& prop = scene.Make<RecordingProp>("prop");
    hidden.beOperatedProps.emplace_back(&prop);
    hidden.selectNodeIndexs = {0};
    hidden.delay = 0.5f;
    scene.Unit(1, Constant::Layer_Player, glm::vec3(0.0f));
    scene.Run(0.1f);
    hidden.OnTriggerStay(scene.HurtOf(0));
    scene.Run(0.2f);
    hidden.OnTriggerStay(scene.HurtOf(0));
    EXPECT_TRUE(prop.nodes.empty()) << "the delay counts from the first contact";
    scene.Run(0.4f);
    // Nothing calls Finish, so the prop is still running at this third contact and the switch is
    // busy.
    hidden.OnTriggerStay(scene.HurtOf(0));
    scene.Run(0.2f);
    EXPECT_EQ(prop.nodes, std::vector<int>{0});
}

TEST(HiddenSwitches, AnEnemyOrAnyOtherColliderDoesNotPressIt) {
    PropScene scene;
    auto& hidden = scene.Make<HiddenOperation>("plate");
    // Unit gives an enemy the same tagged, registered hurt collider as a hero; the layer and the
    // kind of unit are what differ.
    scene.Unit(1, Constant::Layer_Enemy, glm::vec3(0.0f));
    scene.Run(0.1f);
    hidden.OnTriggerStay(scene.HurtOf(0));
    EXPECT_FALSE(hidden.allowOperation);
}

TEST(Activators, ArmADisarmedSwitchOnceForAHeroInAChosenState) {
    PropScene scene;
    auto& hidden = scene.Make<HiddenOperation>("plate");
    hidden.activation = ActivationState::NeedActivation;
    auto& activator = scene.Make<ActivateProp>("arming");
    activator.operations.emplace_back(&hidden);
    activator.selectStates = {CharacterState::Block};
    activator.delay = 0.2f;
    auto& hero = scene.Unit(1, Constant::Layer_Player, glm::vec3(0.0f));
    hero.CurrentCharacterState = CharacterState::Idle;
    scene.Run(0.1f);

    activator.OnTriggerStay(scene.HurtOf(0));
    hidden.OnTriggerStay(scene.HurtOf(0));
    // Longer than the activator's 0.2 s delay, so a wrongly accepted contact would have armed the
    // switch by now.
    scene.Run(0.3f);
    EXPECT_FALSE(hidden.allowOperation) << "disarmed, and the hero is not in a chosen state";
    EXPECT_EQ(hidden.activation, ActivationState::NeedActivation);

    hero.CurrentCharacterState = CharacterState::Block;
    activator.OnTriggerStay(scene.HurtOf(0));
    scene.Run(0.3f);
    EXPECT_EQ(hidden.activation, ActivationState::Activating);
    EXPECT_TRUE(activator.actived);

    // Disarming the switch by hand gives the activator work again. The hero still blocks and the
    // wait again outlasts the delay, so only its earlier use can keep the activator from arming.
    hidden.activation = ActivationState::NeedActivation;
    scene.Run(1.0f);
    activator.OnTriggerStay(scene.HurtOf(0));
    scene.Run(0.3f);
    EXPECT_EQ(hidden.activation, ActivationState::NeedActivation) << "not repeatable";
}

// A switch must never stay busy for a prop that had nothing to do.
TEST(Switches, PropsWithNothingToDoLeaveTheSwitchFreeAtOnce) {
    struct Case {
        const char* name;
        // The lambdas below spell out their return type because a deduced one would drop the
        // reference and return a prop by value.
        std::function<BeOperatedProp&(PropScene&)> make;
        int node;
    };
    const std::vector<Case> cases = {
        {"elevator with one stop", [](PropScene& s) -> BeOperatedProp& { return s.Make<Elevator>("lift"); }, -1},
        {"fence at the selected node", [](PropScene& s) -> BeOperatedProp& { return s.Make<Fence>("fence"); }, 0},
        {"fence with no length", [](PropScene& s) -> BeOperatedProp& { return s.Make<Fence>("fence"); }, -1},
        {"spikes without steps", [](PropScene& s) -> BeOperatedProp& { return s.Make<Spines>("spikes"); }, -1},
        {"idle blades asked to stop", [](PropScene& s) -> BeOperatedProp& { return s.Make<AnimTrap>("blades"); }, 1},
        {"idle pendulum asked to stop", [](PropScene& s) -> BeOperatedProp& { return s.Make<RotateTrap>("pendulum"); },
         1},
    };
    for (const Case& c : cases) {
        // Each case gets its own world, so no prop or unit carries over from the case before.
        PropScene scene;
        BeOperatedProp& prop = c.make(scene);
        auto& hidden = scene.Make<HiddenOperation>("plate");
        hidden.beOperatedProps.emplace_back(&prop);
        hidden.selectNodeIndexs = {c.node};
        scene.Unit(1, Constant::Layer_Player, glm::vec3(0.0f));
        scene.Run(0.1f);
        hidden.OnTriggerStay(scene.HurtOf(0));
        scene.Run(0.1f);
        // Without this check a switch that had never been pressed would pass the next two.
        EXPECT_TRUE(hidden.operated) << c.name;
        EXPECT_FALSE(hidden.operating) << c.name;
        EXPECT_EQ(prop.GetOperateState(), OperateState::None) << c.name;
    }
}

// A prop that settles inside its Execute must not free the switch while a prop after it still runs.
TEST(Switches, APropWithNothingToDoAheadOfARunningOneLeavesTheSwitchBusyUntilTheRunEnds) {
    PropScene scene;
    auto& still = scene.Make<Fence>("fence");
    auto& runner = scene.Make<RecordingProp>("runner");
    auto& hidden = scene.Make<HiddenOperation>("plate");
    // The order matters: the fence is done before the runner has started, which is the moment a
    // switch could wrongly take itself for finished.
    hidden.beOperatedProps.emplace_back(&still);
    hidden.beOperatedProps.emplace_back(&runner);
    // The single entry reaches both props: the fence by index, the runner by falling back to the
    // first.
    hidden.selectNodeIndexs = {-1};
    scene.Unit(1, Constant::Layer_Player, glm::vec3(0.0f));
    scene.Run(0.1f);
    hidden.OnTriggerStay(scene.HurtOf(0));
    scene.Run(0.1f);
    ASSERT_EQ(runner.nodes, std::vector<int>{-1});
    EXPECT_EQ(still.GetOperateState(), OperateState::None);
    EXPECT_TRUE(hidden.operating);
    hidden.OnTriggerStay(scene.HurtOf(0));
    scene.Run(0.1f);
    EXPECT_EQ(runner.nodes.size(), 1u) << "stepped on again while the runner runs";
    runner.Finish();
    // The runner is the last prop outstanding, so its notification alone frees the switch, and it
    // can be pressed again.
    EXPECT_FALSE(hidden.operating);
    EXPECT_TRUE(hidden.AllowOperation());
}

// A pick-up is drawn by whatever renders first below it: taking it hides that, and enabling it shows it again.
TEST(PickUps, TakingOneHidesTheFirstThingThatDrawsIt) {
    using AddLook = void (*)(engine::Object&);
    // Lambdas without captures convert to plain function pointers, so the table needs no
    // std::function.
    const std::pair<const char*, AddLook> looks[] = {
        {"sprite", [](engine::Object& o) { o.AddComponent<engine::SpriteRenderer>(); }},
        {"line", [](engine::Object& o) { o.AddComponent<engine::LineRenderer>(); }},
        {"particles", [](engine::Object& o) { o.AddComponent<engine::ParticleEmitter>(); }},
        {"mesh", [](engine::Object& o) { o.AddComponent<engine::MeshRenderer>(); }},
    };
    for (const auto& [kind, addLook] : looks) {
        SCOPED_TRACE(kind);
        PropScene scene;
        auto& item = scene.Make<ItemOperation>("coin");
        // The look sits one level deeper than its rivals: bare has no renderer and must be
        // skipped, and later is a direct child that a level-by-level search would reach first.
        // Only a depth-first search in child order finds look.
        scene.world.CreateObject("bare", &item.gameObject());
        auto& holder = scene.world.CreateObject("holder", &item.gameObject());
        auto& look = scene.world.CreateObject("look", &holder);
        addLook(look);
        // A mesh further on is not the pick-up's renderer.
        auto& later = scene.world.CreateObject("later", &item.gameObject());
        later.AddComponent<engine::MeshRenderer>();
        scene.Run(0.1f);

        item.Operation();
        EXPECT_FALSE(item.allowUse);
        EXPECT_FALSE(look.activeSelf());
        // Only the object that carries the renderer is hidden, not its parent.
        EXPECT_TRUE(holder.activeSelf());
        EXPECT_TRUE(later.activeSelf());
        // Switching the item off and on is what restores it; both its use and its look come back
        // without a tick.
        item.gameObject().SetActive(false);
        item.gameObject().SetActive(true);
        EXPECT_TRUE(item.allowUse);
        EXPECT_TRUE(look.activeSelf());
    }
}

}  // namespace
