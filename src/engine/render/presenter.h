#pragma once
// The window and the renderer together, for the game's frame loop: pump the window's events into the input
// records (and keep the world's Screen size in step with the drawable), then draw the world and the interface
// and show the frame. Frames can be saved as PNG files, on a display or on the offscreen driver alike.
#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "engine/platform/window.h"
#include "engine/render/render_scene.h"
#include "engine/render/renderer.h"

namespace engine {

class Input;
class World;

class Presenter {
public:
    // Null with the reason in `error` when there is no display, no OpenGL ES 3.0, or the renderer cannot start.
    static std::unique_ptr<Presenter> Open(const WindowOptions& options, std::string& error,
                                           const RendererOptions& renderer = {});

    // False once the window was asked to close.
    bool PumpEvents(Input& input);
    // Draws what the world shows, with `overlay` (canvas units, `canvasSize` over the whole window) on top.
    void Draw(World& world, const DrawList* overlay, glm::vec2 canvasSize);
    // Draws what the world shows with the world's interface: its canvases are built for this window first.
    void Draw(World& world);
    // Saves the last drawn frame; false (logged) when nothing was drawn or the file cannot be written.
    bool SaveFrame(const std::string& path) const;

    Window& window() { return *window_; }
    Renderer& renderer() { return *renderer_; }
    glm::ivec2 DrawableSize() const { return window_->DrawableSize(); }

private:
    Presenter() = default;

    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    RenderScene scene_;
};

}  // namespace engine
