#pragma once
// The game's window: SDL2 with an OpenGL ES 3.0 context, vertical sync and high-density drawables. It turns
// fingers, the mouse (touch 0) and keys (Escape is Back) into the input records. With no display it refuses to
// open and says why; tests and tools open it on SDL's offscreen driver instead.
#include <cstdint>
#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Input;

struct WindowOptions {
    std::string title = "Three Lanterns";
    glm::ivec2 size{1280, 720};
    bool offscreen = false;  // SDL's offscreen driver: no display needed, frames only read back
    bool vsync = true;
};

// Turns window events into input records with no window involved: positions become drawable pixels with the
// origin at the bottom left, and each finger takes the smallest free touch id (the mouse is always touch 0).
class PointerMapper {
public:
    void SetSizes(glm::ivec2 windowSize, glm::ivec2 drawableSize);

    // Finger positions as fractions of the window, origin at the top left (as SDL reports them).
    void FingerDown(std::int64_t finger, glm::vec2 fraction, Input& input);
    void FingerMove(std::int64_t finger, glm::vec2 fraction, Input& input);
    void FingerUp(std::int64_t finger, glm::vec2 fraction, Input& input);
    // Mouse positions in window points, origin at the top left.
    void MouseDown(glm::vec2 point, Input& input);
    void MouseMove(glm::vec2 point, Input& input);
    void MouseUp(glm::vec2 point, Input& input);
    // Cancels every finger that is down (focus lost).
    void CancelAll(Input& input);

    glm::vec2 FromFraction(glm::vec2 fraction) const;
    glm::vec2 FromPoint(glm::vec2 point) const;
    int ActiveFingers() const { return static_cast<int>(fingers_.size()); }

private:
    struct Finger {
        std::int64_t device;
        int id;
    };
    int IdOf(std::int64_t finger) const;

    glm::vec2 windowSize_{1.0f};
    glm::vec2 drawableSize_{1.0f};
    std::vector<Finger> fingers_;
    bool mouseHeld_ = false;
};

class Window {
public:
    // Opens the window and makes its context current; null with the reason in `error` when it cannot, as when
    // no display is there.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Feeds everything that happened since the last call into `input`; false once the window was asked to close.
    bool PumpEvents(Input& input);
    // Shows the frame drawn since the last call.
    void Present();
    // Makes this window's context the current one again (after another window was opened).
    void MakeCurrent();

    glm::ivec2 DrawableSize() const;  // pixels
    glm::ivec2 WindowSize() const;    // points
    bool CloseRequested() const { return closeRequested_; }
    bool Offscreen() const { return offscreen_; }
    // The video driver in use ("x11", "wayland", "offscreen").
    std::string DriverName() const;

    struct Handles;

private:
    Window() = default;

    std::unique_ptr<Handles> handles_;
    PointerMapper pointers_;
    bool closeRequested_ = false;
    bool offscreen_ = false;
};

}  // namespace engine
