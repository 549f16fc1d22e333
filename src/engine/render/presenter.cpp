/*
 * Joins the window and the renderer for a frame loop: PumpEvents feeds input and refreshes the
 * screen size, Draw gathers the world into a reused scene, renders it and presents it, and
 * SaveFrame writes the last frame out. The short Draw builds the interface first and hands it to
 * the long one.
 */
#include "engine/render/presenter.h"

#include "engine/canvas/canvas.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/scene_collector.h"
#include "engine/world/world.h"

namespace engine {

std::unique_ptr<Presenter> Presenter::Open(const WindowOptions& options, std::string& error,
                                           const RendererOptions& renderer) {
    auto presenter = std::unique_ptr<Presenter>(new Presenter());
    presenter->window_ = Window::Open(options, error);
    if (!presenter->window_) return nullptr;
    // Creating the renderer compiles shaders and allocates GL objects, so the window has to be
    // open first.
    presenter->renderer_ = Renderer::Create(renderer);
    if (!presenter->renderer_) {
        error = "The renderer cannot start on this OpenGL ES driver.";
        return nullptr;
    }
    Screen::SetSize(glm::vec2(presenter->window_->DrawableSize()));
    return presenter;
}

bool Presenter::PumpEvents(Input& input) {
    const bool open = window_->PumpEvents(input);
    Screen::SetSize(glm::vec2(window_->DrawableSize()));
    return open;
}

void Presenter::Draw(World& world, const DrawList* overlay, glm::vec2 canvasSize) {
    // The scene takes the bare pointer, so the draw list must outlive this call.
    scene_.overlay = overlay;
    scene_.overlaySize = canvasSize;
    CollectRenderScene(world, scene_);
    renderer_->Render(scene_, window_->DrawableSize());
    window_->Present();
}

void Presenter::Draw(World& world) {
    ui::CanvasSystem& interface = ui::CanvasSystem::Current();
    interface.SetScreenSize(glm::vec2(window_->DrawableSize()));
    const DrawList& overlay = interface.BuildOverlay();
    Draw(world, &overlay, interface.overlaySize());
}

bool Presenter::SaveFrame(const std::string& path) const {
    Image frame;
    if (!renderer_->ReadFrame(frame)) {
        Log::Error("No frame has been drawn to save to [{0}]", path);
        return false;
    }
    return SavePng(frame, path);
}

}  // namespace engine
