/*
 * Appends interface geometry to a draw list. Both shape functions get their batch from BatchFor
 * and write indices relative to that batch's own vertices, so vertices and indices must grow
 * together.
 */
#include "engine/canvas/draw_helpers.h"

namespace engine {

namespace {
bool SameClip(const ClipRect& a, const ClipRect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
}  // namespace

// Compares with the last batch alone: joining an earlier one would draw the shape beneath things
// added since. The reference holds until another batch is pushed, which may move the vector.
UiBatch& BatchFor(DrawList& list, const ImageRef& texture, bool alphaOnly, const ClipRect& clip) {
    if (!list.batches.empty()) {
        UiBatch& last = list.batches.back();
        if (last.texture == texture && last.alphaOnly == alphaOnly && SameClip(last.clip, clip)) return last;
    }
    UiBatch batch;
    batch.texture = texture;
    batch.alphaOnly = alphaOnly;
    batch.clip = clip;
    list.batches.push_back(std::move(batch));
    return list.batches.back();
}

void AddQuad(DrawList& list, const ImageRef& texture, bool alphaOnly, const ClipRect& clip,
             const std::array<glm::vec2, 4>& corners, glm::vec2 uvMin, glm::vec2 uvMax, const Colour& colour) {
    // Leaves before BatchFor, so an invisible quad neither adds a batch nor splits a run.
    if (colour.a <= 0.0f) return;
    UiBatch& batch = BatchFor(list, texture, alphaOnly, clip);
    const auto base = static_cast<std::uint32_t>(batch.vertices.size());
    batch.vertices.push_back({corners[0], {uvMin.x, uvMin.y}, colour});
    batch.vertices.push_back({corners[1], {uvMax.x, uvMin.y}, colour});
    batch.vertices.push_back({corners[2], {uvMax.x, uvMax.y}, colour});
    batch.vertices.push_back({corners[3], {uvMin.x, uvMax.y}, colour});
    // Two triangles share the diagonal from corner 0 to corner 2; with four vertices already
    // present they are 4, 5, 6 and 4, 6, 7.
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
        batch.indices.push_back(base + i);
}

void AddTriangle(DrawList& list, const ImageRef& texture, const ClipRect& clip, const UiVertex& a, const UiVertex& b,
                 const UiVertex& c) {
    UiBatch& batch = BatchFor(list, texture, false, clip);
    for (const UiVertex* v : {&a, &b, &c}) {
        batch.indices.push_back(static_cast<std::uint32_t>(batch.vertices.size()));
        batch.vertices.push_back(*v);
    }
}

}  // namespace engine
