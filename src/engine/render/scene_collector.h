#pragma once
// The render components that are enabled in a world, in the order they were enabled, and the step that turns
// them into one frame's records. Components add and remove themselves; the collector only reads them.
#include <algorithm>
#include <vector>

#include "engine/render/render_scene.h"

namespace engine {

class Camera;
class Light;
class MeshRenderer;
class SpriteRenderer;
class ParticleEmitter;
class LineRenderer;
class LightningBolt;
class WorldCanvas;
class FloatingNumbers;
class World;

class RenderRegistry {
public:
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<MeshRenderer*> meshes;
    std::vector<SpriteRenderer*> sprites;
    std::vector<ParticleEmitter*> particles;
    std::vector<LineRenderer*> lines;
    std::vector<LightningBolt*> bolts;
    std::vector<WorldCanvas*> canvases;
    std::vector<FloatingNumbers*> floatingNumbers;

    template <class T>
    static void Add(std::vector<T*>& list, T* item) {
        if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    }
    template <class T>
    static void Remove(std::vector<T*>& list, T* item) {
        std::erase(list, item);
    }

    // The registry of the current world; null when there is no world.
    static RenderRegistry* Current();
};

// Fog and ambient light of the world's scenery.
struct RenderSettings {
    FogRecord fog;
    glm::vec3 ambient{0.35f, 0.38f, 0.45f};
};

// Fills `scene` with everything the world's enabled render components show (cameras, the first light, meshes,
// sprites, particles, lines, bolts, canvases, floating numbers and debug lines), and the interface's world-space
// canvases as the canvas system last built them. The overlay is left as it was: the caller sets it.
void CollectRenderScene(World& world, RenderScene& scene);

}  // namespace engine
