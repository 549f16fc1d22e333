/*
 * Ends the earlier boot before the world it was given, forgets old touches, then makes the new
 * world and sets its size before the boot starts.
 */
#include "playtest/Session.h"

#include "engine/canvas/canvas.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"

namespace playtest {

void Session::Start(glm::vec2 screen, const BootOptions& settings) {
    boot.reset();
    world.reset();
    engine::Input::Current().Reset();
    world = std::make_unique<engine::World>();
    engine::Screen::SetSize(screen);
    engine::ui::CanvasSystem::Current().SetScreenSize(screen);
    boot = std::make_unique<GameBoot>(*world, settings);
}

}  // namespace playtest
