#pragma once
// Loads one level scene at a time on top of the persistent scene: the level loaded before is unloaded first,
// and the caller hears back once the new scene's objects stand (or at once when it is there already).
#include <functional>
#include <string>
#include <vector>

#include "data/AudioClipData.h"
#include "engine/world/routine.h"
#include "engine/world/singleton.h"

namespace engine {
class Scene;
}

// What a finished scene load hands to its caller. `scene` is the loaded scene; null with `error` set when
// the bundle or the scene could not be built.
struct SceneLoadOperation {
    std::string sceneName;
    engine::Scene* scene = nullptr;
    std::string error;
    bool Failed() const { return scene == nullptr; }
};

class GameSceneManager : public engine::SingletonComponent<GameSceneManager> {
public:
    // Called once the scene is there: with the load's operation, or with none when the scene was loaded
    // already and nothing had to be done.
    using LoadedAction = std::function<void(const SceneLoadOperation* ao)>;

    static constexpr const char* kScenesFolder = "Scenes/{0}";
    // The roots of a level scene that hold its battlefield camera and the camera of the hand.
    static constexpr const char* kSceneCameraName = "Main Camera";
    static constexpr const char* kCardCameraName = "Card Camera";

    // Shows the loading window, unloads every other level it loaded, then loads `sceneName` unless it is
    // loaded already. The loading window stays open; the caller closes it.
    void LoadScene(const std::string& sceneName, LoadedAction action);
    // The address of a level scene's bundle in the streaming folder.
    static std::string GetScenePath(const std::string& sceneName);

    // The levels loaded here and not unloaded, in load order; the persistent scene is never among them.
    std::vector<std::string> loadSceneNames;

private:
    engine::Routine LoadSceneRoutine(std::string sceneName, LoadedAction action);
};

// A catalogue of asset ids by category; the game reads nothing from it.
class AssetsManager : public engine::ComponentBase<AssetsManager> {
public:
    // With `regenerate` set, orders the categories by start id and each category's entries by asset id.
    void Start() override;
    void LoadEffect() {}

    AssetsData assetsData;
    bool regenerate = false;
    int categoryIndex = 0;
    int dataIndex = 0;
};
