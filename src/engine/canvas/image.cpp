/*
 * Turns plain, sliced and filled images, discs and segmented rings into coloured triangles in the
 * context's draw list. Shapes are worked out in the object's own space with y down, and points go
 * through `toCanvas` just before they are added, so a rotated or scaled object needs no special
 * case. Every tint is multiplied by the group opacity on the way. Angles in the radial fill and
 * the ring start at the top and grow clockwise, while the disc starts at three o'clock and runs
 * the other way. The sprite may be null throughout, which gives a null texture and a 0 to 1
 * texture range.
 */
#include "engine/canvas/image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/canvas/draw_helpers.h"

namespace engine::ui {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
// 3.75 degrees, so a full circle takes 96 pieces.
constexpr float kRingStepRadians = kTwoPi / 96.0f;  // arc pieces small enough to look round at any size

ImageRef Texture(const SpriteRef& sprite) {
    return sprite ? sprite->image : nullptr;
}

glm::vec2 UvMin(const SpriteRef& sprite) {
    return sprite ? sprite->Uv({0, 0}) : glm::vec2(0);
}
glm::vec2 UvMax(const SpriteRef& sprite) {
    return sprite ? sprite->Uv(sprite->PixelSize()) : glm::vec2(1);
}

// Maps a point of `rect` to the sprite's texture rectangle.
glm::vec2 UvAt(const SpriteRef& sprite, const Rect& rect, glm::vec2 p) {
    // An empty rectangle would divide by zero, so it maps to the sprite's first corner. Otherwise
    // t is the share of the way across: x = 150 in a rectangle 200 wide starting at 100 gives
    // 0.25.
    const glm::vec2 t = rect.width > 0 && rect.height > 0 ? (p - rect.Min()) / rect.Size() : glm::vec2(0);
    return UvMin(sprite) + (UvMax(sprite) - UvMin(sprite)) * t;
}

void AddRectQuad(DrawContext& c, const SpriteRef& sprite, const Rect& r, glm::vec2 uv0, glm::vec2 uv1,
                 const Colour& colour) {
    // Sliced images with a missing border and bars at zero fill arrive here with an empty
    // rectangle and add nothing.
    if (r.width <= 0 || r.height <= 0) return;
    // Top-left, top-right, bottom-right, bottom-left: `uv0` belongs to the first corner and `uv1`
    // to the third. Each corner is transformed by itself so that rotation survives.
    const std::array<glm::vec2, 4> corners = {Apply(c.toCanvas, r.Min()), Apply(c.toCanvas, {r.Right(), r.y}),
                                              Apply(c.toCanvas, r.Max()), Apply(c.toCanvas, {r.x, r.Bottom()})};
    AddQuad(c.list, Texture(sprite), false, c.clip, corners, uv0, uv1, colour);
}

UiVertex Vertex(const DrawContext& c, glm::vec2 local, glm::vec2 uv, const Colour& colour) {
    return UiVertex{Apply(c.toCanvas, local), uv, colour};
}

// Where a ray from the rectangle's centre at `angle` (0 up, clockwise on a y-down canvas) leaves it.
glm::vec2 RayToEdge(const Rect& r, float angle) {
    const glm::vec2 centre = r.Centre();
    const glm::vec2 dir{std::sin(angle), -std::cos(angle)};
    const float halfW = r.width * 0.5f, halfH = r.height * 0.5f;
    // The ray leaves through whichever edge it meets first, hence the smaller t. In a 200 by 100
    // rectangle at 45 degrees the side is 141.4 away and the top 70.7, so the result is 50 right
    // of and 50 above the centre. A component near zero is skipped to avoid dividing by it; the
    // other one is then close to 1 and replaces the large starting value.
    float t = 1.0e9f;
    if (std::abs(dir.x) > 1e-6f) t = std::min(t, halfW / std::abs(dir.x));
    if (std::abs(dir.y) > 1e-6f) t = std::min(t, halfH / std::abs(dir.y));
    return centre + dir * t;
}

float AngleOf(glm::vec2 centre, glm::vec2 p) {
    // The arguments are swapped and y negated so that 0 is up and angles grow clockwise, matching
    // RayToEdge. A point straight left gives -90 degrees, which becomes 270.
    float a = std::atan2(p.x - centre.x, -(p.y - centre.y));
    if (a < 0) a += kTwoPi;
    return a;
}

}  // namespace

void Image::SetFillAmount(float amount) {
    // The field is public and can be set without passing here, so the fill methods clamp it again.
    fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void Image::Draw(DrawContext& context) {
    switch (type) {
        case ImageType::Sliced:
            // DrawSliced dereferences the sprite, so this test must come first. A sprite with no
            // border has nothing to slice and is stretched over the whole rectangle.
            if (sprite && sprite->border != glm::vec4(0)) return DrawSliced(context);
            return DrawSimple(context, context.rect);
        case ImageType::Filled:
            if (fillMethod == FillMethod::Radial360) return DrawRadialFill(context);
            return DrawLinearFill(context);
        case ImageType::Simple:
            break;
    }
    // Only the Simple type gets this far, so `preserveAspect` has no effect on the others.
    Rect rect = context.rect;
    if (preserveAspect && sprite) {
        const glm::vec2 px = sprite->PixelSize();
        if (px.x > 0 && px.y > 0) {
            // The smaller ratio makes the whole picture fit. A 100 by 50 sprite in a 200 by 200
            // rectangle has ratios 2 and 4, so it is drawn 200 by 100 with 50 free above and
            // below.
            const float s = std::min(rect.width / px.x, rect.height / px.y);
            const glm::vec2 size = px * s;
            rect = Rect{rect.Centre().x - size.x * 0.5f, rect.Centre().y - size.y * 0.5f, size.x, size.y};
        }
    }
    DrawSimple(context, rect);
}

void Image::DrawSimple(DrawContext& context, const Rect& rect) const {
    AddRectQuad(context, sprite, rect, UvMin(sprite), UvMax(sprite), Faded(colour, context.alpha));
}

void Image::DrawSliced(DrawContext& context) const {
    const Rect& r = context.rect;
    const glm::vec2 px = sprite->PixelSize();
    const glm::vec4 b = sprite->border;  // left, top, right, bottom (pixels)
    // Borders shrink together when the rectangle is smaller than they are.
    float left = b.x * borderScale, top = b.y * borderScale, right = b.z * borderScale, bottom = b.w * borderScale;
    // Both sides take the same factor and keep their proportion: borders of 30 and 10 in a width
    // of 20 become 15 and 5, leaving no width for the middle column.
    if (left + right > r.width && left + right > 0) {
        const float k = r.width / (left + right);
        left *= k, right *= k;
    }
    if (top + bottom > r.height && top + bottom > 0) {
        const float k = r.height / (top + bottom);
        top *= k, bottom *= k;
    }
    const float xs[4] = {r.x, r.x + left, r.Right() - right, r.Right()};
    const float ys[4] = {r.y, r.y + top, r.Bottom() - bottom, r.Bottom()};
    // Texture cuts stay in sprite pixels and ignore both `borderScale` and the shrinking above, so
    // a smaller corner still shows its whole border art.
    const float us[4] = {0, b.x, px.x - b.z, px.x};
    const float vs[4] = {0, b.y, px.y - b.w, px.y};
    const Colour tint = Faded(colour, context.alpha);
    // Corner cells keep the border size, edge cells stretch along one axis and the middle cell
    // along both.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            AddRectQuad(context, sprite, Rect{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]},
                        sprite->Uv({us[col], vs[row]}), sprite->Uv({us[col + 1], vs[row + 1]}), tint);
}

void Image::DrawLinearFill(DrawContext& context) const {
    const Rect& r = context.rect;
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    Rect part = r;
    if (fillMethod == FillMethod::Horizontal) {
        part.width = r.width * amount;
        if (fillOrigin == 1) part.x = r.Right() - part.width;
    } else {
        part.height = r.height * amount;
        // Any origin other than 0 leaves the part at the top, growing downwards.
        if (fillOrigin == 0) part.y = r.Bottom() - part.height;  // bottom origin: grows upwards
    }
    // Texture coordinates are taken against the full rectangle, so the fill uncovers the picture
    // instead of squeezing it. A horizontal fill of 0.25 from the right shows the picture's last
    // quarter.
    AddRectQuad(context, sprite, part, UvAt(sprite, r, part.Min()), UvAt(sprite, r, part.Max()),
                Faded(colour, context.alpha));
}

void Image::DrawRadialFill(DrawContext& context) const {
    const Rect& r = context.rect;
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f || r.width <= 0 || r.height <= 0) return;
    // Origins are quarter turns clockwise from the top, so 1 starts at 90 degrees.
    const float start = static_cast<float>(std::clamp(fillOrigin, 0, 3)) * kTwoPi / 4.0f;
    const float sweep = amount * kTwoPi;
    const glm::vec2 centre = r.Centre();
    // The outline: the edge point at the start, every corner inside the sweep, the edge point at the end.
    std::vector<std::pair<float, glm::vec2>> outline;
    const auto along = [&](float angle) {  // distance into the sweep of an absolute angle
        float d = fillClockwise ? angle - start : start - angle;
        // fmod keeps the sign of its input, so negative results are moved up a full turn. Starting
        // at 270 degrees clockwise, a corner at 45 gives -225, which becomes 135.
        d = std::fmod(d, kTwoPi);
        return d < 0 ? d + kTwoPi : d;
    };
    outline.emplace_back(0.0f, RayToEdge(r, start));
    for (glm::vec2 corner : {r.Min(), glm::vec2(r.Right(), r.y), r.Max(), glm::vec2(r.x, r.Bottom())}) {
        const float d = along(AngleOf(centre, corner));
        // Corners are needed because a straight line between two edge points would cut them off.
        // The strict tests leave out a corner lying exactly on either end, which the ray points
        // already cover.
        if (d > 0 && d < sweep) outline.emplace_back(d, corner);
    }
    const float endAngle = fillClockwise ? start + sweep : start - sweep;
    outline.emplace_back(sweep, RayToEdge(r, endAngle));
    // Corners were added in a fixed order from the top left, but the fan below needs them in sweep
    // order. Half a turn clockwise from the top of a square gives top middle, top right, bottom
    // right, bottom middle: three triangles.
    std::stable_sort(outline.begin(), outline.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const Colour tint = Faded(colour, context.alpha);
    const UiVertex hub = Vertex(context, centre, UvAt(sprite, r, centre), tint);
    for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
        const glm::vec2 a = outline[i].second, b = outline[i + 1].second;
        AddTriangle(context.list, Texture(sprite), context.clip, hub, Vertex(context, a, UvAt(sprite, r, a), tint),
                    Vertex(context, b, UvAt(sprite, r, b), tint));
    }
}

// ---- Disc ----

void Disc::Draw(DrawContext& context) {
    const Rect& r = context.rect;
    const int count = std::max(segments, 3);
    const glm::vec2 centre = r.Centre();
    // Only the width sets the radius; Hit uses the same measure, so keep the two in step.
    const float radius = r.width * 0.5f;
    const float share = std::clamp(showPercent, 0.0f, 1.0f);
    // Rounded down to a step of 1/255: a share of 0.5 gives 127/255. The hub takes this grey and
    // not `colour`, which tints only the rim.
    const float grey = std::floor(share * 255.0f) / 255.0f;
    const Colour hubColour = Faded(Colour(grey, grey, grey, 1.0f), context.alpha);
    const int lit = static_cast<int>(std::floor(share * static_cast<float>(count)));
    const glm::vec2 uv0 = UvMin(sprite), uv1 = UvMax(sprite);
    // The picture's texture rectangle spans the disc's bounding square.
    const auto uvOf = [&](glm::vec2 p) {
        const glm::vec2 t = (p - (centre - glm::vec2(radius))) / (2.0f * radius);
        return uv0 + (uv1 - uv0) * t;
    };
    const UiVertex hub = Vertex(context, centre, uvOf(centre), hubColour);
    const auto rim = [&](int i) {
        // Counter-clockwise as the eye sees it, starting at three o'clock.
        const float a = kTwoPi * static_cast<float>(i) / static_cast<float>(count);
        const glm::vec2 p = centre + glm::vec2(std::cos(a), -std::sin(a)) * radius;
        // The closing vertex has index `count`, which is never below `lit`. Without the second
        // test a full disc would end in a triangle that darkens towards three o'clock.
        const bool bright = i < lit || lit == count;
        return Vertex(context, p, uvOf(p), Faded(bright ? colour : kDimmedRim, context.alpha));
    };
    for (int i = 0; i < count; ++i)
        AddTriangle(context.list, Texture(sprite), context.clip, rim(i), hub, rim(i + 1));
}

bool Disc::Hit(glm::vec2 local, const Rect& rect) const {
    // Touches in the corners of the rectangle, outside the circle, do not count.
    return glm::length(local - rect.Centre()) <= rect.width * 0.5f;
}

// ---- SegmentedRing ----

void SegmentedRing::SetFill(float value) {
    fill = std::clamp(value, 0.0f, 1.0f);
}

void SegmentedRing::Draw(DrawContext& context) {
    const Rect& r = context.rect;
    const int count = std::max(segments, 1);
    const glm::vec2 centre = r.Centre();
    const float outer = std::min(r.width, r.height) * 0.5f;
    // A thickness of 1 brings the inner radius to zero, so the segments become wedges; the lower
    // bound keeps a thin band visible.
    const float inner = outer * (1.0f - std::clamp(thickness, 0.01f, 1.0f));
    const float slot = kTwoPi / static_cast<float>(count);
    // Capped at 90% of a slot so that a segment never vanishes: 12 segments have slots of 30
    // degrees and gaps of at most 27.
    const float gap = std::clamp(gapDegrees * std::numbers::pi_v<float> / 180.0f, 0.0f, slot * 0.9f);
    const float litEnd = std::clamp(fill, 0.0f, 1.0f) * kTwoPi;
    const Colour on = Faded(colour, context.alpha), off = Faded(emptyColour, context.alpha);
    const auto point = [&](float angle, float radius) {
        return centre + glm::vec2(std::sin(angle), -std::cos(angle)) * radius;
    };
    const auto arc = [&](float from, float to, const Colour& tint) {
        // Skips the empty half of a fully lit or unlit segment, and everything in a transparent
        // tint.
        if (to <= from || tint.a <= 0.0f) return;
        // Rounded up so that no piece exceeds the step: an arc of 26 degrees takes 7.
        const int steps = std::max(1, static_cast<int>(std::ceil((to - from) / kRingStepRadians)));
        for (int s = 0; s < steps; ++s) {
            const float a0 = from + (to - from) * static_cast<float>(s) / static_cast<float>(steps);
            const float a1 = from + (to - from) * static_cast<float>(s + 1) / static_cast<float>(steps);
            const std::array<glm::vec2, 4> corners = {
                Apply(context.toCanvas, point(a0, outer)), Apply(context.toCanvas, point(a1, outer)),
                Apply(context.toCanvas, point(a1, inner)), Apply(context.toCanvas, point(a0, inner))};
            AddQuad(context.list, nullptr, false, context.clip, corners, {0, 0}, {1, 1}, tint);
        }
    };
    for (int i = 0; i < count; ++i) {
        const float from = static_cast<float>(i) * slot + gap * 0.5f;
        const float to = static_cast<float>(i + 1) * slot - gap * 0.5f;
        // The clamp yields three cases: past the segment it is all lit, before it all unlit,
        // inside it divided. With 12 segments, 4 degree gaps and a fill of 0.3, the light ends at
        // 108 degrees, so the segment from 92 to 118 is lit for its first 16.
        const float split = std::clamp(litEnd, from, to);
        arc(from, split, on);
        arc(split, to, off);
    }
}

bool SegmentedRing::Hit(glm::vec2 local, const Rect& rect) const {
    const float outer = std::min(rect.width, rect.height) * 0.5f;
    // Only the distance from the centre is tested, so gaps and unlit segments count as hits too.
    const float d = glm::length(local - rect.Centre());
    return d <= outer && d >= outer * (1.0f - thickness);
}

}  // namespace engine::ui
