/*
 * Scrolls a content rectangle within the view's own by changing its anchored position. A drag
 * records where finger and content started and places the content from there; LateUpdate measures
 * the speed meanwhile, and after release lets the content glide or spring back. OffsetFor tells
 * these steps how far the content would lie outside its range. Moves go through
 * SetContentPosition, which holds locked axes still and informs the listeners.
 */
#include "engine/canvas/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/canvas/layout_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/world/object.h"
#include "engine/world/time.h"

namespace engine::ui {
namespace {

constexpr float kStopSpeed = 1.0f;  // canvas units a second below which gliding stops
constexpr float kVelocityFollow = 10.0f;

// Room the content's leading edge has along one axis: [lowest, viewMin]. Content smaller than the view sits at
// the start.
void Range(float contentSize, float viewMin, float viewSize, float& lowest, float& highest) {
    highest = viewMin;
    // Content of 500 in a view of 200 starting at 0 may lie between -300 and 0. Content of 100
    // would give 100, so the minimum brings both ends to 0.
    lowest = std::min(viewMin, viewMin + viewSize - contentSize);
}

// Returns the correction to add, not the distance outside: with a range of -300 to 0, a start at
// 30 gives -30 and one at -320 gives 20.
float Offset1D(float contentMin, float contentSize, float viewMin, float viewSize) {
    float lowest = 0, highest = 0;
    Range(contentSize, viewMin, viewSize, lowest, highest);
    if (contentMin > highest) return highest - contentMin;
    if (contentMin < lowest) return lowest - contentMin;
    return 0;
}

// How far a pull past the end shows: less and less the further the finger goes.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // The result approaches viewSize but stays below it. A pull of 100 in a view of 200 shows as
    // about 43.
    const float magnitude = (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize;
    return overStretching < 0 ? -magnitude : magnitude;
}

// A critically damped spring towards `target`; `speed` carries over between frames.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // True when the step has reached or crossed the target; the value then lands on it with speed
    // 0 and does not swing past. The division needs dt above 0, which LateUpdate ensures.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        speed = (result - target) / dt;
    }
    return result;
}

}  // namespace

Rect ScrollView::ViewBounds() const {
    const RectTransform* rect = RectOf(gameObject());
    return rect ? rect->rect() : Rect{};
}

Rect ScrollView::ContentBounds() const {
    RectTransform* inner = content.get();
    // Without content the view stands in for it, so there is no offset to correct.
    if (!inner) return ViewBounds();
    // The layout runs first because a group may fit its own size to its children, and the range
    // depends on that size.
    if (auto* group = inner->gameObject().GetComponent<LayoutGroup>()) group->Apply();
    const Rect r = inner->rect();
    const Affine2D& toParent = inner->localToParent();
    const glm::vec2 a = Apply(toParent, r.Min()), b = Apply(toParent, r.Max());
    // A negative scale swaps the corners; sorting them keeps width and height positive.
    const glm::vec2 lo = glm::min(a, b), hi = glm::max(a, b);
    return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// `delta` is a move not yet made, so a position can be tested before the content goes there.
// Locked axes report 0.
glm::vec2 ScrollView::OffsetFor(glm::vec2 delta) const {
    if (movement == ScrollMovement::Unrestricted) return glm::vec2(0);
    const Rect c = ContentBounds(), v = ViewBounds();
    glm::vec2 offset(0);
    if (horizontal) offset.x = Offset1D(c.x + delta.x, c.width, v.x, v.width);
    if (vertical) offset.y = Offset1D(c.y + delta.y, c.height, v.y, v.height);
    return offset;
}

glm::vec2 ScrollView::ContentPosition() const {
    const RectTransform* inner = content.get();
    return inner ? inner->anchoredPosition() : glm::vec2(0);
}

void ScrollView::SetContentPosition(glm::vec2 position) {
    RectTransform* inner = content.get();
    if (!inner) return;
    const glm::vec2 current = inner->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position == current) return;
    inner->SetAnchoredPosition(position);
    // Read after the move, so listeners get the new position. The list is copied because a
    // listener may change it while it runs.
    const glm::vec2 normalised{horizontalNormalizedPosition(), verticalNormalizedPosition()};
    const auto listeners = listeners_;
    for (const auto& listener : listeners)
        if (listener) listener(normalised);
}

glm::vec2 ScrollView::LocalPoint(glm::vec2 canvasPoint) const {
    const RectTransform* rect = RectOf(gameObject());
    return rect ? rect->CanvasToLocal(canvasPoint) : canvasPoint;
}

float ScrollView::verticalNormalizedPosition() const {
    const Rect c = ContentBounds(), v = ViewBounds();
    float lowest = 0, highest = 0;
    Range(c.height, v.y, v.height, lowest, highest);
    // Content that fits has no range to divide by: it reads 1 at rest and 0 once pulled down.
    // Otherwise 1 is the top and 0 the bottom, and an elastic pull can go outside both.
    if (highest - lowest <= 0.0f) return c.y > v.y ? 0.0f : 1.0f;
    return (c.y - lowest) / (highest - lowest);
}

float ScrollView::horizontalNormalizedPosition() const {
    const Rect c = ContentBounds(), v = ViewBounds();
    float lowest = 0, highest = 0;
    Range(c.width, v.x, v.width, lowest, highest);
    if (highest - lowest <= 0.0f) return c.x < v.x ? 1.0f : 0.0f;
    // Runs the other way from the vertical value: 0 is the left end and 1 the right.
    return (highest - c.x) / (highest - lowest);
}

void ScrollView::SetVerticalNormalizedPosition(float value) {
    const Rect c = ContentBounds(), v = ViewBounds();
    float lowest = 0, highest = 0;
    Range(c.height, v.y, v.height, lowest, highest);
    const float target = lowest + (highest - lowest) * std::clamp(value, 0.0f, 1.0f);
    const bool was = vertical;
    // SetContentPosition ignores a locked axis, so the axis is opened for this call and then put
    // back. The move is given as a difference because anchoredPosition is measured from the
    // anchors and c.y is not.
    vertical = true;
    SetContentPosition(ContentPosition() + glm::vec2(0, target - c.y));
    vertical = was;
    velocity_.y = 0;
}

void ScrollView::SetHorizontalNormalizedPosition(float value) {
    const Rect c = ContentBounds(), v = ViewBounds();
    float lowest = 0, highest = 0;
    Range(c.width, v.x, v.width, lowest, highest);
    const float target = highest - (highest - lowest) * std::clamp(value, 0.0f, 1.0f);
    const bool was = horizontal;
    horizontal = true;
    SetContentPosition(ContentPosition() + glm::vec2(target - c.x, 0));
    horizontal = was;
    // Ends any glide on this axis, which would otherwise carry the content away from the position
    // just set.
    velocity_.x = 0;
}

void ScrollView::OnBeginDrag(const PointerEventData& event) {
    dragging_ = true;
    velocity_ = glm::vec2(0);
    // From where the finger went down, so the content stays under it despite the drag threshold.
    pointerStart_ = LocalPoint(event.pressPosition);
    contentStart_ = ContentPosition();
    previousPosition_ = contentStart_;
}

void ScrollView::OnDrag(const PointerEventData& event) {
    if (!dragging_) return;
    // Measured from the start of the drag and not from the last event, so neither rounding nor an
    // earlier rubber-band step builds up.
    glm::vec2 position = contentStart_ + (LocalPoint(event.position) - pointerStart_);
    const glm::vec2 offset = OffsetFor(position - ContentPosition());
    position += offset;
    if (movement == ScrollMovement::Elastic) {
        const Rect v = ViewBounds();
        // The content is already back at the end of its range, and this lets part of the pull show
        // again. Pulled 100 past the start of a view of 200, the offset is -100, RubberDelta gives
        // about -43, and subtracting it leaves the content 43 past the start.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, v.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, v.height);
    }
    SetContentPosition(position);
}

void ScrollView::OnEndDrag(const PointerEventData&) {
    dragging_ = false;
}

void ScrollView::LateUpdate() {
    if (!content) return;
    const float dt = Time::unscaledDeltaTime();
    if (dt <= 0) return;
    glm::vec2 position = ContentPosition();
    const glm::vec2 offset = OffsetFor(glm::vec2(0));
    if (!dragging_ && (offset != glm::vec2(0) || velocity_ != glm::vec2(0))) {
        for (int axis = 0; axis < 2; ++axis) {
            // Each axis is handled by itself: one can spring back while the other still glides.
            // The spring takes over the glide's speed, so the change is smooth.
            if (movement == ScrollMovement::Elastic && offset[axis] != 0) {
                float speed = velocity_[axis];
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
                if (std::abs(speed) < kStopSpeed) speed = 0;
                velocity_[axis] = speed;
            } else if (inertia) {
                // The rate is the share of speed left after one second, and the power of dt makes
                // the slowing independent of the frame rate.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[axis]) < kStopSpeed) velocity_[axis] = 0;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0;
            }
        }
        if (movement == ScrollMovement::Clamped) position += OffsetFor(position - ContentPosition());
        SetContentPosition(position);
    }
    if (dragging_ && inertia) {
        const glm::vec2 fresh = (ContentPosition() - previousPosition_) / dt;
        // Blends towards the newest speed, so one uneven frame does not decide the glide. A frame
        // of 0.02 seconds takes a fifth of the difference; from 0.1 seconds on it takes all of it.
        // A finger that rests before lifting lets the speed fade.
        velocity_ += (fresh - velocity_) * std::min(1.0f, dt * kVelocityFollow);
    }
    if (!horizontal) velocity_.x = 0;
    if (!vertical) velocity_.y = 0;
    // Has to come after the speed was measured, since the next frame takes its difference from
    // here.
    previousPosition_ = ContentPosition();
}

}  // namespace engine::ui
