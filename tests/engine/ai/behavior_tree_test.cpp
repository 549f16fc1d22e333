// Behaviour trees: composites, shared variables, references between tasks, and trees read from data.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ai/behavior_tree.h"
#include "engine/ai/behavior_tree_registry.h"
#include "engine/core/log.h"
#include "engine/world/object.h"
#include "engine/world/world.h"

namespace engine {
namespace {

using bt::TaskStatus;

// Answers what it is told, counts its ticks and writes its name into a shared list.
class Probe : public bt::TaskBase<Probe> {
public:
    // The label goes into the journal before the answer is returned, so a tick that answers
    // Running leaves an entry too, and a resumed probe shows up once for each tick.
    TaskStatus OnUpdate() override {
        ++ticks;
        journal.Mutable().push_back(label);
        return answer;
    }
    void OnEnd() override { ++ends; }

    std::string label;
    TaskStatus answer = TaskStatus::Success;
    // Bound by name to a variable of the tree, so probes that name the same variable append to one
    // list, and its order is the order in which they ran.
    bt::SharedVariable<std::vector<std::string>> journal;
    int ticks = 0;
    int ends = 0;

    // The members listed here are those the trees set through "fields". The counters are left out,
    // as they are results that the tests read.
    BOOST_DESCRIBE_CLASS(Probe, (), (label, answer, journal), (), ())
};

// Adds its step to a shared counter, and reads the label of the probe it refers to.
class Counter : public bt::TaskBase<Counter> {
public:
    TaskStatus OnUpdate() override {
        count.SetValue(count.Value() + step);
        // A reference that found no task tests as false, so "none" tells an unresolved partner
        // from a probe with an empty label.
        seen = partner ? partner->label : "none";
        return TaskStatus::Success;
    }

    int step = 1;
    bt::SharedVariable<int> count;
    bt::TaskRef<Probe> partner;
    std::string seen;

    BOOST_DESCRIBE_CLASS(Counter, (), (step, count, partner), (), ())
};

class BehaviorTreeTest : public ::testing::Test {
protected:
    // The names given here are what "type" must say in the JSON. Sequence, Selector and Repeater
    // are not added here, since a default registry already knows them.
    BehaviorTreeTest() {
        bt::RegisterTask<Probe>(registry, "Probe");
        bt::RegisterTask<Counter>(registry, "Counter");
    }

    // Makes a new object for each call, so trees built in one test share the world but not their
    // variables. Bad JSON still returns a tree, one whose Root() is null.
    BehaviorTree& TreeOf(const std::string& json) {
        BehaviorTree& tree = world.CreateObject("Enemy").AddComponent<BehaviorTree>();
        tree.tree.json = json;
        tree.Build(registry);
        return tree;
    }
    // Returns a copy, and an empty list when the variable does not exist. The composites without
    // children need that: no probe is there to make "journal".
    std::vector<std::string> Journal(BehaviorTree& tree) {
        auto* journal = tree.GetVariable<std::vector<std::string>>("journal");
        return journal ? *journal : std::vector<std::string>{};
    }

    World world;
    bt::TaskRegistry registry;
};

// Probes("Selector", {"Failure", "Success"}) gives a Selector over p0, which fails, and p1, which
// succeeds. The answers are pasted in unescaped and must be names of TaskStatus values. No list
// gives an empty "children" array.
std::string Probes(const std::string& composite, const std::vector<std::string>& answers) {
    std::string children;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        if (i) children += ",";
        children += R"({"type": "Probe", "fields": {"label": "p)" + std::to_string(i) + R"(", "answer": ")" +
                    answers[i] + R"(", "journal": "journal"}})";
    }
    return R"({"root": {"type": ")" + composite + R"(", "children": [)" + children + "]}}";
}

TEST_F(BehaviorTreeTest, SequencesAndSelectorsStopWhereTheirRuleSays) {
    struct Case {
        std::string composite;
        std::vector<std::string> answers;
        TaskStatus result;
        std::vector<std::string> ran;
    };
    // The last column shows where a composite stopped: Success, Failure, Success under a Sequence
    // leaves p2 out. A composite without children gives the result of never having been stopped:
    // Success for a Sequence, Failure for a Selector.
    const std::vector<Case> cases = {
        {"Sequence", {"Success", "Success"}, TaskStatus::Success, {"p0", "p1"}},
        {"Sequence", {"Success", "Failure", "Success"}, TaskStatus::Failure, {"p0", "p1"}},
        {"Sequence", {"Running", "Success"}, TaskStatus::Running, {"p0"}},
        {"Selector", {"Failure", "Success", "Success"}, TaskStatus::Success, {"p0", "p1"}},
        {"Selector", {"Failure", "Failure"}, TaskStatus::Failure, {"p0", "p1"}},
        {"Sequence", {}, TaskStatus::Success, {}},
        {"Selector", {}, TaskStatus::Failure, {}},
    };
    for (const Case& c : cases) {
        BehaviorTree& tree = TreeOf(Probes(c.composite, c.answers));
        ASSERT_NE(tree.Root(), nullptr) << c.composite;
        EXPECT_EQ(tree.Tick(), c.result) << c.composite << " " << c.answers.size();
        EXPECT_EQ(Journal(tree), c.ran) << c.composite << " " << c.answers.size();
    }
}

TEST_F(BehaviorTreeTest, ARunningChildIsResumedOnTheNextTickNotRestarted) {
    BehaviorTree& tree = TreeOf(Probes("Sequence", {"Success", "Running", "Success"}));
    EXPECT_EQ(tree.Tick(), TaskStatus::Running);
    // The cast is unchecked and holds because Probes makes nothing but Probe children. Changing
    // the answer on the live task lets the second tick finish it.
    auto* running = static_cast<Probe*>(tree.Root()->Children()[1].get());
    running->answer = TaskStatus::Success;
    EXPECT_EQ(tree.Tick(), TaskStatus::Success);
    // The first tick writes p0 and p1, the second p1 and p2. A restart would have written p0
    // twice.
    EXPECT_EQ(Journal(tree), (std::vector<std::string>{"p0", "p1", "p1", "p2"}));
    // OnEnd belongs to finishing, so the tick that answered Running must not count.
    EXPECT_EQ(running->ends, 1);
}

TEST_F(BehaviorTreeTest, RepeaterRunsItsChildCountTimesOrUntilAFailure) {
    const auto repeat = [](int count, bool endOnFailure, const std::string& answer) {
        return R"({"root": {"type": "Repeater", "fields": {"count": )" + std::to_string(count) +
               R"(, "endOnFailure": )" + (endOnFailure ? "true" : "false") +
               R"(}, "children": [{"type": "Probe", "fields": {"label": "x", "answer": ")" + answer +
               R"(", "journal": "journal"}}]}})";
    };
    // Without endOnFailure a failed pass still counts as a pass: all three run within one tick and
    // the repeater succeeds.
    BehaviorTree& three = TreeOf(repeat(3, false, "Failure"));
    EXPECT_EQ(three.Tick(), TaskStatus::Success);
    EXPECT_EQ(Journal(three).size(), 3u);

    BehaviorTree& stops = TreeOf(repeat(3, true, "Failure"));
    EXPECT_EQ(stops.Tick(), TaskStatus::Failure);
    EXPECT_EQ(Journal(stops).size(), 1u);

    // For ever: one pass a tick, never finished.
    BehaviorTree& forever = TreeOf(repeat(0, false, "Success"));
    EXPECT_EQ(forever.Tick(), TaskStatus::Running);
    EXPECT_EQ(forever.Tick(), TaskStatus::Running);
    EXPECT_EQ(Journal(forever).size(), 2u);
}

TEST_F(BehaviorTreeTest, SharedVariablesAreOneValueForEveryTaskAndTheOwner) {
    BehaviorTree& tree = TreeOf(R"({"variables": {"count": {"type": "int", "value": 5}},
        "root": {"type": "Sequence", "children": [
            {"type": "Counter", "fields": {"step": 2, "count": "count"}},
            {"type": "Counter", "fields": {"step": 10, "count": "count"}}]}})");
    tree.Tick();
    ASSERT_NE(tree.GetVariable<int>("count"), nullptr);
    // 5 + 2 + 10: the second counter starts from what the first one wrote.
    EXPECT_EQ(*tree.GetVariable<int>("count"), 17);

    // Set from outside, seen by the tasks on the next tick.
    tree.SetVariableValue<int>("count", 100);
    // The sequence finished on the first tick, so this one runs both counters again: 100 + 2 + 10
    // = 112.
    tree.Tick();
    EXPECT_EQ(*tree.GetVariable<int>("count"), 112);
    EXPECT_EQ(tree.Variables().Text("count"), "112");
}

TEST_F(BehaviorTreeTest, AnUndeclaredVariableIsMadeByItsFirstTaskAndAnUnboundFieldStaysPrivate) {
    BehaviorTree& tree = TreeOf(R"({"root": {"type": "Sequence", "children": [
            {"type": "Counter", "fields": {"step": 3, "count": "made"}},
            {"type": "Counter", "fields": {"step": 4}}]}})");
    tree.Tick();
    ASSERT_NE(tree.GetVariable<int>("made"), nullptr);
    EXPECT_EQ(*tree.GetVariable<int>("made"), 3);
    auto* unbound = static_cast<Counter*>(tree.Root()->Children()[1].get());
    EXPECT_FALSE(unbound->count.IsBound());
    // With no "count" in its fields the second counter adds 4 to its own value, which starts at 0,
    // and leaves "made" at 3.
    EXPECT_EQ(unbound->count.Value(), 4);
}

TEST_F(BehaviorTreeTest, AVariableOfAnotherTypeIsNotBound) {
    // Stands before the build, so that messages from both building and ticking are caught.
    LogCapture log;
    BehaviorTree& tree = TreeOf(R"({"variables": {"count": {"type": "string", "value": "x"}},
        "root": {"type": "Counter", "fields": {"count": "count"}}})");
    tree.Tick();
    EXPECT_EQ(*tree.GetVariable<std::string>("count"), "x");
    EXPECT_TRUE(log.Contains("[count] has another type"));
}

TEST_F(BehaviorTreeTest, TasksReferToOtherTasksByNodeName) {
    BehaviorTree& tree = TreeOf(R"({"root": {"type": "Sequence", "children": [
            {"type": "Probe", "name": "first", "fields": {"label": "hello"}},
            {"type": "Counter", "name": "reader", "fields": {"partner": "first"}},
            {"type": "Counter", "name": "lost", "fields": {"partner": "nobody"}}]}})");
    tree.Tick();
    EXPECT_EQ(static_cast<Counter*>(tree.FindTask("reader"))->seen, "hello");
    EXPECT_EQ(static_cast<Counter*>(tree.FindTask("lost"))->seen, "none");
    // Without a name the search goes by type, and "first" is the one Probe in this tree.
    EXPECT_EQ(tree.FindTask<Probe>(), tree.FindTask("first"));
}

TEST_F(BehaviorTreeTest, BadDataBuildsNoTreeAndSaysWhy) {
    // Each pair is a JSON text and a part of the message it must log. The "colour" tree comes
    // twice, once for the reason and once for the place named in the message.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"not json", "not a JSON object"},
        {R"({"variables": {}})", "no \"root\""},
        {R"({"root": {"type": "Nothing"}})", "unknown task type [Nothing]"},
        {R"({"root": {"type": "Counter", "fields": {"step": "two"}}})", "field [step]"},
        {R"({"root": {"type": "Counter", "fields": {"colour": 1}}})", "field [colour]: unknown field"},
        {R"({"root": {"type": "Counter", "fields": {"colour": 1}}})", "task [Counter], field [colour]"},
        {R"({"variables": {"v": {"type": "matrix"}}, "root": {"type": "Sequence"}})", "unknown type [matrix]"},
    };
    for (const auto& [json, reason] : cases) {
        LogCapture log;
        BehaviorTree& tree = TreeOf(json);
        EXPECT_EQ(tree.Root(), nullptr) << json;
        EXPECT_TRUE(log.Contains(reason)) << json;
        // Enabling a tree without a root must leave it stopped.
        tree.EnableBehavior();
        EXPECT_FALSE(tree.IsRunning()) << json;
    }
}

TEST_F(BehaviorTreeTest, AnEnabledTreeTicksEachFrameAndRestartsWhenDone) {
    BehaviorTree& tree = world.CreateObject("Enemy").AddComponent<BehaviorTree>();
    tree.tree.json = R"({"root": {"type": "Counter", "fields": {"count": "count"}}})";
    tree.Build(registry);
    world.Tick(0.1f);
    // The variable is already there with 0, although the counter has not updated yet.
    EXPECT_EQ(*tree.GetVariable<int>("count"), 0) << "not ticked before EnableBehavior";
    tree.EnableBehavior();
    world.Tick(0.1f);
    world.Tick(0.1f);
    // The counter finishes in one update, so reaching 2 in two frames takes a restart.
    EXPECT_EQ(*tree.GetVariable<int>("count"), 2);
    tree.DisableBehavior();
    world.Tick(0.1f);
    EXPECT_EQ(*tree.GetVariable<int>("count"), 2);

    tree.restartWhenComplete = false;
    tree.EnableBehavior();
    world.Tick(0.1f);
    world.Tick(0.1f);
    // The first frame goes from 2 to 3 and completes the tree; the second adds nothing.
    EXPECT_EQ(*tree.GetVariable<int>("count"), 3);
}

// A tree read from a damaged bundle may hold text that is not UTF-8; reading it once stopped the program.
TEST(TreeData, TextThatIsNotUtf8IsReadWithReplacementMarks) {
    struct Context {
        void Error(std::string_view, std::string_view) { ++errors; }
        int errors = 0;
    } context;
    // The bytes FF and FE never occur in UTF-8. The JSON value accepts them, but dump() throws on
    // them by default.
    nlohmann::ordered_json value = {{"variables", nlohmann::ordered_json::object()}, {"root", std::string("\xff\xfe")}};
    bt::TreeData data;
    EXPECT_TRUE(data.ReadFromJson(value, "tree", context));
    EXPECT_EQ(context.errors, 0);
    // EF BF BD is U+FFFD, the replacement character, in UTF-8.
    EXPECT_NE(data.json.find("\xEF\xBF\xBD"), std::string::npos) << data.json;
}

}  // namespace
}  // namespace engine
