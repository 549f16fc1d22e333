/*
 * Empties the records of a frame for refilling, leaving light, fog and overlaySize untouched.
 */
#include "engine/render/render_scene.h"

namespace engine {

void RenderScene::Clear() {
    cameras.clear();
    meshes.clear();
    sprites.clear();
    particles.clear();
    lines.clear();
    canvases.clear();
    debugLines.clear();
    overlay = nullptr;
}

}  // namespace engine
