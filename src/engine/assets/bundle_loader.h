#pragma once
// Loads bundle files between frames: a request made in one frame is finished, and its callback run, when the
// next frame begins, so every run sees a load finish on the same frame. Loaded bundles stay loaded, and asking again
// for a loaded bundle hands over the same one.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ordered_map.h"

namespace engine {

class Bundle;
class ComponentRegistry;
class Scene;

class BundleLoader {
public:
    // The bundle, or nullptr and the message that says why not.
    using Callback = std::function<void(const std::shared_ptr<Bundle>& bundle, const std::string& error)>;
    // The scene, or nullptr and the message that says why not.
    using SceneCallback = std::function<void(Scene* scene, const std::string& error)>;
    static constexpr std::string_view kSceneType = "scene";

    struct Request {
        std::string address;
        bool isDone = false;
        std::shared_ptr<Bundle> bundle;
        std::string error;
    };

    // `address` is a file path or a packaged address ("jar:file://...!/assets/Scenes/Scene1"). The callback
    // never runs inside this call, even for a bundle that is loaded already.
    std::shared_ptr<const Request> LoadAsync(std::string_view address, Callback callback = {});
    // Loads at once (or hands over the loaded bundle); nullptr and a logged message when it fails.
    std::shared_ptr<Bundle> Load(std::string_view address, std::string* error = nullptr);
    // Adds the scene `sceneName` of `bundle` (an entry of type "scene", a template with several roots) to the
    // current world when a later frame begins: its objects are built and wake, then the callback runs. The
    // active scene stays as it was. A scene of that name that is loaded already is handed over as it is.
    void LoadSceneAsync(std::shared_ptr<Bundle> bundle, std::string sceneName, SceneCallback callback = {},
                        const ComponentRegistry* registry = nullptr);
    // Finishes the requests made before this call, in the order they were made; requests made by their
    // callbacks wait for the next update. Called once a frame, at its start.
    void Update();

    // nullptr when the bundle at that address is not loaded.
    std::shared_ptr<Bundle> Loaded(std::string_view address) const;
    void Unload(std::string_view address);
    bool HasPendingRequests() const { return !pending_.empty(); }

    // The current world's loader, which that world updates at the start of each frame; its bundles and
    // requests end with the world. Without a world, a detached one that only Update advances.
    static BundleLoader& Main();

private:
    // Null, with `error` set and logged, when the scene cannot be built.
    static Scene* BuildScene(const Bundle* bundle, const std::string& sceneName, const ComponentRegistry* registry,
                             std::string& error);

    std::deque<std::function<void()>> pending_;
    OrderedMap<std::string, std::shared_ptr<Bundle>> loaded_;  // by resolved file path
};

}  // namespace engine
