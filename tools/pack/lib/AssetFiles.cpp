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
constexpr AssetFolder kGameAssetFolders[] = {
    {"figures", kTemplate}, {"units", kTemplate}, {"effects", kTemplate},
    {"cards", kTemplate},   {"clips", "clip"},    {"animators", "animator"},
};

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
    if (!fs::is_directory(folder, failure)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

void ReadFile(const fs::path& root, const fs::path& path, const std::string& type, const std::string& bundle,
              ContentAssets& assets, Diagnostics& diagnostics) {
    const std::string relative = fs::relative(path, root).generic_string();
    const std::string text = ReadText(path);
    AssetFile file;
    file.name = path.stem().string();
    file.type = type;
    file.bundle = bundle;
    file.file = relative;
    file.text = text;
    try {
        file.json = Json::parse(text);
    } catch (const Json::parse_error& failure) {
        diagnostics.Add({relative, LineOf(text, failure.byte)}, failure.what());
        return;
    }
    if (!file.json.is_object()) {
        diagnostics.Add({relative, 1}, "an asset file holds one JSON object");
        return;
    }
    assets.files.push_back(std::move(file));
}

// Template names key the pools across all scenes, so they must not repeat in any bundle; clips and
// controllers are found by name among every mounted bundle.
void UniqueNames(const ContentAssets& assets, Diagnostics& diagnostics) {
    std::set<std::pair<std::string, std::string>> seen;
    for (const auto& file : assets.files) {
        const std::string kind = file.type == kScene ? kTemplate : file.type;
        if (!seen.insert({kind, file.name}).second) {
            diagnostics.Add({file.file, 1}, engine::Format("the {0} name {1} is used twice", kind, file.name));
        }
    }
}

class Composer {
public:
    Composer(ContentAssets& assets, Diagnostics& diagnostics) : assets_(assets), diagnostics_(diagnostics) {}

    bool ComposeAll() {
        bool ok = true;
        for (auto& file : assets_.files) {
            if (file.type != kTemplate && file.type != kScene) continue;
            current_ = &file;
            if (file.type == kScene) {
                ok = ComposeScene(file.json) && ok;
            } else {
                ok = ComposeTemplate(file) && ok;
            }
        }
        return ok;
    }

private:
    bool Fail(const std::string& reason) {
        diagnostics_.Add({current_->file, 1}, reason);
        return false;
    }

    bool ComposeScene(Json& scene) {
        if (!scene.contains("objects") || !scene["objects"].is_array()) {
            return Fail("a scene holds its root objects as \"objects\": [...]");
        }
        bool ok = true;
        for (auto& object : scene["objects"])
            ok = ComposeNode(object) && ok;
        return ok;
    }

    // A template is composed once; includes of it take the composed form.
    bool ComposeTemplate(AssetFile& file) {
        if (done_.contains(file.name)) return true;
        if (!composing_.insert(file.name).second) return Fail("the template " + file.name + " includes itself");
        AssetFile* outer = std::exchange(current_, &file);
        const bool ok = ComposeNode(file.json);
        current_ = outer;
        composing_.erase(file.name);
        done_.insert(file.name);
        return ok;
    }

    bool ComposeNode(Json& node) {
        if (!node.is_object()) return Fail("an object of a template must be a JSON object");
        bool ok = true;
        if (node.contains("include")) ok = Include(node) && ok;
        if (node.contains("tiles")) ok = Tiles(node) && ok;
        if (node.contains("layer") && node["layer"].is_string()) {
            const std::string name = node["layer"].get<std::string>();
            const int layer = Constant::NameToLayer(name);
            if (layer < 0) {
                ok = Fail("there is no layer called " + name);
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
        if (!node["include"].is_string()) return Fail("include names a template");
        const std::string name = node["include"].get<std::string>();
        AssetFile* included = FindTemplate(name);
        if (!included) return Fail("include names the template " + name + ", which does not exist");
        if (!ComposeTemplate(*included)) return false;
        Json merged = included->json;
        for (auto it = node.begin(); it != node.end(); ++it) {
            if (it.key() == "include") continue;
            if ((it.key() == "components" || it.key() == "children") && it.value().is_array() &&
                merged.contains(it.key()) && merged[it.key()].is_array()) {
                for (const auto& element : it.value())
                    merged[it.key()].push_back(element);
            } else {
                merged[it.key()] = it.value();
            }
        }
        node = std::move(merged);
        return true;
    }

    bool Tiles(Json& node) {
        const Json grid = node["tiles"];
        node.erase("tiles");
        if (!grid.is_object() || !grid.contains("template") || !grid["template"].is_string() ||
            !grid.contains("width") || !grid["width"].is_number_integer() || !grid.contains("height") ||
            !grid["height"].is_number_integer()) {
            return Fail("tiles needs a template, a width and a height");
        }
        const int width = grid["width"].get<int>();
        const int height = grid["height"].get<int>();
        const float spacing =
            grid.contains("spacing") && grid["spacing"].is_number() ? grid["spacing"].get<float>() : 1.0f;
        if (width < 1 || height < 1) return Fail("tiles needs a width and a height of at least 1");
        AssetFile* tile = FindTemplate(grid["template"].get<std::string>());
        if (!tile)
            return Fail("tiles names the template " + grid["template"].get<std::string>() + ", which does not exist");
        if (!ComposeTemplate(*tile)) return false;
        if (!node.contains("children")) node["children"] = Json::array();
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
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

    AssetFile* FindTemplate(const std::string& name) {
        for (auto& file : assets_.files) {
            if (file.type == kTemplate && file.name == name) return &file;
        }
        return nullptr;
    }

    ContentAssets& assets_;
    Diagnostics& diagnostics_;
    AssetFile* current_ = nullptr;
    std::set<std::string> composing_;
    std::set<std::string> done_;
};

}  // namespace

int LineOfText(const AssetFile& file, std::string_view needle) {
    const std::size_t at = file.text.find(needle);
    return at == std::string::npos ? 1 : LineOf(file.text, at);
}

const AssetFile* ContentAssets::Find(std::string_view name, std::string_view type) const {
    for (const auto& file : files) {
        if (file.name == name && file.type == type) return &file;
    }
    return nullptr;
}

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
            for (const auto& path : JsonFilesBelow(scene))
                ReadFile(root, path, path.stem() == name ? kScene : kTemplate, name, assets, diagnostics);
        }
    }
    UniqueNames(assets, diagnostics);
    return assets;
}

bool ComposeTemplates(ContentAssets& assets, Diagnostics& diagnostics) {
    return Composer(assets, diagnostics).ComposeAll();
}

int LineOfValue(const AssetFile& file, const std::string& value) {
    const std::size_t at = file.text.find(Json(value).dump());
    return at == std::string::npos ? 1 : LineOf(file.text, at);
}

void RegisterGameComponents() {
    static const bool registered = (RegisterComponentTypes(), true);
    (void)registered;
}

void CheckBuildable(const ContentAssets& assets, Diagnostics& diagnostics) {
    RegisterGameComponents();
    std::map<std::string, engine::ClipPtr, std::less<>> clips;
    for (const auto& file : assets.files) {
        if (file.type != "clip") continue;
        std::string error;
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
                continue;
            }
            for (const auto& problem : made->Check(engine::ComponentRegistry::Main()))
                diagnostics.Add({file.file, 1}, problem);
            for (const auto& broken : made->CheckReferences(engine::ComponentRegistry::Main()))
                diagnostics.Add({file.file, LineOfValue(file, broken.path)}, broken.message);
        }
    }
}

std::vector<engine::BundleEntry> BundleEntries(const ContentAssets& assets, std::string_view bundle) {
    std::vector<engine::BundleEntry> entries;
    for (const auto& file : assets.files) {
        if (file.bundle != bundle) continue;
        entries.push_back({file.name, file.type, Json::to_cbor(file.json)});
    }
    return entries;
}

}  // namespace pack
