/*
 * Turns JSON or CBOR bytes into a tree of nodes and builds world objects from it. Parse fills the
 * nodes through NodeParser and yields a template only when the whole structure is sound; component
 * types and their fields are judged later, by a build or a check, against a registry. A build runs
 * TreeBuilder in two phases, BuildNode for each root and then Finish, because a reference may
 * point at an object made after it. Prototype keeps one built tree under an inactive holder for
 * Instantiate to copy. The checks walk the same nodes without building objects.
 */
#include "engine/assets/template.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/component_registry.h"
#include "engine/core/log.h"
#include "engine/world/object.h"
#include "engine/world/object_path.h"
#include "engine/world/scene.h"
#include "engine/world/world.h"

namespace engine {

// The parsed form of one object. A key absent from the text leaves the default given here, so an
// empty JSON object describes an active, untagged object at the origin with scale 1. Component
// types and fields stay as written, since no registry is known while parsing.
struct Template::Node {
    struct ComponentNode {
        std::string type;
        bool enabled = true;
        // Starts as an empty object, not null, so a component written without "fields" is read
        // like one whose fields are all left out.
        Json fields = Json::object();
    };

    std::string name;
    bool active = true;
    int layer = 0;
    std::string tag = "Untagged";
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};  // Euler degrees
    glm::vec3 scale{1.0f};
    std::vector<ComponentNode> components;
    std::vector<Node> children;
};

// Reached through a pointer so that Prototype, though const, can fill it in. When the handle tests
// false, Prototype builds the tree afresh.
struct Template::Cached {
    Handle<Object> prototype;
};

namespace {

constexpr const char* kHolderName = "[Templates]";

// Reads the object tree; the first structural fault ends the reading with a message naming where it is.
class NodeParser {
public:
    explicit NodeParser(std::string templateName) : templateName_(std::move(templateName)) {}

    // Fills `node` in place and recurses through the "children" key. On false the node may be half
    // filled; Parse then drops the whole template, so no caller sees it.
    bool ParseNode(const Json& json, Template::Node& node, const std::string& path) {
        if (!json.is_object()) return Fail(path, "an object must be a JSON object");
        for (const auto& [key, value] : json.items()) {
            if (!ParseNodeKey(key, value, node, path)) return false;
        }
        return true;
    }

    const std::string& error() const { return error_; }

private:
    // An unknown key fails the template instead of being skipped, so a misspelt "postion" is
    // reported and does not quietly leave the object at the origin. A new key needs a branch here,
    // a member in Node and a line in BuildNode.
    bool ParseNodeKey(const std::string& key, const Json& value, Template::Node& node, const std::string& path) {
        if (key == "name") return ReadOrFail(value, node.name, path, key);
        if (key == "active") return ReadOrFail(value, node.active, path, key);
        if (key == "tag") return ReadOrFail(value, node.tag, path, key);
        if (key == "position") return ReadOrFail(value, node.position, path, key);
        if (key == "rotation") return ReadOrFail(value, node.rotation, path, key);
        if (key == "scale") return ReadOrFail(value, node.scale, path, key);
        if (key == "layer") {
            if (!ReadOrFail(value, node.layer, path, key)) return false;
            // The range is settled while parsing, so BuildNode hands the layer to SetLayer without
            // another test.
            if (node.layer < 0 || node.layer >= Object::kLayerCount) return Fail(path, "layer must be 0 to 31");
            return true;
        }
        if (key == "components") return ParseComponents(value, node, path);
        if (key == "children") {
            if (!value.is_array()) return Fail(path, "children must be a list");
            // Sized once before the loop: each child is parsed through a reference into this
            // vector, which must not grow meanwhile.
            node.children.resize(value.size());
            for (std::size_t i = 0; i < value.size(); ++i) {
                const std::string childPath = Format("{0}/{1}", path, ChildLabel(value[i], i));
                if (!ParseNode(value[i], node.children[i], childPath)) return false;
            }
            return true;
        }
        return Fail(path, Format("unknown key [{0}]", key));
    }

    bool ParseComponents(const Json& value, Template::Node& node, const std::string& path) {
        if (!value.is_array()) return Fail(path, "components must be a list");
        for (const Json& item : value) {
            Template::Node::ComponentNode component;
            // The type is checked before the keys are walked, because they may come in any order:
            // the get below cannot fail then, and the unknown-key message can quote the type even
            // if it has not been visited yet.
            if (!item.is_object() || !item.contains("type") || !item["type"].is_string()) {
                return Fail(path, Format("a component needs a \"type\" text: {0}", detail::Quoted(item)));
            }
            for (const auto& [key, field] : item.items()) {
                if (key == "type") {
                    component.type = field.get<std::string>();
                } else if (key == "enabled") {
                    if (!ReadOrFail(field, component.enabled, path, key)) return false;
                } else if (key == "fields") {
                    if (!field.is_object()) return Fail(path, "the fields of a component must be an object");
                    component.fields = field;
                } else {
                    return Fail(path,
                                Format("unknown key [{0}] in component [{1}]", key, detail::Quoted(item["type"])));
                }
            }
            node.components.push_back(std::move(component));
        }
        return true;
    }

    // Peeks at the raw JSON because the child is not parsed yet when its path is needed. The third
    // child of Hud, if it has no name text, is reported as `Hud/#2`. The label serves messages
    // only and never becomes the object's name.
    static std::string ChildLabel(const Json& child, std::size_t index) {
        if (child.is_object() && child.contains("name") && child["name"].is_string()) {
            return child["name"].get<std::string>();
        }
        return Format("#{0}", index);
    }

    // Each value gets a fresh context, so the first error in it belongs to this value. This relies
    // on ReadField noting an error whenever it returns false: front() on an empty list would be
    // undefined.
    template <class T>
    bool ReadOrFail(const Json& value, T& out, const std::string& path, const std::string& key) {
        FieldReadContext context(Format("object [{0}]", path));
        if (ReadField(value, out, key, context)) return true;
        error_ = Format("Template [{0}]: {1}", templateName_, context.errors().front());
        return false;
    }

    bool Fail(const std::string& path, std::string_view message) {
        error_ = Format("Template [{0}], object [{1}]: {2}", templateName_, path, message);
        return false;
    }

    std::string templateName_;
    std::string error_;
};

// Builds objects from nodes; every mistake is logged once with the template's name.
class TreeBuilder {
public:
    TreeBuilder(const std::string& templateName, const ComponentRegistry& registry)
        : templateName_(templateName), registry_(registry) {}

    // The new object stays inactive until Finish, so nothing wakes half-built.
    Object& BuildNode(const Template::Node& node, Object* parent, const std::string& path) {
        Object& object = CreateObject(node.name, parent);
        object.SetActive(false);
        object.SetLayer(node.layer);
        object.SetTag(node.tag);
        object.transform().SetLocalPosition(node.position);
        object.transform().SetLocalEulerAngles(node.rotation);
        object.transform().SetLocalScale(node.scale);
        for (const auto& component : node.components)
            AddComponent(object, component, path);
        for (const auto& child : node.children) {
            BuildNode(child, &object, Format("{0}/{1}", path, child.name));
        }
        // Added after the recursion, so the list runs children first: a root A with a child B
        // gives B, then A. The wanted state is only recorded here, as the object must stay
        // inactive until its references are set.
        activations_.push_back({Handle<Object>(object), node.active});
        return object;
    }

    // Sets the references, reports the mistakes, and wakes the tree, children's state first so that each
    // object wakes once, when its root takes its own state.
    void Finish(const std::vector<Object*>& roots) {
        // Paths are looked up from the roots of this build, so a reference may cross from one root
        // to another. That is why Finish must come after the last BuildNode.
        const PathResolver resolve = [&roots](std::string_view path) { return Resolve(roots, path); };
        for (auto& context : contexts_)
            context.ResolveReferences(resolve);
        // Reported only after every context has resolved its references, so mistakes noted while
        // resolving are logged along with those from reading.
        for (const auto& context : contexts_) {
            for (const auto& error : context.errors())
                Log::Error("Template [{0}], {1}", templateName_, error);
        }
        for (const auto& [object, active] : activations_) {
            // Waking one object may remove another, so each handle is tested at its turn and an
            // object that is gone is skipped.
            if (object) object->SetActive(active);
        }
    }

private:
    void AddComponent(Object& object, const Template::Node::ComponentNode& node, const std::string& path) {
        const ComponentRegistry::Type* type = registry_.Find(node.type);
        // Unlike a fault in structure, an unknown type costs only this component: the object and
        // the rest of the tree are still built.
        if (!type) {
            Log::Error("Template [{0}], object [{1}]: unknown component type [{2}]", templateName_, path, node.type);
            return;
        }
        std::unique_ptr<Component> component = type->make();
        // The context outlives this call because its references are resolved in Finish.
        // `contexts_.back()` is good for the read just below only; the next component may make the
        // vector move its elements.
        contexts_.emplace_back(Format("object [{0}], component [{1}]", path, node.type));
        type->read(*component, node.fields, contexts_.back());
        // Done before Attach, so the object never holds the component in an enabled state.
        if (!node.enabled) component->SetEnabled(false);
        object.Attach(std::move(component));
    }

    // Uses the same FindAmongRoots as FindNode below. Keep the two alike, or CheckReferences will
    // disagree with what a build really finds.
    static Object* Resolve(const std::vector<Object*>& roots, std::string_view path) {
        return FindAmongRoots(
            std::span<Object* const>(roots), path, [](const Object* root) { return root->name(); },
            [](const Object* at, std::string_view name) { return at->FindChild(name); });
    }

    // Both are held by reference and must outlive the builder; BuildAll keeps it as a local for
    // that one build.
    const std::string& templateName_;
    const ComponentRegistry& registry_;
    std::vector<FieldReadContext> contexts_;  // one a component, holding its mistakes and unresolved references
    std::vector<std::pair<Handle<Object>, bool>> activations_;
};

// One holder is shared by all templates and made again when the static handle tests false. It is
// made inactive before anything is put under it, so a prototype whose own state is active still
// does not wake.
Object& TemplateHolder(World& world) {
    static Handle<Object> holder;
    if (!holder) {
        Object& made = world.CreateObject(kHolderName);
        made.SetActive(false);
        world.MakePersistent(made);
        holder = Handle<Object>(made);
    }
    return *holder;
}

}  // namespace

Template::Template(Key) : cached_(std::make_unique<Cached>()) {}

// Defined here, where Node and Cached are complete types, because destroying them needs their full
// definitions.
Template::~Template() = default;

// Takes two shapes: an object that is itself the single root, or an object whose only key is
// "objects", listing any number of roots, even none. On failure the message is logged and copied
// to `error`, which is left untouched on success.
std::shared_ptr<const Template> Template::Parse(std::span<const std::uint8_t> bytes, const std::string& name,
                                                std::string* error) {
    const auto fail = [&](std::string message) -> std::shared_ptr<const Template> {
        Log::Error(message);
        if (error) *error = std::move(message);
        return nullptr;
    };
    // JSON text starts with an opening brace, perhaps after a byte-order mark and blanks; anything else is
    // read as CBOR.
    constexpr std::uint8_t kByteOrderMark[] = {0xEF, 0xBB, 0xBF};
    // The bytes EF BB BF 20 7B move `first` to 3 and then to 4, where the brace marks text. A CBOR
    // map with one pair starts with A1 and so goes to the other reader. A CBOR item starting with
    // the brace's value would be a text string, which could not be a template anyway.
    std::size_t first = bytes.size() >= 3 && std::equal(bytes.begin(), bytes.begin() + 3, kByteOrderMark) ? 3 : 0;
    while (first < bytes.size() && std::isspace(bytes[first]))
        ++first;
    const bool text = first < bytes.size() && bytes[first] == '{';
    Json json;
    // The text reader gets all the bytes, not those from `first` on, as it skips the mark and
    // blanks itself. For CBOR, the `true` refuses bytes left over after the first item.
    try {
        // The reader reports most faults by a discarded value, but a CBOR length beyond any memory still throws.
        json = text ? Json::parse(bytes.begin(), bytes.end(), nullptr, false)
                    : Json::from_cbor(bytes.begin(), bytes.end(), true, false);
    } catch (const nlohmann::json::exception&) {
        // Makes a thrown fault look like a reported one, so the test below handles both.
        json = Json(Json::value_t::discarded);
    }
    if (json.is_discarded()) return fail(Format("Template [{0}]: not valid {1}", name, text ? "JSON" : "CBOR"));
    if (!json.is_object()) return fail(Format("Template [{0}]: the top must be a JSON object", name));

    auto made = std::make_shared<Template>(Key{});
    made->name_ = name;
    NodeParser parser(name);
    if (json.contains("objects")) {
        const Json& objects = json["objects"];
        // "objects" must stand alone: a "name" or "position" beside it would belong to no object,
        // so the mix is refused.
        if (json.size() != 1 || !objects.is_array()) {
            return fail(Format("Template [{0}]: a scene holds only an \"objects\" list", name));
        }
        // Remembers which shape was read, because EachComponent needs it to rebuild the JSON
        // pointers.
        made->listed_ = true;
        made->roots_.resize(objects.size());
        for (std::size_t i = 0; i < objects.size(); ++i) {
            if (!parser.ParseNode(objects[i], made->roots_[i], Format("#{0}", i))) return fail(parser.error());
        }
    } else {
        made->roots_.resize(1);
        if (!parser.ParseNode(json, made->roots_[0], name)) return fail(parser.error());
        // Only a single root borrows the template's name; a nameless root in a list keeps its
        // empty name.
        if (made->roots_[0].name.empty()) made->roots_[0].name = name;
    }
    return made;
}

std::shared_ptr<const Template> Template::ParseText(std::string_view text, const std::string& name,
                                                    std::string* error) {
    return Parse(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), name, error);
}

// Passes no `error`, so the reason for a failure is found in the log only.
std::shared_ptr<const Template> Template::Decode(const BundleEntry& entry) {
    return Parse(entry.bytes, entry.name);
}

int Template::rootCount() const {
    return static_cast<int>(roots_.size());
}

// Builds every root in order, under `parent` if one is given, and wakes them together at the end.
// A null registry means the main one. The result is empty when there is no world or the template
// lists no roots.
std::vector<Object*> Template::BuildAll(Object* parent, const ComponentRegistry* registry) const {
    if (!World::Current()) {
        Log::Error("Template [{0}] cannot be built: there is no world", name_);
        return {};
    }
    TreeBuilder builder(name_, registry ? *registry : ComponentRegistry::Main());
    std::vector<Object*> roots;
    roots.reserve(roots_.size());
    for (const Node& root : roots_)
        roots.push_back(&builder.BuildNode(root, parent, root.name));
    builder.Finish(roots);
    return roots;
}

// Builds all the roots but returns just the first, so the others of a scene also exist in the
// world; use BuildAll to get hold of them.
Object* Template::Build(Object* parent, const ComponentRegistry* registry) const {
    const auto roots = BuildAll(parent, registry);
    return roots.empty() ? nullptr : roots.front();
}

// The registry matters only when the tree is really built: while the cached handle holds, a call
// with another registry gets the same prototype. The result sits under the inactive holder and is
// meant for copying, so changes to it show up in later copies.
Object* Template::Prototype(const ComponentRegistry* registry) const {
    if (cached_->prototype) return cached_->prototype.get();
    World* world = World::Current();
    if (!world) {
        Log::Error("Template [{0}] cannot be built: there is no world", name_);
        return nullptr;
    }
    Object* built = Build(&TemplateHolder(*world), registry);
    cached_->prototype = Handle<Object>(built);
    return built;
}

Object* Template::Instantiate(Object* parent, const ComponentRegistry* registry) const {
    Object* prototype = Prototype(registry);
    if (!prototype) return nullptr;
    // Qualified because the member of the same name hides the free function.
    return &engine::Instantiate(*prototype, parent);
}

namespace {

// Calls `fn(component, path, at)` for every component of the tree, parents before children, with the object's
// path as messages name it and the component's JSON pointer in the template as read.
template <class Fn>
void EachComponent(const std::vector<Template::Node>& roots, bool listed, Fn fn) {
    // A lambda cannot name itself, so it is passed in as `self`. Path and pointer grow side by
    // side: for the first component of Lamp, second child of the single root Hall, `fn` gets the
    // path `Hall/Lamp` and the pointer `/children/1/components/0`. Were Hall the first root of a
    // list, the pointer would start with `/objects/0`.
    const auto walk = [&](const auto& self, const Template::Node& node, const std::string& path,
                          const std::string& at) -> void {
        for (std::size_t i = 0; i < node.components.size(); ++i)
            fn(node.components[i], path, Format("{0}/components/{1}", at, i));
        for (std::size_t i = 0; i < node.children.size(); ++i) {
            const Template::Node& child = node.children[i];
            self(self, child, Format("{0}/{1}", path, child.name), Format("{0}/children/{1}", at, i));
        }
    };
    for (std::size_t i = 0; i < roots.size(); ++i)
        walk(walk, roots[i], roots[i].name, listed ? Format("/objects/{0}", i) : std::string());
}

// The node at a path, as a build resolves it among the built objects.
const Template::Node* FindNode(const std::vector<Template::Node>& roots, std::string_view path) {
    // FindAmongRoots takes a span of pointers, so the nodes' addresses are gathered first. The
    // result points into `roots` and holds only while that vector is unchanged.
    std::vector<const Template::Node*> pointers;
    for (const Template::Node& root : roots)
        pointers.push_back(&root);
    return FindAmongRoots(
        std::span<const Template::Node* const>(pointers), path, [](const Template::Node* root) { return root->name; },
        [](const Template::Node* at, std::string_view name) -> const Template::Node* {
            // Among children of the same name, the first in the list wins.
            const auto found = std::find_if(at->children.begin(), at->children.end(),
                                            [name](const Template::Node& child) { return child.name == name; });
            return found == at->children.end() ? nullptr : &*found;
        });
}

// Whether the node carries a component that a reference's check accepts.
bool CarriesAccepted(const Template::Node& node, const ComponentRegistry& registry,
                     const std::function<bool(const Component*)>& accepts) {
    for (const auto& component : node.components) {
        const ComponentRegistry::Type* type = registry.Find(component.type);
        if (!type) continue;
        // The check judges a live component, so a throwaway one with default values is made for
        // each known type; its constructor therefore runs during a check, with no object attached.
        const std::unique_ptr<Component> made = type->make();
        if (accepts(made.get())) return true;
    }
    return false;
}

// Reads every known component's fields in checking mode and hands each context, with what it noted, to `fn`.
template <class Fn>
void EachCheckedComponent(const std::vector<Template::Node>& roots, bool listed, const ComponentRegistry& registry,
                          Fn fn) {
    EachComponent(roots, listed,
                  [&](const Template::Node::ComponentNode& component, const std::string& path, const std::string& at) {
                      const ComponentRegistry::Type* type = registry.Find(component.type);
                      if (!type) return;
                      // The context lives for this one call, so `fn` must copy whatever it wants
                      // to keep. Unknown types are passed over silently, since CheckPlaced already
                      // reports them.
                      FieldReadContext context(Format("object [{0}], component [{1}]", path, component.type));
                      context.SetChecking(true);
                      type->check(component.fields, context);
                      fn(context, at);
                  });
}

}  // namespace

// The same problems as CheckPlaced, in the same order, with the places dropped.
std::vector<std::string> Template::Check(const ComponentRegistry& registry) const {
    std::vector<std::string> errors;
    for (auto& problem : CheckPlaced(registry))
        errors.push_back(std::move(problem.message));
    return errors;
}

std::vector<Template::Problem> Template::CheckPlaced(const ComponentRegistry& registry) const {
    std::vector<Problem> problems;
    EachComponent(
        roots_, listed_, [&](const Node::ComponentNode& component, const std::string& path, const std::string& at) {
            const ComponentRegistry::Type* type = registry.Find(component.type);
            if (!type) {
                // Points at the type text itself, as in `/children/1/components/0/type`, while
                // mistakes in the fields below point at the whole component.
                problems.push_back(
                    {Format("Template [{0}], object [{1}]: unknown component type [{2}]", name_, path, component.type),
                     at + "/type"});
                return;
            }
            FieldReadContext context(Format("object [{0}], component [{1}]", path, component.type));
            context.SetChecking(true);
            type->check(component.fields, context);
            for (const auto& error : context.errors())
                problems.push_back({Format("Template [{0}], {1}", name_, error), at});
        });
    return problems;
}

std::vector<Template::BrokenReference> Template::CheckReferences(const ComponentRegistry& registry) const {
    std::vector<BrokenReference> broken;
    EachCheckedComponent(roots_, listed_, registry, [&](const FieldReadContext& context, const std::string& at) {
        // Each reference yields one fault at most: the component is looked for only once the path
        // has led to a node.
        for (const auto& reference : context.references()) {
            const Node* node = FindNode(roots_, reference.path);
            const auto fault = [&](std::string_view what) {
                broken.push_back(
                    {Format("Template [{0}], {1}, field [{2}]: {3}", name_, context.where(), reference.field, what),
                     reference.path, at, reference.field});
            };
            if (!node) {
                fault(Format("no object at the path [{0}]", reference.path));
            } else if (reference.accepts && !CarriesAccepted(*node, registry, reference.accepts)) {
                fault(Format("the object at [{0}] has no such component", reference.path));
            }
        }
    });
    return broken;
}

std::vector<Template::NamedAsset> Template::NamedAssets(const ComponentRegistry& registry) const {
    std::vector<NamedAsset> named;
    EachCheckedComponent(roots_, listed_, registry, [&](const FieldReadContext& context, const std::string& at) {
        // Lists the names as they are written, the same asset once for each field naming it;
        // nothing is loaded or looked up. The text stops at the field because no fault is claimed.
        for (const auto& asset : context.assetNames()) {
            named.push_back({Format("Template [{0}], {1}, field [{2}]", name_, context.where(), asset.field),
                             asset.type, asset.name, at, asset.field});
        }
    });
    return named;
}

}  // namespace engine
