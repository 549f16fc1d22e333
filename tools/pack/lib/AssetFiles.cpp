/*
 * Loads a folder of JSON assets, expands the includes and tile grids in templates and scenes,
 * trial-parses the results with the engine's parsers and encodes them as CBOR bundle entries.
 * ReadAssets fills a ContentAssets, ComposeTemplates rewrites its trees in place, and
 * CheckBuildable and BundleEntries then work on those trees as they stand, so composing has to
 * come before both. Faults are collected in a shared Diagnostics rather than stopping at the first
 * one. The file and line of each value travel with it through composing, so a fault found in a
 * composed tree can still be reported where the text was written.
 */
#include "tools/pack/lib/AssetFiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "app/ComponentTable.h"
#include "data/Constant.h"
#include "engine/assets/bundle.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/template.h"
#include "engine/core/format.h"
#include "engine/motion/motion_assets.h"
#include "engine/motion/state_behaviour_registry.h"
#include "tools/pack/lib/JsonTree.h"

namespace pack {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr const char* kGameAssets = "gameassets";
constexpr const char* kTemplate = "template";
constexpr const char* kScene = "scene";

// The folders of "gameassets" and the kind of asset each holds.
struct AssetFolder {
    const char* folder;
    const char* type;
};
// Files are read in this order, and only the listed folders count. The folder decides the type;
// nothing inside the file does.
constexpr AssetFolder kGameAssetFolders[] = {
    {"figures", kTemplate}, {"units", kTemplate}, {"effects", kTemplate},
    {"cards", kTemplate},   {"clips", "clip"},    {"animators", "animator"},
};

// Binary mode keeps the bytes as they are on disk. A file that can't be opened gives an empty
// text, which ReadAssetText then reports as a parse error.
std::string ReadText(const fs::path& path) {
    std::ifstream stream(path, std::ios::binary);
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

// The line of a byte offset in a text, from 1.
int LineOf(const std::string& text, std::size_t offset) {
    offset = std::min(offset, text.size());
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

std::vector<fs::path> JsonFilesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code failure;
    // A missing folder is no fault: it just yields no files.
    if (!fs::is_directory(folder, failure)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting keeps the order of assets, diagnostics and
    // bundle entries the same from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

// The asset's name is the file name without its extension, so subfolders don't tell two assets
// apart. A file that can't be parsed is reported and left out, and reading goes on with the next
// one.
void ReadFile(const fs::path& root, const fs::path& path, const std::string& type, const std::string& bundle,
              ContentAssets& assets, Diagnostics& diagnostics) {
    auto file = ReadAssetText(path.stem().string(), type, bundle, fs::relative(path, root).generic_string(),
                              ReadText(path), diagnostics);
    if (file) assets.files.push_back(std::move(*file));
}

// While templates are composed, every JSON object carries the places of its own values under this key, so that
// whatever an include or a tile grid copies keeps the file and line it was written at.
constexpr const char* kPlacesKey = "\x01places";

// Puts the places of `node` (at `at` in `file`) into its objects: each object holds those of itself, its members
// and the elements of the lists it holds, by pointer relative to itself.
void AddPlaces(Json& node, const std::string& at, const AssetFile& file) {
    if (!node.is_object()) return;
    // For {"a": {"b": 1}, "c": [5]} the root holds "", "/a", "/c" and "/c/0", while the place of b
    // is held by the object a as "/b". That way a copied or moved object keeps places that are
    // still right.
    Json places = Json::object();
    const auto note = [&](const std::string& relative) {
        const Location where = file.Place(at + relative);
        places[relative] = Json::array({where.file, where.line});
    };
    note("");
    // Lists can't hold a places key, so their elements are noted in the nearest enclosing object,
    // through nested lists too. An object in a list is noted there and also gets places of its
    // own.
    const auto member = [&](const auto& self, Json& value, const std::string& relative) -> void {
        note(relative);
        if (value.is_object()) {
            AddPlaces(value, at + relative, file);
        } else if (value.is_array()) {
            for (std::size_t i = 0; i < value.size(); ++i)
                self(self, value[i], relative + PointerStep(i));
        }
    };
    for (auto it = node.begin(); it != node.end(); ++it)
        member(member, it.value(), PointerStep(it.key()));
    // Stored only after the loop: adding a key earlier would invalidate the iterators and make the
    // places themselves look like a member.
    node[kPlacesKey] = std::move(places);
}

// Takes the places back out of a composed tree, now by their pointers in the composed tree.
void TakePlaces(Json& node, const std::string& at, std::map<std::string, Location, std::less<>>& into) {
    if (node.is_array()) {
        for (std::size_t i = 0; i < node.size(); ++i)
            TakePlaces(node[i], at + PointerStep(i), into);
        return;
    }
    if (!node.is_object()) return;
    const auto places = node.find(kPlacesKey);
    // An object's places go in before its members are visited, so where parent and child both name
    // the child's pointer, the child's own entry wins. That is what keeps the right place for an
    // included or moved child. The key is erased here so that it never reaches the encoded asset.
    if (places != node.end()) {
        for (const auto& [relative, where] : places->items())
            into[at + relative] = Location{where[0].get<std::string>(), where[1].get<int>()};
        node.erase(places);
    }
    for (auto it = node.begin(); it != node.end(); ++it)
        TakePlaces(it.value(), at + PointerStep(it.key()), into);
}

// The place an object's own places give a key of it, or the object's own.
Json PlaceOfKey(const Json& node, const std::string& key) {
    const auto places = node.find(kPlacesKey);
    // An empty file name means "unknown"; Fail then puts the current file in its place.
    if (places == node.end()) return Json::array({"", 1});
    const std::string relative = key.empty() ? "" : PointerStep(key);
    return places->contains(relative) ? (*places)[relative] : places->value("", Json::array({"", 1}));
}

// Template names key the pools across all scenes, so they must not repeat in any bundle; clips and
// controllers are found by name among every mounted bundle.
void UniqueNames(const ContentAssets& assets, Diagnostics& diagnostics) {
    // Scenes count as templates here, so a scene and a template of one name clash, while a clip
    // may share its name with either. The fault is reported at the later file in reading order.
    std::set<std::pair<std::string, std::string>> seen;
    for (const auto& file : assets.files) {
        const std::string kind = file.type == kScene ? kTemplate : file.type;
        if (!seen.insert({kind, file.name}).second) {
            diagnostics.Add({file.file, 1}, engine::Format("the {0} name {1} is used twice", kind, file.name));
        }
    }
}

// Composes all trees in place, depth first and on demand, so the order of the files doesn't
// matter. It keeps pointers to elements of the file list, which therefore must not grow or be
// reordered meanwhile.
class Composer {
public:
    Composer(ContentAssets& assets, Diagnostics& diagnostics) : assets_(assets), diagnostics_(diagnostics) {}

    bool ComposeAll() {
        // Places go into every tree before any is composed, because an include may copy from a
        // file further down the list. For the same reason they are taken out only once all are
        // done.
        for (auto& file : assets_.files) {
            if (IsTree(file)) AddPlaces(file.json, "", file);
        }
        // The composing call stands left of "&& ok" here and below, so it runs even after an
        // earlier fault and one run reports the faults of all files.
        bool ok = true;
        for (auto& file : assets_.files) {
            if (!IsTree(file)) continue;
            current_ = &file;
            if (file.type == kScene) {
                ok = ComposeScene(file.json) && ok;
            } else {
                ok = ComposeTemplate(file) && ok;
            }
        }
        for (auto& file : assets_.files) {
            if (!IsTree(file)) continue;
            // The old pointers describe the tree as written; after composing, the same pointer can
            // lead to another value.
            file.places.clear();
            TakePlaces(file.json, "", file.places);
        }
        return ok;
    }

private:
    static bool IsTree(const AssetFile& file) { return file.type == kTemplate || file.type == kScene; }

    // A fault of composing, at the line of the key that makes it.
    bool Fail(const Json& node, const std::string& key, const std::string& reason) {
        const Json where = PlaceOfKey(node, key);
        const std::string file = where[0].get<std::string>();
        diagnostics_.Add({file.empty() ? current_->file : file, where[1].get<int>()}, reason);
        return false;
    }

    // Only the root objects are composed. An include or tiles key on the scene object itself is
    // not expanded.
    bool ComposeScene(Json& scene) {
        if (!scene.contains("objects") || !scene["objects"].is_array()) {
            return Fail(scene, "objects", "a scene holds its root objects as \"objects\": [...]");
        }
        bool ok = true;
        for (auto& object : scene["objects"])
            ok = ComposeNode(object) && ok;
        return ok;
    }

    // A template is composed once; includes of it take the composed form.
    bool ComposeTemplate(AssetFile& file) {
        // A template that failed is marked done too. Its faults are reported once, and the first
        // caller has already passed the failure on.
        if (done_.contains(file.name)) return true;
        // Finding the name already open means a cycle: if A includes B and B includes A, the
        // second request for A ends here instead of recursing forever.
        if (!composing_.insert(file.name).second) {
            return Fail(file.json, "", "the template " + file.name + " includes itself");
        }
        // Composing can jump into another file in the middle of this one, so the outer file is
        // restored afterwards for the faults that follow.
        AssetFile* outer = std::exchange(current_, &file);
        const bool ok = ComposeNode(file.json);
        current_ = outer;
        composing_.erase(file.name);
        done_.insert(file.name);
        return ok;
    }

    // The order matters. Include comes first because it replaces the whole node and may bring keys
    // the later steps work on; children come last so that those added by an include or a grid are
    // covered. Already composed children pass through again with nothing left to expand.
    bool ComposeNode(Json& node) {
        if (!node.is_object()) {
            diagnostics_.Add({current_->file, 1}, "an object of a template must be a JSON object");
            return false;
        }
        bool ok = true;
        if (node.contains("include")) ok = Include(node) && ok;
        if (node.contains("tiles")) ok = Tiles(node) && ok;
        // Names become layer numbers; a layer that is already a number, such as one from a
        // composed include, is left alone.
        if (node.contains("layer") && node["layer"].is_string()) {
            const std::string name = node["layer"].get<std::string>();
            const int layer = Constant::NameToLayer(name);
            if (layer < 0) {
                ok = Fail(node, "layer", "there is no layer called " + name);
            } else {
                node["layer"] = layer;
            }
        }
        if (node.contains("children") && node["children"].is_array()) {
            for (auto& child : node["children"])
                ok = ComposeNode(child) && ok;
        }
        return ok;
    }

    // The included template's root, with the node's own keys over it: components and children are added after
    // the included ones, every other key replaces the included value.
    bool Include(Json& node) {
        if (!node["include"].is_string()) return Fail(node, "include", "include names a template");
        const std::string name = node["include"].get<std::string>();
        AssetFile* included = FindTemplate(name);
        if (!included) return Fail(node, "include", "include names the template " + name + ", which does not exist");
        // No message is added here, since the fault was reported inside the included template.
        if (!ComposeTemplate(*included)) return false;
        // A copy, so that other includes of the same template still find it unchanged.
        Json merged = included->json;
        // Held apart while keys are added: the merged object's storage moves as it grows.
        Json places = std::move(merged[kPlacesKey]);
        const Json own = node.value(kPlacesKey, Json::object());
        // The composed object is written where the including node is.
        places[""] = own.value("", places.value("", Json()));
        for (auto it = node.begin(); it != node.end(); ++it) {
            if (it.key() == "include" || it.key() == kPlacesKey) continue;
            // Appends only when both sides are lists: included children [a, b] and own children
            // [c] give [a, b, c]. If the included template lacks the key, the node's list is
            // simply set below.
            if ((it.key() == "components" || it.key() == "children") && it.value().is_array() &&
                merged.contains(it.key()) && merged[it.key()].is_array()) {
                // The added elements are objects, each with its own places.
                for (const auto& element : it.value())
                    merged[it.key()].push_back(element);
                continue;
            }
            // Replacement is whole, not deep: an own object under this key drops every member of
            // the included one.
            merged[it.key()] = it.value();
            // A replaced value and the elements of a replaced list are written by the including node.
            const std::string relative = PointerStep(it.key());
            for (auto place = places.begin(); place != places.end();) {
                // The added "/" keeps keys with a common start apart: replacing "/pos" removes
                // "/pos/0" but not "/position".
                const bool replaced = place.key() == relative || place.key().starts_with(relative + "/");
                place = replaced ? places.erase(place) : std::next(place);
            }
            for (const auto& [key, where] : own.items()) {
                if (key == relative || key.starts_with(relative + "/")) places[key] = where;
            }
        }
        merged[kPlacesKey] = std::move(places);
        // Assigned last, because the loop above still reads from the node.
        node = std::move(merged);
        return true;
    }

    bool Tiles(Json& node) {
        Json grid = node["tiles"];
        grid.erase(kPlacesKey);
        if (!grid.is_object() || !grid.contains("template") || !grid["template"].is_string() ||
            !grid.contains("width") || !grid["width"].is_number_integer() || !grid.contains("height") ||
            !grid["height"].is_number_integer()) {
            return Fail(node, "tiles", "tiles needs a template, a width and a height");
        }
        const int width = grid["width"].get<int>();
        const int height = grid["height"].get<int>();
        // A missing or non-numeric spacing counts as 1.
        const float spacing =
            grid.contains("spacing") && grid["spacing"].is_number() ? grid["spacing"].get<float>() : 1.0f;
        if (width < 1 || height < 1) return Fail(node, "tiles", "tiles needs a width and a height of at least 1");
        AssetFile* tile = FindTemplate(grid["template"].get<std::string>());
        if (!tile) {
            return Fail(node, "tiles",
                        "tiles names the template " + grid["template"].get<std::string>() + ", which does not exist");
        }
        if (!ComposeTemplate(*tile)) return false;
        // Removed once expanded, so a later pass over this node, as part of an including template,
        // doesn't add the cells again.
        node.erase("tiles");
        if (!node.contains("children")) node["children"] = Json::array();
        // Cells are added row by row with x running fastest. A 2 by 2 grid with spacing 1.5 gives
        // 0_0, 1_0, 0_1 and 1_1, the last at (1.5, 0, 1.5).
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Each cell is a full copy of the composed tile, whose own name and position are
                // overwritten. The copied places let a fault inside a cell point to the tile's
                // file.
                Json cell = tile->json;
                cell["name"] = engine::Format("{0}_{1}", x, y);
                SetTileCoordinates(cell, x, y);
                cell["position"] =
                    Json::array({static_cast<float>(x) * spacing, 0.0f, static_cast<float>(y) * spacing});
                node["children"].push_back(std::move(cell));
            }
        }
        return true;
    }

    // A tile's own component knows its cell.
    static void SetTileCoordinates(Json& cell, int x, int y) {
        if (!cell.contains("components") || !cell["components"].is_array()) return;
        for (auto& component : cell["components"]) {
            if (!component.is_object() || component.value("type", "") != "GridTileMono") continue;
            component["fields"]["x"] = x;
            component["fields"]["y"] = y;
        }
    }

    // Scenes are not searched, so they can't be included. Null means there is no such template.
    AssetFile* FindTemplate(const std::string& name) {
        for (auto& file : assets_.files) {
            if (file.type == kTemplate && file.name == name) return &file;
        }
        return nullptr;
    }

    ContentAssets& assets_;
    Diagnostics& diagnostics_;
    // The file being composed, used for faults whose node has no known place.
    AssetFile* current_ = nullptr;
    // Templates whose composing has begun but not ended, that is, the open chain of includes. Like
    // done_, it goes by name and so relies on template names being unique.
    std::set<std::string> composing_;
    std::set<std::string> done_;
};

}  // namespace

Location AssetFile::Place(std::string_view pointer) const {
    // Climbs from the pointer towards the root until a recorded place is found: "/a/0" is tried,
    // then "/a", then "". The pointer must be empty or start with "/". After composing, the result
    // may lie in a different file from this one.
    for (std::string at(pointer);; at.erase(at.rfind('/'))) {
        const auto found = places.find(at);
        if (found != places.end()) return found->second;
        if (at.empty()) return {this->file, 1};
    }
}

std::optional<AssetFile> ReadAssetText(std::string name, std::string type, std::string bundle, std::string file,
                                       const std::string& text, Diagnostics& diagnostics) {
    AssetFile asset{std::move(name), std::move(type), std::move(bundle), std::move(file), {}};
    try {
        asset.json = Json::parse(text);
    } catch (const Json::parse_error& failure) {
        diagnostics.Add({asset.file, LineOf(text, failure.byte)}, failure.what());
        return std::nullopt;
    }
    // Later steps look up keys in the root without checking its kind, so anything but an object is
    // turned away here.
    if (!asset.json.is_object()) {
        diagnostics.Add({asset.file, 1}, "an asset file holds one JSON object");
        return std::nullopt;
    }
    for (const auto& [pointer, line] : LinesOfJson(text))
        asset.places.emplace(pointer, Location{asset.file, line});
    return asset;
}

// The result points into the list of files and holds only as long as that list isn't changed. Null
// when nothing matches both name and type.
const AssetFile* ContentAssets::Find(std::string_view name, std::string_view type) const {
    for (const auto& file : files) {
        if (file.name == name && file.type == type) return &file;
    }
    return nullptr;
}

// Names come in order of first appearance, each once. A scene folder from which no file could be
// read doesn't appear.
std::vector<std::string> ContentAssets::SceneBundles() const {
    std::vector<std::string> bundles;
    for (const auto& file : files) {
        if (file.bundle != kGameAssets && std::find(bundles.begin(), bundles.end(), file.bundle) == bundles.end()) {
            bundles.push_back(file.bundle);
        }
    }
    return bundles;
}

ContentAssets ReadAssets(const std::string& folder, Diagnostics& diagnostics) {
    ContentAssets assets;
    const fs::path root(folder);
    for (const auto& [sub, type] : kGameAssetFolders) {
        for (const auto& path : JsonFilesBelow(root / sub))
            ReadFile(root, path, type, kGameAssets, assets, diagnostics);
    }
    std::error_code failure;
    if (fs::is_directory(root / "scenes", failure)) {
        std::vector<fs::path> scenes;
        for (const auto& entry : fs::directory_iterator(root / "scenes")) {
            if (entry.is_directory()) scenes.push_back(entry.path());
        }
        std::sort(scenes.begin(), scenes.end());
        for (const auto& scene : scenes) {
            const std::string name = scene.filename().string();
            // The file named like its folder is the scene, the others are templates of its bundle:
            // scenes/arena/arena.json is the scene of bundle arena, and scenes/arena/wall.json is
            // a template in it.
            for (const auto& path : JsonFilesBelow(scene))
                ReadFile(root, path, path.stem() == name ? kScene : kTemplate, name, assets, diagnostics);
        }
    }
    UniqueNames(assets, diagnostics);
    return assets;
}

// On false the trees are only partly composed: a node whose include or grid failed still has that
// key.
bool ComposeTemplates(ContentAssets& assets, Diagnostics& diagnostics) {
    return Composer(assets, diagnostics).ComposeAll();
}

void RegisterGameComponents() {
    // The initializer of a local static runs once, so repeated calls don't register the types
    // again.
    static const bool registered = (RegisterComponentTypes(), true);
    (void)registered;
}

void CheckBuildable(const ContentAssets& assets, Diagnostics& diagnostics) {
    RegisterGameComponents();
    // Clips are parsed in a pass of their own, because a controller may name one that comes later
    // in the list. A clip that failed stays as null, so the lookup answers for it as for an
    // unknown name.
    std::map<std::string, engine::ClipPtr, std::less<>> clips;
    for (const auto& file : assets.files) {
        if (file.type != "clip") continue;
        std::string error;
        // Parsing goes through CBOR because that is the form BundleEntries puts into a bundle.
        const auto bytes = Json::to_cbor(file.json);
        clips[file.name] = engine::ParseClip(bytes, file.name, &error);
        if (!clips[file.name]) diagnostics.Add({file.file, 1}, error);
    }
    const engine::ClipLookup lookup = [&](std::string_view name) -> engine::ClipPtr {
        const auto found = clips.find(name);
        return found == clips.end() ? nullptr : found->second;
    };
    for (const auto& file : assets.files) {
        std::string error;
        if (file.type == "animator") {
            if (!engine::ParseController(Json::to_cbor(file.json), file.name, &error, lookup,
                                         &engine::StateBehaviourRegistry::Main())) {
                diagnostics.Add({file.file, 1}, error);
            }
        } else if (file.type == kTemplate || file.type == kScene) {
            const auto made = engine::Template::Parse(Json::to_cbor(file.json), file.name, &error);
            if (!made) {
                diagnostics.Add({file.file, 1}, error);
                // Without a parsed template there is nothing to run the two checks below on.
                continue;
            }
            // The checks give pointers into the composed tree, which Place turns back into the
            // file and line where the value was written.
            for (const auto& problem : made->CheckPlaced(engine::ComponentRegistry::Main()))
                diagnostics.Add(file.Place(problem.at), problem.message);
            for (const auto& broken : made->CheckReferences(engine::ComponentRegistry::Main()))
                diagnostics.Add(file.Place(broken.at + FieldPointer(broken.field)), broken.message);
        }
    }
}

// Keeps the order of the file list; a bundle name that no file has gives an empty list.
std::vector<engine::BundleEntry> BundleEntries(const ContentAssets& assets, std::string_view bundle) {
    std::vector<engine::BundleEntry> entries;
    for (const auto& file : assets.files) {
        if (file.bundle != bundle) continue;
        entries.push_back({file.name, file.type, Json::to_cbor(file.json)});
    }
    return entries;
}

}  // namespace pack
