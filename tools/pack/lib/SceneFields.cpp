#include "tools/pack/lib/SceneFields.h"

#include <map>
#include <string>
#include <string_view>

#include "cards/view/CardFace.h"
#include "data/Constant.h"
#include "engine/canvas/theme.h"
#include "engine/core/format.h"
#include "tools/pack/lib/JsonTree.h"

namespace pack {
namespace {

// Sizes a hair short of the face still count as covering it: the face's own sizes are products of floats.
constexpr float kSizeSlack = 1e-3f;

// Fields whose objects the game hands to the pools, which key them by the object's name.
struct PooledField {
    const char* component;
    const char* field;
};
constexpr PooledField kPooledFields[] = {
    {"TrapSummon", "templates"},
    {"HandCardManager", "template_"},
    {"ShowAction", "fireData.fireBall"},
};

float NumberOf(const Json& component, std::string_view field, float otherwise) {
    const Json* value = FieldOf(component, field);
    return value && value->is_number() ? value->get<float>() : otherwise;
}

// A pooled object as first found: where its name is written and what it is.
struct Pooled {
    const AssetFile* file;
    std::string at;
    const Json* node;
};

class SceneFields {
public:
    explicit SceneFields(Diagnostics& out) : out_(out) {}

    void File(const AssetFile& file) {
        file_ = &file;
        EachObject(file.json, [&](const Json& node, const std::string& at) { Node(node, at); });
    }

private:
    void Node(const Json& node, const std::string& at) {
        CardColliders(node, at);
        if (file_->type == "scene") {
            // The rig's field holds the camera itself, whose kind every reference check sees; the other two hold
            // objects, which the game expects to carry a component.
            if (const Json* rig = ComponentOf(node, "FllowCamera")) Given(node, *rig, at, "uiCamera", "Camera", false);
            if (const Json* registry = ComponentOf(node, "PublicDataManager")) {
                if (const Json* texts = Given(node, *registry, at, "floatText", "FloatingNumbers", true))
                    FloatingTexts(*texts);
            }
            if (const Json* hand = ComponentOf(node, "HandCardManager"))
                Given(node, *hand, at, "template_", "CardObject", true);
        }
        EachComponent(node, at, [&](const std::string& type, const Json& component, const std::string& where) {
            for (const auto& pooled : kPooledFields) {
                if (type == pooled.component) PooledObjects(component, where, pooled.field);
            }
        });
    }

    void Problem(const std::string& pointer, std::string reason) { out_.Add(file_->Place(pointer), std::move(reason)); }

    // The component at `at` of an object of this file.
    std::string ComponentAt(const Json& node, const Json& component, const std::string& at) const {
        const Json& components = node["components"];
        for (std::size_t i = 0; i < components.size(); ++i) {
            if (&components[i] == &component) return at + "/components" + PointerStep(i);
        }
        return at;
    }

    // The field must name an object, and with `carries` one with a component of `kind` (references to objects
    // are otherwise only checked to lead somewhere). Answers the object named, when it carries the kind.
    const Json* Given(const Json& node, const Json& component, const std::string& at, const char* field,
                      const char* kind, bool carries) {
        const std::string owner = component.value("type", "");
        const Json* value = FieldOf(component, field);
        const std::string where = ComponentAt(node, component, at);
        if (!value || !value->is_string() || value->get<std::string>().empty()) {
            Problem(value ? where + FieldPointer(field) : where,
                    engine::Format("{0}: the {1} of {2} names no {3}; the game never sets it", file_->name, field,
                                   node.value("name", owner), kind));
            return nullptr;
        }
        const std::string path = value->get<std::string>();
        const Json* target = FindObject(file_->json, path);
        if (!target || !ComponentOf(*target, kind)) {
            if (carries && target) {
                Problem(where + FieldPointer(field),
                        engine::Format("{0}: the {1} of {2} names {3}, which is no object with a {4}", file_->name,
                                       field, node.value("name", owner), path, kind));
            }
            return nullptr;
        }
        return target;
    }

    // Floating numbers read over a busy board at no less than the interface's smallest text, and stay a while.
    void FloatingTexts(const Json& node) {
        const std::string at = PointerOfObject(file_->json, node);
        const Json& numbers = *ComponentOf(node, "FloatingNumbers");
        const std::string where = ComponentAt(node, numbers, at);
        const float size = NumberOf(numbers, "textSize", 0.0f);
        const float smallest = engine::ui::Theme::Default().smallSize;
        if (size < smallest) {
            Problem(where + FieldPointer("textSize"),
                    engine::Format("{0}: the floating texts of {1} are {2} units high, below the smallest text a "
                                   "phone reads ({3})",
                                   file_->name, node.value("name", ""), size, smallest));
        }
        if (NumberOf(numbers, "lifetime", 1.0f) <= 0.0f) {
            Problem(where + FieldPointer("lifetime"),
                    engine::Format("{0}: the floating texts of {1} never show: their lifetime is not above 0",
                                   file_->name, node.value("name", "")));
        }
    }

    // A shown card is picked where its collider is: wherever the face is drawn, a touch must find the card. Hand
    // cards live in the battle's world, where a solid collider is solid to the units' motors too: a dragged card
    // would push the units it sweeps through, into the floor and off the board. Picking hits triggers, so every
    // collider on the card layer is one.
    void CardColliders(const Json& node, const std::string& at) {
        const auto layer = node.find("layer");
        if (layer != node.end() && layer->is_number_integer() &&
            layer->get<int>() == Constant::NameToLayer(Constant::Layer_Card)) {
            EachComponent(node, at, [&](const std::string& type, const Json& component, const std::string& where) {
                const bool solid3d = type.ends_with("Collider") && !type.ends_with("2D");
                const Json* trigger = FieldOf(component, "isTrigger");
                if (!solid3d || (trigger && trigger->is_boolean() && trigger->get<bool>())) return;
                Problem(trigger ? where + FieldPointer("isTrigger") : where,
                        engine::Format("{0}: the {1} of {2} is on the card layer but no trigger; the units' motors "
                                       "would be pushed by it",
                                       file_->name, type, node.value("name", "")));
            });
        }
        if (!ComponentOf(node, "CardObject")) return;
        constexpr float faceWidth = CardFaceLayout::Width * CardFaceLayout::WorldUnitsPerUnit;
        constexpr float faceHeight = CardFaceLayout::Height * CardFaceLayout::WorldUnitsPerUnit;
        const Json* box = ComponentOf(node, "BoxCollider");
        const Json* size = box ? FieldOf(*box, "size") : nullptr;
        const bool sized =
            size && size->is_array() && size->size() >= 2 && (*size)[0].is_number() && (*size)[1].is_number();
        const float width = sized ? (*size)[0].get<float>() : 0.0f;
        const float height = sized ? (*size)[1].get<float>() : 0.0f;
        if (width + kSizeSlack >= faceWidth && height + kSizeSlack >= faceHeight) return;
        const Json& shown = box ? *box : *ComponentOf(node, "CardObject");
        const std::string where = ComponentAt(node, shown, at);
        Problem(size ? where + FieldPointer("size") : where,
                engine::Format("{0}: the collider of the card {1} is {2} x {3}, smaller than its face ({4} x {5}); a "
                               "touch on the face's edge would miss the card",
                               file_->name, node.value("name", ""), width, height, faceWidth, faceHeight));
    }

    // Each object a pooling field names is pooled under its name; another pooled object of that name, unless it
    // is the very same, would be spawned in its place.
    void PooledObjects(const Json& component, const std::string& at, const char* field) {
        const Json::json_pointer pointer(FieldPointer(field));
        if (!component.contains(pointer)) return;
        const Json& value = component[pointer];
        const auto one = [&](const Json& path) {
            const Json* target = path.is_string() ? FindObject(file_->json, path.get<std::string>()) : nullptr;
            if (!target || !target->contains("name") || !(*target)["name"].is_string()) return;
            const std::string name = (*target)["name"].get<std::string>();
            const std::string where = PointerOfObject(file_->json, *target) + "/name";
            const auto [first, added] = pooled_.try_emplace(name, Pooled{file_, where, target});
            if (added || first->second.node == target || *first->second.node == *target) return;
            const Location before = first->second.file->Place(first->second.at);
            Problem(where, engine::Format("{0}: the pooled object {1} has the name of another pooled object, of {2} "
                                          "({3}:{4}); pools are keyed by the name, so one would be spawned for the "
                                          "other",
                                          file_->name, name, first->second.file->name, before.file, before.line));
        };
        if (value.is_array()) {
            for (const auto& path : value)
                one(path);
        } else {
            one(value);
        }
    }

    Diagnostics& out_;
    const AssetFile* file_ = nullptr;
    std::map<std::string, Pooled, std::less<>> pooled_;
};

}  // namespace

void CheckSceneFields(const ContentAssets& assets, Diagnostics& diagnostics) {
    SceneFields check(diagnostics);
    for (const auto& file : assets.files) {
        if (file.type == "template" || file.type == "scene") check.File(file);
    }
}

}  // namespace pack
