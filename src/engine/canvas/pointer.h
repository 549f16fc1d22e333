#pragma once
// Pointer events of the interface. A touch is hit-tested against the canvases; the topmost object that takes
// touches gets the press, and its nearest component up the tree that handles presses (or drags) receives the
// events. A press that turns into a drag of a scroll view or slider is not a click.
#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/world/component.h"
#include "engine/world/handle.h"

namespace engine {
class Object;
}

namespace engine::ui {

struct PointerEventData {
    int fingerId = 0;
    glm::vec2 position{0};       // canvas units
    glm::vec2 delta{0};          // since the last event, canvas units
    glm::vec2 pressPosition{0};  // where the finger went down
    int clickCount = 0;          // 1 for a tap, 2 for a double tap...
    Handle<Object> hit;          // the object under the finger
    bool dragging = false;
};

// Derive widgets that take pointer events from this, through ComponentBase<Widget, PointerTarget>.
class PointerTarget : public Component {
public:
    virtual void OnPointerEnter(const PointerEventData& event) {}
    virtual void OnPointerExit(const PointerEventData& event) {}
    virtual void OnPointerDown(const PointerEventData& event) {}
    virtual void OnPointerUp(const PointerEventData& event) {}
    virtual void OnPointerClick(const PointerEventData& event) {}
    virtual void OnBeginDrag(const PointerEventData& event) {}
    virtual void OnDrag(const PointerEventData& event) {}
    virtual void OnEndDrag(const PointerEventData& event) {}

    virtual bool HandlesPress() const { return true; }
    virtual bool HandlesDrag() const { return false; }

    // Selection, for keys: a tap selects a control that can be selected; Up and Down move the selection, Return
    // submits it. By default Up and Down go to the previous or next sibling that can be selected, and find
    // nothing past the first or last.
    virtual bool CanBeSelected() const { return false; }
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    virtual void OnSubmit() {}
    virtual void OnCancel() {}
    virtual PointerTarget* FindOnUp() const;
    virtual PointerTarget* FindOnDown() const;
};

// Pointer events as callbacks, for behaviour wired up in code.
class PointerEvents : public ComponentBase<PointerEvents, PointerTarget> {
public:
    using Callback = std::function<void(const PointerEventData&)>;
    std::vector<Callback> onEnter, onExit, onDown, onUp, onClick;

    void OnPointerEnter(const PointerEventData& e) override { Run(onEnter, e); }
    void OnPointerExit(const PointerEventData& e) override { Run(onExit, e); }
    void OnPointerDown(const PointerEventData& e) override { Run(onDown, e); }
    void OnPointerUp(const PointerEventData& e) override { Run(onUp, e); }
    void OnPointerClick(const PointerEventData& e) override { Run(onClick, e); }
    bool HandlesPress() const override { return !onDown.empty() || !onUp.empty() || !onClick.empty(); }

private:
    // A callback may add or drop listeners: walk a copy.
    static void Run(const std::vector<Callback>& list, const PointerEventData& e) {
        for (const auto& callback : std::vector(list))
            if (callback) callback(e);
    }
};

}  // namespace engine::ui
