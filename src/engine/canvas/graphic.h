#pragma once
// Something the canvas draws for an object: an image, a ring, a text. The canvas walks objects in sibling order
// and asks each enabled graphic to add its triangles; the same walk, backwards, finds what a touch lands on.
#include "engine/canvas/colour.h"
#include "engine/canvas/rect.h"
#include "engine/render/draw_list.h"
#include "engine/world/component.h"

namespace engine {
class FontLibrary;
}

namespace engine::ui {

class RectTransform;

struct DrawContext {
    DrawList& list;
    FontLibrary& fonts;
    ClipRect clip;
    float alpha = 1.0f;          // the product of the group opacities above
    Affine2D toCanvas{1.0f};     // the object's own space to canvas units
    Rect rect;                   // the object's rectangle in its own space
    float pixelsPerUnit = 1.0f;  // window pixels per canvas unit
};

class Graphic : public Component {
public:
    Colour colour{1, 1, 1, 1};
    // Whether touches stop here; a picture used only for looks can let them through.
    bool raycastTarget = true;

    void SetColour(const Colour& c) { colour = c; }
    void SetAlpha(float alpha) { colour.a = alpha; }

    virtual void Draw(DrawContext& context) = 0;
    // Beyond lying in the rectangle: whether a point (own space) counts as on the graphic.
    virtual bool Hit(glm::vec2 local, const Rect& rect) const { return true; }
};

// The colour with the group opacity applied.
inline Colour Faded(const Colour& c, float alpha) {
    return Colour(c.r, c.g, c.b, c.a * alpha);
}

}  // namespace engine::ui
