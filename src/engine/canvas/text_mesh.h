#pragma once
// Turns a text layout into draw-list quads. Glyphs are rasterised at the pixel size they cover on the window
// and their pens snapped to whole pixels, so text stays crisp at every window size.
#include "engine/canvas/colour.h"
#include "engine/canvas/font_library.h"
#include "engine/canvas/rect.h"
#include "engine/canvas/text_layout.h"
#include "engine/render/draw_list.h"

namespace engine {

struct TextDrawParams {
    Affine2D toCanvas{1.0f};     // box-local to canvas units
    float pixelsPerUnit = 1.0f;  // canvas scale: window pixels per canvas unit
    ClipRect clip;
    float alpha = 1.0f;  // group opacity
    Colour colour{1};    // the text's own colour; mark-up colours keep its opacity
};

void AppendTextMesh(DrawList& list, const TextLayout& layout, const TextDrawParams& params, FontLibrary& fonts);

}  // namespace engine
