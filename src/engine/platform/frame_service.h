#pragma once
// A service of the current world that the world advances at the start of each of its frames: the input and
// the bundle loader. The service is made, and its hook added, on first use; both end with the world.
#include "engine/world/world.h"

namespace engine {

// Null when there is no world.
template <class T>
T* CurrentFrameService(void (T::*advance)()) {
    struct Hooked {
        bool done = false;
    };
    World* world = World::Current();
    if (!world) return nullptr;
    T& service = world->Service<T>();
    Hooked& hooked = world->Service<Hooked>();
    if (!hooked.done) {
        hooked.done = true;
        world->AddHook(FramePhase::Input, [&service, advance](float) { (service.*advance)(); });
    }
    return &service;
}

}  // namespace engine
