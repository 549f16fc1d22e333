#include "fuzz/FuzzInputs.h"

#include <unistd.h>

#include <algorithm>
#include <random>
#include <string>

#include "cards/Card.h"
#include "combat/buffs/BaseBuff.h"
#include "data/CommonUtil.h"
#include "data/DataManager.h"
#include "engine/assets/bundle.h"
#include "engine/platform/files.h"
#include "engine/platform/paths.h"
#include "engine/platform/settings.h"
#include "run/RunRecords.h"
#include "run/SaveJson.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMaxTexts = 3000;

Bytes ToBytes(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// The inputs kept from earlier finds and runs, by target.
void AddKept(const std::string& target, std::vector<Bytes>& out) {
    const fs::path folder = fs::path(LANTERNS_SOURCE_DIR) / "tests" / "fuzz" / "cases" / target;
    std::error_code missing;
    if (!fs::is_directory(folder, missing)) return;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        if (auto bytes = engine::ReadFileBytes(file.string())) out.push_back(std::move(*bytes));
    }
}

std::vector<fs::path> BundleFiles() {
    const fs::path streaming = engine::Paths::StreamingDataPath();
    return {fs::path(engine::Paths::ResourcesPath()) / "Data" / "gamedata",
            streaming / "gameassets",
            streaming / "Scenes" / "Main",
            streaming / "Scenes" / "Scene1",
            streaming / "Scenes" / "Scene2",
            streaming / "Scenes" / "Scene3"};
}

// Saves of the shape the game writes: a hero with its deck and a short route, a collection, a won run.
GameData SampleRun(DataManager* data) {
    GameData run;
    run.playerData.difficultyLevelId = 1;
    run.playerData.playerAttrDict.insert_or_assign(1, 99.0f);
    run.playerData.playerAttrDict.insert_or_assign(4, 12.5f);
    OccupationData hero;
    hero.roleId = 101;
    hero.occupationId = 1;
    hero.relicIds = {1, 2};
    hero.occupationAttrDict.insert_or_assign(101, 30.0f);
    hero.occupationAttrDict.insert_or_assign(1010101, 40.0f);
    const auto* library = data ? data->GetLibrary(1) : nullptr;
    for (int i = 0; i < 6; ++i) {
        SimpleCard card;
        card.itemUuid = "0123456789abcdef0123456789abcde" + std::to_string(i);
        card.cardId = library && !library->empty() ? (*library)[i % library->size()]->Id : 1000 + i;
        card.cardAttrForGameDict.insert_or_assign(9006, 1.5f);
        hero.shuffleCardIds.push_back(card.itemUuid);
        hero.cards.push_back(card);
    }
    run.playerData.occupationsData.push_back(hero);
    for (int seq = 0; seq < 4; ++seq) {
        auto way = std::make_shared<GameWay>();
        way->seq = seq;
        way->level = 1;
        way->type = static_cast<WayType>(seq % 6);
        run.gameWays.push_back(way);
    }
    run.playerData.currentGameWay = run.gameWays.front();
    return run;
}

}  // namespace

void PrepareData() {
    CommonUtil::SetKeys(CipherKeys{});
    static DataManager data;
    std::string error;
    data.StartUpFromResources(&error);
}

fs::path ScratchFolder() {
    static const struct Folder {
        fs::path path = fs::temp_directory_path() / ("lanterns-fuzz-" + std::to_string(::getpid()));
        Folder() { fs::create_directories(path); }
        ~Folder() {
            std::error_code ignored;
            fs::remove_all(path, ignored);
        }
    } folder;
    return folder.path;
}

std::shared_ptr<Card> AnyCard(DataManager& data) {
    for (int occupation = -1; occupation <= 9; ++occupation) {
        const auto* library = data.GetLibrary(occupation);
        if (library && !library->empty()) return data.GetCardById(library->front()->Id, true);
    }
    return nullptr;
}

std::shared_ptr<BaseBuff> AnyBuff(DataManager& data) {
    const auto buffs = data.GetBaseBuffs();
    if (buffs.empty()) return nullptr;
    std::shared_ptr<BaseBuff> copy;
    data.GetBaseBuff(buffs.front()->Id, copy, true);
    return copy;
}

int AnyRelicId(const DataManager& data) {
    return data.GetRelics().empty() ? 0 : data.GetRelics().begin()->first;
}

std::vector<Bytes> SaveTexts() {
    std::vector<Bytes> out;
    const GameData run = SampleRun(DataManager::Instance());
    out.push_back(ToBytes(save_json::Write(run)));
    UserCollect collect;
    collect.credit = 120;
    collect.cardIds = {1, 2, 3};
    collect.relicIds = {4};
    out.push_back(ToBytes(save_json::Write(collect)));
    out.push_back(ToBytes(save_json::Write(std::vector<PlayerData>{run.playerData, run.playerData})));
    AddKept("save-text", out);
    return out;
}

std::vector<Bytes> SaveFiles() {
    std::vector<Bytes> out;
    const CipherKeys& keys = CommonUtil::Keys();
    const Bytes key(keys.key.begin(), keys.key.end());
    const Bytes iv(keys.iv.begin(), keys.iv.end());
    for (const Bytes& text : SaveTexts()) {
        if (auto cipher = CommonUtil::Des3EncodeCBC(key, iv, text)) out.push_back(std::move(*cipher));
    }
    AddKept("save-file", out);
    return out;
}

std::vector<Bytes> Bundles() {
    std::vector<Bytes> out;
    for (const auto& file : BundleFiles()) {
        auto bytes = engine::ReadFileBytes(file.string());
        if (!bytes) continue;
        // The data bundle is scrambled on disk; its reader sees it unscrambled.
        if (file.filename() == "gamedata") CommonUtil::XOREncryption(*bytes, CommonUtil::Keys().bundleKey);
        out.push_back(std::move(*bytes));
    }
    AddKept("bundle", out);
    return out;
}

std::vector<Bytes> AssetEntries() {
    std::vector<Bytes> out;
    for (const Bytes& bytes : Bundles()) {
        std::string error;
        if (const auto bundle = engine::Bundle::LoadFromMemory(bytes, &error, "seed")) {
            for (const auto& entry : bundle->Entries())
                out.push_back(entry.bytes);
        }
    }
    AddKept("assets", out);
    return out;
}

std::vector<Bytes> SettingsTexts() {
    std::vector<Bytes> out;
    const std::string path = (ScratchFolder() / "seed-settings.json").string();
    {
        engine::SettingsStore store(path);
        store.SetInt("Language", 5);
        store.SetInt("Speed", 3);
        store.SetFloat("BgValue", 0.25f);
        store.SetString("SaveCipherKey", "LanternWickOil16");
        store.Save();
    }
    if (auto bytes = engine::ReadFileBytes(path)) out.push_back(std::move(*bytes));
    AddKept("settings", out);
    return out;
}

std::vector<Bytes> MarkupTexts() {
    std::vector<Bytes> out;
    const DataManager* data = DataManager::Instance();
    if (data) {
        for (const auto& language : data->languageData.languages) {
            for (const auto& skill : language.skillInfos)
                out.push_back(ToBytes(skill.Desc));
            for (const auto& buff : language.buffInfos)
                out.push_back(ToBytes(buff.Desc));
            for (const auto& text : language.textInfos)
                out.push_back(ToBytes(text.Desc));
        }
    }
    // Every text once is plenty of material; a sample of them keeps the start quick.
    if (out.size() > kMaxTexts) {
        std::mt19937 random(7);
        std::shuffle(out.begin(), out.end(), random);
        out.resize(kMaxTexts);
    }
    out.push_back(ToBytes("<color=#FFD700>#C1001|</color> deals !D! damage and gains !B! block.!RN!<b>V#</b>"));
    AddKept("markup", out);
    return out;
}

}  // namespace fuzz
