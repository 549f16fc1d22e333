/*
 * Switches the game from one level to another as a routine spread over several frames. It unloads
 * the other listed scenes, loads and mounts the new level's bundle, applies its palette, and then
 * has the scene built. Loader callbacks leave their results in shared state, which the routine
 * polls before going on. The caller's action hears of the outcome, whether success, failure or a
 * scene that was already there.
 */
#include "run/GameSceneManager.h"

#include <algorithm>
#include <memory>

#include "actors/controllers/FllowCamera.h"
#include "data/CommonUtil.h"
#include "data/GameDataCodec.h"
#include "data/PaletteData.h"
#include "engine/assets/asset_catalog.h"
#include "engine/assets/bundle.h"
#include "engine/assets/bundle_loader.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/world/scene.h"
#include "engine/world/world.h"
#include "ui/front/WindowsLoading.h"

namespace {

// A level's bundle may carry the palette of its scenery; it applies to the whole world while the level stands.
void ApplyPalette(const engine::Bundle& bundle) {
    const engine::BundleEntry* entry = bundle.Find(game_data::kPaletteDataName);
    engine::World* world = engine::World::Current();
    // A bundle without a palette is normal and leaves the current one in place; only an entry that
    // fails to decode is logged.
    if (!entry || !world) return;
    std::string error;
    if (auto palette = game_data::DecodePaletteData(entry->bytes, &error)) {
        palette->ApplyTo(*world);
    } else {
        engine::Log::Error("The palette of [{0}] cannot be read: {1}", bundle.Source(), error);
    }
}

// The camera rig lives in the persistent scene; each level brings the cameras it follows.
void HandCamerasToRig(const engine::Scene& scene) {
    FllowCamera* rig = FllowCamera::Instance;
    if (!rig) return;
    const auto cameraOf = [&scene](const char* name) -> engine::Camera* {
        engine::Object* root = scene.FindRoot(name);
        return root ? root->GetComponent<engine::Camera>() : nullptr;
    };
    // A camera the level does not bring leaves the rig's earlier reference as it was.
    if (engine::Camera* camera = cameraOf(GameSceneManager::kSceneCameraName)) rig->sceneCamrea = *camera;
    if (engine::Camera* camera = cameraOf(GameSceneManager::kCardCameraName)) rig->cardCamera = *camera;
}

}  // namespace

void GameSceneManager::LoadScene(const std::string& sceneName, LoadedAction action) {
    StartRoutine(LoadSceneRoutine(sceneName, std::move(action)));
}

std::string GameSceneManager::GetScenePath(const std::string& sceneName) {
    return CommonUtil::GetStreamingAssetsFilePath(engine::Format(kScenesFolder, sceneName));
}

// Both parameters are taken by value, so they live in the routine's frame and outlast the caller's
// arguments across each wait.
engine::Routine GameSceneManager::LoadSceneRoutine(std::string sceneName, LoadedAction action) {
    engine::Log::Info("GameSceneManager Try LoadScene {0}", sceneName);
    if (WindowsLoading* loading = WindowsLoading::Instance) loading->Open();
    engine::World* world = engine::World::Current();
    // Walks backwards so that erasing does not shift the entries still to come. With two names, i
    // takes 1 and then 0.
    for (std::size_t i = loadSceneNames.size(); i-- > 0;) {
        // The bound is checked again because another load may have shortened the list during the
        // wait below.
        if (i >= loadSceneNames.size() || loadSceneNames[i] == sceneName) continue;
        const std::string name = loadSceneNames[i];
        loadSceneNames.erase(loadSceneNames.begin() + static_cast<std::ptrdiff_t>(i));
        if (engine::Scene* loaded = world ? world->FindScene(name) : nullptr) {
            world->UnloadScene(*loaded);
            // The scene's objects go at the end of this frame.
            co_await engine::NextFrame();
        }
    }
    if (world && world->FindScene(sceneName)) {
        // An already loaded scene is reported with a null operation, so actions must accept null.
        if (action) action(nullptr);
        co_return;
    }

    // The results are shared with the loader's callback, which can then still write to them if the
    // routine is stopped before the bundle arrives.
    auto operation = std::make_shared<SceneLoadOperation>();
    operation->sceneName = sceneName;
    auto bundleDone = std::make_shared<bool>(false);
    auto bundle = std::make_shared<std::shared_ptr<engine::Bundle>>();
    engine::BundleLoader::Main().LoadAsync(
        GetScenePath(sceneName), [bundleDone, bundle, operation](const auto& loaded, const std::string& error) {
            *bundle = loaded;
            operation->error = error;
            *bundleDone = true;
        });
    // The wait reads the flag through a plain pointer: the routine's frame holds it alive until it resumes.
    const bool* bundleArrived = bundleDone.get();
    co_await engine::WaitUntil([bundleArrived] { return *bundleArrived; });
    // On failure the action gets an operation that holds the error; nothing has been mounted or
    // listed yet.
    if (!*bundle) {
        engine::Log::Error("The scene [{0}] cannot be loaded: {1}", sceneName, operation->error);
        if (action) action(operation.get());
        co_return;
    }
    engine::Assets::Mount(*bundle);
    ApplyPalette(**bundle);
    co_await engine::NextFrame();

    auto sceneDone = std::make_shared<bool>(false);
    // The cameras reach the rig before the action runs, so the action can rely on the rig
    // following the new level. The action also runs when building fails, with a null scene and the
    // error set.
    engine::BundleLoader::Main().LoadSceneAsync(
        *bundle, sceneName, [sceneDone, operation, action](engine::Scene* scene, const std::string& error) {
            operation->scene = scene;
            operation->error = error;
            *sceneDone = true;
            if (scene) {
                HandCamerasToRig(*scene);
            } else {
                engine::Log::Error("The scene [{0}] cannot be built: {1}", operation->sceneName, error);
            }
            if (action) action(operation.get());
        });
    // Listed before the outcome is awaited, and only once; if the build fails, the name is taken
    // out again below.
    if (std::find(loadSceneNames.begin(), loadSceneNames.end(), sceneName) == loadSceneNames.end())
        loadSceneNames.push_back(sceneName);
    const bool* sceneArrived = sceneDone.get();
    co_await engine::WaitUntil([sceneArrived] { return *sceneArrived; });
    if (!operation->scene) std::erase(loadSceneNames, sceneName);
}

void AssetsManager::Start() {
    // Start comes before the component's first Update, so its per-frame code sees the data already
    // regenerated when the flag is set.
    if (regenerate) assetsData.Regenerate();
}
