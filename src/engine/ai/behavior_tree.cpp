/*
 * Runs behaviour trees for a scene object and builds them from JSON text or from tasks made in
 * code. Build parses the text, declares the variables, makes each node through the registry and
 * then adopts, binds and awakens the tasks. From then on Update ticks the root, and each composite
 * ticks its children in turn, with a task's own status deciding whether it starts or carries on.
 * The flat list of tasks filled by Adopt points into the tree the root owns, so it must be
 * refilled whenever the root changes.
 */
#include "engine/ai/behavior_tree.h"

#include <nlohmann/json.hpp>

#include "engine/world/object.h"

namespace engine {

using Json = nlohmann::ordered_json;

namespace bt {

std::string Variables::Text(std::string_view name) const {
    const auto found = slots_.find(std::string(name));
    if (found == slots_.end() || !found->second.text) return {};
    // Set writes the value and its text function together, so the type this function casts to
    // matches the one stored.
    return found->second.text(found->second.value);
}

std::vector<std::string> Variables::Names() const {
    std::vector<std::string> names;
    names.reserve(slots_.size());
    for (const auto& [name, slot] : slots_)
        names.push_back(name);
    return names;
}

// Needs an owner, which Adopt sets. A task cannot ask for its object in its constructor, but from
// OnAwake on it can.
Object& Task::gameObject() const {
    return owner_->gameObject();
}

TaskStatus Task::Tick() {
    // Only a task that is not running is started, so one that takes three ticks gets OnStart once,
    // OnUpdate three times and OnEnd once. A finished task that is ticked again starts over.
    if (status_ != TaskStatus::Running) {
        status_ = TaskStatus::Running;
        OnStart();
    }
    const TaskStatus result = OnUpdate();
    // Stored before OnEnd, so that OnEnd can read from Status() how the task finished.
    status_ = result;
    if (result != TaskStatus::Running) OnEnd();
    return result;
}

void Task::Abort() {
    if (status_ != TaskStatus::Running) return;
    // Children end before their parent, so a parent's OnEnd runs after the cleanup below it.
    // Children that are not running return at once and keep their last status.
    for (const auto& child : children_)
        child->Abort();
    status_ = TaskStatus::Inactive;
    OnEnd();
}

TaskStatus Sequence::OnUpdate() {
    // current_ outlives the tick. If the first child succeeds and the second answers Running, the
    // next tick resumes at index 1 without running the first again; OnStart sets it back to 0.
    // Without children the sequence succeeds.
    while (current_ < Children().size()) {
        const TaskStatus result = Children()[current_]->Tick();
        if (result == TaskStatus::Running) return TaskStatus::Running;
        if (result == TaskStatus::Failure) return TaskStatus::Failure;
        ++current_;
    }
    return TaskStatus::Success;
}

TaskStatus Selector::OnUpdate() {
    // Resumes at the running child as Sequence does, so earlier children that failed are not tried
    // again until the selector restarts. Without children it fails.
    while (current_ < Children().size()) {
        const TaskStatus result = Children()[current_]->Tick();
        if (result == TaskStatus::Running) return TaskStatus::Running;
        if (result == TaskStatus::Success) return TaskStatus::Success;
        ++current_;
    }
    return TaskStatus::Failure;
}

TaskStatus Repeater::OnUpdate() {
    // Keeps front() from being called on an empty list.
    if (Children().empty()) return TaskStatus::Success;
    // A repeat for ever yields after each pass, so a tick always ends.
    while (count <= 0 || done_ < count) {
        const TaskStatus result = Children().front()->Tick();
        if (result == TaskStatus::Running) return TaskStatus::Running;
        if (result == TaskStatus::Failure && endOnFailure) return TaskStatus::Failure;
        // Counts finished passes, failed ones included unless endOnFailure is set. With count 2
        // and a child that finishes at once, done_ goes from 0 to 2 and the repeater succeeds
        // within one tick.
        ++done_;
        if (count <= 0) return TaskStatus::Running;
    }
    return TaskStatus::Success;
}

TaskRegistry::TaskRegistry() {
    const auto plain = [](auto make) {
        Type type;
        type.make = make;
        // The fields arrive as a void pointer to Json, which keeps the JSON library out of the
        // header. A node without "fields" passes an empty object and so gives no error.
        type.read = [](Task&, const void* fields, std::vector<std::string>& errors) {
            if (!static_cast<const Json*>(fields)->empty()) errors.emplace_back("the composite has no fields");
        };
        return type;
    };
    Type sequence = plain([] { return std::make_unique<Sequence>(); });
    sequence.name = "Sequence";
    Add(std::move(sequence));
    Type selector = plain([] { return std::make_unique<Selector>(); });
    selector.name = "Selector";
    Add(std::move(selector));
    Type repeater;
    repeater.name = "Repeater";
    repeater.make = [] { return std::make_unique<Repeater>(); };
    repeater.read = [](Task& task, const void* fields, std::vector<std::string>& errors) {
        auto& repeat = static_cast<Repeater&>(task);
        for (const auto& [key, value] : static_cast<const Json*>(fields)->items()) {
            // A key with a value of the wrong kind falls through to the error branch, so "count":
            // 2.5 is reported and not rounded.
            if (key == "count" && value.is_number_integer()) {
                repeat.count = value.get<int>();
            } else if (key == "endOnFailure" && value.is_boolean()) {
                repeat.endOnFailure = value.get<bool>();
            } else {
                errors.push_back(Format("task [Repeater], field [{0}]: unknown field or wrong value", key));
            }
        }
    };
    Add(std::move(repeater));
}

void TaskRegistry::Add(Type type) {
    // The first registration wins; a later one of the same name is logged and dropped.
    if (types_.contains(type.name)) {
        Log::Error("the task type [{0}] is registered twice", type.name);
        return;
    }
    // Copied out first, so that the key does not depend on a type that is being moved from.
    std::string name = type.name;
    types_.insert_or_assign(std::move(name), std::move(type));
}

const TaskRegistry::Type* TaskRegistry::Find(std::string_view name) const {
    const auto found = types_.find(std::string(name));
    return found == types_.end() ? nullptr : &found->second;
}

std::vector<std::string> TaskRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, type] : types_)
        names.push_back(name);
    return names;
}

TaskRegistry& TaskRegistry::Main() {
    static TaskRegistry registry;
    return registry;
}

// Gives nodes read from data their names.
class TreeBuilder {
public:
    static void Name(Task& task, std::string name) { task.nodeName_ = std::move(name); }
};

namespace {

// Declares the variables a tree's data lists with their types and first values.
bool ReadVariables(const Json& json, Variables& variables, std::vector<std::string>& errors) {
    if (json.is_null()) return true;
    if (!json.is_object()) {
        errors.emplace_back("\"variables\" must be an object");
        return false;
    }
    for (const auto& [name, spec] : json.items()) {
        const std::string type = spec.is_object() ? spec.value("type", "") : "";
        const Json value = spec.is_object() && spec.contains("value") ? spec["value"] : Json();
        // Caught for each variable, so one bad value, such as the text "five" for an int, is
        // reported and the rest are still read.
        try {
            if (type == "bool") {
                variables.Set<bool>(name, value.is_null() ? false : value.get<bool>());
            } else if (type == "int") {
                variables.Set<int>(name, value.is_null() ? 0 : value.get<int>());
            } else if (type == "float") {
                variables.Set<float>(name, value.is_null() ? 0.0f : value.get<float>());
            } else if (type == "string") {
                variables.Set<std::string>(name, value.is_null() ? std::string() : value.get<std::string>());
            } else if (type == "int list") {
                variables.Set<std::vector<int>>(name,
                                                value.is_null() ? std::vector<int>{} : value.get<std::vector<int>>());
            } else if (type == "string list") {
                variables.Set<std::vector<std::string>>(
                    name, value.is_null() ? std::vector<std::string>{} : value.get<std::vector<std::string>>());
            } else {
                errors.push_back(Format("variable [{0}]: unknown type [{1}]", name, type));
            }
        } catch (const Json::exception&) {
            errors.push_back(Format("variable [{0}]: the value does not fit the type [{1}]", name, type));
        }
    }
    return errors.empty();
}

// Works depth first and collects errors instead of stopping, so one build can report several
// mistakes. A bad child is left out here, but its error makes Build discard the whole tree.
std::unique_ptr<Task> ReadNode(const Json& json, const TaskRegistry& registry, std::vector<std::string>& errors) {
    if (!json.is_object() || !json.contains("type") || !json["type"].is_string()) {
        errors.emplace_back("a node needs a \"type\"");
        return nullptr;
    }
    const std::string typeName = json["type"].get<std::string>();
    const TaskRegistry::Type* type = registry.Find(typeName);
    if (!type) {
        errors.push_back(Format("unknown task type [{0}]", typeName));
        return nullptr;
    }
    std::unique_ptr<Task> task = type->make();
    const Json fields = json.contains("fields") ? json["fields"] : Json::object();
    type->read(*task, &fields, errors);
    if (json.contains("children")) {
        for (const auto& child : json["children"]) {
            if (auto made = ReadNode(child, registry, errors)) task->AddChild(std::move(made));
        }
    }
    if (json.contains("name") && json["name"].is_string()) TreeBuilder::Name(*task, json["name"].get<std::string>());
    return task;
}

}  // namespace

}  // namespace bt

// Copies only the settings. Tasks point to their owner and into its variables, so the copy starts
// unbuilt and makes its own.
BehaviorTree::BehaviorTree(const BehaviorTree& other)
    : ComponentBase(other),
      tree(other.tree),
      startWhenEnabled(other.startWhenEnabled),
      restartWhenComplete(other.restartWhenComplete) {}

bool BehaviorTree::Build(const bt::TaskRegistry& registry) {
    // Set even when the build fails, so Update does not parse and log the same broken data every
    // frame.
    built_ = true;
    root_.reset();
    all_.clear();
    if (tree.json.empty()) return false;
    // With exceptions turned off, broken text yields a discarded value, which is tested below.
    const Json json = Json::parse(tree.json, nullptr, false);
    std::vector<std::string> errors;
    if (json.is_discarded() || !json.is_object()) {
        errors.emplace_back("the tree is not a JSON object");
    } else {
        bt::ReadVariables(json.contains("variables") ? json["variables"] : Json(), variables_, errors);
        if (json.contains("root")) {
            root_ = bt::ReadNode(json["root"], registry, errors);
        } else {
            errors.emplace_back("the tree has no \"root\"");
        }
    }
    for (const auto& error : errors)
        Log::Error("behaviour tree on [{0}]: {1}", gameObject().name(), error);
    // One error anywhere rejects the tree, before any task is adopted or awakened.
    if (!errors.empty()) {
        root_.reset();
        return false;
    }
    // The order matters: Rebind looks up names in the list Adopt fills, and OnAwake may already
    // use bound variables and references.
    if (root_) Adopt(*root_);
    Rebind();
    for (bt::Task* task : all_)
        task->OnAwake();
    return root_ != nullptr;
}

void BehaviorTree::SetRoot(std::unique_ptr<bt::Task> root) {
    // Marks the tree as built, so that EnableBehavior does not replace this root with one built
    // from the data.
    built_ = true;
    all_.clear();
    root_ = std::move(root);
    if (root_) Adopt(*root_);
    Rebind();
    for (bt::Task* task : all_)
        task->OnAwake();
}

// Lists a parent before its children: a root with children A and B, where A holds C, gives root,
// A, C, B. Searches by name or type follow this order.
void BehaviorTree::Adopt(bt::Task& task) {
    task.owner_ = this;
    all_.push_back(&task);
    for (const auto& child : task.children_)
        Adopt(*child);
}

// Also called after SetVariableValue, because storing a value replaces the object that bound
// SharedVariable fields point to.
void BehaviorTree::Rebind() {
    const auto find = [this](const std::string& name) { return FindTask(name); };
    for (bt::Task* task : all_) {
        task->BindVariables(variables_);
        task->ResolveReferences(find);
    }
}

bt::Task* BehaviorTree::FindTask(std::string_view nodeName) const {
    for (bt::Task* task : all_) {
        // When names repeat, the first in Adopt's order is found.
        if (task->NodeName() == nodeName) return task;
    }
    return nullptr;
}

bt::Task* BehaviorTree::FindTaskIf(const std::function<bool(bt::Task&)>& test) const {
    for (bt::Task* task : all_) {
        if (test(*task)) return task;
    }
    return nullptr;
}

void BehaviorTree::EnableBehavior() {
    if (!built_) Build();
    // Enabling again starts the tree afresh, also one that finished and does not restart by itself.
    if (root_ && !running_) root_->status_ = bt::TaskStatus::Inactive;
    running_ = root_ != nullptr;
}

void BehaviorTree::DisableBehavior() {
    // Running tasks get their OnEnd here, so nothing stays half finished while the tree is
    // stopped.
    if (root_) root_->Abort();
    running_ = false;
}

void BehaviorTree::OnDisable() {
    DisableBehavior();
}

void BehaviorTree::Update() {
    // Starts by itself only while unbuilt; the first tick follows in the same frame.
    if (!running_ && startWhenEnabled && !built_) EnableBehavior();
    if (running_) Tick();
}

bt::TaskStatus BehaviorTree::Tick() {
    if (!root_) return bt::TaskStatus::Inactive;
    // Without restart, a finished root keeps answering its result and is not ticked. Inactive
    // passes through, which lets the first tick happen and lets EnableBehavior start the tree
    // afresh.
    if (!restartWhenComplete && root_->Status() != bt::TaskStatus::Running &&
        root_->Status() != bt::TaskStatus::Inactive) {
        return root_->Status();
    }
    return root_->Tick();
}

}  // namespace engine
