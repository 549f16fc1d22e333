#include "engine/assets/bundle_loader.h"

#include "engine/assets/bundle.h"
#include "engine/core/log.h"
#include "engine/platform/paths.h"

namespace engine {

std::shared_ptr<const BundleLoader::Request> BundleLoader::LoadAsync(std::string_view address, Callback callback) {
    auto request = std::make_shared<Request>();
    request->address = std::string(address);
    pending_.push_back({request, std::move(callback)});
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
    if (const auto found = loaded_.find(*path); found != loaded_.end()) return found->second;
    auto bundle = Bundle::LoadFromFile(*path, error);
    if (bundle) loaded_.emplace(*path, bundle);
    return bundle;
}

void BundleLoader::Update() {
    std::deque<Pending> due;
    due.swap(pending_);
    for (auto& item : due) {
        Request& request = *item.request;
        request.bundle = Load(request.address, &request.error);
        request.isDone = true;
        if (item.callback) item.callback(request.bundle, request.error);
    }
}

std::shared_ptr<Bundle> BundleLoader::Loaded(std::string_view address) const {
    const auto path = Paths::ResolveAddress(address);
    if (!path) return nullptr;
    const auto found = loaded_.find(*path);
    return found == loaded_.end() ? nullptr : found->second;
}

void BundleLoader::Unload(std::string_view address) {
    if (const auto path = Paths::ResolveAddress(address)) loaded_.erase(*path);
}

void BundleLoader::UnloadAll() {
    loaded_.clear();
    pending_.clear();
}

BundleLoader& BundleLoader::Main() {
    static BundleLoader loader;
    return loader;
}

}  // namespace engine
