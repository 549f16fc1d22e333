#pragma once
// Appending textured quads and triangle fans to a draw list, merging into the last batch when texture and clip
// agree so that a window becomes a handful of batches.
#include <array>

#include "engine/canvas/colour.h"
#include "engine/canvas/rect.h"
#include "engine/render/draw_list.h"

namespace engine {

UiBatch& BatchFor(DrawList& list, const ImageRef& texture, bool alphaOnly, const ClipRect& clip);

// Corners in order top-left, top-right, bottom-right, bottom-left.
void AddQuad(DrawList& list, const ImageRef& texture, bool alphaOnly, const ClipRect& clip,
             const std::array<glm::vec2, 4>& corners, glm::vec2 uvMin, glm::vec2 uvMax, const Colour& colour);

// One triangle, with its own texture coordinates.
void AddTriangle(DrawList& list, const ImageRef& texture, const ClipRect& clip, const UiVertex& a, const UiVertex& b,
                 const UiVertex& c);

}  // namespace engine
