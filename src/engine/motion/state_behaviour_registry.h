#pragma once
// The table of state behaviour types by name, through which animator controllers in content get their
// behaviours. A type is registered once; its fields are its Boost.Describe member list:
//
//     class HitState : public engine::StateBehaviourBase<HitState> {
//     public:
//         std::string animName;
//         int layerIndex = 0;
//         BOOST_DESCRIBE_CLASS(HitState, (), (animName, layerIndex), (), ())
//     };
//     engine::StateBehaviourRegistry::Main().Register<HitState>("HitState");
//
// It brings in the JSON library: include it where types are registered, not in headers.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/field_reader.h"
#include "engine/core/ordered_map.h"
#include "engine/motion/animator_controller.h"

namespace engine {

class StateBehaviourRegistry {
public:
    struct Type {
        std::string name;
        // Makes a behaviour with the given fields; errors go to the context.
        std::function<std::unique_ptr<StateBehaviour>(const Json& fields, FieldReadContext& context)> make;
    };

    template <class T>
    void Register(std::string name) {
        static_assert(std::is_base_of_v<StateBehaviour, T>, "only state behaviours can be registered");
        Type type;
        type.name = std::move(name);
        type.make = [](const Json& fields, FieldReadContext& context) -> std::unique_ptr<StateBehaviour> {
            auto made = std::make_unique<T>();
            if constexpr (boost::describe::has_describe_members<T>::value) {
                ReadDescribed(fields, *made, "", context);
            } else if (!fields.empty()) {
                context.Error(fields.begin().key(), "unknown field (the behaviour has no fields)");
            }
            return made;
        };
        Add(std::move(type));
    }

    // Null when no type of that name is registered.
    const Type* Find(std::string_view name) const;
    void Clear() { types_.clear(); }

    // The game's table.
    static StateBehaviourRegistry& Main();

private:
    // A name registered twice keeps its first type, and the repeat is logged.
    void Add(Type type);

    OrderedMap<std::string, Type> types_;
};

}  // namespace engine
