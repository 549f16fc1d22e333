/*
 * Drives an animator by hand and checks the callbacks, times and poses that come out. Play,
 * CrossFade and triggers are only requests; the next Update applies them, advances time and
 * reports entries, exits and clip events to the listener. A Recorder turns those reports into
 * lines, so tests compare exact order, and Take empties it between steps. An Update of 0 applies
 * requests without moving time. Fade lengths and start offsets are fractions of a clip, not
 * seconds.
 */
#include "engine/motion/animator_runtime.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/log.h"

namespace {

using namespace engine;

// Event times are in seconds of the clip at normal speed. The other event fields are left at zero
// or empty, as the tests tell events apart by function name.
ClipPtr MakeClip(std::string name, float length, WrapMode wrap,
                 std::vector<std::pair<float, std::string>> events = {}) {
    auto clip = std::make_shared<AnimationClip>(std::move(name), length, wrap);
    for (auto& [time, function] : events)
        clip->AddEvent({time, function, 0, 0.0f, {}});
    return clip;
}

AnimatorStateDesc State(std::string name, ClipPtr clip, float speed = 1.0f) {
    AnimatorStateDesc s;
    s.name = std::move(name);
    s.clip = std::move(clip);
    s.speed = speed;
    return s;
}

// A unit's base layer: an idle loop, a card clip with its events, a hit reaction, a looping walk.
std::shared_ptr<AnimatorController> UnitController() {
    auto c = std::make_shared<AnimatorController>();
    // Speed, Block and Blocked start at zero or unset, while Rate declares 0.5, which lets a test
    // see that declared defaults arrive.
    c->parameters = {{"Speed", ParameterType::Int},
                     {"Rate", ParameterType::Float, 0.5f},
                     {"Block", ParameterType::Bool},
                     {"Blocked", ParameterType::Trigger}};
    AnimatorLayerDesc base;
    base.name = "Base";
    base.defaultState = "Idle";
    base.states.push_back(State("Idle", MakeClip("idle", 1.0f, WrapMode::Loop)));
    base.states.push_back(
        State("Slash",
              MakeClip("slash", 2.0f, WrapMode::Once,
                       {{0.1f, "AttackStart"}, {0.8f, "TriggerSkill"}, {1.2f, "TriggerSkill"}, {1.5f, "AttackEnd"}})));
    base.states.push_back(State("Tap Front", MakeClip("tap", 0.5f, WrapMode::Once, {{0.0f, "HitStart"}})));
    // State speed 2 plays the 0.4 second clip in 0.2 seconds, and that shorter time is the length
    // the state reports.
    base.states.push_back(State("Run", MakeClip("run", 0.4f, WrapMode::Loop, {{0.1f, "Step"}, {0.3f, "Step"}}), 2.0f));
    // A state without a clip: it stays until the Blocked trigger sends it to Idle.
    AnimatorStateDesc block = State("Block", nullptr);
    AnimatorTransition onBlocked;
    onBlocked.destination = "Idle";
    onBlocked.conditions = {{"Blocked", ConditionMode::If, 0.0f}};
    block.transitions.push_back(onBlocked);
    base.states.push_back(block);
    AnimatorStateDesc idle = base.states[0];
    c->layers.push_back(base);
    AnimatorLayerDesc upper;
    upper.name = "Upper";
    upper.defaultState = "Null";
    // Weight 0 and a state without a clip: the second layer still enters its state and reports it,
    // which shows that callbacks do not depend on weight.
    upper.weight = 0.0f;
    upper.states.push_back(State("Null", nullptr));
    c->layers.push_back(upper);
    return c;
}

// Keeps one line per report, such as "enter Idle" or "enter Null @1"; the layer is named only when
// it is not 0. Per-frame updates are left out, so an empty log means that nothing began, ended or
// fired.
struct Recorder : AnimatorRuntime::Listener {
    std::vector<std::string> log;
    std::function<void(const AnimationEvent&)> onEvent;

    void StateEntered(int layer, int, const AnimatorStateInfo& info) override {
        log.push_back("enter " + info.name + (layer ? " @" + std::to_string(layer) : ""));
        lastEnterLength = info.length;
    }
    void StateUpdated(int, int, const AnimatorStateInfo&) override {}
    void StateExited(int layer, int, const AnimatorStateInfo& info) override {
        log.push_back("exit " + info.name + (layer ? " @" + std::to_string(layer) : ""));
    }
    void EventReached(const AnimationEvent& event, const AnimatorStateInfo& info) override {
        log.push_back(event.function + " in " + info.name);
        // Called after the line is stored, so anything the handler sets off is logged behind the
        // event that caused it.
        if (onEvent) onEvent(event);
    }
    // Returns the lines and leaves the log empty, so the next check sees only what came after.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
    float lastEnterLength = 0.0f;
};

using Lines = std::vector<std::string>;

struct AnimatorFixture : ::testing::Test {
    AnimatorRuntime animator{UnitController()};
    Recorder recorder;

    // The first evaluation enters the default states. Doing that here and dropping its lines lets
    // each test start from a settled Idle.
    void SetUp() override {
        animator.SetListener(&recorder);
        animator.Update(0.0f);
        recorder.Take();
    }
};

TEST(AnimatorRuntime, DefaultStatesEnterAtTheFirstEvaluation) {
    AnimatorRuntime animator(UnitController());
    Recorder recorder;
    animator.SetListener(&recorder);
    // The default state can already be queried before any Update, though its entry is not reported
    // until then.
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(recorder.log.empty());
    animator.Update(0.0f);
    EXPECT_EQ(recorder.Take(), (Lines{"enter Idle", "enter Null @1"}));
    animator.Update(0.1f);
    EXPECT_TRUE(recorder.log.empty());
}

TEST_F(AnimatorFixture, CrossFadeIsARequestAndBlendsFromTheSource) {
    animator.CrossFade("Slash", 0.25f, 0);  // a quarter of Idle's one second
    EXPECT_TRUE(recorder.log.empty()) << "nothing happens before the next evaluation";
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));

    animator.Update(0.0f);
    EXPECT_EQ(recorder.Take(), Lines{"enter Slash"});
    EXPECT_FLOAT_EQ(recorder.lastEnterLength, 2.0f) << "the entry hears the destination's length";
    EXPECT_TRUE(animator.IsInTransition(0));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "the source stays current";
    EXPECT_TRUE(animator.GetNextAnimatorStateInfo(0).IsName("Slash"));

    // Slash has run 0.2 seconds, past its event at 0.1, so the destination's events fire while the
    // blend still runs.
    animator.Update(0.2f);
    EXPECT_EQ(recorder.Take(), Lines{"AttackStart in Slash"});
    // At 0.3 seconds the blend of 0.25 is over and the source exits. Time spent in the blend
    // counts for Slash: 0.3 of 2 seconds is 0.15.
    animator.Update(0.1f);
    EXPECT_EQ(recorder.Take(), Lines{"exit Idle"});
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Slash"));
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.15f, 1e-5f);
    EXPECT_TRUE(animator.GetNextAnimatorStateInfo(0).name.empty());
}

TEST_F(AnimatorFixture, ACutDropsTheSourcesRemainingEvents) {
    animator.Play("Slash", 0);
    animator.Update(0.5f);
    // Play is a cut, so the old state exits before the new one enters; in a blend the entry comes
    // first. The same Update then spends its half second in Slash and passes the event at 0.1.
    EXPECT_EQ(recorder.Take(), (Lines{"exit Idle", "enter Slash", "AttackStart in Slash"}));
    // A fade of length 0 is also a cut. The event at time 0 fires on entry, even though the Update
    // that follows moves no time.
    animator.CrossFade("Tap Front", 0.0f, 0, 0.0f);
    animator.Update(0.0f);
    EXPECT_EQ(recorder.Take(), (Lines{"exit Slash", "enter Tap Front", "HitStart in Tap Front"}));
    animator.Update(3.0f);
    EXPECT_TRUE(recorder.log.empty()) << "no TriggerSkill or AttackEnd from the cut clip";
}

TEST_F(AnimatorFixture, ALongFrameFiresEveryCrossedEventOnceInOrder) {
    animator.Play("Slash", 0);
    animator.Update(0.0f);
    recorder.Take();
    animator.Update(5.0f);
    EXPECT_EQ(recorder.Take(),
              (Lines{"AttackStart in Slash", "TriggerSkill in Slash", "TriggerSkill in Slash", "AttackEnd in Slash"}));
    // 5 of 2 seconds is 2.5. Time keeps counting on a clip that plays once, but its events must
    // not fire again.
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 2.5f, 1e-5f) << "a held clip runs past 1";
    animator.Update(1.0f);
    EXPECT_TRUE(recorder.log.empty());

    // The walk loops every 0.2 s at its state speed 2: one second crosses five loops.
    animator.Play("Run", 0);
    animator.Update(1.0f);
    auto lines = recorder.Take();
    // Five loops with two events each. The log also holds the exit of Slash and the entry of Run,
    // so the steps are counted rather than the whole list compared.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Step in Run"), 10);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).length, 0.2f);
}

TEST_F(AnimatorFixture, EventsThatCutTheirOwnClipStopTheRest) {
    animator.Play("Slash", 0);
    animator.Update(0.0f);
    recorder.Take();
    // The first hit kills the caster: its handler forces the hit clip at once, as a counter-hit does.
    recorder.onEvent = [&](const AnimationEvent& e) {
        // Tap Front fires HitStart as it starts, which calls this handler again from inside the
        // nested Update. Without this check each call would restart the clip and recurse without
        // end.
        if (e.function != "TriggerSkill") return;
        animator.CrossFade("Tap Front", 0.0f, 0, 0.0f);
        animator.Update(0.0f);
    };
    // This one step would pass all four events of Slash. Once the handler has replaced the state,
    // the outer Update must drop the second TriggerSkill and AttackEnd and leave the new state in
    // place.
    animator.Update(2.0f);
    EXPECT_EQ(recorder.Take(), (Lines{"AttackStart in Slash", "TriggerSkill in Slash", "exit Slash", "enter Tap Front",
                                      "HitStart in Tap Front"}));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Tap Front"));
}

TEST_F(AnimatorFixture, FadingToThePlayingStateRestartsOnlyFromAnExplicitStart) {
    animator.Play("Slash", 0);
    animator.Update(1.0f);
    recorder.Take();
    // Without a start offset, a fade to the state already playing does nothing, so Slash stays at
    // 1 of 2 seconds.
    animator.CrossFade("Slash", 0.1f, 0);
    animator.Update(0.0f);
    EXPECT_TRUE(recorder.log.empty()) << "the default start lets it play on";
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);

    // An explicit offset, even 0, asks for a restart. A state cannot blend with itself, so the
    // fade length is ignored and it exits and enters at once.
    animator.CrossFade("Slash", 0.1f, 0, 0.0f);
    animator.Update(0.0f);
    EXPECT_EQ(recorder.Take(), (Lines{"exit Slash", "enter Slash"}));
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    animator.Update(0.2f);
    EXPECT_EQ(recorder.Take(), Lines{"AttackStart in Slash"}) << "events play again";

    // The offset is a fraction: 0.5 starts Slash one second in.
    animator.CrossFade("Slash", 0.0f, 0, 0.5f);
    animator.Update(0.0f);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
}

TEST_F(AnimatorFixture, PlayingTheDestinationDuringABlendEndsTheBlend) {
    animator.CrossFade("Slash", 0.5f, 0);
    animator.Update(0.1f);
    recorder.Take();
    // The forced cross-fade of a unit: settle the running blend, then fade on.
    const std::string next = animator.GetNextAnimatorStateInfo(0).name;
    // Playing the state that is already fading in completes the blend: Idle exits, and Slash goes
    // on without a second entry.
    animator.Play(next, 0);
    animator.Update(0.0f);
    EXPECT_EQ(recorder.Take(), Lines{"exit Idle"});
    animator.CrossFade("Tap Front", 0.1f, 0);
    animator.Update(0.0f);
    EXPECT_EQ(recorder.Take(), (Lines{"enter Tap Front", "HitStart in Tap Front"}));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Slash"));

    // A new request during a blend ends the old blend first.
    animator.CrossFade("Idle", 0.1f, 0);
    animator.Update(0.0f);
    // Only the interrupted blend's source exits. Its destination, Tap Front, becomes the current
    // state and the source of the new blend.
    EXPECT_EQ(recorder.Take(), (Lines{"exit Slash", "enter Idle"}));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Tap Front"));
}

TEST_F(AnimatorFixture, ParametersAndTriggeredTransitions) {
    animator.SetInteger("Speed", 3);
    animator.SetBool("Block", true);
    EXPECT_EQ(animator.GetInteger("Speed"), 3);
    EXPECT_FLOAT_EQ(animator.GetFloat("Rate"), 0.5f);
    EXPECT_TRUE(animator.GetBool("Block"));
    {
        LogCapture log;
        // Setting an unknown parameter, or one of another type, is logged and changes nothing:
        // Speed is an integer and keeps its 3.
        animator.SetInteger("Attack", 1);
        animator.SetFloat("Speed", 1.0f);
        EXPECT_TRUE(log.Contains("\"Attack\" does not exist"));
        EXPECT_TRUE(log.Contains("\"Speed\" has another type"));
    }
    EXPECT_EQ(animator.GetInteger("Speed"), 3);

    animator.Play("Block", 0);
    animator.Update(0.0f);
    recorder.Take();
    // Time alone does not leave Block, as its only transition waits for the trigger.
    animator.Update(0.5f);
    EXPECT_TRUE(recorder.log.empty());
    animator.SetTrigger("Blocked");
    animator.Update(0.1f);
    EXPECT_EQ(recorder.Take(), (Lines{"exit Block", "enter Idle"}));
    // Had the trigger stayed set, this return to Block would be left again within the same or a
    // later step.
    animator.Play("Block", 0);
    animator.Update(0.1f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Block")) << "the trigger was used up";

    // Reset puts parameters back to their declared defaults, dropping the values set above.
    animator.Reset();
    EXPECT_EQ(animator.GetInteger("Speed"), 0);
    EXPECT_FALSE(animator.GetBool("Block"));
}

TEST_F(AnimatorFixture, SpeedScalesTimeAndRefusesNegatives) {
    animator.Play("Slash", 0);
    animator.SetSpeed(3.0f);
    animator.Update(0.5f);
    // Half a second at speed 3 is 1.5 seconds of a clip of 2, which is 0.75.
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f, 1e-5f);
    {
        LogCapture log;
        animator.SetSpeed(-1.0f);
        EXPECT_EQ(log.Lines().size(), 1u);
    }
    EXPECT_FLOAT_EQ(animator.speed(), 3.0f);
    // Zero is allowed and freezes playback, unlike a negative speed, which is logged and leaves
    // the old one in force.
    animator.SetSpeed(0.0f);
    animator.Update(10.0f);
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f, 1e-5f);
}

TEST_F(AnimatorFixture, UnknownStatesAndLayersAreRefused) {
    LogCapture log;
    animator.CrossFade("Fly", 0.1f, 0);
    animator.Play("Idle", 7);
    animator.Update(0.0f);
    EXPECT_TRUE(recorder.log.empty());
    // One line for the unknown state and one for the missing layer; neither request reaches the
    // listener.
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_FALSE(animator.HasState(0, "Null"));
    EXPECT_TRUE(animator.HasState(1, "Null"));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(5).name.empty());
}

TEST_F(AnimatorFixture, ACopyPlaysOnAloneAndTellsNobody) {
    animator.Play("Slash", 0);
    animator.Update(0.5f);
    recorder.Take();
    // The copy takes over the playing state and its time but not the listener. Its next second
    // passes TriggerSkill twice and AttackEnd unheard, and the original stays at 0.25.
    AnimatorRuntime copy = animator;
    copy.Update(1.0f);
    EXPECT_TRUE(recorder.log.empty());
    EXPECT_NEAR(copy.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f, 1e-5f);
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-5f);
}

TEST(AnimatorPose, ClipsPoseJointsByNameAndBlendByLayerWeight) {
    auto swing = std::make_shared<AnimationClip>("swing", 1.0f, WrapMode::Once);
    JointTrack arm;
    arm.joint = "arm";
    arm.positions = {{0.0f, {0, 0, 0}}, {1.0f, {0, 2, 0}}};
    // The glm constructor takes w first, so (1, 0, 0, 0) is no rotation. Half way to 90 degrees
    // should give 45.
    arm.rotations = {{0.0f, glm::quat(1, 0, 0, 0)}, {1.0f, glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0))}};
    swing->AddTrack(arm);
    JointTrack tail;
    tail.joint = "tail";  // a joint this rig does not have
    tail.scales = {{0.0f, glm::vec3(3)}};
    swing->AddTrack(tail);
    auto wave = std::make_shared<AnimationClip>("wave", 1.0f, WrapMode::Loop);
    JointTrack waveArm;
    waveArm.joint = "arm";
    // A single key holds for the whole clip, so this layer's arm stays at x = 4 whatever the time.
    waveArm.positions = {{0.0f, {4, 0, 0}}};
    wave->AddTrack(waveArm);

    auto controller = std::make_shared<AnimatorController>();
    AnimatorLayerDesc base{"Base", 1.0f, "Swing", {State("Swing", swing)}};
    AnimatorLayerDesc upper{"Upper", 0.5f, "Wave", {State("Wave", wave)}};
    controller->layers = {base, upper};

    AnimatorRuntime animator(controller);
    JointPose restHead;
    restHead.position = {0, 1.5f, 0};
    // The order of the names sets the order of the pose: arm is index 0 and head is index 1.
    // Tracks find their joint by name, so the tail track has nothing to move here.
    animator.BindJoints({"arm", "head"}, {JointPose{}, restHead});
    // With the upper layer at 0, the first check sees the base clip alone: half way, the arm is at
    // y = 1.
    animator.SetLayerWeight(1, 0.0f);
    animator.Update(0.5f);
    const auto& pose = animator.pose();
    ASSERT_EQ(pose.size(), 2u);
    EXPECT_NEAR(pose[0].position.y, 1.0f, 1e-5f);
    EXPECT_NEAR(glm::degrees(glm::angle(pose[0].rotation)), 45.0f, 1e-3f);
    EXPECT_EQ(pose[1].position, restHead.position) << "joints no clip moves keep their rest pose";
    EXPECT_EQ(pose[1].channels, 0u);

    animator.SetLayerWeight(1, 0.5f);
    animator.Update(0.5f);
    // The upper arm is at (4, 0, 0) and the base arm has reached (0, 2, 0) at one second. Weight
    // 0.5 mixes them to (2, 1, 0).
    EXPECT_NEAR(animator.pose()[0].position.x, 2.0f, 1e-5f) << "half way to the upper layer's arm";
    EXPECT_NEAR(animator.pose()[0].position.y, 1.0f, 1e-5f) << "the clip holds its end, mixed half way";
}

}  // namespace
