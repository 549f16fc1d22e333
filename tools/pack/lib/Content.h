#pragma once
// A content folder read into the game's data: the 40 tables, the texts of every language, the difficulty
// levels, with where each row was written so that checks can name the file and line.
#include <map>
#include <string>
#include <vector>

#include "data/ActionWeaponData.h"
#include "data/AudioClipData.h"
#include "data/GameLevelConf.h"
#include "data/GoableData.h"
#include "data/HeroConfData.h"
#include "data/LanguageData.h"
#include "data/ObjMoveVelocityData.h"
#include "data/PaletteData.h"
#include "data/SceneConfData.h"
#include "data/UseAssetsData.h"
#include "tools/pack/lib/Diagnostics.h"

namespace pack {

// Where the parts of one set of unit effect records were written: the set, each role entry and each record (at
// the template it names, when it names one).
struct UnitEffectPlaces {
    Location set;
    std::vector<Location> roles;
    std::vector<std::vector<Location>> records;
};

// Where each shared effect record of "ItemUseAssetsData" names its template (or, naming none, where it is
// written), in the order of its lists: by category for items, then skills and buffs.
struct SharedEffectPlaces {
    std::vector<std::vector<Location>> items;
    std::vector<Location> skills;
    std::vector<Location> buffs;
};

// Sets of motion and hit records by the name the templates give them, each an entry of "gameassets" of its
// record's kind: heroes' animation data, enemies' animation data, spawned objects' motions, custom hit reactions.
struct MotionSets {
    std::map<std::string, PlayerActionData, std::less<>> heroActions;
    std::map<std::string, ActionWeaponData, std::less<>> enemyActions;
    std::map<std::string, ObjMoveVelocityData, std::less<>> objectMotions;
    std::map<std::string, CustomBeHitData, std::less<>> hitReactions;
    // Where each set was written, by kind and then by name.
    std::map<std::string, std::map<std::string, Location, std::less<>>, std::less<>> places;

    bool Has(std::string_view kind, std::string_view name) const;
};

struct Content {
    GoableData tables;
    LanguageData texts;
    GameLevelConf levels;
    // Where each row of a table was written, by table name, in row order.
    std::map<std::string, std::vector<Location>, std::less<>> rowPlaces;
    std::vector<Location> levelPlaces;
    std::map<LanguageType, Location> languagePlaces;
    // Where each language's keyword texts were written: the first list of them, and each by its keyword.
    std::map<LanguageType, Location> enumListPlaces;
    std::map<LanguageType, std::map<std::string, Location, std::less<>>> enumPlaces;
    // The level scenes' configurations by scene name.
    std::map<std::string, SceneConfData, std::less<>> scenes;
    std::map<std::string, Location, std::less<>> scenePlaces;
    // Where each entry of a scene's lists was written, by scene and list name ("levelConfs", "enemyConfs"...).
    std::map<std::string, std::map<std::string, std::vector<Location>, std::less<>>, std::less<>> sceneEntryPlaces;
    // Where each picture of "CardInfoData" was written, by group.
    std::vector<std::vector<Location>> picturePlaces;
    // The records of the asset bundle "gameassets", each from its own section.
    HeroConfData heroes;
    OccupationConfData pictures;
    ItemUseAssetsData effects;
    SharedEffectPlaces sharedEffectPlaces;
    AudioClipData sounds;
    std::map<std::string, Location, std::less<>> assetPlaces;
    // The units' effect records by the name the templates give them, each an entry of "gameassets".
    std::map<std::string, UsedAssetsData, std::less<>> unitEffects;
    std::map<std::string, UnitEffectPlaces, std::less<>> unitEffectPlaces;
    MotionSets motions;
    // Palettes by the bundle that brings them: "gameassets" or a scene's name.
    std::map<std::string, PaletteData, std::less<>> palettes;
    // The folder the content was read from; pictures are named relative to it.
    std::string folder;

    int LayoutCount() const;
    // Where the entry `index` of the list `list` of a scene's configuration was written, or failing that the
    // scene's configuration.
    Location ScenePlace(std::string_view scene, std::string_view list, std::size_t index) const;
};

// Reads every .yaml file below `folder`, in path order, so the result never depends on the file system.
// Problems of form (unknown fields and names, repeated keys, wrong kinds of value) go to `diagnostics`.
Content ReadContent(const std::string& folder, Diagnostics& diagnostics);

// Reads one YAML text as if it were the file `file`.
void ReadContentText(const std::string& text, const std::string& file, Content& content, Diagnostics& diagnostics);

}  // namespace pack
