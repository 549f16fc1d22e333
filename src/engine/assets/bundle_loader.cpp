/*
 * Queues loading work as closures and runs them in Update, in the order they were queued. A bundle
 * request goes through Load, which resolves the address and keeps each opened bundle in loaded_
 * under its file path; a scene request goes through BuildScene, which turns a bundle entry into
 * objects of the current world. Load can also be called directly and shares the same table.
 */
#include "engine/assets/bundle_loader.h"

#include "engine/assets/bundle.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/platform/frame_service.h"
#include "engine/platform/paths.h"
#include "engine/world/scene.h"
#include "engine/world/world.h"

namespace engine {

std::shared_ptr<const BundleLoader::Request> BundleLoader::LoadAsync(std::string_view address, Callback callback) {
    auto request = std::make_shared<Request>();
    request->address = std::string(address);
    // The job and the caller share the request, so the caller may drop its pointer and the load
    // still runs. isDone is set before the callback, and on failure too, with a null bundle.
    pending_.push_back([this, request, callback = std::move(callback)] {
        request->bundle = Load(request->address, &request->error);
        request->isDone = true;
        if (callback) callback(request->bundle, request->error);
    });
    return request;
}

std::shared_ptr<Bundle> BundleLoader::Load(std::string_view address, std::string* error) {
    const auto path = Paths::ResolveAddress(address);
    if (!path) {
        const std::string message = Format("Cannot open bundle [{0}]: the address does not name a file", address);
        Log::Error(message);
        if (error) *error = message;
        return nullptr;
    }
    // Two addresses that resolve to the same path share one bundle. Failures are not stored, so a
    // later call tries the file again.
    if (const auto found = loaded_.find(*path); found != loaded_.end()) return found->second;
    auto bundle = Bundle::LoadFromFile(*path, error);
    if (bundle) loaded_.emplace(*path, bundle);
    return bundle;
}

void BundleLoader::LoadSceneAsync(std::shared_ptr<Bundle> bundle, std::string sceneName, SceneCallback callback,
                                  const ComponentRegistry* registry) {
    // The job owns the bundle, so an Unload before the next update does not disturb it. The
    // registry is a bare pointer and must live until the job has run.
    pending_.push_back(
        [bundle = std::move(bundle), sceneName = std::move(sceneName), callback = std::move(callback), registry] {
            std::string error;
            Scene* scene = BuildScene(bundle.get(), sceneName, registry, error);
            if (callback) callback(scene, error);
        });
}

void BundleLoader::Update() {
    // Callbacks may queue more work; it lands in the emptied pending_, not in the deque being
    // walked.
    std::deque<std::function<void()>> due;
    due.swap(pending_);
    for (auto& job : due)
        job();
}

Scene* BundleLoader::BuildScene(const Bundle* bundle, const std::string& sceneName, const ComponentRegistry* registry,
                                std::string& error) {
    World* world = World::Current();
    if (!world) {
        error = Format("Cannot load the scene [{0}]: there is no world", sceneName);
        Log::Error(error);
        return nullptr;
    }
    if (Scene* loaded = world->FindScene(sceneName); loaded && loaded->isLoaded()) return loaded;
    const BundleEntry* entry = bundle ? bundle->Find(sceneName, kSceneType) : nullptr;
    if (!entry) {
        error = Format("Cannot load the scene [{0}]: the bundle [{1}] holds no such scene", sceneName,
                       bundle ? bundle->Source() : std::string("none"));
        Log::Error(error);
        return nullptr;
    }
    // Parsed before LoadScene, so a faulty layout adds no scene to the world.
    const auto layout = Template::Parse(entry->bytes, sceneName, &error);  // logs its own fault
    if (!layout) return nullptr;
    Scene& previous = world->activeScene();
    Scene& scene = world->LoadScene(sceneName);
    layout->BuildAll(nullptr, registry);
    world->SetActiveScene(previous);
    return &scene;
}

std::shared_ptr<Bundle> BundleLoader::Loaded(std::string_view address) const {
    const auto path = Paths::ResolveAddress(address);
    if (!path) return nullptr;
    const auto found = loaded_.find(*path);
    return found == loaded_.end() ? nullptr : found->second;
}

// Gives up only the loader's own hold: others keep their bundle, and the next Load reads the file
// anew.
void BundleLoader::Unload(std::string_view address) {
    if (const auto path = Paths::ResolveAddress(address)) loaded_.erase(*path);
}

BundleLoader& BundleLoader::Main() {
    if (BundleLoader* loader = CurrentFrameService(&BundleLoader::Update)) return *loader;
    static BundleLoader detached;
    return detached;
}

}  // namespace engine
