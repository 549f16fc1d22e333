/*
 * Opens an SDL window with an OpenGL ES context, hidden when the driver is headless, and feeds SDL
 * events to Input. PumpEvents drains the event queue and sends fingers and the mouse through
 * PointerMapper, which turns their positions into drawable pixels with y up and gives fingers
 * small ids. Its sizes are refreshed at each pump and on a resize, because the mapping depends on
 * them. Handles owns the window, the context and the hold on the video subsystem, so an Open that
 * fails half way releases what it had made.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"

namespace engine {

namespace {

constexpr const char* kOffscreenDriver = "offscreen";

// Drivers that SDL falls back to when it finds no display.
bool IsHeadlessDriver(std::string_view driver) {
    return driver == kOffscreenDriver || driver == "dummy";
}

// Leaves key untouched when it returns false, so the caller must test the result before reading
// it. Escape and the Android back button both become Back.
bool TranslateKey(SDL_Keycode code, Key& key) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            key = Key::Back;
            return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            key = Key::Return;
            return true;
        case SDLK_SPACE:
            key = Key::Space;
            return true;
        case SDLK_TAB:
            key = Key::Tab;
            return true;
        case SDLK_LEFT:
            key = Key::Left;
            return true;
        case SDLK_RIGHT:
            key = Key::Right;
            return true;
        case SDLK_UP:
            key = Key::Up;
            return true;
        case SDLK_DOWN:
            key = Key::Down;
            return true;
        default:
            return false;
    }
}

}  // namespace

// Made only after SDL_InitSubSystem succeeds, because its destructor gives back exactly that one
// start; SDL counts starts and quits per subsystem.
struct Window::Handles {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    ~Handles() {
        // The context goes first, while the window it was made for still exists, and the video
        // subsystem last.
        if (context != nullptr) SDL_GL_DeleteContext(context);
        if (window != nullptr) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

// Sizes are raised to at least 1, so that FromPoint does not divide by zero when a window reports
// an empty size.
void PointerMapper::SetSizes(glm::ivec2 windowSize, glm::ivec2 drawableSize) {
    windowSize_ = glm::max(glm::vec2(windowSize), glm::vec2(1.0f));
    drawableSize_ = glm::max(glm::vec2(drawableSize), glm::vec2(1.0f));
}

// SDL measures the fraction from the top left, so y is flipped. In an 800 by 600 drawable, (0.25,
// 0.25) becomes (200, 450).
glm::vec2 PointerMapper::FromFraction(glm::vec2 fraction) const {
    return {fraction.x * drawableSize_.x, (1.0f - fraction.y) * drawableSize_.y};
}

// Mouse events come in window points, which can be coarser than pixels on a high-DPI display. With
// a 400 by 300 window over an 800 by 600 drawable, the point (100, 75) is the fraction (0.25,
// 0.25) and lands on (200, 450).
glm::vec2 PointerMapper::FromPoint(glm::vec2 point) const {
    return FromFraction(point / windowSize_);
}

int PointerMapper::IdOf(std::int64_t finger) const {
    for (const auto& f : fingers_) {
        if (f.device == finger) return f.id;
    }
    return -1;
}

void PointerMapper::FingerDown(std::int64_t finger, glm::vec2 fraction, Input& input) {
    // A second press of a finger already down is dropped, so a device finger holds at most one id.
    if (IdOf(finger) >= 0) return;
    int id = 0;
    // The mouse keeps touch 0 while it is held; fingers take the smallest id nobody holds.
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; }) ||
           (mouseHeld_ && id == Input::kMouseFinger)) {
        // With ids 0 and 1 held and 0 then lifted, the next finger gets 0 again. While the mouse
        // is held, the first finger gets 1.
        ++id;
    }
    fingers_.push_back({finger, id});
    input.TouchDown(id, FromFraction(fraction));
}

void PointerMapper::FingerMove(std::int64_t finger, glm::vec2 fraction, Input& input) {
    const int id = IdOf(finger);
    if (id >= 0) input.TouchMove(id, FromFraction(fraction));
}

void PointerMapper::FingerUp(std::int64_t finger, glm::vec2 fraction, Input& input) {
    const int id = IdOf(finger);
    // After CancelAll, the late lift of a cancelled finger finds no id and ends here, so Input
    // gets no second ending for it.
    if (id < 0) return;
    input.TouchUp(id, FromFraction(fraction));
    std::erase_if(fingers_, [finger](const Finger& f) { return f.device == finger; });
}

void PointerMapper::MouseDown(glm::vec2 point, Input& input) {
    mouseHeld_ = true;
    input.MouseDown(FromPoint(point));
}

void PointerMapper::MouseMove(glm::vec2 point, Input& input) {
    // Sent with no button held too, since Input reports the mouse position either way.
    input.MouseMove(FromPoint(point));
}

void PointerMapper::MouseUp(glm::vec2 point, Input& input) {
    mouseHeld_ = false;
    input.MouseUp(FromPoint(point));
}

// Once focus is lost, the matching lifts may never reach this window. Cancelling keeps touches
// from staying down, and forgetting the fingers frees their ids.
void PointerMapper::CancelAll(Input& input) {
    for (const auto& f : fingers_)
        input.TouchCancel(f.id);
    fingers_.clear();
    if (mouseHeld_) input.TouchCancel(Input::kMouseFinger);
    mouseHeld_ = false;
}

// Returns null with error filled on failure. The order matters: driver hints before the video
// start, GL attributes before the window, the window before its context.
std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    // The hint outlives a window; a window that wants a display must not inherit an earlier offscreen choice.
    if (options.offscreen) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, kOffscreenDriver);
    } else {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    // Fingers come as finger events only; the copies SDL would make of them as mouse events are not wanted.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = Format("No display: the window system cannot be reached ({0}).", std::string(SDL_GetError()));
        return nullptr;
    }
    auto window = std::unique_ptr<Window>(new Window());
    // From here on, each early return destroys the handles and so quits the video subsystem.
    window->handles_ = std::make_unique<Handles>();
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string_view driverName = driver != nullptr ? driver : "";
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    // A headless driver is accepted only when the options or the SDL_VIDEODRIVER variable asked
    // for one. If SDL settles on "dummy" by itself, Open fails, so the program does not run on
    // unseen.
    const bool askedHeadless = options.offscreen || (chosen != nullptr && IsHeadlessDriver(chosen));
    if (IsHeadlessDriver(driverName) && !askedHeadless) {
        error = "No display: set DISPLAY or WAYLAND_DISPLAY to a running display, or run under xvfb-run.";
        return nullptr;
    }
    window->offscreen_ = IsHeadlessDriver(driverName);

    // SDL reads these attributes when it creates the window and the context; set later, they would
    // not affect either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // The renderer multisamples its own target; the window's buffer stays single-sampled so it can copy into it.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (window->offscreen_) flags |= SDL_WINDOW_HIDDEN;
    const glm::ivec2 size = glm::max(options.size, glm::ivec2(1));
    window->handles_->window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (window->handles_->window == nullptr) {
        error = Format("No display: the window cannot be made ({0}).", std::string(SDL_GetError()));
        return nullptr;
    }
    window->handles_->context = SDL_GL_CreateContext(window->handles_->window);
    if (window->handles_->context == nullptr) {
        error = Format("No OpenGL ES 3.0 context ({0}).", std::string(SDL_GetError()));
        return nullptr;
    }
    // The swap interval applies to the current context, so this must come before it. Missing
    // vertical sync is only logged, and the window still opens.
    SDL_GL_MakeCurrent(window->handles_->window, window->handles_->context);
    if (options.vsync && SDL_GL_SetSwapInterval(1) != 0) {
        Log::Info("Vertical sync is not available [{0}]", std::string(SDL_GetError()));
    }
    window->pointers_.SetSizes(window->WindowSize(), window->DrawableSize());
    return window;
}

Window::~Window() = default;

// Once a close has been requested the flag stays set, so this call and later ones return false.
// The rest of the queue is still drained.
bool Window::PumpEvents(Input& input) {
    pointers_.SetSizes(WindowSize(), DrawableSize());
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
            case SDL_QUIT:
                closeRequested_ = true;
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    // Polling can itself bring in a resize, so the sizes are read again before the
                    // pointer events queued behind it are mapped.
                    pointers_.SetSizes(WindowSize(), DrawableSize());
                } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    pointers_.CancelAll(input);
                }
                break;
            case SDL_FINGERDOWN:
                pointers_.FingerDown(event.tfinger.fingerId, {event.tfinger.x, event.tfinger.y}, input);
                break;
            case SDL_FINGERMOTION:
                pointers_.FingerMove(event.tfinger.fingerId, {event.tfinger.x, event.tfinger.y}, input);
                break;
            case SDL_FINGERUP:
                pointers_.FingerUp(event.tfinger.fingerId, {event.tfinger.x, event.tfinger.y}, input);
                break;
            case SDL_MOUSEBUTTONDOWN:
                // Skips mouse events that SDL makes from touches, a second guard beside the hint
                // set in Open. Otherwise one finger could arrive both as a finger and as the
                // mouse.
                if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                    pointers_.MouseDown({static_cast<float>(event.button.x), static_cast<float>(event.button.y)},
                                        input);
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                    pointers_.MouseUp({static_cast<float>(event.button.x), static_cast<float>(event.button.y)}, input);
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which != SDL_TOUCH_MOUSEID)
                    pointers_.MouseMove({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)},
                                        input);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                Key key;
                // Auto-repeat is dropped, so holding a key sends a single KeyDown. The key has no
                // value until TranslateKey returns true, hence the break before it is used.
                if (event.key.repeat != 0 || !TranslateKey(event.key.keysym.sym, key)) break;
                if (event.type == SDL_KEYDOWN) {
                    input.KeyDown(key);
                } else {
                    input.KeyUp(key);
                }
                break;
            }
            default:
                break;
        }
    }
    // A quit asked for by the program ends the loop just as closing the window does.
    if (Application::QuitRequested()) closeRequested_ = true;
    return !closeRequested_;
}

void Window::Present() {
    SDL_GL_SwapWindow(handles_->window);
}

void Window::MakeCurrent() {
    SDL_GL_MakeCurrent(handles_->window, handles_->context);
}

// Measured in pixels, whereas WindowSize is in window points; PointerMapper needs both to bridge
// the two.
glm::ivec2 Window::DrawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(handles_->window, &w, &h);
    return {w, h};
}

glm::ivec2 Window::WindowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(handles_->window, &w, &h);
    return {w, h};
}

std::string Window::DriverName() const {
    const char* driver = SDL_GetCurrentVideoDriver();
    // SDL gives null when no video driver is running, and a std::string must not be built from
    // null.
    return driver != nullptr ? driver : "";
}

}  // namespace engine
