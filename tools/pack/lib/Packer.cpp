/*
 * Turns a content folder into the game's packaged files. Content and assets are read and checked
 * first, and a single noted problem ends the build before anything is written. The tables then go
 * through a new database and are read back, and the copy that was read goes into the scrambled
 * data bundle. The shared "gameassets" bundle follows, and last one bundle for each scene. A
 * failing step ends the build and passes its error up in the PackResult.
 */
#include "tools/pack/lib/Packer.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>

#include "data/BasicDataService.h"
#include "data/CommonUtil.h"
#include "data/GameDataCodec.h"
#include "engine/assets/bundle.h"
#include "engine/platform/files.h"
#include "tools/pack/lib/AssetFiles.h"
#include "tools/pack/lib/AssetNames.h"
#include "tools/pack/lib/ContentCheck.h"
#include "tools/pack/lib/DescribedJson.h"
#include "tools/pack/lib/EffectRules.h"
#include "tools/pack/lib/IconSet.h"
#include "tools/pack/lib/PlayRules.h"
#include "tools/pack/lib/SceneFields.h"
#include "tools/pack/lib/TableRules.h"

namespace pack {
namespace {

constexpr int kPageSize = 500;
constexpr const char* kDatabaseName = "GameData.db";

bool WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes, std::string& error) {
    std::error_code failure;
    // The outcome is not looked at, because a folder that could not be made shows up as the error
    // of the write below.
    std::filesystem::create_directories(path.parent_path(), failure);
    return engine::WriteFileAtomic(path.string(), bytes, &error);
}

// Serves both as the key of the bundle's palette and as the name its asset files are gathered
// under.
constexpr const char* kGameAssets = "gameassets";

// A bundle's palette, when the content gives it one, comes first so that its templates find their materials.
void AddPalette(const Content& content, const std::string& bundle, std::vector<engine::BundleEntry>& entries) {
    const auto found = content.palettes.find(bundle);
    if (found == content.palettes.end()) return;
    entries.push_back({game_data::kPaletteDataName, game_data::kPaletteDataName, game_data::Encode(found->second)});
}

// The picture files named by a bundle's records, each once, as "picture" entries named by their path.
void AddPictures(const Content& content, const std::vector<std::string>& names,
                 std::vector<engine::BundleEntry>& entries) {
    // A list rather than a set, so that entries keep the order in which the records first name
    // them.
    std::vector<std::string> added;
    for (const auto& name : names) {
        if (name.empty() || std::find(added.begin(), added.end(), name) != added.end()) continue;
        auto bytes = PictureBytes(content.folder, name);
        if (!bytes) continue;  // the checks have named the missing file already
        added.push_back(name);
        entries.push_back({name, "picture", std::move(*bytes)});
    }
}

// Entries are laid down in a fixed order: palette, scene table, asset files, pictures. A scene
// known only from its asset files has no table, and so neither the table entry nor the layout
// pictures.
std::vector<engine::BundleEntry> SceneEntries(const Content& content, const ContentAssets& assets,
                                              const std::string& name) {
    std::vector<engine::BundleEntry> entries;
    AddPalette(content, name, entries);
    const auto conf = content.scenes.find(name);
    if (conf != content.scenes.end()) {
        entries.push_back(
            {game_data::kSceneConfDataName, game_data::kSceneConfDataName, game_data::Encode(conf->second)});
    }
    for (auto& entry : BundleEntries(assets, name))
        entries.push_back(std::move(entry));
    if (conf != content.scenes.end()) {
        std::vector<std::string> layoutPictures;
        for (const auto& layout : conf->second.levelConfs)
            layoutPictures.push_back(layout.sprite);
        AddPictures(content, layoutPictures, entries);
    }
    return entries;
}

}  // namespace

// Both paths out on failure carry the database's own message. The tables are handed back through
// the last parameter and should be used only when the result is ok.
PackResult RoundTripThroughDatabase(const Content& content, const std::string& databasePath, GoableData& tables) {
    std::error_code failure;
    std::filesystem::create_directories(std::filesystem::path(databasePath).parent_path(), failure);
    // A fresh file each time, so that nothing of an earlier build stays in it.
    std::filesystem::remove(databasePath, failure);
    BasicDataService database(databasePath);
    if (!database.IsOpen()) return {false, database.OpenError()};
    // The file is rebuilt from scratch on every build, so waiting for the disk after each table buys nothing.
    sqlite3_exec(database.GetConnection(), "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
    std::string error;
    if (!database.CreateDB(content.tables, &error)) return {false, error};
    // What was just written is read again, so the packed tables hold what the database gives back
    // rather than what the content files said.
    if (!database.ReadGoableData(tables, kPageSize, &error)) return {false, error};
    return {true, {}};
}

template <class Record>
void AddNamedEntries(const std::map<std::string, Record, std::less<>>& sets,
                     std::vector<engine::BundleEntry>& entries) {
    // The map runs in order of name, so the entries come out the same whatever order the content
    // was read in.
    for (const auto& [name, record] : sets)
        entries.push_back({name, std::string(Record::kAssetType), game_data::EncodeNamed(record)});
}

// Names are only unique within one set; across the sets, the asset type stored with each entry
// tells them apart.
std::vector<engine::BundleEntry> UnitEffectEntries(const Content& content) {
    std::vector<engine::BundleEntry> entries;
    AddNamedEntries(content.unitEffects, entries);
    AddNamedEntries(content.motions.heroActions, entries);
    AddNamedEntries(content.motions.enemyActions, entries);
    AddNamedEntries(content.motions.objectMotions, entries);
    AddNamedEntries(content.motions.hitReactions, entries);
    return entries;
}

std::vector<std::uint8_t> GameDataBundle(const GoableData& tables, const LanguageData& texts,
                                         const GameLevelConf& levels) {
    auto bytes = engine::Bundle::Write({
        {game_data::kGoableDataName, game_data::kGoableDataName, game_data::Encode(tables)},
        {game_data::kLanguageDataName, game_data::kLanguageDataName, game_data::Encode(texts)},
        {game_data::kGameLevelConfName, game_data::kGameLevelConfName, game_data::Encode(levels)},
    });
    // The finished bundle is scrambled as a whole, so a reader has to undo this before it can look
    // up an entry. The other bundles are written as they are.
    return CommonUtil::XOREncryption(bytes, CipherKeys{}.bundleKey);
}

// A level scene's configuration component carries the scene's battle table, written from the content's tables.
void FillSceneConfigurations(const Content& content, ContentAssets& assets) {
    // Changes the loaded trees in memory, not the content files.
    for (auto& file : assets.files) {
        const auto conf = content.scenes.find(file.name);
        if (file.type != "scene" || conf == content.scenes.end() || !file.json.contains("objects")) continue;
        // Only the scene's root objects are looked at, so a SceneConfigure on a child object gets
        // no table.
        for (auto& object : file.json["objects"]) {
            if (!object.contains("components")) continue;
            for (auto& component : object["components"]) {
                if (component.value("type", "") == "SceneConfigure")
                    component["fields"]["sceneConf"] = ToJson(conf->second);
            }
        }
    }
}

// The answer depends on everything in the diagnostics, including problems noted before the call,
// so callers should pass an empty one.
bool CheckAll(const std::string& contentFolder, Content& content, ContentAssets& assets, Diagnostics& diagnostics) {
    content = ReadContent(contentFolder, diagnostics);
    CheckContent(content, diagnostics);
    assets = ReadAssets(contentFolder, diagnostics);
    // The rules below look into composed templates, so they are left out when composing fails; the
    // problems noted by then are still reported.
    if (ComposeTemplates(assets, diagnostics)) {
        CheckTableRules(content, assets, diagnostics);
        CheckPlayRules(content, assets, diagnostics);
        CheckEffectRules(content, assets, diagnostics);
        CheckSceneFields(assets, diagnostics);
        CheckBuildable(assets, diagnostics);
        CheckAssetNames(content, assets, diagnostics);
    }
    // Comes after the checks, which therefore see the scenes as they were written.
    FillSceneConfigurations(content, assets);
    return diagnostics.Empty();
}

PackResult Pack(const std::string& contentFolder, const std::string& outFolder, Diagnostics& diagnostics) {
    Content content;
    ContentAssets assets;
    if (!CheckAll(contentFolder, content, assets, diagnostics)) return {false, "the content has problems"};
    const std::filesystem::path out(outFolder);
    // Filled from the database below; the data bundle takes these tables and not content.tables.
    GoableData tables;
    const auto database =
        RoundTripThroughDatabase(content, (out / "Controller" / "Data" / kDatabaseName).string(), tables);
    if (!database.ok) return database;
    std::string error;
    if (!WriteFile(out / "resources" / "Data" / "gamedata", GameDataBundle(tables, content.texts, content.levels),
                   error)) {
        return {false, error};
    }
    std::vector<engine::BundleEntry> gameAssets{
        {game_data::kHeroDataName, game_data::kHeroDataName, game_data::Encode(content.heroes)},
        {game_data::kCardInfoDataName, game_data::kCardInfoDataName, game_data::Encode(content.pictures)},
        {game_data::kItemUseAssetsDataName, game_data::kItemUseAssetsDataName, game_data::Encode(content.effects)},
        {game_data::kAudioClipDataName, game_data::kAudioClipDataName, game_data::Encode(content.sounds)},
    };
    for (auto& entry : UnitEffectEntries(content))
        gameAssets.push_back(std::move(entry));
    // Must stay ahead of BundleEntries, which adds the templates that look for the palette's
    // materials.
    AddPalette(content, kGameAssets, gameAssets);
    std::vector<std::string> pictures;
    for (const auto& group : content.pictures.OccupationcardConfs) {
        for (const auto& conf : group.confs)
            pictures.push_back(conf.sprite);
    }
    // The list may name a picture several times or hold empty names, since AddPictures leaves both
    // out.
    AddPictures(content, pictures, gameAssets);
    for (auto& entry : BundleEntries(assets, kGameAssets))
        gameAssets.push_back(std::move(entry));
    if (!WriteFile(out / "streaming" / "gameassets", engine::Bundle::Write(gameAssets), error)) return {false, error};
    // Joins two sources: scenes with a table and scenes with asset files. One found in both is
    // listed once, so its bundle is written once.
    std::vector<std::string> scenes;
    for (const auto& [name, scene] : content.scenes)
        scenes.push_back(name);
    for (const auto& name : assets.SceneBundles()) {
        if (std::find(scenes.begin(), scenes.end(), name) == scenes.end()) scenes.push_back(name);
    }
    for (const auto& name : scenes) {
        const auto bytes = engine::Bundle::Write(SceneEntries(content, assets, name));
        // A failure here leaves the files written before it in the output folder.
        if (!WriteFile(out / "streaming" / "Scenes" / name, bytes, error)) return {false, error};
    }
    return {true, {}};
}

}  // namespace pack
