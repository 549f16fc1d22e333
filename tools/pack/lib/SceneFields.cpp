#include "tools/pack/lib/SceneFields.h"

#include <string>
#include <string_view>

#include "cards/view/CardFace.h"
#include "engine/canvas/theme.h"
#include "engine/core/format.h"

namespace pack {
namespace {

using Json = nlohmann::ordered_json;

// Sizes a hair short of the face still count as covering it: the face's own sizes are products of floats.
constexpr float kSizeSlack = 1e-3f;

const Json* ComponentOf(const Json& node, std::string_view type) {
    const auto components = node.find("components");
    if (components == node.end() || !components->is_array()) return nullptr;
    for (const auto& component : *components) {
        if (component.is_object() && component.value("type", "") == type) return &component;
    }
    return nullptr;
}

const Json* FieldOf(const Json& component, std::string_view field) {
    const auto fields = component.find("fields");
    if (fields == component.end() || !fields->is_object()) return nullptr;
    const auto found = fields->find(std::string(field));
    return found == fields->end() ? nullptr : &*found;
}

float NumberOf(const Json& component, std::string_view field, float otherwise) {
    const Json* value = FieldOf(component, field);
    return value && value->is_number() ? value->get<float>() : otherwise;
}

const Json* ChildNamed(const Json& list, std::string_view name) {
    if (!list.is_array()) return nullptr;
    for (const auto& node : list) {
        if (node.is_object() && node.value("name", "") == name) return &node;
    }
    return nullptr;
}

// The object a reference of a scene names: "Root/Child/...", from the scene's roots.
const Json* Resolve(const Json& scene, const std::string& path) {
    const Json* level = scene.contains("objects") ? &scene["objects"] : nullptr;
    const Json* node = nullptr;
    std::size_t begin = 0;
    while (level && begin <= path.size()) {
        const std::size_t end = std::min(path.find('/', begin), path.size());
        node = ChildNamed(*level, std::string_view(path).substr(begin, end - begin));
        if (!node) return nullptr;
        begin = end + 1;
        level = node->contains("children") ? &(*node)["children"] : nullptr;
        if (end == path.size()) return node;
    }
    return nullptr;
}

class SceneFields {
public:
    explicit SceneFields(Diagnostics& out) : out_(out) {}

    void File(const AssetFile& file) {
        file_ = &file;
        if (file.type == "scene") {
            const auto objects = file.json.find("objects");
            if (objects == file.json.end() || !objects->is_array()) return;
            for (const auto& object : *objects)
                Node(object);
        } else if (file.type == "template") {
            Node(file.json);
        }
    }

private:
    void Node(const Json& node) {
        if (!node.is_object()) return;
        if (ComponentOf(node, "CardObject")) CardCollider(node);
        if (file_->type == "scene") {
            if (const Json* rig = ComponentOf(node, "FllowCamera")) Reference(node, *rig, "uiCamera", "Camera");
            if (const Json* registry = ComponentOf(node, "PublicDataManager")) {
                if (const Json* texts = Reference(node, *registry, "floatText", "FloatingNumbers"))
                    FloatingTexts(*texts);
            }
            if (const Json* hand = ComponentOf(node, "HandCardManager"))
                Reference(node, *hand, "template_", "CardObject");
        }
        const auto children = node.find("children");
        if (children == node.end() || !children->is_array()) return;
        for (const auto& child : *children)
            Node(child);
    }

    void Problem(std::string_view near, std::string reason) {
        out_.Add({file_->file, LineOfText(*file_, near)}, std::move(reason));
    }

    // The object a component's field names must exist in the scene and carry a component of `kind`.
    const Json* Reference(const Json& node, const Json& component, const char* field, const char* kind) {
        const std::string owner = component.value("type", "");
        const Json* value = FieldOf(component, field);
        if (!value || !value->is_string() || value->get<std::string>().empty()) {
            Problem(owner, engine::Format("{0}: the {1} of {2} names no {3}; the game never sets it", file_->name,
                                          field, node.value("name", owner), kind));
            return nullptr;
        }
        const std::string path = value->get<std::string>();
        const Json* target = Resolve(file_->json, path);
        if (!target || !ComponentOf(*target, kind)) {
            Problem(path, engine::Format("{0}: the {1} of {2} names {3}, which is no object with a {4}", file_->name,
                                         field, node.value("name", owner), path, kind));
            return nullptr;
        }
        return target;
    }

    // Floating numbers read over a busy board at no less than the interface's smallest text, and stay a while.
    void FloatingTexts(const Json& node) {
        const Json& numbers = *ComponentOf(node, "FloatingNumbers");
        const float size = NumberOf(numbers, "textSize", 0.0f);
        const float smallest = engine::ui::Theme::Default().smallSize;
        if (size < smallest) {
            Problem("textSize", engine::Format("{0}: the floating texts of {1} are {2} units high, below the smallest "
                                               "text a phone reads ({3})",
                                               file_->name, node.value("name", ""), size, smallest));
        }
        if (NumberOf(numbers, "lifetime", 1.0f) <= 0.0f) {
            Problem("lifetime",
                    engine::Format("{0}: the floating texts of {1} never show: their lifetime is not above 0",
                                   file_->name, node.value("name", "")));
        }
    }

    // A shown card is picked where its collider is: wherever the face is drawn, a touch must find the card.
    void CardCollider(const Json& node) {
        constexpr float faceWidth = CardFaceLayout::Width * CardFaceLayout::WorldUnitsPerUnit;
        constexpr float faceHeight = CardFaceLayout::Height * CardFaceLayout::WorldUnitsPerUnit;
        const Json* box = ComponentOf(node, "BoxCollider");
        const Json* size = box ? FieldOf(*box, "size") : nullptr;
        const bool sized =
            size && size->is_array() && size->size() >= 2 && (*size)[0].is_number() && (*size)[1].is_number();
        const float width = sized ? (*size)[0].get<float>() : 0.0f;
        const float height = sized ? (*size)[1].get<float>() : 0.0f;
        if (width + kSizeSlack >= faceWidth && height + kSizeSlack >= faceHeight) return;
        Problem(box ? "BoxCollider" : "CardObject",
                engine::Format("{0}: the collider of the card {1} is {2} x {3}, smaller than its face ({4} x {5}); a "
                               "touch on the face's edge would miss the card",
                               file_->name, node.value("name", ""), width, height, faceWidth, faceHeight));
    }

    Diagnostics& out_;
    const AssetFile* file_ = nullptr;
};

}  // namespace

void CheckSceneFields(const ContentAssets& assets, Diagnostics& diagnostics) {
    SceneFields check(diagnostics);
    for (const auto& file : assets.files)
        check.File(file);
}

}  // namespace pack
