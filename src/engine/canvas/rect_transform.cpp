/*
 * Works out where an interface object lies, as a rectangle around its pivot and matrices to its
 * parent and to the canvas, on demand rather than when something is set. Setters only raise a
 * version number. Compute first brings the parent up to date, then compares the parent's stamp,
 * its own version and the transform's scale and rotation with those its cache was built from, and
 * rebuilds on a difference. A rebuild takes a new stamp, so children notice it at their next read
 * and nothing has to be pushed down the tree.
 */
#include "engine/canvas/rect_transform.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/scroll_view.h"
#include "engine/world/object.h"

namespace engine::ui {
namespace {

// One counter serves all rectangles, so no two computations share a stamp and a switch to another
// parent shows as a change. It starts at 1, which leaves 0 to mean no parent.
std::uint64_t NextStamp() {
    static std::uint64_t stamp = 0;
    return ++stamp;
}

Affine2D Translation(glm::vec2 t) {
    Affine2D m(1.0f);
    // glm stores columns, so m[2] is the third column, the one that moves points and leaves
    // directions alone.
    m[2][0] = t.x;
    m[2][1] = t.y;
    return m;
}

// The transform's scale and its turn about z, as seen on a y-down canvas.
Affine2D ScaleRotation(const Transform& transform) {
    const glm::vec3 scale = transform.localScale();
    const glm::quat q = transform.localRotation();
    // A positive z turn is counter-clockwise with y up, so clockwise on a canvas whose y points down.
    const float angle = -std::atan2(2.0f * (q.w * q.z + q.x * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
    const float c = std::cos(angle), s = std::sin(angle);
    Affine2D m(1.0f);
    // The columns are the images of the x and y axes. For a quarter turn with positive z the angle
    // is -90 degrees, c is 0 and s is -1, so the x axis goes to (0, -1), which is up on the
    // canvas.
    m[0][0] = c * scale.x;
    m[0][1] = s * scale.x;
    m[1][0] = -s * scale.y;
    m[1][1] = c * scale.y;
    return m;
}

}  // namespace

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    // Setting equal values leaves the version alone, so this object and its descendants keep their
    // caches.
    if (min == anchorMin_ && max == anchorMax_) return;
    anchorMin_ = min, anchorMax_ = max;
    Touch();
}

void RectTransform::SetPivot(glm::vec2 pivot) {
    if (pivot == pivot_) return;
    pivot_ = pivot;
    Touch();
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    if (position == anchoredPosition_) return;
    anchoredPosition_ = position;
    Touch();
}

void RectTransform::SetSizeDelta(glm::vec2 size) {
    if (size == sizeDelta_) return;
    sizeDelta_ = size;
    Touch();
}

void RectTransform::SetSize(glm::vec2 size) {
    const glm::vec2 current = rect().Size();
    // The size is the anchor box plus sizeDelta, so adding the missing difference reaches the
    // wanted size. With a box 400 wide and a delta of -20 the width is 380; asking for 300 makes
    // the delta -100.
    SetSizeDelta(sizeDelta_ + (size - current));
}

void RectTransform::Stretch(glm::vec2 insetMin, glm::vec2 insetMax) {
    SetAnchors({0, 0}, {1, 1});
    SetPivot({0.5f, 0.5f});
    // With a centred pivot, unequal margins move the centre by half their difference. Margins of
    // 10 and 30 in a width of 200 give a width of 160 and a shift of -10, so the rectangle runs
    // from 10 to 170.
    SetSizeDelta(-(insetMin + insetMax));
    SetAnchoredPosition((insetMin - insetMax) * 0.5f);
}

// The list matches only if the same components stand in the same order. The result is a reference
// to a member that is refilled when they change, so its pointers should not be kept.
const UiParts& RectTransform::parts() const {
    const Object& object = gameObject();
    const int count = object.componentCount();
    bool same = static_cast<int>(partsSeen_.size()) == count;
    for (int i = 0; same && i < count; ++i) {
        const Component* component = object.GetComponentAt(i);
        same = partsSeen_[static_cast<std::size_t>(i)] == std::pair(component, component->GetInstanceID());
    }
    if (same) return parts_;
    partsSeen_.clear();
    parts_ = UiParts{};
    for (int i = 0; i < count; ++i) {
        Component* component = object.GetComponentAt(i);
        partsSeen_.emplace_back(component, component->GetInstanceID());
        // The tests are independent because one component can belong to several kinds. For the
        // group and the canvas the first one found wins.
        if (auto* graphic = dynamic_cast<Graphic*>(component)) parts_.graphics.push_back(graphic);
        if (auto* layout = dynamic_cast<LayoutGroup*>(component)) parts_.layouts.push_back(layout);
        if (auto* target = dynamic_cast<PointerTarget*>(component)) parts_.targets.push_back(target);
        if (auto* group = dynamic_cast<CanvasGroup*>(component); group && !parts_.group) parts_.group = group;
        if (auto* canvas = dynamic_cast<Canvas*>(component); canvas && !parts_.canvas) parts_.canvas = canvas;
        if (dynamic_cast<RectMask*>(component) || dynamic_cast<ScrollView*>(component)) parts_.clips = true;
    }
    return parts_;
}

const RectTransform* RectTransform::ParentRect() const {
    const Object* parent = gameObject().parent();
    // A parent that had no rectangle is asked again on each call, so one added to it later is
    // found.
    if (parent != parentSeen_ || (parent && !parentRect_)) {
        parentSeen_ = parent;
        parentRect_ = parent ? RectOf(*parent) : nullptr;
    }
    return parentRect_.get();
}

const RectTransform::Cache& RectTransform::Compute() const {
    const Object& object = gameObject();
    const Canvas* canvas = parts().canvas;
    const RectTransform* parent = canvas ? nullptr : ParentRect();
    // The recursion up the tree happens before the cache test, so a change in a distant ancestor
    // reaches this object through the stamps in between. An object with a canvas ends the climb.
    const std::uint64_t parentStamp = parent ? parent->Compute().stamp : (canvas ? canvas->sizeStamp() : 0);
    const glm::vec3& scale = object.transform().localScale();
    const glm::quat& rotation = object.transform().localRotation();
    if (cache_.valid && cache_.ownVersion == version_ && cache_.parentStamp == parentStamp && cache_.scale == scale &&
        cache_.rotation == rotation)
        return cache_;

    Cache next;
    next.valid = true;
    next.ownVersion = version_;
    next.parentStamp = parentStamp;
    next.scale = scale;
    next.rotation = rotation;
    next.stamp = NextStamp();
    if (canvas) {
        // A canvas root covers the canvas: its own space starts at the canvas's top-left corner. Its transform
        // places a world canvas in the world, so it takes no part on the canvas itself.
        const glm::vec2 size = canvas->renderMode == RenderMode::WorldSpace ? sizeDelta_ : canvas->size();
        next.rect = Rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
        // Moves the rectangle's top-left corner to (0, 0): with a centred pivot on 800 by 600 it
        // starts at (-400, -300) and is shifted by (400, 300).
        next.toParent = Translation(pivot_ * size);
        next.toCanvas = next.toParent;
    } else {
        // Without a parent rectangle the anchor box shrinks to a point at the origin, and
        // sizeDelta alone gives the size.
        const Rect parentRect = parent ? parent->Compute().rect : Rect{};
        const glm::vec2 anchorBoxMin = parentRect.Min() + anchorMin_ * parentRect.Size();
        const glm::vec2 anchorBoxMax = parentRect.Min() + anchorMax_ * parentRect.Size();
        const glm::vec2 size = (anchorBoxMax - anchorBoxMin) + sizeDelta_;
        const glm::vec2 pivotAt = anchorBoxMin + (anchorBoxMax - anchorBoxMin) * pivot_ + anchoredPosition_;
        next.rect = Rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
        // Scale and rotation act first, while the pivot is still at the origin; the other order
        // would swing the object around its parent's pivot.
        next.toParent = Translation(pivotAt) * ScaleRotation(object.transform());
        next.toCanvas = parent ? parent->Compute().toCanvas * next.toParent : next.toParent;
    }
    cache_ = next;
    return cache_;
}

Rect RectTransform::rect() const {
    return Compute().rect;
}
// The reference points into the cache, whose contents change with the next rebuild; copy the
// matrix to keep an older one.
const Affine2D& RectTransform::localToCanvas() const {
    return Compute().toCanvas;
}
const Affine2D& RectTransform::localToParent() const {
    return Compute().toParent;
}
Affine2D RectTransform::canvasToLocal() const {
    return glm::inverse(Compute().toCanvas);
}
std::uint64_t RectTransform::stamp() const {
    return Compute().stamp;
}

Rect RectTransform::canvasRect() const {
    const Cache& c = Compute();
    const glm::vec2 corners[4] = {Apply(c.toCanvas, c.rect.Min()), Apply(c.toCanvas, {c.rect.Right(), c.rect.y}),
                                  Apply(c.toCanvas, c.rect.Max()), Apply(c.toCanvas, {c.rect.x, c.rect.Bottom()})};
    // Once the object is turned, any corner can be the outermost, so all four are compared.
    // Starting from a corner and not from zero keeps the canvas origin out of the box.
    glm::vec2 lo = corners[0], hi = corners[0];
    for (const auto& p : corners)
        lo = glm::min(lo, p), hi = glm::max(hi, p);
    return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

glm::vec2 RectTransform::CanvasToLocal(glm::vec2 canvasPoint) const {
    return Apply(canvasToLocal(), canvasPoint);
}

RectTransform* RectOf(const Object& object) {
    return object.GetComponent<RectTransform>();
}

}  // namespace engine::ui
