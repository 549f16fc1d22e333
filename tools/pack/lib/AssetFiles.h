#pragma once
// The content that is not tables: templates (figures, units, effects, the card, scenery), clips, animator
// controllers and scenes, each a JSON file named after its asset, sorted into the bundle that carries it.
//
//   figures/ units/ effects/ cards/ clips/ animators/   -> "gameassets"
//   scenes/<Scene>/*.json                              -> "Scenes/<Scene>"; the file <Scene>.json is the scene
//   scenes/Main/Main.json                              -> "Scenes/Main", the persistent scene of the managers
//
// Templates are composed when packed. A node {"include": "shield_bearer", ...} stands for a copy of that
// template's root, whose own keys (name, position, components...) the node's keys replace or extend; a node
// with "tiles": {"template": "tile", "width": 9, "height": 5, "spacing": 1.2} gains one child "x_y" per cell,
// each a copy of the tile template, cell (0, 0) at the node's origin and x, y along its x and z axes; the
// tile's GridTileMono gets its x and y.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/bundle.h"
#include "tools/pack/lib/Diagnostics.h"

namespace pack {

struct AssetFile {
    std::string name;    // the asset's name: the file name without ".json"
    std::string type;    // "template", "clip", "animator" or "scene"
    std::string bundle;  // "gameassets" or the scene's name
    std::string file;    // relative to the content folder
    nlohmann::ordered_json json;
    // Where each value of `json` is written, by its JSON pointer: in this file, or, once composed, in the
    // template an include brought it from.
    std::map<std::string, Location, std::less<>> places = {};

    // The file and line that write the value at `pointer`, or failing that the nearest value that holds it.
    Location Place(std::string_view pointer) const;
};

// An asset file read from its text, with the line of every value; a text that is no JSON is a problem.
std::optional<AssetFile> ReadAssetText(std::string name, std::string type, std::string bundle, std::string file,
                                       const std::string& text, Diagnostics& diagnostics);

struct ContentAssets {
    std::vector<AssetFile> files;  // in path order

    const AssetFile* Find(std::string_view name, std::string_view type) const;
    // The scene bundles' names, in path order.
    std::vector<std::string> SceneBundles() const;
};

// Reads every JSON file of the folders above; a file that is no JSON, or a name used twice for one kind, is a
// problem with its file and line.
ContentAssets ReadAssets(const std::string& folder, Diagnostics& diagnostics);

// Expands includes and tile grids in every template and scene; an unknown template, an include that includes
// itself or a malformed grid is a problem. Answers whether everything was expanded.
bool ComposeTemplates(ContentAssets& assets, Diagnostics& diagnostics);

// The game's component and state-behaviour types, registered once, for the checks that read templates.
void RegisterGameComponents();

// Every composed template and scene builds as the game builds it: each component type and field is known, every
// reference to an object of the tree leads to one, and every animator finds its clips and state behaviours.
// Problems name the file, and the line where a broken reference is written.
void CheckBuildable(const ContentAssets& assets, Diagnostics& diagnostics);

// The bundle entries of one bundle, in path order, as CBOR; the same content always gives the same bytes.
std::vector<engine::BundleEntry> BundleEntries(const ContentAssets& assets, std::string_view bundle);

}  // namespace pack
