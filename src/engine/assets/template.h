#pragma once
// A template: a tree of scene objects with their components and fields, read from JSON text (or its CBOR
// form in a bundle) and built into objects through the table of component types. Units, effects, windows and
// scenes are templates.
//
//     {"name": "Knight", "layer": 8, "tag": "Player", "position": [0, 0, 0], "rotation": [0, 90, 0],
//      "components": [{"type": "Mover", "fields": {"speed": 2.5, "target": "Body/Hand"}}],
//      "children": [{"name": "Body", "children": [{"name": "Hand"}]}]}
//
// A scene holds several roots: {"objects": [{...}, {...}]}. Node keys: name, active, layer (0-31), tag,
// position, rotation (Euler degrees), scale, components, children; component keys: type, enabled, fields.
// A field that refers to an object or a component of the same template holds its path below the root ("." is
// the root itself; in a scene the path starts with a root's name); the component referred to is the first of
// the field's type on that object. Fields that refer to other templates, pictures or clips hold their names.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_catalog.h"

namespace engine {

class ComponentRegistry;
class Object;

class Template {
public:
    static constexpr std::string_view kAssetType = "template";

    // nullptr, with one message naming the template and the fault, when the bytes are not a template.
    static std::shared_ptr<const Template> Parse(std::span<const std::uint8_t> bytes, const std::string& name,
                                                 std::string* error = nullptr);
    static std::shared_ptr<const Template> ParseText(std::string_view text, const std::string& name,
                                                     std::string* error = nullptr);
    static std::shared_ptr<const Template> Decode(const BundleEntry& entry);

    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;
    ~Template();

    const std::string& name() const { return name_; }
    int rootCount() const;

    // Builds a new copy of the tree under `parent`, or as roots of the active scene. Its objects wake only when
    // the whole tree stands with its references set. Unknown component types and fields, and references that
    // lead nowhere, are each logged with what they name and skipped. Gives the first root; null without a
    // world. `registry` null means ComponentRegistry::Main().
    Object* Build(Object* parent = nullptr, const ComponentRegistry* registry = nullptr) const;
    std::vector<Object*> BuildAll(Object* parent = nullptr, const ComponentRegistry* registry = nullptr) const;

    // This template's own object in the current world, built on first use and kept asleep under a hidden
    // holder; pools copy from it. Null without a world.
    Object* Prototype(const ComponentRegistry* registry = nullptr) const;
    // A copy of the prototype (named "<name>(Clone)") under `parent`, awake when its place is active.
    Object* Instantiate(Object* parent = nullptr, const ComponentRegistry* registry = nullptr) const;

    // Every mistake a build would report except references by path, without building anything: for checking
    // content before it ships.
    std::vector<std::string> Check(const ComponentRegistry& registry) const;
    // The same, each with the JSON pointer of the component it concerns in the template as read (of its "type"
    // when the type is unknown).
    struct Problem {
        std::string message;
        std::string at;
    };
    std::vector<Problem> CheckPlaced(const ComponentRegistry& registry) const;
    // A reference by path that a build would find no object for, or an object without the component asked for.
    struct BrokenReference {
        std::string message;  // where it sits and what it names, in the words a build logs
        std::string path;
        std::string at;     // the JSON pointer of the component that holds it
        std::string field;  // as messages name it: "colliderList[1].node"
    };
    // The references by path that a build would not resolve, without building anything.
    std::vector<BrokenReference> CheckReferences(const ComponentRegistry& registry) const;
    // An asset that a field names, for a checker that knows which assets exist.
    struct NamedAsset {
        std::string where;  // the template, object, component and field
        std::string type;   // the kind, as bundles file it ("template", "picture"...)
        std::string name;
        std::string at;     // the JSON pointer of the component that names it
        std::string field;  // as messages name it
    };
    std::vector<NamedAsset> NamedAssets(const ComponentRegistry& registry) const;

    struct Node;

private:
    struct Key {};

public:
    explicit Template(Key);

private:
    std::string name_;
    std::vector<Node> roots_;
    bool listed_ = false;  // the roots were read from an "objects" list
    struct Cached;
    std::unique_ptr<Cached> cached_;
};

using TemplateRef = AssetRef<Template>;

}  // namespace engine
