#pragma once
// Pictures on the canvas: a plain, nine-sliced or filled image (bars that fill left to right, bottom to top, or
// round like a clock), a disc that shows a picture in a circle with a grey-out share, and the segmented ring of
// health bars. Without a sprite each draws in its flat colour.
#include "engine/canvas/graphic.h"
#include "engine/canvas/sprite.h"

namespace engine::ui {

enum class ImageType : int { Simple = 0, Sliced = 1, Filled = 2 };
enum class FillMethod : int { Horizontal = 0, Vertical = 1, Radial360 = 2 };
// Horizontal: Left 0, Right 1. Vertical: Bottom 0, Top 1. Radial: Top 0, Right 1, Bottom 2, Left 3.
using FillOrigin = int;

class Image : public ComponentBase<Image, Graphic> {
public:
    SpriteRef sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = 0;
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    bool preserveAspect = false;
    float borderScale = 1.0f;  // canvas units per border pixel of a sliced sprite

    void SetSprite(SpriteRef s) { sprite = std::move(s); }
    void SetFillAmount(float amount);
    void Draw(DrawContext& context) override;

private:
    void DrawSimple(DrawContext& context, const Rect& rect) const;
    void DrawSliced(DrawContext& context) const;
    void DrawLinearFill(DrawContext& context) const;
    void DrawRadialFill(DrawContext& context) const;
};

// A picture drawn as a disc: the centre greys by `showPercent`, and the rim beyond that share is dark.
class Disc : public ComponentBase<Disc, Graphic> {
public:
    static constexpr Colour kDimmedRim = Colour(60.0f / 255.0f, 60.0f / 255.0f, 60.0f / 255.0f, 1.0f);

    SpriteRef sprite;
    float showPercent = 1.0f;
    int segments = 100;

    void Draw(DrawContext& context) override;
    bool Hit(glm::vec2 local, const Rect& rect) const override;
};

// A ring of separate segments with gaps, lit from the top clockwise up to `fill`; unlit segments take
// `emptyColour` (transparent hides them).
class SegmentedRing : public ComponentBase<SegmentedRing, Graphic> {
public:
    int segments = 12;
    float gapDegrees = 4.0f;
    float thickness = 0.2f;  // of the outer radius
    float fill = 1.0f;
    Colour emptyColour{0.0f, 0.0f, 0.0f, 0.35f};

    void SetFill(float value);
    void Draw(DrawContext& context) override;
    bool Hit(glm::vec2 local, const Rect& rect) const override;
};

}  // namespace engine::ui
