#pragma once
// Touches and keys as records injected from outside (the window, a test, the playtest program) and read once
// a frame. Events that arrive between two frames take effect when the next frame begins, so every reader of
// a frame sees the same touches. The mouse arrives as touch 0.
//
// Every phase change is seen by at least one frame: a finger put down and lifted between two frames reads
// Began in one frame and Ended in the next, and a key pressed and released reads down, then up.
#include <cstdint>
#include <deque>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

enum class TouchPhase : std::uint8_t { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0.0f};       // screen pixels, origin at the bottom left, y up
    glm::vec2 deltaPosition{0.0f};  // movement since the previous frame
};

enum class Key : std::uint8_t { Back = 0, Return = 1, Space = 2, Tab = 3, Left = 4, Right = 5, Up = 6, Down = 7 };

class Input {
public:
    static constexpr int kMouseFinger = 0;

    // Feeding, between frames.
    void TouchDown(int fingerId, glm::vec2 position);
    void TouchMove(int fingerId, glm::vec2 position);
    void TouchUp(int fingerId, glm::vec2 position);
    void TouchCancel(int fingerId);
    // The left mouse button; moves count only while it is held.
    void MouseDown(glm::vec2 position);
    void MouseMove(glm::vec2 position);
    void MouseUp(glm::vec2 position);
    void KeyDown(Key key);
    void KeyUp(Key key);
    // Forgets every touch, key and waiting event (focus lost, a new game).
    void Reset();

    // Takes the events that arrived since the last frame into this one.
    void BeginFrame();

    // The current world's input, which that world advances at the start of each frame. Without a world, a
    // detached one that only BeginFrame advances.
    static Input& Current();

    // Reading, during a frame. Touches keep the order in which their fingers went down.
    int touchCount() const { return static_cast<int>(touches_.size()); }
    // An empty Touch for an index out of range.
    Touch GetTouch(int index) const;
    const std::vector<Touch>& touches() const { return touches_; }
    bool GetKey(Key key) const;
    bool GetKeyDown(Key key) const;
    bool GetKeyUp(Key key) const;
    // Where the mouse last was, held or not.
    glm::vec2 mousePosition() const { return mousePosition_; }

private:
    enum class EventKind : std::uint8_t { Down, Move, Up, Cancel, Hover, KeyPress, KeyRelease };
    struct Event {
        EventKind kind;
        int fingerId = 0;
        Key key = Key::Back;
        glm::vec2 position{0.0f};
        bool fromMouse = false;
    };
    static constexpr int kKeyCount = 8;

    static bool IsKeyEvent(const Event& event) {
        return event.kind == EventKind::KeyPress || event.kind == EventKind::KeyRelease;
    }
    static bool KeyIndexValid(Key key) { return static_cast<int>(key) < kKeyCount; }
    void Queue(Event event) { pending_.push_back(event); }
    Touch* FindTouch(int fingerId);
    // False when the event must wait for the next frame because this frame already shows a change of its own.
    bool Apply(const Event& event);
    bool ApplyTouch(const Event& event);
    bool ApplyKey(const Event& event);

    std::deque<Event> pending_;
    std::vector<Touch> touches_;
    bool mouseHeld_ = false;  // as fed, ahead of the frames
    glm::vec2 mousePosition_{0.0f};
    bool keyHeld_[kKeyCount] = {};
    bool keyDown_[kKeyCount] = {};
    bool keyUp_[kKeyCount] = {};
};

}  // namespace engine
