#pragma once
// Registering task types for trees built from data. Included where the game fills its tables (it brings in the
// JSON library through the field reader):
//
//     engine::bt::RegisterTask<SelectTarget>(engine::bt::TaskRegistry::Main(), "SelectTarget");
#include <memory>
#include <string>

#include "engine/ai/behavior_tree.h"
#include "engine/assets/field_reader.h"

namespace engine::bt {

template <class T>
void RegisterTask(TaskRegistry& registry, std::string name) {
    static_assert(std::is_base_of_v<Task, T>, "only tasks can be registered");
    TaskRegistry::Type type;
    type.name = name;
    type.make = [] { return std::make_unique<T>(); };
    type.read = [name = std::move(name)](Task& task, const void* fields, std::vector<std::string>& errors) {
        const Json& json = *static_cast<const Json*>(fields);
        FieldReadContext context(Format("task [{0}]", name));
        if constexpr (boost::describe::has_describe_members<T>::value) {
            ReadDescribed(json, static_cast<T&>(task), "", context);
        } else if (!json.empty()) {
            context.Error("", "the task has no fields");
        }
        errors.insert(errors.end(), context.errors().begin(), context.errors().end());
    };
    registry.Add(std::move(type));
}

}  // namespace engine::bt
