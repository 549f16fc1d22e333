// Routines: when they run, what they wait for, and when they stop.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/world/object.h"
#include "engine/world/routine.h"
#include "engine/world/world.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

// Gives routines an owner and a place to write. The journal is shared with the test, so lines can
// still be read after the actor has been destroyed.
class Actor : public ComponentBase<Actor> {
public:
    explicit Actor(std::shared_ptr<Journal> journal) : journal(std::move(journal)) {}
    void Note(std::string line) { journal->push_back(std::move(line)); }
    std::shared_ptr<Journal> journal;
};

Routine Waits(Actor* actor, float seconds) {
    actor->Note("before");
    co_await Seconds(seconds);
    actor->Note("after");
}

Routine WaitsRealtime(Actor* actor, float seconds) {
    co_await SecondsRealtime(seconds);
    actor->Note("real");
}

// The line is written before the wait, so "frame 0" appears inside StartRoutine and "frame 1" on
// the first tick after it.
Routine CountsFrames(Actor* actor, int frames) {
    for (int i = 0; i < frames; ++i) {
        actor->Note("frame " + std::to_string(i));
        co_await NextFrame();
    }
}

Routine Inner(Actor* actor) {
    actor->Note("inner start");
    co_await NextFrame();
    actor->Note("inner end");
}

Routine Outer(Actor* actor) {
    actor->Note("outer start");
    co_await Inner(actor);
    actor->Note("outer after inner");
    co_await Inner(actor);
    actor->Note("outer end");
}

Routine HidesItself(Actor* actor) {
    actor->Note("step 1");
    // This stops the routine, but a coroutine can only be left at a suspension point, so the rest
    // of the step still runs up to the next co_await.
    actor->gameObject().SetActive(false);
    actor->Note("step 1 goes on");
    co_await NextFrame();
    actor->Note("never");
}

// The body does not use guard. It is there because a coroutine keeps its parameters in its frame,
// so the pointer's use count tells the test whether the frame has been freed.
Routine DestroysItself(Actor* actor, std::shared_ptr<int> guard) {
    co_await NextFrame();
    Destroy(&actor->gameObject());
    actor->Note("destroy asked");
    co_await NextFrame();
    actor->Note("never");
}

class RoutineTest : public ::testing::Test {
protected:
    Actor& MakeActor(const char* name = "Actor") { return CreateObject(name).AddComponent<Actor>(journal); }
    // Reading also empties the journal, so each expectation covers just the lines written since
    // the previous Take.
    Journal Take() { return std::exchange(*journal, {}); }
    void Frame(float seconds = 0.1f) { world.Tick(seconds); }

    World world;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitThenWaitsScaledTime) {
    Actor& actor = MakeActor();
    // With frames of 0.1 s, a wait of 0.25 s is still open at 0.2 s and ends on the third frame,
    // at 0.3 s.
    actor.StartRoutine(Waits(&actor, 0.25f));
    EXPECT_EQ(Take(), Journal{"before"});
    Frame();
    Frame();
    EXPECT_EQ(Take(), Journal{});
    Frame();
    EXPECT_EQ(Take(), Journal{"after"});

    world.clock().SetTimeScale(2.0f);
    actor.StartRoutine(Waits(&actor, 0.5f));
    // Scaled time runs twice as fast: two frames of 0.125 s complete the 0.5 s game wait, while
    // the real wait of 0.375 s needs three. These fractions are exact in binary, so no rounding
    // shifts a wait by a frame.
    actor.StartRoutine(WaitsRealtime(&actor, 0.375f));
    // Drops the "before" that Waits wrote as it was started.
    Take();
    Frame(0.125f);
    EXPECT_EQ(Take(), Journal{});
    Frame(0.125f);
    EXPECT_EQ(Take(), Journal{"after"}) << "0.25 s of real time is 0.5 s of game time";
    Frame(0.125f);
    EXPECT_EQ(Take(), Journal{"real"});
}

TEST_F(RoutineTest, AZeroWaitResumesNextFrameAndWaitUntilChecksFromTheNextFrame) {
    Actor& actor = MakeActor();
    actor.StartRoutine(Waits(&actor, 0.0f));
    Take();
    // Even a frame of no length resumes the routine, so a zero wait depends on a new frame and not
    // on time passing.
    Frame(0.0f);
    EXPECT_EQ(Take(), Journal{"after"});

    bool open = true;
    int checks = 0;
    // The pointers are passed as parameters, not captured. Parameters are copied into the
    // coroutine frame, whereas captures live in the lambda object and would dangle if that died
    // before the routine ended.
    auto waiter = [](Actor* actor, bool* open, int* checks) -> Routine {
        co_await WaitUntil([open, checks] {
            ++*checks;
            return *open;
        });
        actor->Note("opened");
    };
    actor.StartRoutine(waiter(&actor, &open, &checks));
    // The condition already holds, yet it has not been asked during the starting step. The first
    // check comes with the next tick.
    EXPECT_EQ(checks, 0);
    Frame();
    EXPECT_EQ(Take(), Journal{"opened"});
    EXPECT_EQ(checks, 1);
}

TEST_F(RoutineTest, AwaitingARoutineRunsItAsANestedStep) {
    Actor& actor = MakeActor();
    actor.StartRoutine(Outer(&actor));
    EXPECT_EQ(Take(), (Journal{"outer start", "inner start"}));
    // When Inner ends, Outer goes on in the same frame and enters the second Inner up to its wait.
    // Nesting costs no extra frame, so two waits finish in two ticks.
    Frame();
    EXPECT_EQ(Take(), (Journal{"inner end", "outer after inner", "inner start"}));
    Frame();
    EXPECT_EQ(Take(), (Journal{"inner end", "outer end"}));
    EXPECT_EQ(world.routines().count(), 0u);
}

// The wait is far longer than the test runs, so a released guard can only mean that the frame was
// destroyed by the stop.
Routine HoldsGuard(Actor* actor, std::shared_ptr<int> guard) {
    co_await Seconds(10.0f);
    actor->Note("never");
}

Routine NestsGuarded(Actor* actor, std::shared_ptr<int> guard) {
    co_await HoldsGuard(actor, guard);
    actor->Note("never");
}

TEST_F(RoutineTest, StoppingDuringANestedWaitFreesEveryFrame) {
    Actor& actor = MakeActor();
    auto guard = std::make_shared<int>(0);
    actor.StartRoutine(NestsGuarded(&actor, guard));
    // The three holders are the test's own pointer, the outer frame and the inner frame. Stopping
    // must bring this back to 1, which proves that the inner frame goes along with the outer one.
    EXPECT_EQ(guard.use_count(), 3) << "outer and inner frames each hold a copy";
    Frame();
    actor.StopAllRoutines();
    EXPECT_EQ(guard.use_count(), 1);
    Frame();
    EXPECT_EQ(Take(), Journal{});
    EXPECT_EQ(world.routines().count(), 0u);
}

TEST_F(RoutineTest, StopsWhenTheOwnerIsDisabledDeactivatedOrDestroyed) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*stop)(Actor&);
    };
    const Case cases[] = {
        {"disabled", [](Actor& actor) { actor.SetEnabled(false); }},
        {"deactivated", [](Actor& actor) { actor.gameObject().SetActive(false); }},
        {"parent deactivated", [](Actor& actor) { actor.gameObject().parent()->SetActive(false); }},
        {"destroyed", [](Actor& actor) { Destroy(&actor.gameObject()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Object& parent = CreateObject("Parent");
        Object& object = CreateObject("Actor", &parent);
        Actor& actor = object.AddComponent<Actor>(journal);
        actor.StartRoutine(CountsFrames(&actor, 5));
        Frame();
        c.stop(actor);
        Frame();
        Frame();
        // One line comes from the start and one from the first tick. Three rounds of the loop were
        // left, so the two frames after the stop would have added lines if the routine were still
        // running.
        EXPECT_EQ(Take(), (Journal{"frame 0", "frame 1"}));
        EXPECT_EQ(world.routines().count(), 0u);
        parent.SetActive(true);
        // The frame that follows lets the destruction take place, so the next case starts without
        // objects from this one.
        Destroy(&parent);
        Frame();
    }
}

TEST_F(RoutineTest, ARoutineThatHidesOrDestroysItsObjectFinishesTheRunningStep) {
    Actor& hiding = MakeActor("Hiding");
    hiding.StartRoutine(HidesItself(&hiding));
    EXPECT_EQ(Take(), (Journal{"step 1", "step 1 goes on"}));
    Frame();
    EXPECT_EQ(Take(), Journal{});

    Actor& dying = MakeActor("Dying");
    auto guard = std::make_shared<int>(0);
    dying.StartRoutine(DestroysItself(&dying, guard));
    // One count is the test's pointer and the other is the copy in the coroutine frame.
    EXPECT_EQ(guard.use_count(), 2) << "the frame holds its arguments";
    Frame();
    EXPECT_EQ(Take(), Journal{"destroy asked"});
    EXPECT_EQ(guard.use_count(), 1) << "the frame is gone with its owner";
    Frame();
    EXPECT_EQ(Take(), Journal{});
}

TEST_F(RoutineTest, StoppingByHandleOrPerComponentLeavesOthersRunning) {
    Object& object = CreateObject("Twins");
    Actor& first = object.AddComponent<Actor>(journal);
    // The second actor gets its own journal, so its lines can be told apart from those of the
    // first on the same object.
    Actor& second = object.AddComponent<Actor>(std::make_shared<Journal>());
    const RoutineHandle a = first.StartRoutine(CountsFrames(&first, 3));
    const RoutineHandle b = first.StartRoutine(CountsFrames(&first, 3));
    second.StartRoutine(CountsFrames(&second, 3));
    // The handle is valid but belongs to the other component, so this call must change nothing.
    second.StopRoutine(a);
    EXPECT_TRUE(world.routines().IsRunning(a)) << "only its owner stops it";
    first.StopRoutine(a);
    EXPECT_FALSE(world.routines().IsRunning(a));
    EXPECT_TRUE(world.routines().IsRunning(b));
    first.StopAllRoutines();
    EXPECT_FALSE(world.routines().IsRunning(b));
    EXPECT_EQ(world.routines().count(), 1u) << "the other component's routine runs on";
    Frame();
    EXPECT_EQ(*second.journal, (Journal{"frame 0", "frame 1"}));
}

TEST_F(RoutineTest, ARoutineMayStopItselfOrStartAnother) {
    Actor& actor = MakeActor();
    auto stopper = [](Actor* actor) -> Routine {
        actor->Note("stopping");
        actor->StopAllRoutines();
        actor->Note("still in the step");
        co_await NextFrame();
        actor->Note("never");
    };
    auto starter = [](Actor* actor) -> Routine {
        co_await NextFrame();
        // The new routine runs to its first wait inside this call, which is why "frame 0" comes
        // before "started" in the journal.
        actor->StartRoutine(CountsFrames(actor, 2));
        actor->Note("started");
    };
    actor.StartRoutine(stopper(&actor));
    actor.StartRoutine(starter(&actor));
    Frame();
    Frame();
    EXPECT_EQ(Take(), (Journal{"stopping", "still in the step", "frame 0", "started", "frame 1"}));
}

TEST_F(RoutineTest, AnInactiveComponentCannotStartOne) {
    Actor& actor = MakeActor();
    actor.gameObject().SetActive(false);
    LogCapture log;
    // Calling CountsFrames creates the routine without running its body. StartRoutine refuses it,
    // so not even the first line reaches the journal, and the handle tests false.
    const RoutineHandle handle = actor.StartRoutine(CountsFrames(&actor, 2));
    EXPECT_FALSE(handle);
    EXPECT_EQ(Take(), Journal{});
    EXPECT_TRUE(log.Contains("not active"));
}

}  // namespace
}  // namespace engine
