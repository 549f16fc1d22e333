#pragma once
// The content build: content/ -> the authoring database -> read back through the database reader -> the
// scrambled data bundle and the scene bundles, in the packaged data folder. The same content always gives
// the same bytes.
#include <string>
#include <vector>

#include "engine/assets/bundle.h"

#include "tools/pack/lib/Content.h"

namespace pack {

struct PackResult {
    bool ok = false;
    std::string error;
};

struct ContentAssets;

// Reads and checks everything of a content folder: tables, texts, assets and the rules between them.
bool CheckAll(const std::string& contentFolder, Content& content, ContentAssets& assets, Diagnostics& diagnostics);

// Checks the content first; writes nothing when it has problems (they are in `diagnostics`).
PackResult Pack(const std::string& contentFolder, const std::string& outFolder, Diagnostics& diagnostics);

// The tables as the game will load them: written to the database at `databasePath` and read back.
PackResult RoundTripThroughDatabase(const Content& content, const std::string& databasePath, GoableData& tables);

// The units' sets of effect records and the sets of motion and hit records as entries of "gameassets", named as
// the templates name them.
std::vector<engine::BundleEntry> UnitEffectEntries(const Content& content);

// The three data assets as the bundle "Data/gamedata", scrambled.
std::vector<std::uint8_t> GameDataBundle(const GoableData& tables, const LanguageData& texts,
                                         const GameLevelConf& levels);

}  // namespace pack
