#pragma once
// Loads bundle files in the background of the frame loop: a request made in one frame is finished, and its
// callback run, when a later frame begins. Loaded bundles stay loaded, and asking again for a loaded bundle
// hands over the same one.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ordered_map.h"

namespace engine {

class Bundle;

class BundleLoader {
public:
    // The bundle, or nullptr and the message that says why not.
    using Callback = std::function<void(const std::shared_ptr<Bundle>& bundle, const std::string& error)>;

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
    // Finishes the requests made before this call, in the order they were made; requests made by their
    // callbacks wait for the next update. Called once a frame, at its start.
    void Update();

    // nullptr when the bundle at that address is not loaded.
    std::shared_ptr<Bundle> Loaded(std::string_view address) const;
    void Unload(std::string_view address);
    void UnloadAll();
    bool HasPendingRequests() const { return !pending_.empty(); }

    // The game's loader, advanced by the world at the start of each frame.
    static BundleLoader& Main();

private:
    struct Pending {
        std::shared_ptr<Request> request;
        Callback callback;
    };

    std::deque<Pending> pending_;
    OrderedMap<std::string, std::shared_ptr<Bundle>> loaded_;  // by resolved file path
};

}  // namespace engine
