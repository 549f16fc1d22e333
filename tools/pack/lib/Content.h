#pragma once
// A content folder read into the game's data: the 40 tables, the texts of every language, the difficulty
// levels, with where each row was written so that checks can name the file and line.
#include <map>
#include <string>
#include <vector>

#include "data/AudioClipData.h"
#include "data/GameLevelConf.h"
#include "data/GoableData.h"
#include "data/HeroConfData.h"
#include "data/LanguageData.h"
#include "data/PaletteData.h"
#include "data/SceneConfData.h"
#include "data/UseAssetsData.h"
#include "tools/pack/lib/Diagnostics.h"

namespace pack {

// Where the parts of one set of unit effect records were written: the set, each role entry and each record.
struct UnitEffectPlaces {
    Location set;
    std::vector<Location> roles;
    std::vector<std::vector<Location>> records;
};

struct Content {
    GoableData tables;
    LanguageData texts;
    GameLevelConf levels;
    // Where each row of a table was written, by table name, in row order.
    std::map<std::string, std::vector<Location>, std::less<>> rowPlaces;
    std::vector<Location> levelPlaces;
    std::map<LanguageType, Location> languagePlaces;
    // The level scenes' configurations by scene name.
    std::map<std::string, SceneConfData, std::less<>> scenes;
    std::map<std::string, Location, std::less<>> scenePlaces;
    // The records of the asset bundle "gameassets", each from its own section.
    HeroConfData heroes;
    OccupationConfData pictures;
    ItemUseAssetsData effects;
    AudioClipData sounds;
    std::map<std::string, Location, std::less<>> assetPlaces;
    // The units' effect records by the name the templates give them, each an entry of "gameassets".
    std::map<std::string, UsedAssetsData, std::less<>> unitEffects;
    std::map<std::string, UnitEffectPlaces, std::less<>> unitEffectPlaces;
    // Palettes by the bundle that brings them: "gameassets" or a scene's name.
    std::map<std::string, PaletteData, std::less<>> palettes;
    // The folder the content was read from; pictures are named relative to it.
    std::string folder;

    int LayoutCount() const;
};

// Reads every .yaml file below `folder`, in path order, so the result never depends on the file system.
// Problems of form (unknown fields and names, repeated keys, wrong kinds of value) go to `diagnostics`.
Content ReadContent(const std::string& folder, Diagnostics& diagnostics);

// Reads one YAML text as if it were the file `file`.
void ReadContentText(const std::string& text, const std::string& file, Content& content, Diagnostics& diagnostics);

}  // namespace pack
