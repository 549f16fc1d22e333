#include "app/GameBoot.h"

#include "actors/PublicDataManager.h"
#include "app/BattleSetup.h"
#include "app/WindowBuilders.h"
#include "battle/TurnBaseAnalyzeManager.h"
#include "cards/CardManager.h"
#include "data/AttrConstan.h"
#include "data/CommonUtil.h"
#include "data/DataManager.h"
#include "data/GameDataCodec.h"
#include "data/Tools.h"
#include "engine/assets/asset_catalog.h"
#include "engine/assets/bundle.h"
#include "engine/assets/bundle_loader.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/platform/paths.h"
#include "engine/world/object.h"
#include "engine/world/scene.h"
#include "engine/world/world.h"
#include "run/GameSceneManager.h"
#include "run/PlayerManager.h"
#include "run/SceneConfigure.h"
#include "ui/WindowsAction.h"
// ---- Front end
#include "ui/front/WindowsStart.h"

namespace {

constexpr const char* kGameAssets = "gameassets";
constexpr const char* kScenesFolder = "Scenes/";
constexpr const char* kMainScene = "Main";

// The record `name` of a bundle, decoded; nothing (logged) when it is missing or unreadable.
template <class Record, class Decode>
std::shared_ptr<const Record> ReadRecord(const engine::Bundle& bundle, const char* name, Decode decode) {
    const engine::BundleEntry* entry = bundle.Find(name);
    if (!entry) {
        engine::Log::Error("The bundle [{0}] holds no record [{1}]", bundle.Source(), name);
        return nullptr;
    }
    std::string error;
    auto record = decode(entry->bytes, &error);
    if (!record) {
        engine::Log::Error("The record [{0}] cannot be read: {1}", name, error);
        return nullptr;
    }
    return std::make_shared<const Record>(std::move(*record));
}

}  // namespace

GameBoot::GameBoot(engine::World& world, BootOptions options) : world_(world), options_(std::move(options)) {}

GameBoot::~GameBoot() = default;

bool GameBoot::Fail(std::string reason) {
    error_ = std::move(reason);
    stage_ = Stage::Failed;
    engine::Log::Error("Boot failed: {0}", error_);
    return false;
}

void GameBoot::Update() {
    if (waiting_) return;
    switch (stage_) {
        case Stage::None:
            if (StartData()) stage_ = Stage::Data;
            break;
        case Stage::Data:
            RequestMainScene();
            break;
        case Stage::MainScene:
            if (LoadGameAssets()) stage_ = Stage::GameAssets;
            break;
        case Stage::GameAssets:
            RequestLevelScene();
            break;
        case Stage::LevelScene:
            if (StartBattle()) stage_ = Stage::Battle;
            break;
        case Stage::Battle:
        case Stage::Failed:
            break;
    }
}

bool GameBoot::StartData() {
    CommonUtil::Generator().Seed(options_.seed);
    Tools::Generator().Seed(options_.seed);
    data_ = std::make_unique<DataManager>();
    std::string error;
    if (!data_->StartUpFromResources(&error)) return Fail(error);
    if (options_.language >= 0) data_->SelectLanguage(options_.language);
    const auto& levels = data_->GetGameLevelConf().levelConfs;
    if (levels.empty()) return Fail("the data holds no difficulty");
    data_->SetLevelConf(options_.difficultyId ? options_.difficultyId : levels.front().id);
    return true;
}

std::shared_ptr<engine::Bundle> GameBoot::MountBundle(const std::string& name) {
    std::string error;
    auto bundle = engine::BundleLoader::Main().Load(engine::Paths::StreamingAddress(name), &error);
    if (!bundle) {
        Fail(error);
        return nullptr;
    }
    engine::Assets::Mount(bundle);
    if (bundle->Find(game_data::kPaletteDataName)) {
        const auto palette =
            ReadRecord<PaletteData>(*bundle, game_data::kPaletteDataName, game_data::DecodePaletteData);
        if (palette) palette->ApplyTo(world_);
    }
    return bundle;
}

void GameBoot::RequestScene(const std::shared_ptr<engine::Bundle>& bundle, const std::string& name, Stage next,
                            bool persistent) {
    waiting_ = true;
    engine::BundleLoader::Main().LoadSceneAsync(
        bundle, name, [this, next, persistent](engine::Scene* scene, const std::string& failure) {
            waiting_ = false;
            if (!scene) {
                Fail(failure);
                return;
            }
            if (persistent) {
                // The managers outlive every level: their roots join the persistent scene.
                const std::vector<engine::Object*> roots = scene->roots();
                for (engine::Object* root : roots)
                    world_.MakePersistent(*root);
            } else {
                levelScene_ = scene;
            }
            stage_ = next;
        });
}

void GameBoot::RequestMainScene() {
    mainBundle_ = MountBundle(kScenesFolder + std::string(kMainScene));
    if (mainBundle_) RequestScene(mainBundle_, kMainScene, Stage::MainScene, true);
}

// The records of "gameassets" go to their managers in the order the loading window hands them out: heroes,
// card pictures, use-assets effects, sounds.
bool GameBoot::LoadGameAssets() {
    BuildInterface();
    gameAssets_ = MountBundle(kGameAssets);
    if (!gameAssets_) return false;
    const auto heroes = ReadRecord<HeroConfData>(*gameAssets_, game_data::kHeroDataName, game_data::DecodeHeroConfData);
    const auto pictures =
        ReadRecord<OccupationConfData>(*gameAssets_, game_data::kCardInfoDataName, game_data::DecodeOccupationConfData);
    const auto effects = ReadRecord<ItemUseAssetsData>(*gameAssets_, game_data::kItemUseAssetsDataName,
                                                       game_data::DecodeItemUseAssetsData);
    const auto sounds =
        ReadRecord<AudioClipData>(*gameAssets_, game_data::kAudioClipDataName, game_data::DecodeAudioClipData);
    if (!heroes || !pictures || !effects || !sounds) return Fail("the bundle gameassets is incomplete");
    // The hero objects are made from these templates when the battle is set up.
    heroes_ = heroes;
    CardManager::SetCardConfData(*pictures);
    if (PublicDataManager* registry = PublicDataManager::Instance) {
        registry->itemUseAssetsData = effects;
        registry->audioClipData = sounds;
    }
    return true;
}

// The screen canvas with the battle's windows, in the persistent scene like the managers.
void GameBoot::BuildInterface() {
    engine::Object& loader = world_.CreateObject("GameSceneManager");
    world_.MakePersistent(loader);
    loader.AddComponent<GameSceneManager>();

    engine::Object& canvas = world_.CreateObject("Interface");
    world_.MakePersistent(canvas);
    canvas.AddComponent<engine::ui::RectTransform>();
    canvas.AddComponent<engine::ui::Canvas>();
    BuildAllWindows(canvas);
}

void GameBoot::RequestLevelScene() {
    levelBundle_ = MountBundle(kScenesFolder + options_.scene);
    if (levelBundle_) RequestScene(levelBundle_, options_.scene, Stage::LevelScene, false);
}

bool GameBoot::StartBattle() {
    const SceneConfigure* configure = PlayerManager::Instance ? PlayerManager::Instance->sceneConfigure : nullptr;
    if (!configure) return Fail("the level scene " + options_.scene + " files no configuration with the run");
    const LevelConfData* layout = battle_setup::ChooseLayout(configure->sceneConf, options_.layoutId);
    if (!layout) return Fail(engine::Format("the scene {0} has no layout {1}", options_.scene, options_.layoutId));
    TurnBaseAnalyzeManager* loop = TurnBaseAnalyzeManager::Instance();
    if (!loop) return Fail("the level scene has no turn loop");
    std::string error;
    if (!battle_setup::PrepareRun(options_.heroRoles, error) ||
        !battle_setup::PlaceLayout(configure->sceneConf, *layout, error) ||
        !battle_setup::PlaceHeroes(*heroes_, options_.heroRoles, *layout, error)) {
        return Fail(error);
    }
    startedLayout_ = layout->id;
    // As the battle entry does: the battle's music, the turn loop, and the battle bar that lets input in.
    PublicDataManager::PlayBgAudioClip(AttrConstan::AudioClip_BattleBg);
    loop->NewBattle();
    if (WindowsAction* bar = WindowsAction::Instance) bar->Open();
    // ---- Front end: the boot's own battle is played with the title put away.
    if (WindowsStart* title = WindowsStart::Instance) title->gameObject().SetActive(false);
    return true;
}
