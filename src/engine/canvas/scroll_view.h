#pragma once
// A scroll view: its own rectangle is the viewport, which cuts off its content; the content (a child, usually a
// fitted column or grid) is dragged along the allowed axes, keeps gliding after release (inertia), and springs
// back when pulled past an end (elastic). Buttons inside still take taps; a drag is not a tap.
// Positions are normalised: vertical 1 at the top and 0 at the bottom, horizontal 0 at the left.
#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/canvas/pointer.h"
#include "engine/canvas/rect.h"
#include "engine/world/handle.h"

namespace engine::ui {

class RectTransform;

enum class ScrollMovement : int { Unrestricted = 0, Elastic = 1, Clamped = 2 };

class ScrollView : public ComponentBase<ScrollView, PointerTarget> {
public:
    using Listener = std::function<void(glm::vec2)>;

    Handle<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    ScrollMovement movement = ScrollMovement::Elastic;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed kept after one second

    glm::vec2 velocity() const { return velocity_; }
    bool dragging() const { return dragging_; }
    void StopMovement() { velocity_ = glm::vec2(0); }

    float verticalNormalizedPosition() const;
    float horizontalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    void SetHorizontalNormalizedPosition(float value);
    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }

    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    bool HandlesDrag() const override { return true; }
    bool HandlesPress() const override { return false; }
    void LateUpdate() override;
    void RemapReferences(const CloneMap& map) override { content.Remap(map); }

private:
    Rect ContentBounds() const;  // in the viewport's own space
    Rect ViewBounds() const;
    glm::vec2 OffsetFor(glm::vec2 delta) const;
    glm::vec2 ContentPosition() const;
    void SetContentPosition(glm::vec2 position);
    glm::vec2 LocalPoint(glm::vec2 canvasPoint) const;

    bool dragging_ = false;
    glm::vec2 velocity_{0};
    glm::vec2 pointerStart_{0};
    glm::vec2 contentStart_{0};
    glm::vec2 previousPosition_{0};
    std::vector<Listener> listeners_;
};

}  // namespace engine::ui
