#pragma once
// The object trees of templates and scenes as the checks walk them, and where each of their values is written.
// A value is named by its JSON pointer: "" is the whole tree, "/objects/2/components/0/fields/clip" a field of a
// scene's third root.
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace pack {

using Json = nlohmann::ordered_json;

// One step of a JSON pointer, "/" and the key with "~" and "/" escaped, or "/" and the index.
std::string PointerStep(std::string_view key);
std::string PointerStep(std::size_t index);

// The pointer of a field below a component's pointer, from the field's name as template messages write it:
// "colliderList[1].node" is "/fields/colliderList/1/node".
std::string FieldPointer(std::string_view field);

// The line of every value of a JSON text, by its pointer. A text that is no JSON gives the values before the fault.
std::map<std::string, int> LinesOfJson(std::string_view text);

// The first component of that type on an object, or null.
const Json* ComponentOf(const Json& node, std::string_view type);
// A component's field, or null.
const Json* FieldOf(const Json& component, std::string_view field);

// The object a reference's path names in a tree, found as a build finds it; null when there is none.
const Json* FindObject(const Json& tree, std::string_view path);
// The pointer of an object of the tree; "" when it is not one of its objects.
std::string PointerOfObject(const Json& tree, const Json& object);

// Calls fn(node, pointer) for every object of a tree, parents before children: the root of a template, or each
// root of a tree that holds its roots as "objects" (a scene), and everything below them.
template <class Fn>
void EachObject(const Json& tree, Fn fn) {
    const auto walk = [&](const auto& self, const Json& node, const std::string& at) -> void {
        if (!node.is_object()) return;
        fn(node, at);
        const auto children = node.find("children");
        if (children == node.end() || !children->is_array()) return;
        for (std::size_t i = 0; i < children->size(); ++i)
            self(self, (*children)[i], at + "/children" + PointerStep(i));
    };
    const auto objects = tree.find("objects");
    if (objects == tree.end()) {
        walk(walk, tree, "");
    } else if (objects->is_array()) {
        for (std::size_t i = 0; i < objects->size(); ++i)
            walk(walk, (*objects)[i], "/objects" + PointerStep(i));
    }
}

// Calls fn(type, component, pointer) for every component of an object at `at`.
template <class Fn>
void EachComponent(const Json& node, const std::string& at, Fn fn) {
    const auto components = node.find("components");
    if (components == node.end() || !components->is_array()) return;
    for (std::size_t i = 0; i < components->size(); ++i) {
        const Json& component = (*components)[i];
        if (component.is_object())
            fn(component.value("type", std::string()), component, at + "/components" + PointerStep(i));
    }
}

}  // namespace pack
