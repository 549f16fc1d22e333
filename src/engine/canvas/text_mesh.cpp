/*
 * Walks the laid glyphs in order and adds one textured quad for each that can be drawn. Inline
 * pictures go straight from their sprite, while letters are first rasterised at their window size.
 * Box-local positions pass through the canvas transform, and colour and opacity are settled per
 * glyph.
 */
#include "engine/canvas/text_mesh.h"

#include <cmath>

#include "engine/canvas/draw_helpers.h"

namespace engine {
namespace {

// True for pure scaling and shifting; any rotation or skew puts a value in these two cells.
bool IsAxisAligned(const Affine2D& m) {
    return m[0][1] == 0.0f && m[1][0] == 0.0f;
}

// Pictures keep their own colours unless a colour tag tints them; plain glyphs take the text's colour.
Colour GlyphColour(const LaidGlyph& g, const TextDrawParams& params) {
    Colour colour = g.hasColour ? Colour(g.colour.r, g.colour.g, g.colour.b, g.colour.a * params.colour.a)
                    : g.sprite  ? Colour(1, 1, 1, params.colour.a)
                                : params.colour;
    // Group opacity applies to all three cases: a tag alpha of 0.5, text alpha of 0.8 and group
    // alpha of 0.5 give 0.2.
    colour.a *= params.alpha;
    return colour;
}

void AddSprite(DrawList& list, const LaidGlyph& g, const TextDrawParams& params) {
    const Sprite& sprite = *g.sprite;
    const glm::vec2 topLeft{g.pen.x, g.spriteTop};
    const glm::vec2 size = g.spriteSize;
    const std::array<glm::vec2, 4> corners = {
        Apply(params.toCanvas, topLeft), Apply(params.toCanvas, topLeft + glm::vec2(size.x, 0)),
        Apply(params.toCanvas, topLeft + size), Apply(params.toCanvas, topLeft + glm::vec2(0, size.y))};
    AddQuad(list, sprite.image, false, params.clip, corners, sprite.Uv({0, 0}), sprite.Uv(sprite.PixelSize()),
            GlyphColour(g, params));
}

}  // namespace

void AppendTextMesh(DrawList& list, const TextLayout& layout, const TextDrawParams& params, FontLibrary& fonts) {
    // The length of the transformed x axis is the node's scale, which rotation leaves unchanged.
    const float nodeScale = glm::length(glm::vec2(params.toCanvas[0][0], params.toCanvas[0][1]));
    const float pixelScale = params.pixelsPerUnit * nodeScale;
    if (pixelScale <= 0.0f || params.alpha <= 0.0f) return;
    const bool snap = IsAxisAligned(params.toCanvas);
    for (const LaidGlyph& g : layout.glyphs) {
        if (g.sprite) {
            AddSprite(list, g, params);
            continue;
        }
        const int pixelSize = static_cast<int>(std::lround(g.size * pixelScale));
        if (pixelSize <= 0) continue;
        const GlyphImage* image = fonts.Raster(g.glyph, pixelSize);
        if (!image || !image->atlas) continue;
        // Box-local units per atlas pixel: one window pixel, unless the raster was capped for huge text.
        const float unitsPerPixel = 1.0f / (pixelScale * image->pixelSize / static_cast<float>(pixelSize));
        glm::vec2 pen = Apply(params.toCanvas, g.pen);
        // A pen at 10.3 with 2 pixels per unit lies at pixel 20.6, rounds to 21 and returns as
        // 10.5. Rotated text is not snapped, since rounding each pen would make a slanted baseline
        // uneven.
        if (snap) pen = glm::round(pen * params.pixelsPerUnit) / params.pixelsPerUnit;
        const glm::vec2 offset = image->offset * unitsPerPixel;
        const glm::vec2 size = image->size * unitsPerPixel;
        // The pen is already in canvas units, so corners take only the linear part; the full
        // transform would add the shift twice.
        const auto at = [&](glm::vec2 local) { return pen + ApplyLinear(params.toCanvas, local); };
        const std::array<glm::vec2, 4> corners = {at(offset), at(offset + glm::vec2(size.x, 0)), at(offset + size),
                                                  at(offset + glm::vec2(0, size.y))};
        AddQuad(list, image->atlas, true, params.clip, corners, image->uvMin, image->uvMax, GlyphColour(g, params));
    }
}

}  // namespace engine
