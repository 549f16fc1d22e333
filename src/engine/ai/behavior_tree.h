#pragma once
// Behaviour trees: a tree of tasks ticked once a frame by the BehaviorTree component of a scene object. Actions
// and conditionals are leaves that the game derives; sequences, selectors and repeaters are the composites.
// Tasks share typed variables by name (SharedVariable<T> fields bound to the tree's Variables), and a task may
// refer to other tasks of its tree by their node names (TaskRef<T>).
//
// A tree is data: a JSON object of variables and one root node, kept in the component's `tree` field
//
//     {"variables": {"selfObjId": {"type": "int", "value": 0}},
//      "root": {"type": "Sequence", "children": [
//          {"type": "ScanAround", "name": "scan", "fields": {"selfObjId": "selfObjId", "enemyLayer": 512}},
//          {"type": "Repeater", "fields": {"count": 2}, "children": [{"type": "Wait"}]}]}}
//
// A SharedVariable field names its variable in "fields"; a TaskRef names a node. Task types come from a
// TaskRegistry by name; their plain fields are their Boost.Describe member lists.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "engine/world/component.h"

namespace engine {

class BehaviorTree;

namespace bt {

// What a tick of a task answers. Inactive is the state of a task that has not run since the tree (re)started.
enum class TaskStatus : int { Inactive = 0, Failure = 1, Success = 2, Running = 3 };
BOOST_DESCRIBE_ENUM(TaskStatus, Inactive, Failure, Success, Running)

// The tree's variables: one typed value under each name, in the order they were declared.
class Variables {
public:
    struct Slot {
        std::any value;
        // The value as text, for logs.
        std::function<std::string(const std::any&)> text;
    };

    // Declares or overwrites `name` with a value of type T; a variable of another type is replaced.
    template <class T>
    void Set(const std::string& name, T value) {
        Slot& slot = slots_[name];
        slot.value = std::move(value);
        slot.text = [](const std::any& any) { return TextOf(*std::any_cast<T>(&any)); };
    }
    // The value when `name` holds a T; null otherwise.
    template <class T>
    T* Find(std::string_view name) {
        auto found = slots_.find(std::string(name));
        return found == slots_.end() ? nullptr : std::any_cast<T>(&found.value().value);
    }
    bool Has(std::string_view name) const { return slots_.contains(std::string(name)); }
    // The value as text; empty for an unknown name.
    std::string Text(std::string_view name) const;
    std::vector<std::string> Names() const;

private:
    template <class T>
    static std::string TextOf(const T& value) {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> ||
                      std::is_convertible_v<const T&, std::string_view> || requires { value.ToString(); }) {
            return ToText(value);
        } else if constexpr (requires {
                                 value.begin();
                                 value.size();
                             }) {
            return Format("[{0} entries]", value.size());
        } else {
            return "?";
        }
    }

    OrderedMap<std::string, Slot> slots_;
};

// A task field that reads and writes one of the tree's variables. Unbound (no name, or bound to nothing), it
// reads T's default and writes are kept in the task alone.
template <class T>
class SharedVariable {
public:
    SharedVariable() = default;
    explicit SharedVariable(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    bool IsBound() const { return bound_ != nullptr; }

    const T& Value() const { return bound_ ? *bound_ : local_; }
    T& Mutable() { return bound_ ? *bound_ : local_; }
    void SetValue(T value) { Mutable() = std::move(value); }

    // Binds to the variable of the name, declaring it with T's default when the tree has none. A variable of
    // another type is left alone and the field stays unbound (logged).
    void Bind(Variables& variables) {
        bound_ = nullptr;
        if (name_.empty()) return;
        if (!variables.Has(name_)) variables.Set<T>(name_, T{});
        bound_ = variables.Find<T>(name_);
        if (!bound_) Log::Error("the tree variable [{0}] has another type", name_);
    }

    // A template names the variable by a text.
    template <class Json, class Context>
    bool ReadFromJson(const Json& json, std::string_view field, Context& context) {
        if (!json.is_string()) {
            context.Error(field, "expected the name of a tree variable");
            return false;
        }
        name_ = json.template get<std::string>();
        bound_ = nullptr;
        return true;
    }

private:
    std::string name_;
    T* bound_ = nullptr;
    T local_{};
};

class Task;

// A reference from one task to another of the same tree, by node name; null until the tree is built, and when
// the node is missing or of another kind.
template <class T>
class TaskRef {
public:
    TaskRef() = default;
    explicit TaskRef(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    T* get() const { return task_; }
    T* operator->() const { return task_; }
    explicit operator bool() const { return task_ != nullptr; }
    void Resolve(Task* task) { task_ = dynamic_cast<T*>(task); }

    template <class Json, class Context>
    bool ReadFromJson(const Json& json, std::string_view field, Context& context) {
        if (json.is_null()) {
            name_.clear();
            return true;
        }
        if (!json.is_string()) {
            context.Error(field, "expected the name of a task node");
            return false;
        }
        name_ = json.template get<std::string>();
        return true;
    }

private:
    std::string name_;
    T* task_ = nullptr;
};

// A node of a tree. The game derives Action and Conditional; composites are below.
class Task {
public:
    virtual ~Task() = default;

    // Once, when the tree is built and bound.
    virtual void OnAwake() {}
    // Each time the task is entered.
    virtual void OnStart() {}
    // Each tick while it runs: Success, Failure or Running.
    virtual TaskStatus OnUpdate() { return TaskStatus::Success; }
    // When it has finished (with Success or Failure) or was cut off.
    virtual void OnEnd() {}

    // Binds the task's SharedVariable fields and resolves its TaskRef fields; TaskBase does both from the
    // Boost.Describe member list.
    virtual void BindVariables(Variables& variables) {}
    virtual void ResolveReferences(const std::function<Task*(const std::string&)>& find) {}

    const std::string& NodeName() const { return nodeName_; }
    TaskStatus Status() const { return status_; }
    BehaviorTree& Owner() const { return *owner_; }
    Object& gameObject() const;
    const std::vector<std::unique_ptr<Task>>& Children() const { return children_; }
    void AddChild(std::unique_ptr<Task> child) { children_.push_back(std::move(child)); }

    // Runs one tick of this task: starts it when it is not running, updates it, ends it when it finished.
    TaskStatus Tick();
    // Ends a running task and its running children.
    void Abort();

private:
    friend class engine::BehaviorTree;
    friend class TreeBuilder;

    std::string nodeName_;
    BehaviorTree* owner_ = nullptr;
    TaskStatus status_ = TaskStatus::Inactive;
    std::vector<std::unique_ptr<Task>> children_;
};

class Action : public Task {};
class Conditional : public Task {};

// Runs its children in order; fails at the first that fails, succeeds when all did.
class Sequence : public Task {
public:
    void OnStart() override { current_ = 0; }
    TaskStatus OnUpdate() override;

private:
    std::size_t current_ = 0;
};

// Runs its children in order; succeeds at the first that succeeds, fails when all failed.
class Selector : public Task {
public:
    void OnStart() override { current_ = 0; }
    TaskStatus OnUpdate() override;

private:
    std::size_t current_ = 0;
};

// Runs its one child `count` times (0: for ever), within one tick while the child finishes at once; with
// `endOnFailure` a failure of the child ends the repeat with Failure.
class Repeater : public Task {
public:
    int count = 0;
    bool endOnFailure = false;

    void OnStart() override { done_ = 0; }
    TaskStatus OnUpdate() override;

    BOOST_DESCRIBE_CLASS(Repeater, (), (count, endOnFailure), (), ())

private:
    int done_ = 0;
};

namespace detail {

template <class T>
struct IsSharedVariable : std::false_type {};
template <class T>
struct IsSharedVariable<SharedVariable<T>> : std::true_type {};
template <class T>
struct IsTaskRef : std::false_type {};
template <class T>
struct IsTaskRef<TaskRef<T>> : std::true_type {};
template <class T>
struct IsTaskRefList : std::false_type {};
template <class T>
struct IsTaskRefList<std::vector<TaskRef<T>>> : std::true_type {};

}  // namespace detail

// Derive tasks through TaskBase<Derived, Base> (Base is Action, Conditional or another task class): it binds
// the SharedVariable fields and resolves the TaskRef fields that Derived lists with BOOST_DESCRIBE_CLASS
// (inherited members included when the bases are listed).
template <class Derived, class Base = Action>
class TaskBase : public Base {
    static_assert(std::is_base_of_v<Task, Base>, "a task derives from engine::bt::Task");

public:
    using Base::Base;

    void BindVariables(Variables& variables) override {
        Base::BindVariables(variables);
        ForEachMember([&](auto& value) {
            using Value = std::remove_cvref_t<decltype(value)>;
            if constexpr (detail::IsSharedVariable<Value>::value) value.Bind(variables);
        });
    }
    void ResolveReferences(const std::function<Task*(const std::string&)>& find) override {
        Base::ResolveReferences(find);
        ForEachMember([&](auto& value) {
            using Value = std::remove_cvref_t<decltype(value)>;
            if constexpr (detail::IsTaskRef<Value>::value) {
                value.Resolve(value.Name().empty() ? nullptr : find(value.Name()));
            } else if constexpr (detail::IsTaskRefList<Value>::value) {
                for (auto& ref : value)
                    ref.Resolve(ref.Name().empty() ? nullptr : find(ref.Name()));
            }
        });
    }

private:
    template <class F>
    void ForEachMember(F&& visit) {
        if constexpr (boost::describe::has_describe_members<Derived>::value) {
            using Members = boost::describe::describe_members<
                Derived, boost::describe::mod_public | boost::describe::mod_protected | boost::describe::mod_inherited>;
            boost::mp11::mp_for_each<Members>(
                [&](auto member) { visit(static_cast<Derived&>(*this).*member.pointer); });
        }
    }
};

// The table of task types by name (behavior_tree_registry.h registers them; the composites are in it from the
// start).
class TaskRegistry {
public:
    struct Type {
        std::string name;
        std::function<std::unique_ptr<Task>()> make;
        // Reads a node's "fields" into a task made by `make`; mistakes are appended to `errors`.
        std::function<void(Task&, const void* fieldsJson, std::vector<std::string>& errors)> read;
    };

    TaskRegistry();
    void Add(Type type);
    const Type* Find(std::string_view name) const;
    std::vector<std::string> Names() const;
    // The table the game fills at start-up.
    static TaskRegistry& Main();

private:
    OrderedMap<std::string, Type> types_;
};

// The text of a tree, read from a template field (a JSON object) or given by code.
struct TreeData {
    std::string json;

    template <class Json, class Context>
    bool ReadFromJson(const Json& value, std::string_view field, Context& context) {
        if (!value.is_object()) {
            context.Error(field, "expected a tree: an object with \"variables\" and \"root\"");
            return false;
        }
        // Damaged text in a bundle must not stop the read: bytes that are not UTF-8 become replacement marks.
        json = value.dump(-1, ' ', false, Json::error_handler_t::replace);
        return true;
    }
    bool operator==(const TreeData&) const = default;
};

}  // namespace bt

// The component that owns and ticks one tree. The tree is built from `tree` when first enabled; each copy of a
// template builds its own.
class BehaviorTree : public ComponentBase<BehaviorTree> {
public:
    bt::TreeData tree;
    // Start ticking as soon as the component is enabled; otherwise only after EnableBehavior.
    bool startWhenEnabled = false;
    // Start the root again on the tick after it finished.
    bool restartWhenComplete = true;

    BehaviorTree() = default;
    BehaviorTree(const BehaviorTree& other);

    void Update() override;
    void OnDisable() override;

    // Builds the tree when needed and starts ticking it.
    void EnableBehavior();
    void DisableBehavior();
    bool IsRunning() const { return running_; }
    // One tick of the root now (tests, and the frame update).
    bt::TaskStatus Tick();

    bt::Variables& Variables() { return variables_; }
    template <class T>
    void SetVariableValue(const std::string& name, T value) {
        variables_.Set<T>(name, std::move(value));
        Rebind();
    }
    template <class T>
    T* GetVariable(std::string_view name) {
        return variables_.Find<T>(name);
    }
    // The first task of the tree of that node name, or of that type; null when none.
    bt::Task* FindTask(std::string_view nodeName) const;
    template <class T>
    T* FindTask() const {
        return static_cast<T*>(FindTaskIf([](bt::Task& task) { return dynamic_cast<T*>(&task) != nullptr; }));
    }
    bt::Task* Root() const { return root_.get(); }
    // Builds the tree from its data now, with the task types of `registry`; false (logged) when the data
    // cannot be read.
    bool Build(const bt::TaskRegistry& registry = bt::TaskRegistry::Main());
    // Builds a tree from code: the root is given, every node already carries its children.
    void SetRoot(std::unique_ptr<bt::Task> root);

    BOOST_DESCRIBE_CLASS(BehaviorTree, (), (tree, startWhenEnabled, restartWhenComplete), (), ())

private:
    bt::Task* FindTaskIf(const std::function<bool(bt::Task&)>& test) const;
    void Adopt(bt::Task& task);
    void Rebind();

    bt::Variables variables_;
    std::unique_ptr<bt::Task> root_;
    std::vector<bt::Task*> all_;
    bool running_ = false;
    bool built_ = false;
};

}  // namespace engine
