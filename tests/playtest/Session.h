#pragma once
// One start of the program, as the playtest and the tests that tap through the real game make it: a world laid
// out for one screen, and the boot that brings it to the title.
#include <memory>

#include <glm/vec2.hpp>

#include "app/GameBoot.h"
#include "engine/world/world.h"

namespace playtest {

struct Session {
    std::unique_ptr<engine::World> world;
    std::unique_ptr<GameBoot> boot;

    // Ends any earlier start and begins a new one: touches forgotten, and the interface laid out and touches aimed
    // for `screen` from the world's first frame.
    void Start(glm::vec2 screen, const BootOptions& settings);
};

}  // namespace playtest
