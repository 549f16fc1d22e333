#include "app/GameBoot.h"

#include "data/CommonUtil.h"
#include "data/DataManager.h"
#include "data/GameDataCodec.h"
#include "data/Tools.h"
#include "engine/assets/asset_catalog.h"
#include "engine/assets/bundle.h"
#include "engine/assets/bundle_loader.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/platform/paths.h"
#include "engine/world/scene.h"
#include "engine/world/world.h"

namespace {

constexpr const char* kGameAssets = "gameassets";
constexpr const char* kScenesFolder = "Scenes/";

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
    if (waiting_ || stage_ == Stage::Failed || stage_ == Stage::Battle) return;
    switch (stage_) {
        case Stage::None:
            if (StartData()) stage_ = Stage::Data;
            break;
        case Stage::Data:
            if (LoadGameAssets()) stage_ = Stage::GameAssets;
            break;
        case Stage::GameAssets:
            if (LoadMainScene()) stage_ = Stage::MainScene;
            break;
        case Stage::MainScene:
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
    return true;
}

bool GameBoot::LoadGameAssets() {
    std::string error;
    gameAssets_ = engine::BundleLoader::Main().Load(engine::Paths::StreamingAddress(kGameAssets), &error);
    if (!gameAssets_) return Fail(error);
    engine::Assets::Mount(gameAssets_);
    // TODO: hand "HeroData" to the run, "CardInfoData" to the card manager and "ItemUseAssetsData" and
    // "AudioClipData" to the scene registry, in that order, once those managers stand.
    return true;
}

bool GameBoot::LoadMainScene() {
    // TODO: build the persistent scene of the managers once their components are registered.
    return true;
}

void GameBoot::RequestLevelScene() {
    std::string error;
    levelBundle_ =
        engine::BundleLoader::Main().Load(engine::Paths::StreamingAddress(kScenesFolder + options_.scene), &error);
    if (!levelBundle_) {
        Fail(error);
        return;
    }
    engine::Assets::Mount(levelBundle_);
    waiting_ = true;
    engine::BundleLoader::Main().LoadSceneAsync(levelBundle_, options_.scene,
                                                [this](engine::Scene* scene, const std::string& failure) {
                                                    waiting_ = false;
                                                    if (!scene) {
                                                        Fail(failure);
                                                        return;
                                                    }
                                                    levelScene_ = scene;
                                                    stage_ = Stage::LevelScene;
                                                });
}

bool GameBoot::StartBattle() {
    // TODO: place the heroes and the layout's enemies and obstacles, then start the turn loop.
    return true;
}
