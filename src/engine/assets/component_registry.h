#pragma once
// The table of component types by name, through which templates become scene objects. A type is registered
// once with its name; its template fields are its Boost.Describe member list:
//
//     class Mover : public engine::ComponentBase<Mover> {
//     public:
//         float speed = 1.0f;
//         engine::Handle<engine::Object> target;
//         BOOST_DESCRIBE_CLASS(Mover, (), (speed, target), (), ())
//     };
//     registry.Register<Mover>("Mover");
//
// The game fills ComponentRegistry::Main() at start-up; tests make tables of their own.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/field_reader.h"
#include "engine/core/ordered_map.h"
#include "engine/world/component.h"

namespace engine {

class ComponentRegistry {
public:
    struct Type {
        std::string name;
        std::function<std::unique_ptr<Component>()> make;
        // Reads the given fields into a component made by `make`; errors and deferred references go to the context.
        std::function<void(Component&, const Json&, FieldReadContext&)> read;
        // Reads the given fields into a scratch copy, only to find mistakes.
        std::function<void(const Json&, FieldReadContext&)> check;
    };

    template <class T>
    void Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
        static_assert(std::is_default_constructible_v<T>, "a registered component needs a default constructor");
        Type type;
        type.name = std::move(name);
        type.make = [] { return std::make_unique<T>(); };
        type.read = [](Component& component, const Json& fields, FieldReadContext& context) {
            ReadFieldsOf(static_cast<T&>(component), fields, context);
        };
        type.check = [](const Json& fields, FieldReadContext& context) {
            auto scratch = std::make_unique<T>();
            ReadFieldsOf(*scratch, fields, context);
        };
        Add(std::move(type));
    }

    // Null when no type of that name is registered.
    const Type* Find(std::string_view name) const;
    std::vector<std::string> Names() const;
    void Clear() { types_.clear(); }

    // The game's table.
    static ComponentRegistry& Main();

private:
    template <class T>
    static void ReadFieldsOf(T& component, const Json& fields, FieldReadContext& context) {
        if constexpr (boost::describe::has_describe_members<T>::value) {
            ReadDescribed(fields, component, "", context);
        } else if (!fields.empty()) {
            context.Error(fields.begin().key(), "unknown field (the component has no fields)");
        }
    }

    // A name registered twice keeps its first type, and the repeat is logged.
    void Add(Type type);

    OrderedMap<std::string, Type> types_;
};

}  // namespace engine
