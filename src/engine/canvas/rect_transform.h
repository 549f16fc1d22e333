#pragma once
// Where an interface object sits: a rectangle anchored to its parent's. Canvas units, x right, y down: anchor
// (0, 0) is the parent's top-left corner and (1, 1) its bottom-right. The pivot is the point of the object's own
// rectangle (0..1 each way) that anchoredPosition places and that scale and rotation turn about; the object's
// transform adds its local scale and z rotation. Computed rectangles are cached and recomputed only when this
// object, an ancestor or the canvas size changed.
#include <cstdint>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/canvas/rect.h"
#include "engine/world/component.h"
#include "engine/world/handle.h"

namespace engine::ui {

class Canvas;
class CanvasGroup;
class Graphic;
class LayoutGroup;
class PointerTarget;

// The interface components of one object, sorted by kind once and found again without a search as long as the
// object's components stay the same. The canvas walks use it every frame.
struct UiParts {
    std::vector<Graphic*> graphics;
    std::vector<LayoutGroup*> layouts;
    std::vector<PointerTarget*> targets;
    CanvasGroup* group = nullptr;
    Canvas* canvas = nullptr;
    bool clips = false;  // a mask or scroll view cuts its children to its rectangle
};

class RectTransform : public ComponentBase<RectTransform> {
public:
    glm::vec2 anchorMin() const { return anchorMin_; }
    glm::vec2 anchorMax() const { return anchorMax_; }
    glm::vec2 pivot() const { return pivot_; }
    glm::vec2 anchoredPosition() const { return anchoredPosition_; }
    glm::vec2 sizeDelta() const { return sizeDelta_; }

    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetAnchor(glm::vec2 both) { SetAnchors(both, both); }
    void SetPivot(glm::vec2 pivot);
    void SetAnchoredPosition(glm::vec2 position);
    void SetSizeDelta(glm::vec2 size);
    // Sets the size the rectangle ends up with, whatever its anchors.
    void SetSize(glm::vec2 size);
    // Fills the parent, inset by left/top and right/bottom margins.
    void Stretch(glm::vec2 insetMin = glm::vec2(0), glm::vec2 insetMax = glm::vec2(0));

    // The rectangle in the object's own space, with the pivot at the origin.
    Rect rect() const;
    glm::vec2 size() const { return rect().Size(); }
    // Own space to canvas units.
    const Affine2D& localToCanvas() const;
    Affine2D canvasToLocal() const;
    // Own space to the parent's space.
    const Affine2D& localToParent() const;
    // The rectangle's bounding box on the canvas.
    Rect canvasRect() const;
    glm::vec2 CanvasToLocal(glm::vec2 canvasPoint) const;

    // Moves on whenever the computed rectangle or matrix may have changed.
    std::uint64_t stamp() const;

    const UiParts& parts() const;

private:
    struct Cache {
        bool valid = false;
        std::uint32_t ownVersion = 0;
        glm::vec3 scale{1.0f};  // the transform's part, compared by value: its version moves only when read
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        std::uint64_t parentStamp = 0;
        std::uint64_t stamp = 0;
        Rect rect;
        Affine2D toParent{1.0f};
        Affine2D toCanvas{1.0f};
    };

    const Cache& Compute() const;
    const RectTransform* ParentRect() const;
    void Touch() { ++version_; }

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 anchoredPosition_{0.0f};
    glm::vec2 sizeDelta_{100.0f};
    std::uint32_t version_ = 1;
    mutable Cache cache_;
    // The components classified last time, by address and instance id: ids never repeat, so a component made
    // where a destroyed one lay is still seen as new.
    mutable std::vector<std::pair<const Component*, int>> partsSeen_;
    mutable UiParts parts_;
    mutable const Object* parentSeen_ = nullptr;
    mutable Handle<RectTransform> parentRect_;
};

// The object's rectangle component; null when it has none.
RectTransform* RectOf(const Object& object);

}  // namespace engine::ui
