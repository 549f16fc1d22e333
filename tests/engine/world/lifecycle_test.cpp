// The order of component callbacks through creation, activation, frames and destruction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/world/object.h"
#include "engine/world/scene.h"
#include "engine/world/world.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;
// Shared by every Recorder, so one list holds the order of callbacks across components and
// objects. The fixture empties it before each test, because the world of the test before writes
// its last OnDisable and OnDestroy lines after that test's body has ended.
Journal journal;

// Notes each callback as "label.Callback", such as "a.Awake", which keeps several recorders apart
// in the one journal.
class Recorder : public ComponentBase<Recorder> {
public:
    explicit Recorder(std::string label = "r") : label(std::move(label)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override {
        Note("Update");
        // Runs after the note, so whatever the hook causes appears behind this component's own
        // Update line.
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    std::string label;
    std::function<void()> onUpdate;

private:
    void Note(const char* what) { journal.push_back(label + "." + what); }
};

// Overrides only Update, so it sits in one per-frame list.
class Ticker : public ComponentBase<Ticker> {
public:
    void Update() override { ++ticks; }
    int ticks = 0;
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    // Hands over the journal and leaves it empty, so each check sees only what happened since the
    // last Take. A bare Take() throws away the lines of the set-up.
    Journal Take() { return std::exchange(journal, {}); }
    // A frame with exactly one fixed step.
    void Frame() { world.Tick(Clock::kDefaultFixedDelta); }
    // CreateObject and Destroy name no world: they work on the current one, which this becomes
    // when the fixture is built.
    World world;
};

TEST_F(LifecycleTest, OneObjectFromCreationToDestruction) {
    Object& object = CreateObject("Hero");
    // Awake and OnEnable run inside AddComponent, because the object is active; Start waits for
    // the next frame.
    object.AddComponent<Recorder>("a");
    EXPECT_EQ(Take(), (Journal{"a.Awake", "a.OnEnable"}));

    Frame();
    EXPECT_EQ(Take(), (Journal{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));

    Destroy(&object);
    EXPECT_EQ(Take(), Journal{}) << "destruction is deferred";
    // A tick of no length brings no fixed step, and the component is gone before its Update would
    // be due.
    world.Tick(0.0f);
    EXPECT_EQ(Take(), (Journal{"a.OnDisable", "a.OnDestroy"})) << "called between frames: gone before the next";
    EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(LifecycleTest, StartRunsAfterEveryAwakeOfTheObjectsMadeTogether) {
    Object& first = CreateObject("Data");
    first.AddComponent<Recorder>("data");
    Object& second = CreateObject("Cards");
    second.AddComponent<Recorder>("cards");
    Frame();
    // The frame is grouped by phase, not by object: both Starts, then both FixedUpdates, and so
    // on, each phase in the order the components were added. In its Start, cards can thus rely on
    // what data did in Awake.
    EXPECT_EQ(Take(), (Journal{"data.Awake", "data.OnEnable", "cards.Awake", "cards.OnEnable", "data.Start",
                               "cards.Start", "data.FixedUpdate", "cards.FixedUpdate", "data.Update", "cards.Update",
                               "data.LateUpdate", "cards.LateUpdate"}));
}

TEST_F(LifecycleTest, AnObjectCreatedHiddenWakesWhenFirstShownOrWhenWokenExplicitly) {
    Object& shown = CreateObject("Shown");
    shown.SetActive(false);
    auto& late = shown.AddComponent<Recorder>("late");
    Object& window = CreateObject("Window");
    window.SetActive(false);
    window.AddComponent<Recorder>("window");
    Frame();
    EXPECT_EQ(Take(), Journal{}) << "nothing wakes or runs while hidden";

    // Awaken gives a hidden object its Awake without enabling it. That is why showing both below
    // brings Awake and OnEnable for late but only OnEnable for window.
    window.Awaken();
    EXPECT_EQ(Take(), Journal{"window.Awake"});
    window.Awaken();
    EXPECT_EQ(Take(), Journal{}) << "Awake runs once";

    shown.SetActive(true);
    window.SetActive(true);
    EXPECT_EQ(Take(), (Journal{"late.Awake", "late.OnEnable", "window.OnEnable"}));
    Frame();
    EXPECT_EQ(Take(), (Journal{"late.Start", "window.Start", "late.FixedUpdate", "window.FixedUpdate", "late.Update",
                               "window.Update", "late.LateUpdate", "window.LateUpdate"}));
    EXPECT_TRUE(late.isActiveAndEnabled());
}

TEST_F(LifecycleTest, StartWaitsForTheFirstEnableAndRunsOnce) {
    Object& object = CreateObject("Object");
    auto& recorder = object.AddComponent<Recorder>("a");
    recorder.SetEnabled(false);
    // Drops Awake, OnEnable and OnDisable: the component was enabled for a moment when it was
    // added, but no frame came in between, so Start is still due.
    Take();
    Frame();
    EXPECT_EQ(Take(), Journal{});

    recorder.SetEnabled(true);
    Frame();
    // Off and on again between two frames: both changes are reported, and the second frame has no
    // second Start.
    object.SetActive(false);
    object.SetActive(true);
    Frame();
    EXPECT_EQ(Take(), (Journal{"a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate", "a.OnDisable",
                               "a.OnEnable", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ActivationFollowsTheHierarchy) {
    Object& root = CreateObject("Root");
    Object& child = CreateObject("Child", &root);
    Object& hidden = CreateObject("Hidden", &child);
    hidden.SetActive(false);
    root.AddComponent<Recorder>("root");
    child.AddComponent<Recorder>("child");
    hidden.AddComponent<Recorder>("hidden");
    Take();

    // Only root's own flag changes. child keeps its flag and goes dark through its parent, while
    // hidden was never awake and has nothing to report.
    root.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    EXPECT_EQ(Take(), (Journal{"root.OnDisable", "child.OnDisable"}));

    // The flag is stored but has no effect until root comes back; the call that shows root then
    // wakes hidden for the first time, parents before children.
    hidden.SetActive(true);
    EXPECT_FALSE(hidden.activeInHierarchy()) << "an inactive ancestor keeps it dark";
    EXPECT_EQ(Take(), Journal{});

    root.SetActive(true);
    EXPECT_EQ(Take(), (Journal{"root.OnEnable", "child.OnEnable", "hidden.Awake", "hidden.OnEnable"}));
    root.SetActive(true);
    EXPECT_EQ(Take(), Journal{}) << "activating an active object replays nothing";
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentDisables) {
    Object& shelf = CreateObject("Shelf");
    shelf.SetActive(false);
    Object& item = CreateObject("Item");
    item.AddComponent<Recorder>("item");
    Take();
    // The item's own flag isn't touched. Moving below an inactive parent and out again is enough
    // for OnDisable and OnEnable, and Awake is not repeated.
    item.SetParent(&shelf);
    EXPECT_EQ(Take(), Journal{"item.OnDisable"});
    item.SetParent(nullptr);
    EXPECT_EQ(Take(), Journal{"item.OnEnable"});
}

TEST_F(LifecycleTest, DestructionDuringAFrameIsDeferredAndTakesTheSubtree) {
    Object& unit = CreateObject("Unit");
    auto& killer = unit.AddComponent<Recorder>("unit");
    Object& effect = CreateObject("Effect", &unit);
    effect.AddComponent<Recorder>("effect");
    Frame();
    Take();
    Handle<Object> unitHandle(unit);
    Handle<Object> effectHandle(effect);
    killer.onUpdate = [&] {
        // The first call marks the whole subtree at once and the second adds nothing. Both objects
        // still get their LateUpdate in this frame; after it come both OnDisable calls, then both
        // OnDestroy calls, parent first.
        Destroy(&unit);
        Destroy(&unit);
        EXPECT_TRUE(unitHandle) << "still there for the rest of the frame";
        EXPECT_TRUE(unit.isDestroying());
        EXPECT_TRUE(effect.isDestroying());
    };
    Frame();
    EXPECT_EQ(Take(), (Journal{"unit.FixedUpdate", "effect.FixedUpdate", "unit.Update", "effect.Update",
                               "unit.LateUpdate", "effect.LateUpdate", "unit.OnDisable", "effect.OnDisable",
                               "unit.OnDestroy", "effect.OnDestroy"}));
    EXPECT_FALSE(unitHandle);
    EXPECT_FALSE(effectHandle);
}

// Hangs an object below its own when disabled: what hangs below a dying object dies with it.
class Adopter : public ComponentBase<Adopter> {
public:
    Handle<Object> orphan;
    // When this runs because its own object is being destroyed, the subtree grows after Destroy
    // was asked for.
    void OnDisable() override {
        if (orphan) orphan->SetParent(&gameObject());
    }
};

TEST_F(LifecycleTest, AnObjectHungBelowADyingOneDuringItsCallbacksDiesWithIt) {
    Object& dying = CreateObject("Dying");
    Object& orphan = CreateObject("Orphan");
    orphan.AddComponent<Recorder>("orphan");
    dying.AddComponent<Adopter>().orphan = orphan;
    Take();
    Handle<Object> handle(orphan);
    Destroy(&dying);
    Frame();
    EXPECT_FALSE(handle);
    EXPECT_EQ(Take(), (Journal{"orphan.OnDisable", "orphan.OnDestroy"}));
    EXPECT_EQ(world.objectCount(), 0u);
    // The orphan must not be left behind as a root of the scene it was made in.
    EXPECT_TRUE(world.persistentScene().roots().empty());
}

TEST_F(LifecycleTest, OnDestroyOnlyForComponentsThatWoke) {
    Object& hidden = CreateObject("Hidden");
    hidden.SetActive(false);
    // Awake never runs on this hidden object, so neither OnDisable nor OnDestroy is reported at
    // its end.
    hidden.AddComponent<Recorder>("never");
    Destroy(&hidden);
    Frame();
    EXPECT_EQ(Take(), Journal{});
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesTheRest) {
    Object& object = CreateObject("Object");
    auto& first = object.AddComponent<Recorder>("first");
    object.AddComponent<Recorder>("second");
    Frame();
    Take();
    // Takes a component instead of an object. Its last two callbacks come in the next frame,
    // before second gets its FixedUpdate.
    Destroy(&first);
    Frame();
    EXPECT_EQ(Take(), (Journal{"first.OnDisable", "first.OnDestroy", "second.FixedUpdate", "second.Update",
                               "second.LateUpdate"}));
    EXPECT_EQ(object.componentCount(), 1);
    EXPECT_EQ(object.GetComponent<Recorder>()->label, "second");
}

TEST_F(LifecycleTest, ComponentsMadeDuringUpdateStartNextFrameBeforeTheirFirstUpdate) {
    Object& object = CreateObject("Spawner");
    auto& spawner = object.AddComponent<Recorder>("spawner");
    Frame();
    Take();
    spawner.onUpdate = [&] {
        // The hook removes itself so that the second tick spawns nothing more.
        spawner.onUpdate = nullptr;
        CreateObject("Spawned").AddComponent<Recorder>("spawned");
    };
    // Ticks of zero length keep FixedUpdate out of the journal. In the first, spawned wakes inside
    // the spawner's Update but gets no LateUpdate; in the second it starts before any Update and
    // then takes part fully.
    world.Tick(0.0f);
    world.Tick(0.0f);
    EXPECT_EQ(Take(),
              (Journal{"spawner.Update", "spawned.Awake", "spawned.OnEnable", "spawner.LateUpdate", "spawned.Start",
                       "spawner.Update", "spawned.Update", "spawner.LateUpdate", "spawned.LateUpdate"}));
}

TEST_F(LifecycleTest, ADisabledComponentGetsNoFrameCallbacks) {
    Object& object = CreateObject("Object");
    auto& ticker = object.AddComponent<Ticker>();
    Frame();
    ticker.SetEnabled(false);
    Frame();
    ticker.SetEnabled(true);
    Frame();
    EXPECT_EQ(ticker.ticks, 2);
}

TEST_F(LifecycleTest, TheWorldsEndDestroysEverythingAndRunsResetHooks) {
    int resets = 0;
    {
        // A new world makes itself current, so the manager below goes into inner and ends with it.
        World inner;
        CreateObject("Manager").AddComponent<Recorder>("manager");
        Take();
        World::OnReset([&resets] { ++resets; });
    }
    EXPECT_EQ(Take(), (Journal{"manager.OnDisable", "manager.OnDestroy"}));
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(World::Current(), &world) << "the outer world is current again";
}

// Components by base type.
class Shape : public Component {
public:
    virtual int corners() const = 0;
};
// The second argument of ComponentBase puts Shape in the chain of bases, so a search for Shape
// finds this type.
class Triangle : public ComponentBase<Triangle, Shape> {
public:
    int corners() const override { return 3; }
};
class Square : public ComponentBase<Square, Shape> {
public:
    int corners() const override { return 4; }
};

TEST_F(LifecycleTest, ComponentsAreFoundByBaseTypeInTheOrderAdded) {
    Object& root = CreateObject("Root");
    root.AddComponent<Square>();
    root.AddComponent<Triangle>();
    Object& child = CreateObject("Child", &root);
    child.AddComponent<Triangle>();
    Object& hidden = CreateObject("Hidden", &child);
    hidden.AddComponent<Square>();
    hidden.SetActive(false);

    EXPECT_EQ(root.GetComponent<Shape>()->corners(), 4);
    ASSERT_EQ(root.GetComponents<Shape>().size(), 2u);
    EXPECT_EQ(root.GetComponents<Shape>()[1]->corners(), 3);
    EXPECT_EQ(root.GetComponent<Ticker>(), nullptr);
    EXPECT_EQ(child.GetComponentInChildren<Square>(), nullptr) << "inactive objects are skipped";
    EXPECT_NE(child.GetComponentInChildren<Square>(true), nullptr);
    // Square and Triangle on root and Triangle on child make 3; the Square on the inactive object
    // is the fourth.
    EXPECT_EQ(root.GetComponentsInChildren<Shape>().size(), 3u);
    EXPECT_EQ(root.GetComponentsInChildren<Shape>(true).size(), 4u);
    EXPECT_EQ(hidden.GetComponentInParent<Triangle>(), child.GetComponent<Triangle>());
    EXPECT_EQ(root.FindChild("Child/Hidden"), &hidden);
    EXPECT_EQ(root.FindChild("Child/Missing"), nullptr);
}

TEST_F(LifecycleTest, SiblingOrderAndLayers) {
    Object& root = CreateObject("Root");
    Object& a = CreateObject("A", &root);
    Object& b = CreateObject("B", &root);
    Object& c = CreateObject("C", &root);
    // The order is C, A, B after this move and C, B, A after the next, so A ends at index 2.
    c.SetAsFirstSibling();
    EXPECT_EQ(root.children(), (std::vector<Object*>{&c, &a, &b}));
    a.SetAsLastSibling();
    EXPECT_EQ(root.children(), (std::vector<Object*>{&c, &b, &a}));
    EXPECT_EQ(a.GetSiblingIndex(), 2);
    EXPECT_EQ(root.GetChild(5), nullptr);

    // Exactly two lines are expected, one for the refused cycle and one for the refused layer 32;
    // b keeps layer 12.
    LogCapture log;
    b.SetParent(&a);
    a.SetParent(&b);
    EXPECT_EQ(a.parent(), &root) << "a cycle is refused";
    b.SetLayer(12);
    b.SetLayer(32);
    EXPECT_EQ(b.layer(), 12);
    EXPECT_EQ(log.Lines().size(), 2u);
}

}  // namespace
}  // namespace engine
