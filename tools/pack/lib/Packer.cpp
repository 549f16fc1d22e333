#include "tools/pack/lib/Packer.h"

#include <sqlite3.h>

#include <filesystem>

#include "data/BasicDataService.h"
#include "data/CommonUtil.h"
#include "data/GameDataCodec.h"
#include "engine/assets/bundle.h"
#include "engine/platform/files.h"
#include "tools/pack/lib/ContentCheck.h"

namespace pack {
namespace {

constexpr int kPageSize = 500;
constexpr const char* kDatabaseName = "GameData.db";
constexpr const char* kSceneConfName = "SceneConfData";

bool WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes, std::string& error) {
    std::error_code failure;
    std::filesystem::create_directories(path.parent_path(), failure);
    return engine::WriteFileAtomic(path.string(), bytes, &error);
}

std::vector<std::uint8_t> SceneBundle(const SceneConfData& scene) {
    return engine::Bundle::Write({{kSceneConfName, kSceneConfName, game_data::Encode(scene)}});
}

}  // namespace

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
    if (!database.ReadGoableData(tables, kPageSize, &error)) return {false, error};
    return {true, {}};
}

std::vector<std::uint8_t> GameDataBundle(const GoableData& tables, const LanguageData& texts,
                                         const GameLevelConf& levels) {
    auto bytes = engine::Bundle::Write({
        {game_data::kGoableDataName, game_data::kGoableDataName, game_data::Encode(tables)},
        {game_data::kLanguageDataName, game_data::kLanguageDataName, game_data::Encode(texts)},
        {game_data::kGameLevelConfName, game_data::kGameLevelConfName, game_data::Encode(levels)},
    });
    return CommonUtil::XOREncryption(bytes, CipherKeys{}.bundleKey);
}

PackResult Pack(const std::string& contentFolder, const std::string& outFolder, Diagnostics& diagnostics) {
    Content content = ReadContent(contentFolder, diagnostics);
    CheckContent(content, diagnostics);
    if (!diagnostics.Empty()) return {false, "the content has problems"};
    const std::filesystem::path out(outFolder);
    GoableData tables;
    const auto database =
        RoundTripThroughDatabase(content, (out / "Controller" / "Data" / kDatabaseName).string(), tables);
    if (!database.ok) return database;
    std::string error;
    if (!WriteFile(out / "resources" / "Data" / "gamedata", GameDataBundle(tables, content.texts, content.levels),
                   error)) {
        return {false, error};
    }
    const auto gameAssets = engine::Bundle::Write({
        {game_data::kHeroDataName, game_data::kHeroDataName, game_data::Encode(content.heroes)},
        {game_data::kCardInfoDataName, game_data::kCardInfoDataName, game_data::Encode(content.pictures)},
        {game_data::kItemUseAssetsDataName, game_data::kItemUseAssetsDataName, game_data::Encode(content.effects)},
        {game_data::kAudioClipDataName, game_data::kAudioClipDataName, game_data::Encode(content.sounds)},
    });
    if (!WriteFile(out / "streaming" / "gameassets", gameAssets, error)) return {false, error};
    for (const auto& [name, scene] : content.scenes) {
        if (!WriteFile(out / "streaming" / "Scenes" / name, SceneBundle(scene), error)) return {false, error};
    }
    return {true, {}};
}

}  // namespace pack
