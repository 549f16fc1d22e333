/*
 * Runs the boot as a small state machine: an Update takes at most one step, and stage_ records the
 * last one finished. Two moves happen in callbacks instead: the scene load sets MainScene, and the
 * loading window sets StartedUp. Both callbacks hold this, so the GameBoot must outlive them.
 * Every failure goes through Fail, which leaves the boot in a stage where Update does nothing
 * more.
 */
#include "app/GameBoot.h"

#include "actors/controllers/FllowCamera.h"
#include "app/WindowBuilders.h"
#include "data/CommonUtil.h"
#include "data/DataManager.h"
#include "data/HeroConfData.h"
#include "data/Tools.h"
#include "engine/assets/asset_catalog.h"
#include "engine/assets/bundle.h"
#include "engine/assets/bundle_loader.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/log.h"
#include "engine/platform/paths.h"
#include "engine/world/object.h"
#include "engine/world/scene.h"
#include "engine/world/world.h"
#include "run/GameSceneManager.h"
#include "run/PlayerManager.h"
#include "ui/front/WindowsLoading.h"

namespace {

constexpr const char* kMainScene = "Main";
constexpr const char* kMainSceneBundle = "Scenes/Main";

engine::AudioSource& AddSource(engine::World& world, engine::Object& rig, const char* name,
                               engine::AudioChannel channel) {
    engine::Object& holder = world.CreateObject(name, &rig);
    auto& source = holder.AddComponent<engine::AudioSource>();
    source.channel = channel;
    // Music repeats until it is stopped or changed, while an effect plays once.
    source.loop = channel == engine::AudioChannel::Music;
    return source;
}

// The rig outlives every level, so the title's music and the front end's clicks have their sources before any level
// scene is loaded.
void GiveRigItsSources(engine::World& world) {
    FllowCamera* rig = FllowCamera::Instance;
    if (!rig) return;
    // A source the rig already has is kept; only a missing one is made, as a child of the rig.
    if (!rig->bgSource) rig->bgSource = AddSource(world, rig->gameObject(), "Music", engine::AudioChannel::Music);
    if (!rig->afxSource) rig->afxSource = AddSource(world, rig->gameObject(), "Effects", engine::AudioChannel::Effects);
}

}  // namespace

GameBoot::GameBoot(engine::World& world, BootOptions options) : world_(world), options_(options) {}

// Defined here because the header only declares DataManager, and destroying the unique_ptr needs
// the full type.
GameBoot::~GameBoot() = default;

// Returns false so that a step can fail and return in one statement.
bool GameBoot::Fail(std::string reason) {
    error_ = std::move(reason);
    stage_ = Stage::Failed;
    engine::Log::Error("Boot failed: {0}", error_);
    return false;
}

void GameBoot::Update() {
    // While the scene loads, stage_ is still Data, so without this test every frame would request
    // the scene again.
    if (waiting_) return;
    switch (stage_) {
        case Stage::None:
            // On failure StartData has already set Failed, so the stage must not be written here.
            if (StartData()) stage_ = Stage::Data;
            break;
        case Stage::Data:
            RequestMainScene();
            break;
        case Stage::MainScene:
            BuildInterface();
            break;
        case Stage::Interface:
        case Stage::StartedUp:
        case Stage::Failed:
            break;
    }
}

bool GameBoot::StartData() {
    // Both generators are seeded before the data store exists, so anything drawn from them while
    // it starts is repeatable too.
    CommonUtil::Generator().Seed(options_.seed);
    Tools::Generator().Seed(options_.seed);
    data_ = std::make_unique<DataManager>();
    std::string error;
    if (!data_->StartUpFromResources(&error)) return Fail(error);
    // Tests for 0 and up, since 0 is a language of its own and -1 means the stored setting.
    if (options_.language >= 0) data_->SelectLanguage(options_.language);
    const auto& levels = data_->GetGameLevelConf().levelConfs;
    if (levels.empty()) return Fail("the data holds no difficulty");
    // The empty check above is what makes front() valid. A nonzero id is passed on without being
    // looked up in the list.
    data_->SetLevelConf(options_.difficultyId ? options_.difficultyId : levels.front().id);
    return true;
}

void GameBoot::RequestMainScene() {
    std::string error;
    mainBundle_ = engine::BundleLoader::Main().Load(engine::Paths::StreamingAddress(kMainSceneBundle), &error);
    if (!mainBundle_) {
        Fail(error);
        return;
    }
    engine::Assets::Mount(mainBundle_);
    // Set before the call, so that a callback run at once could still clear it; set afterwards, it
    // would stay true and stall the boot.
    waiting_ = true;
    engine::BundleLoader::Main().LoadSceneAsync(mainBundle_, kMainScene,
                                                [this](engine::Scene* scene, const std::string& failure) {
                                                    waiting_ = false;
                                                    if (!scene) {
                                                        Fail(failure);
                                                        return;
                                                    }
                                                    // The managers outlive every level: their roots join the
                                                    // persistent scene. A copy of the list is walked, as
                                                    // each root leaves it.
                                                    for (engine::Object* root : std::vector(scene->roots()))
                                                        world_.MakePersistent(*root);
                                                    // Waits for the loaded scene, as the rig is looked
                                                    // up through its Instance.
                                                    GiveRigItsSources(world_);
                                                    stage_ = Stage::MainScene;
                                                });
}

// The scene loader and the screen canvas with every window, in the persistent scene like the managers.
void GameBoot::BuildInterface() {
    engine::Object& loader = world_.CreateObject("GameSceneManager");
    world_.MakePersistent(loader);
    loader.AddComponent<GameSceneManager>();

    engine::Object& canvas = world_.CreateObject("Interface");
    world_.MakePersistent(canvas);
    canvas.AddComponent<engine::ui::RectTransform>();
    canvas.AddComponent<engine::ui::Canvas>();
    BuildAllWindows(canvas);
    // Set before the loading window is looked up, so that the Fail below is not overwritten by
    // this stage.
    stage_ = Stage::Interface;
    if (WindowsLoading* loading = WindowsLoading::Instance) {
        // The handler already in place is moved out and called from the new one, so hooking in
        // here does not silence it.
        auto told = std::move(loading->onStartUpDone);
        loading->onStartUpDone = [this, told](bool loaded) {
            // The run makes its hero figures from the roster the start-up records bring.
            const WindowsLoading* screen = WindowsLoading::Instance;
            // The roster is handed over before the older handler runs and before StartedUp is set,
            // so whoever waits for Ready finds the heroes in the run.
            if (PlayerManager* run = PlayerManager::Instance; run && screen && screen->heroConfData)
                run->SetSelectCharacters(screen->heroConfData->selectCharacters);
            if (told) told(loaded);
            if (loaded) {
                stage_ = Stage::StartedUp;
            } else {
                Fail("the asset bundle gameassets cannot be read");
            }
        };
    } else {
        Fail("there is no loading window");
    }
}
