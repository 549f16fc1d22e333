#pragma once
// Flat 2D geometry that the interface and world-space text hand to the renderer: textured, coloured triangles
// in canvas units, cut to a clip rectangle. The interface builds it with no window; the renderer only reads it.
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/assets/image.h"

namespace engine {

struct UiVertex {
    glm::vec2 position;  // canvas units, y down, origin at the top left
    glm::vec2 uv;
    glm::vec4 colour;  // straight alpha, 0..1
};

struct ClipRect {
    float x = 0, y = 0, width = 1e9f, height = 1e9f;
};

// One run of triangles that share a texture and clip; an empty texture means plain colour.
struct UiBatch {
    ImageRef texture;
    bool alphaOnly = false;  // glyph atlases keep coverage in the alpha channel
    ClipRect clip;
    std::vector<UiVertex> vertices;  // three per triangle
    std::vector<std::uint32_t> indices;
};

struct DrawList {
    std::vector<UiBatch> batches;
    void Clear() { batches.clear(); }
};

}  // namespace engine
