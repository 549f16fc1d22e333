/*
 * Boots a test world from the packed bundles and moves it forward by hand. The constructor points
 * saves and settings at a temporary folder, seeds the random generators, starts the data store,
 * brings in the main scene and then hands decoded records to the managers that scene created. A
 * failed load or decode returns early and leaves Ready() false, so check it before calling
 * LoadLevel or FirstRoles, which go through the manager instances. After construction, time passes
 * here only when LoadLevel, Frames or Seconds tick the world. The destructor puts the shared
 * engine state back.
 */
#include "support/RunWorld.h"

#include "actors/PublicDataManager.h"
#include "app/ComponentTable.h"
#include "cards/CardManager.h"
#include "data/AudioClipData.h"
#include "data/CommonUtil.h"
#include "data/GameDataCodec.h"
#include "data/HeroConfData.h"
#include "data/Tools.h"
#include "data/UseAssetsData.h"
#include "engine/assets/asset_catalog.h"
#include "engine/assets/bundle.h"
#include "engine/assets/bundle_loader.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/log.h"
#include "engine/platform/paths.h"
#include "engine/platform/settings.h"
#include "engine/world/object.h"
#include "engine/world/scene.h"
#include "run/GameSceneManager.h"
#include "run/PlayerManager.h"
#include "run/windows/WindowsStartBattle.h"

namespace run_world {
namespace {

constexpr float kFrame = 1.0f / 30.0f;
// Caps LoadLevel's wait at 30 ticks of 1/30 s, one second of world time.
constexpr int kLoadFrames = 30;

// Gives null both when the bundle has no entry of that name and when decoding fails, so one null
// check by the caller covers both.
template <class Record, class Decode>
std::shared_ptr<const Record> Read(const engine::Bundle& bundle, const char* name, Decode decode) {
    const engine::BundleEntry* entry = bundle.Find(name);
    std::string error;
    auto record = entry ? decode(entry->bytes, &error) : std::nullopt;
    return record ? std::make_shared<const Record>(std::move(*record)) : nullptr;
}

}  // namespace

RunWorld::RunWorld() : dataPath(engine::Paths::PersistentDataPath()) {
    // A function-local static runs the registration once per process, however many run worlds the
    // tests make.
    static const bool registered = (RegisterComponentTypes(), true);
    (void)registered;
    engine::Paths::SetPersistentDataPath(saves.path().string());
    engine::Settings::UseFile(saves / "settings.json");
    // Fixed seeds make the draws from both generators repeat from one run world to the next.
    CommonUtil::Generator().Seed(7);
    Tools::Generator().Seed(7);
    world = std::make_unique<engine::World>();
    data = std::make_unique<DataManager>();
    if (!data->StartUpFromResources()) return;
    data->SetLevelConf(data->GetGameLevelConf().levelConfs.front().id);

    auto main = engine::BundleLoader::Main().Load(engine::Paths::StreamingAddress("Scenes/Main"));
    auto assets = engine::BundleLoader::Main().Load(engine::Paths::StreamingAddress("gameassets"));
    if (!main || !assets) return;
    engine::Assets::Mount(main);
    engine::Assets::Mount(assets);
    bool built = false;
    engine::BundleLoader::Main().LoadSceneAsync(main, "Main", [&](engine::Scene* scene, const std::string&) {
        if (!scene) return;
        // Copied so that the loop does not walk the scene's own list while its roots are being
        // made persistent.
        const std::vector<engine::Object*> roots = scene->roots();
        for (engine::Object* root : roots)
            world->MakePersistent(*root);
        built = true;
    });
    // The next check needs the scene callback to have run and PlayerManager to have set its
    // Instance, so the world is ticked first.
    Frames(2);
    if (!built || !PlayerManager::Instance) return;

    const auto heroes = Read<HeroConfData>(*assets, game_data::kHeroDataName, game_data::DecodeHeroConfData);
    const auto pictures =
        Read<OccupationConfData>(*assets, game_data::kCardInfoDataName, game_data::DecodeOccupationConfData);
    const auto effects =
        Read<ItemUseAssetsData>(*assets, game_data::kItemUseAssetsDataName, game_data::DecodeItemUseAssetsData);
    const auto sounds = Read<AudioClipData>(*assets, game_data::kAudioClipDataName, game_data::DecodeAudioClipData);
    if (!heroes || !pictures || !effects || !sounds) return;
    CardManager::SetCardConfData(*pictures);
    PublicDataManager::Instance->itemUseAssetsData = effects;
    PublicDataManager::Instance->audioClipData = sounds;
    PlayerManager::Instance->SetSelectCharacters(heroes->selectCharacters);

    engine::Object& loader = world->CreateObject("GameSceneManager");
    world->MakePersistent(loader);
    loader.AddComponent<GameSceneManager>();
    engine::Object& canvas = world->CreateObject("Interface");
    world->MakePersistent(canvas);
    canvas.AddComponent<engine::ui::RectTransform>();
    canvas.AddComponent<engine::ui::Canvas>();
    BuildWindowsStartBattle(canvas);
    ready_ = true;
}

// The world goes first, while the data store its objects may still use is alive; the mounted
// bundles and redirected paths are undone after both.
RunWorld::~RunWorld() {
    world.reset();
    data.reset();
    engine::Assets::UnmountAll();
    engine::Settings::UseFile({});
    engine::Paths::SetPersistentDataPath(dataPath);
}

// A null operation counts as loaded, a failed one does not. Even a loaded scene gives false unless
// PlayerManager has a sceneConfigure afterwards.
bool RunWorld::LoadLevel(const std::string& sceneName) {
    bool loaded = false;
    GameSceneManager::Instance->LoadScene(sceneName,
                                          [&](const SceneLoadOperation* ao) { loaded = !ao || !ao->Failed(); });
    for (int frame = 0; frame < kLoadFrames && !loaded; ++frame)
        world->Tick(kFrame);
    return loaded && PlayerManager::Instance->sceneConfigure;
}

void RunWorld::Frames(int count) {
    for (int i = 0; i < count; ++i)
        world->Tick(kFrame);
}

// The cast drops any part of a frame and the extra frame makes up for it: 0.25 s is 7.5 frames,
// cut to 7, so 8 are ticked. Zero seconds still ticks once.
void RunWorld::Seconds(float seconds) {
    Frames(static_cast<int>(seconds / kFrame) + 1);
}

// Keeps the roster's order and gives fewer than three when the roster is shorter.
std::vector<int> RunWorld::FirstRoles() const {
    std::vector<int> roles;
    for (const auto& hero : PlayerManager::Instance->selectCharacters) {
        if (roles.size() < 3) roles.push_back(hero.roleId);
    }
    return roles;
}

std::string RunWorld::SavePath(const std::string& name) const {
    return PlayerManager::SavePath(name);
}

}  // namespace run_world
