// Clips and animator controllers read from content, and played by a figure.
#include "engine/motion/motion_assets.h"

#include <gtest/gtest.h>

#include "engine/assets/bundle.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/motion/animation.h"
#include "engine/motion/animator.h"
#include "engine/motion/motion_components.h"
#include "engine/motion/state_behaviour_registry.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_components.h"
#include "engine/world/object.h"
#include "engine/world/world.h"

namespace engine {
namespace {

// Parses clips and animator controllers from JSON text and checks both the results and the
// messages for faulty input. The fixture parses two clips and offers them through a lookup by
// name, so a controller can be read without a bundle; the last test packs the same texts into a
// bundle and fetches them through Assets. The parsed controllers are then given to figures, one
// built in code and one from a template. The behaviour type here only carries data, and must be
// registered under its name before a controller that uses it is parsed.
class ReturnToRest : public StateBehaviourBase<ReturnToRest> {
public:
    std::string animName;
    // Missing from the controller text below, so the parsed behaviour must still hold this initial
    // value.
    float share = 0.85f;
    // Lists the two public members so that they can be found by name, which lets "fields" in the
    // content fill them. A new member must be added to this list to be set from content.
    BOOST_DESCRIBE_CLASS(ReturnToRest, (), (animName, share), (), ())
};

// A view of the characters and not a copy, so the text must outlive the call that reads it. The
// string literals used here do.
std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Keys put the time first: [2, 90, 0, 0] is 90 degrees about x at 2 s, and [1, 0, 1, 0] is
// position (0, 1, 0) at 1 s. AttackEnd at 1.5 s is written before AttackStart at 0.05 s, so the
// test can tell that parsing sorts events by time.
constexpr std::string_view kSlash = R"({
    "length": 2, "wrap": "Once",
    "tracks": [{"joint": "Arm", "rotations": [[0, 0, 0, 0], [2, 90, 0, 0]], "positions": [[1, 0, 1, 0]]}],
    "events": [{"time": 1.5, "function": "AttackEnd", "int": 482},
               {"time": 0.05, "function": "AttackStart", "int": 482, "string": "go"}]
})";

// Slash plays a 2 s clip at speed 1.5 and leaves for Idle at the end of the clip. The second
// layer's only state has no clip, which the parser must accept.
constexpr std::string_view kHero = R"({
    "parameters": [{"name": "Speed", "type": "Int"}, {"name": "Block", "type": "Bool", "default": true},
                   {"name": "Blocked", "type": "Trigger"}],
    "layers": [{"name": "Base", "default": "Idle", "states": [
                   {"name": "Idle", "clip": "idle"},
                   {"name": "Slash", "clip": "slash", "speed": 1.5,
                    "behaviours": [{"type": "ReturnToRest", "fields": {"animName": "Slash"}}],
                    "transitions": [{"to": "Idle", "exitTime": 1, "duration": 0.1}]}]},
               {"name": "Upper", "weight": 0, "default": "Null", "states": [{"name": "Null"}]}]
})";

struct MotionAssets : ::testing::Test {
    StateBehaviourRegistry behaviours;
    ClipPtr slash = ParseClip(Bytes(kSlash), "slash");
    ClipPtr idle = ParseClip(Bytes(R"({"length": 1, "wrap": "Loop"})"), "idle");
    // Captures the fixture and reads its clips when called. An unknown name gives null, which the
    // parser reports as a missing clip.
    ClipLookup clips = [this](std::string_view name) {
        return name == "slash" ? slash : name == "idle" ? idle : nullptr;
    };

    void SetUp() override { behaviours.Register<ReturnToRest>("ReturnToRest"); }

    // The text must fail to parse; the caller gets the message to examine. The text is printed
    // with a failure, since many cases pass through here.
    std::string ControllerError(std::string_view text) {
        LogCapture log;
        std::string error;
        EXPECT_EQ(ParseController(Bytes(text), "hero", &error, clips, &behaviours), nullptr) << text;
        return error;
    }
};

TEST_F(MotionAssets, AClipHoldsItsTracksAndEventsInTimeOrder) {
    // A failed parse gives null, so the test stops here and does not read through it.
    ASSERT_TRUE(slash);
    EXPECT_EQ(slash->name(), "slash");
    EXPECT_FLOAT_EQ(slash->length(), 2.0f);
    EXPECT_FALSE(slash->loops());
    ASSERT_EQ(slash->events().size(), 2u);
    EXPECT_EQ(slash->events()[0].function, "AttackStart");
    EXPECT_EQ(slash->events()[0].stringParameter, "go");
    EXPECT_EQ(slash->events()[1].intParameter, 482);
    ASSERT_EQ(slash->tracks().size(), 1u);
    std::vector<JointPose> pose(1);
    // The single entry 0 ties the clip's one track to pose[0]. At 1 s the rotation is halfway from
    // 0 to 90 degrees, so 45, and the position is exactly its one key.
    slash->Sample(1.0f, std::vector<int>{0}, pose);
    EXPECT_NEAR(glm::degrees(glm::angle(pose[0].rotation)), 45.0f, 1e-3f);
    EXPECT_EQ(pose[0].position, glm::vec3(0, 1, 0));
    EXPECT_TRUE(idle && idle->loops());
}

TEST_F(MotionAssets, ClipMistakesAreNamed) {
    struct Case {
        std::string_view text;
        std::string_view says;
    };
    // What each text gets wrong is matched by a fragment of the message, so the wording may change
    // around it. For example, [0, 1, 2] has three numbers where a time and three coordinates are
    // needed, and an event at 2 s cannot lie in a 1 s clip.
    const Case cases[] = {
        {"{", "not valid JSON"},
        {R"({"length": 1, "speed": 2})", "unknown key [speed]"},
        {R"({"length": -1})", "must not be negative"},
        {R"({"wrap": "PingPong"})", "Once or Loop"},
        {R"({"length": 1, "tracks": [{"positions": []}]})", "[joint] is missing"},
        {R"({"length": 1, "tracks": [{"joint": "Arm", "positions": [[0, 1, 2]]}]})", "[time, x, y, z]"},
        {R"({"length": 1, "events": [{"time": 2, "function": "Hit"}]})", "outside the clip"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        std::string error;
        EXPECT_EQ(ParseClip(Bytes(c.text), "bad", &error), nullptr) << c.text;
        // The message must carry the name passed to ParseClip, so that a reader can tell which
        // asset is at fault. The same fragment must also reach the log.
        EXPECT_NE(error.find("Clip [bad]"), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_TRUE(log.Contains(c.says));
    }
}

TEST_F(MotionAssets, AControllerBringsItsClipsBehavioursAndParameters) {
    const auto controller = ParseController(Bytes(kHero), "hero", nullptr, clips, &behaviours);
    ASSERT_TRUE(controller);
    ASSERT_EQ(controller->layers.size(), 2u);
    const auto& base = controller->layers[0];
    EXPECT_EQ(base.defaultState, "Idle");
    const auto& state = base.states[base.FindState("Slash")];
    // Compares pointers: the state shares the clip that the lookup returned and does not hold a
    // copy.
    EXPECT_EQ(state.clip, slash);
    EXPECT_FLOAT_EQ(state.speed, 1.5f);
    ASSERT_EQ(state.behaviours.size(), 1u);
    // States hold their behaviours by base pointer. The cast gives null if the registry had made
    // another type, so the check after it also proves the type.
    const auto* behaviour = dynamic_cast<const ReturnToRest*>(state.behaviours[0].get());
    ASSERT_NE(behaviour, nullptr);
    EXPECT_EQ(behaviour->animName, "Slash");
    EXPECT_FLOAT_EQ(behaviour->share, 0.85f);
    ASSERT_EQ(state.transitions.size(), 1u);
    // Naming an exitTime in the text is what turns this flag on.
    EXPECT_TRUE(state.transitions[0].hasExitTime);
    EXPECT_FLOAT_EQ(controller->layers[1].weight, 0.0f);
    EXPECT_TRUE(controller->parameters[1].defaultBool);

    // Played by a figure, the state's length counts its speed, and its exit time brings it back to rest.
    World world;
    Object& hero = CreateObject("hero");
    auto& animator = hero.AddComponent<Animator>(controller);
    animator.Play("Slash", 0);
    world.Tick(1.0f / 60.0f);
    // The reported length is the clip's length divided by the state's speed: 2 / 1.5 = 1.333 s.
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).length, 2.0f / 1.5f, 1e-5f);
    EXPECT_TRUE(animator.GetBool("Block"));
    // About 2 s of frames. The state ends at 1.333 s and the fade of 0.1 follows, so Idle is
    // reached with time to spare.
    for (int i = 0; i < 120; ++i)
        world.Tick(1.0f / 60.0f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(MotionAssets, ControllerMistakesAreNamed) {
    struct Case {
        std::string_view text;
        std::string_view says;
    };
    // Besides plain omissions, these cover names that must resolve: a default state, a clip, a
    // behaviour type, a transition's target and a condition's parameter. In the last text the
    // layer has no states either, yet the message is about the parameter's type.
    const Case cases[] = {
        {R"({"parameters": []})", "needs a layer"},
        {R"({"layers": [{"name": "Base", "default": "Run", "states": [{"name": "Idle"}]}]})", "no default state [Run]"},
        {R"({"layers": [{"name": "Base", "default": "Idle", "states": [{"name": "Idle", "clip": "fly"}]}]})",
         "no clip [fly]"},
        {R"({"layers": [{"name": "Base", "default": "Idle", "states": [{"name": "Idle"}, {"name": "Idle"}]}]})",
         "named twice"},
        {R"({"layers": [{"name": "B", "default": "Idle", "states": [{"name": "Idle", "behaviours": [{"type": "X"}]}]}]})",
         "unknown behaviour type [X]"},
        {R"({"layers": [{"name": "B", "default": "Idle", "states": [{"name": "Idle",
             "behaviours": [{"type": "ReturnToRest", "fields": {"share": "most"}}]}]}]})",
         "share"},
        {R"({"layers": [{"name": "B", "default": "Idle", "states": [{"name": "Idle",
             "transitions": [{"to": "Run"}]}]}]})",
         "no state [Run] to go to"},
        {R"({"layers": [{"name": "B", "default": "Idle", "states": [{"name": "Idle",
             "transitions": [{"to": "Idle", "conditions": [["Jump", "If", 0]]}]}]}]})",
         "no parameter [Jump]"},
        {R"({"parameters": [{"name": "Speed", "type": "Vector"}], "layers": [{"name": "B"}]})", "Float, Int"},
    };
    for (const auto& c : cases) {
        const std::string error = ControllerError(c.text);
        EXPECT_NE(error.find("Animator [hero]"), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

TEST_F(MotionAssets, BundlesServeClipsAndControllersByName) {
    // Assets::Get takes no registry, so the behaviour has to be known to the shared one; the
    // fixture's own registry does not help here.
    StateBehaviourRegistry::Main().Register<ReturnToRest>("ReturnToRest");
    // Copies the text into bytes that the entry owns.
    const auto entry = [](std::string name, std::string type, std::string_view text) {
        return BundleEntry{std::move(name), std::move(type), std::vector<std::uint8_t>(text.begin(), text.end())};
    };
    auto bundle = Bundle::LoadFromMemory(
        Bundle::Write({entry("slash", "clip", kSlash), entry("idle", "clip", R"({"length": 1, "wrap": "Loop"})"),
                       entry("hero", "animator", kHero)}));
    ASSERT_TRUE(bundle);
    Assets::Mount(bundle);
    const auto controller = Assets::Get<AnimatorController>("hero");
    ASSERT_TRUE(controller);
    // Asking for the clip by name gives the very object that the controller holds, so both share
    // one loaded clip. Index 1 is Slash, the second state in the text.
    EXPECT_EQ(controller->layers[0].states[1].clip, Assets::Get<AnimationClip>("slash"));
    AssetRef<AnimationClip> ref{"idle"};
    EXPECT_TRUE(ref.Get() && ref.Get()->loops());

    // A unit template: its body, motor and animator come from fields and asset names.
    ComponentRegistry registry;
    // Both calls must come before Build, which looks up the component types named in the template.
    RegisterPhysicsComponents(registry);
    RegisterMotionComponents(registry);
    // The animator names its controller "hero" and the animation its clip "slash", so the bundle
    // has to be mounted when the unit is built. The child supplies the joint that the clip's track
    // moves.
    const auto unit = Template::ParseText(R"({"name": "Knight", "layer": 6, "components": [
        {"type": "CapsuleCollider", "fields": {"radius": 0.3, "height": 1.8, "center": [0, 0.9, 0]}},
        {"type": "CharacterMotor", "fields": {"maxStableSlopeDegrees": 50}},
        {"type": "Animator", "fields": {"controller": "hero"}},
        {"type": "Animation", "fields": {"clipAssets": ["slash"], "playAutomatically": false}}],
        "children": [{"name": "Arm"}]})",
                                          "Knight");
    ASSERT_TRUE(unit);
    World world;
    Object* knight = unit->Build(nullptr, &registry);
    ASSERT_NE(knight, nullptr);
    EXPECT_FLOAT_EQ(knight->GetComponent<CapsuleCollider>()->height, 1.8f);
    EXPECT_FLOAT_EQ(knight->GetComponent<CharacterMotor>()->maxStableSlopeDegrees, 50.0f);
    EXPECT_EQ(knight->GetComponent<Animator>()->runtimeAnimatorController(), controller);
    // The default state can be read before the first tick.
    EXPECT_TRUE(knight->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(knight->GetComponent<Animation>()->Play("slash"));
    // Mounts are shared by the whole program, so they are taken down to keep them out of other
    // tests.
    Assets::UnmountAll();
}

}  // namespace
}  // namespace engine
