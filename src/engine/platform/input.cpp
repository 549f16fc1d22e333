/*
 * Turns queued window events into a frame-by-frame picture of touches and keys, with the mouse
 * acting as one more finger. The event methods only queue; BeginFrame ages the last frame's state,
 * then applies pending events in order and holds back those that would hide a press or lift. A tap
 * that starts and ends between two frames thus shows as Began, then as Ended one frame later.
 */
#include "engine/platform/input.h"

#include <algorithm>

#include "engine/platform/frame_service.h"

namespace engine {
namespace {

bool Finished(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

}  // namespace

void Input::TouchDown(int fingerId, glm::vec2 position) {
    Queue({EventKind::Down, fingerId, Key::Back, position});
}

void Input::TouchMove(int fingerId, glm::vec2 position) {
    Queue({EventKind::Move, fingerId, Key::Back, position});
}

void Input::TouchUp(int fingerId, glm::vec2 position) {
    Queue({EventKind::Up, fingerId, Key::Back, position});
}

void Input::TouchCancel(int fingerId) {
    Queue({EventKind::Cancel, fingerId, Key::Back, {}});
}

void Input::MouseDown(glm::vec2 position) {
    // mouseHeld_ follows events as they are queued, not the touch shown, so a repeated press or a
    // lift without a press never enters the queue.
    if (mouseHeld_) return;
    mouseHeld_ = true;
    Queue({EventKind::Down, kMouseFinger, Key::Back, position, true});
}

void Input::MouseMove(glm::vec2 position) {
    Queue({mouseHeld_ ? EventKind::Move : EventKind::Hover, kMouseFinger, Key::Back, position, true});
}

void Input::MouseUp(glm::vec2 position) {
    if (!mouseHeld_) return;
    mouseHeld_ = false;
    Queue({EventKind::Up, kMouseFinger, Key::Back, position, true});
}

void Input::KeyDown(Key key) {
    Queue({EventKind::KeyPress, 0, key, {}});
}

void Input::KeyUp(Key key) {
    Queue({EventKind::KeyRelease, 0, key, {}});
}

void Input::Reset() {
    pending_.clear();
    touches_.clear();
    mouseHeld_ = false;
    std::fill(std::begin(keyHeld_), std::end(keyHeld_), false);
    std::fill(std::begin(keyDown_), std::end(keyDown_), false);
    std::fill(std::begin(keyUp_), std::end(keyUp_), false);
}

void Input::BeginFrame() {
    // Finished touches have had their frame and must go before the loop below, which would turn
    // them back into Stationary.
    std::erase_if(touches_, [](const Touch& touch) { return Finished(touch.phase); });
    for (auto& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = glm::vec2(0.0f);
    }
    std::fill(std::begin(keyDown_), std::end(keyDown_), false);
    std::fill(std::begin(keyUp_), std::end(keyUp_), false);

    // Once one event of a finger or key waits, the later ones of that finger or key wait behind it.
    std::vector<int> waitingFingers;
    std::vector<Key> waitingKeys;
    std::deque<Event> later;
    for (const Event& event : pending_) {
        const bool touchEvent = !IsKeyEvent(event);
        const bool blocked = touchEvent ? std::ranges::find(waitingFingers, event.fingerId) != waitingFingers.end()
                                        : std::ranges::find(waitingKeys, event.key) != waitingKeys.end();
        // Events of other fingers and keys may still pass a waiting one. With down, move and up of
        // one finger in a single frame, the move waits and blocks the up; the next frame applies
        // both and shows Ended.
        if (!blocked && Apply(event)) continue;
        later.push_back(event);
        if (touchEvent) {
            waitingFingers.push_back(event.fingerId);
        } else {
            waitingKeys.push_back(event.key);
        }
    }
    pending_ = std::move(later);
}

Input& Input::Current() {
    // Without a world no hook advances the fallback object, so events queued on it stay pending
    // until something calls BeginFrame on it.
    if (Input* input = CurrentFrameService(&Input::BeginFrame)) return *input;
    static Input detached;
    return detached;
}

Touch Input::GetTouch(int index) const {
    if (index < 0 || index >= touchCount()) return Touch{};
    return touches_[static_cast<std::size_t>(index)];
}

bool Input::GetKey(Key key) const {
    return KeyIndexValid(key) && keyHeld_[static_cast<int>(key)];
}
bool Input::GetKeyDown(Key key) const {
    return KeyIndexValid(key) && keyDown_[static_cast<int>(key)];
}
bool Input::GetKeyUp(Key key) const {
    return KeyIndexValid(key) && keyUp_[static_cast<int>(key)];
}

Touch* Input::FindTouch(int fingerId) {
    const auto found = std::ranges::find(touches_, fingerId, &Touch::fingerId);
    return found == touches_.end() ? nullptr : &*found;
}

bool Input::Apply(const Event& event) {
    const bool applied = IsKeyEvent(event) ? ApplyKey(event) : ApplyTouch(event);
    if (applied && event.fromMouse) mousePosition_ = event.position;
    return applied;
}

bool Input::ApplyTouch(const Event& event) {
    Touch* touch = FindTouch(event.fingerId);
    if (event.kind == EventKind::Hover) return true;
    if (event.kind == EventKind::Down) {
        if (!touch) {
            touches_.push_back(Touch{event.fingerId, TouchPhase::Began, event.position, glm::vec2(0.0f)});
            return true;
        }
        // The lifted touch is still on show; the new press waits until BeginFrame has erased it,
        // so one finger never has two entries.
        if (Finished(touch->phase)) return false;
        // A second press of a finger that is down already is only a move.
    }
    if (!touch) return true;  // a move or lift of a finger that never went down
    // The frame that shows a finger going down or up shows nothing else of it.
    if (touch->phase == TouchPhase::Began || Finished(touch->phase)) return false;
    // A cancel carries no position, so it returns before the update below and the touch keeps its
    // last one.
    if (event.kind == EventKind::Cancel) {
        touch->phase = TouchPhase::Canceled;
        return true;
    }
    // Moves add up within a frame: x going from 10 to 14 and then 13 gives 4 - 1 = 3, the whole
    // shift since the last frame.
    touch->deltaPosition += event.position - touch->position;
    touch->position = event.position;
    if (event.kind == EventKind::Up) {
        touch->phase = TouchPhase::Ended;
    } else if (touch->deltaPosition != glm::vec2(0.0f)) {
        touch->phase = TouchPhase::Moved;
    }
    return true;
}

bool Input::ApplyKey(const Event& event) {
    // An unknown key counts as applied, so it is dropped instead of waiting forever.
    if (!KeyIndexValid(event.key)) return true;
    const int index = static_cast<int>(event.key);
    if (event.kind == EventKind::KeyPress) {
        // A press after a release in the same frame waits, as does the reverse below, so
        // GetKeyDown and GetKeyUp are never both true for one key.
        if (keyUp_[index]) return false;
        if (keyHeld_[index]) return true;  // the system's key repeat
        keyHeld_[index] = keyDown_[index] = true;
        return true;
    }
    if (keyDown_[index]) return false;
    if (!keyHeld_[index]) return true;
    keyHeld_[index] = false;
    keyUp_[index] = true;
    return true;
}

}  // namespace engine
