// Animators on figures in a running world: behaviours, events, the frame order, re-activation and shared clips.
#include "engine/motion/animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/motion/animation.h"
#include "engine/world/object.h"
#include "engine/world/routine.h"
#include "engine/world/world.h"

namespace engine {
namespace {

// Plays clips on small figures by ticking a world and checks what comes out, in order. State
// behaviours and the event receiver append lines to one shared journal, which a test empties and
// compares with the exact lines it expects. The usual path is to build a figure, request a state,
// tick once so that the request takes effect, drop the lines so far, and then tick through the
// part under test. Poses and state info are read straight from the joints and the animator.
constexpr float kFrame = 1.0f / 60.0f;

// Shared by the figures of a test, so the order of lines also shows which figure acted first. It
// outlives a test, which is why the fixture clears it in SetUp.
std::vector<std::string> journal;

// Counts its own entries, so that sharing between copies would show.
class CountingState : public StateBehaviourBase<CountingState> {
public:
    int entries = 0;
    // Takes the length handed to the callback. Slash is a 2 s clip at speed 1, so 2.0 is expected
    // after its entry.
    float lastLength = 0.0f;
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& info, int layer) override {
        ++entries;
        lastLength = info.length;
        journal.push_back(Format("{0} enter {1}", animator.gameObject().name(), info.name));
    }
    void OnStateExit(Animator& animator, const AnimatorStateInfo& info, int) override {
        journal.push_back(Format("{0} exit {1}", animator.gameObject().name(), info.name));
    }
};

// The figure's wrapper: hears the clip's events; a lethal hit switches the figure off.
class Wrapper : public ComponentBase<Wrapper>, public AnimationEventReceiver {
public:
    bool dieOnHit = false;
    // An empty string parameter prints as nothing, so AttackStart reads "AttackStart(482,0,)" in
    // the expected lines.
    void OnAnimationEvent(std::string_view function, const AnimationEvent& event) override {
        journal.push_back(Format("{0} {1}({2},{3},{4})", gameObject().name(), function, event.intParameter,
                                 event.floatParameter, event.stringParameter));
        // The line is written before the switch-off, so the killing event itself still shows in
        // the journal. SetActive(false) runs while the animator is still delivering events, which
        // is the case the killed-caster test needs.
        if (dieOnHit && function == "TriggerSkill") gameObject().SetActive(false);
    }
};

// The arm turns from 0 to 90 degrees over 2 s, that is 45 degrees per second, and the tests derive
// their expected angles from this rate. Moving an event time changes which ticks fire it, so check
// the tick counts in the tests as well.
ClipPtr SlashClip() {
    auto clip = std::make_shared<AnimationClip>("slash", 2.0f, WrapMode::Once);
    clip->AddEvent({0.1f, "AttackStart", 482, 0.0f, {}});
    clip->AddEvent({0.8f, "TriggerSkill", 1, 0.5f, "first"});
    clip->AddEvent({1.2f, "TriggerSkill", 2, 0.5f, "second"});
    clip->AddEvent({1.5f, "AttackEnd", 482, 0.0f, {}});
    JointTrack arm;
    arm.joint = "Arm";
    // glm's quaternion constructor takes w first, so (1, 0, 0, 0) is the identity.
    arm.rotations = {{0.0f, glm::quat(1, 0, 0, 0)}, {2.0f, glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0))}};
    clip->AddTrack(arm);
    return clip;
}

std::shared_ptr<AnimatorController> FigureController() {
    auto controller = std::make_shared<AnimatorController>();
    AnimatorLayerDesc base;
    base.name = "Base";
    base.defaultState = "Idle";
    auto idle = std::make_shared<AnimationClip>("idle", 1.0f, WrapMode::Loop);
    // Idle goes in before Slash, and the tests rely on it: index 1 of GetBehaviours is the Slash
    // behaviour. The empty last member means no transitions, so a state changes only when a test
    // asks for it.
    base.states.push_back({"Idle", idle, 1.0f, {std::make_shared<CountingState>()}, {}});
    base.states.push_back({"Slash", SlashClip(), 1.0f, {std::make_shared<CountingState>()}, {}});
    controller->layers.push_back(base);
    return controller;
}

struct FigureTest : ::testing::Test {
    World world;
    ControllerPtr controller = FigureController();

    void SetUp() override { journal.clear(); }
    // Hands out the lines and leaves the journal empty, so the next call returns just what was
    // written since. Tests also call it for the emptying alone and ignore the result.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    // The arm sits at "Body/Arm" while the clip's track says just "Arm", so a pose reaches it by
    // joint name and not by path. The wrapper is on the same object as the animator, where the
    // events are heard.
    Object& Figure(const char* name) {
        Object& figure = CreateObject(name);
        CreateObject("Body", &figure);
        CreateObject("Arm", figure.FindChild("Body"));
        figure.AddComponent<Wrapper>();
        figure.AddComponent<Animator>(controller);
        return figure;
    }
};

using Lines = std::vector<std::string>;

TEST_F(FigureTest, EntriesFireInTheAnimationPhaseAndBehavioursBelongToEachAnimator) {
    Object& hero = Figure("hero");
    Object& copy = Instantiate(hero);
    EXPECT_EQ(Take(), Lines{}) << "entries wait for the first evaluation";
    world.Tick(kFrame);
    EXPECT_EQ(Take(), (Lines{"hero enter Idle", "hero(Clone) enter Idle"}));

    // With a zero fade the old state's exit and the new state's entry both land in the next tick.
    // The copy gets no request and stays in Idle, so its Slash counter must remain 0.
    hero.GetComponent<Animator>()->CrossFade("Slash", 0.0f, 0);
    world.Tick(kFrame);
    EXPECT_EQ(Take(), (Lines{"hero exit Idle", "hero enter Slash"}));
    auto* heroSlash = hero.GetComponent<Animator>()->GetBehaviours<CountingState>()[1];
    auto* copySlash = copy.GetComponent<Animator>()->GetBehaviours<CountingState>()[1];
    EXPECT_NE(heroSlash, copySlash);
    EXPECT_EQ(heroSlash->entries, 1);
    EXPECT_EQ(copySlash->entries, 0);
    EXPECT_FLOAT_EQ(heroSlash->lastLength, 2.0f);
}

// Requests the card's clip in Update and, from a routine, looks at what the animator did this frame.
class CardPlayer : public ComponentBase<CardPlayer> {
public:
    bool play = false;
    void Update() override {
        if (!play) return;
        // Cleared before the request, so one set flag gives one cross-fade and one routine.
        play = false;
        GetComponent<Animator>()->CrossFade("Slash", 0.0f, 0);
        StartRoutine(Watch());
    }

private:
    // Waits a frame before it looks, so its line appears in the tick after the one that made the
    // request.
    Routine Watch() {
        co_await NextFrame();
        journal.push_back("routine sees " + GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).name);
    }
};

TEST_F(FigureTest, AnimatorsAdvanceAfterUpdateAndBeforeRoutines) {
    Object& hero = Figure("hero");
    auto& player = hero.AddComponent<CardPlayer>();
    world.Tick(kFrame);
    Take();
    player.play = true;
    world.Tick(kFrame);
    EXPECT_EQ(Take(), (Lines{"hero exit Idle", "hero enter Slash"}));
    world.Tick(kFrame);
    EXPECT_EQ(Take(), Lines{"routine sees Slash"});
}

TEST_F(FigureTest, ALongFrameFiresEveryEventOnceInOrderWithItsArgument) {
    Object& hero = Figure("hero");
    world.Tick(kFrame);
    hero.GetComponent<Animator>()->Play("Slash", 0);
    // A short tick enters Slash and moves it to 1/60 s, still before the first event at 0.1 s. The
    // entry lines can then be dropped without losing an event.
    world.Tick(kFrame);
    Take();
    world.Tick(Clock::kMaximumDelta);
    world.Tick(Clock::kMaximumDelta);
    world.Tick(Clock::kMaximumDelta);
    world.Tick(Clock::kMaximumDelta);
    world.Tick(Clock::kMaximumDelta);
    EXPECT_EQ(Take(), (Lines{"hero AttackStart(482,0,)", "hero TriggerSkill(1,0.5,first)",
                             "hero TriggerSkill(2,0.5,second)", "hero AttackEnd(482,0,)"}));
    // 0.8 of the 2 s clip is 1.6 s, which is past the last event at 1.5 s.
    EXPECT_GT(hero.GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.8f);
}

TEST_F(FigureTest, AKilledCasterHearsNoMoreEventsAndComesBackInItsDefaultState) {
    Object& hero = Figure("hero");
    hero.GetComponent<Wrapper>()->dieOnHit = true;
    world.Tick(kFrame);
    hero.GetComponent<Animator>()->Play("Slash", 0);
    world.Tick(kFrame);
    Take();
    world.Tick(Clock::kMaximumDelta);
    world.Tick(Clock::kMaximumDelta);
    world.Tick(Clock::kMaximumDelta);
    // The events at 1.2 s and 1.5 s are absent because the figure went inactive at 0.8 s. There is
    // no "exit Slash" line either: switching off drops the state without an exit call.
    EXPECT_EQ(Take(), (Lines{"hero AttackStart(482,0,)", "hero TriggerSkill(1,0.5,first)"}));
    EXPECT_FALSE(hero.activeSelf());

    hero.SetActive(true);
    // The state is back to Idle as soon as the figure is active, but its entry call waits for the
    // next tick.
    EXPECT_TRUE(hero.GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    world.Tick(kFrame);
    EXPECT_EQ(Take(), Lines{"hero enter Idle"}) << "re-activation enters the default state";
}

TEST_F(FigureTest, AForcedCrossFadeSettlesWhatIsPendingFirst) {
    Object& hero = Figure("hero");
    auto& animator = *hero.GetComponent<Animator>();
    EXPECT_EQ(Take(), Lines{});
    animator.ForceCrossFade("Slash", 0.5f, 0);
    EXPECT_EQ(Take(), Lines{"hero enter Idle"}) << "the pending entry fires inside the call";
    world.Tick(kFrame);
    // Slash is entered when the blend starts, while Idle gets its exit only when the blend ends.
    // That is why no exit line is expected here.
    EXPECT_EQ(Take(), Lines{"hero enter Slash"});
    EXPECT_TRUE(animator.IsInTransition(0));
    animator.ForceCrossFade("Idle", 0.0f, 0, 0.0f);
    // Ending the blend early owes just Idle's exit, as Slash was already entered. The new request
    // stays pending until the next tick, so Slash is still the current state below.
    EXPECT_EQ(Take(), Lines{"hero exit Idle"}) << "the half-finished blend ends at its destination";
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Slash"));
    world.Tick(kFrame);
    EXPECT_EQ(Take(), (Lines{"hero exit Slash", "hero enter Idle"}));
}

TEST_F(FigureTest, FiguresShareClipsByJointName) {
    Object& hero = Figure("hero");
    Object& foe = Figure("foe");
    world.Tick(kFrame);
    hero.GetComponent<Animator>()->Play("Slash", 0);
    // The third argument is a share of the clip: 0.5 of 2 s starts the foe at 1 s, or 45 degrees.
    // One frame adds 45 / 60 = 0.75 degrees, hence 0.75 for the hero and 45.75 for the foe.
    foe.GetComponent<Animator>()->Play("Slash", 0, 0.5f);
    world.Tick(kFrame);
    const auto angleOf = [](Object& figure) {
        return glm::degrees(glm::angle(figure.FindChild("Body/Arm")->transform().localRotation()));
    };
    EXPECT_NEAR(angleOf(hero), 0.75f, 0.05f);
    EXPECT_NEAR(angleOf(foe), 45.75f, 0.05f);
}

TEST_F(FigureTest, EventsWithoutAReceiverAreReported) {
    Object& mute = CreateObject("mute");
    mute.AddComponent<Animator>(controller);
    world.Tick(kFrame);
    mute.GetComponent<Animator>()->Play("Slash", 0);
    LogCapture log;
    // 0.2 s passes AttackStart at 0.1 s and stops well short of the next event at 0.8 s.
    world.Tick(0.2f);
    EXPECT_TRUE(log.Contains("Animation event [AttackStart] of [mute] has no receiver"));
}

TEST_F(FigureTest, NamedClipsPlayAndReportWhetherTheyArePlaying) {
    Object& lever = CreateObject("lever");
    CreateObject("Arm", &lever);
    lever.AddComponent<Wrapper>();
    auto& animation = lever.AddComponent<Animation>();
    animation.clips = {SlashClip(), std::make_shared<AnimationClip>("spin", 0.5f, WrapMode::Loop)};
    EXPECT_TRUE(animation.Play("slash"));
    EXPECT_TRUE(animation.IsPlaying("slash"));
    EXPECT_FALSE(animation.IsPlaying("spin"));
    world.Tick(Clock::kMaximumDelta);
    EXPECT_EQ(Take(), Lines{"lever AttackStart(482,0,)"});
    // Together with the tick above, these pass the 2 s end of the clip. Three events are left to
    // fire: both TriggerSkill and AttackEnd.
    for (int i = 0; i < 6; ++i)
        world.Tick(Clock::kMaximumDelta);
    EXPECT_EQ(Take().size(), 3u);
    EXPECT_FALSE(animation.isPlaying()) << "a clip that holds stops at its end";
    // The arm keeps the last pose after the clip has stopped.
    EXPECT_NEAR(glm::degrees(glm::angle(lever.FindChild("Arm")->transform().localRotation())), 90.0f, 1e-3f);

    animation.Play("spin");
    // These ticks run well past the 0.5 s length of the clip, so a clip that did not loop would
    // have ended.
    for (int i = 0; i < 6; ++i)
        world.Tick(Clock::kMaximumDelta);
    EXPECT_TRUE(animation.IsPlaying("spin")) << "a loop plays until stopped";
    animation.Stop();
    EXPECT_FALSE(animation.isPlaying());
    LogCapture log;
    EXPECT_FALSE(animation.Play("fly"));
    EXPECT_TRUE(log.Contains("has no clip [fly]"));
}

}  // namespace
}  // namespace engine
