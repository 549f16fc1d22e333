#pragma once
// What one frame shows, as plain records: cameras, the light, meshes and the see-through things (sprites,
// particles, lines, world-space canvases), and the interface on top. The world's render components fill it;
// tests and tools may fill it by hand. The renderer only reads it.
#include <boost/describe/enum.hpp>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/assets/image.h"
#include "engine/core/layers.h"
#include "engine/render/camera_math.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

constexpr std::uint32_t LayerBit(int layer) {
    return layer >= 0 && layer < 32 ? (1u << static_cast<unsigned>(layer)) : 0u;
}

enum class ClearFlags : std::uint8_t { SolidColour = 0, DepthOnly = 1, Nothing = 2 };
BOOST_DESCRIBE_ENUM(ClearFlags, SolidColour, DepthOnly, Nothing)

struct CameraRecord {
    CameraLens lens;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::uint32_t cullingMask = kAllLayers;
    ClearFlags clear = ClearFlags::SolidColour;
    glm::vec4 background{0.1f, 0.12f, 0.16f, 1.0f};
    float depth = 0.0f;  // cameras draw from low depth to high
};

struct LightRecord {
    glm::vec3 direction{0.3f, -1.0f, 0.4f};  // the way the light travels
    glm::vec3 colour{1.0f, 0.95f, 0.85f};
    float intensity = 1.0f;
    glm::vec3 ambient{0.35f, 0.38f, 0.45f};
    float shadowStrength = 0.75f;  // 0: no shadows
};

struct FogRecord {
    bool enabled = false;
    glm::vec3 colour{0.1f, 0.12f, 0.16f};
    float start = 20.0f;
    float end = 60.0f;
};

struct MeshRecord {
    MeshRef mesh;
    MaterialRef material;
    glm::mat4 model{1.0f};
    glm::vec4 tint{1.0f};
    std::uint32_t layerBit = LayerBit(0);
};

// Draw order of see-through things: by group order, then by group (its first member), then by order inside
// the group, then from far to near. A thing outside any sorting group is a group of its own.
struct SortKey {
    int groupOrder = 0;
    int order = 0;
    std::uint32_t group = 0;  // 0: no group
};

// A textured, camera-independent quad in world space: `model` places the quad's plane (x right, y up).
struct SpriteRecord {
    ImageRef texture;  // empty: plain colour
    glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};
    glm::mat4 model{1.0f};
    glm::vec2 size{1.0f};
    glm::vec2 pivot{0.5f};
    glm::vec4 colour{1.0f};
    BlendMode blend = BlendMode::Alpha;
    SortKey sort;
    std::uint32_t layerBit = LayerBit(0);
};

struct ParticleRecord {
    glm::vec3 position;
    float size;
    glm::vec4 colour;
};

// Camera-facing quads, one per particle.
struct ParticleBatchRecord {
    ImageRef texture;  // empty: the renderer's soft disc
    std::vector<ParticleRecord> particles;
    BlendMode blend = BlendMode::Additive;
    SortKey sort;
    std::uint32_t layerBit = LayerBit(0);
};

// A strip through points, turned to face the camera; u runs along the line from `textureOffset`.
struct LineRecord {
    std::vector<glm::vec3> points;
    float width = 0.1f;
    glm::vec4 colour{1.0f};
    ImageRef texture;
    float textureOffset = 0.0f;
    float textureRepeat = 1.0f;  // texture lengths over the whole line
    BlendMode blend = BlendMode::Alpha;
    SortKey sort;
    std::uint32_t layerBit = LayerBit(0);
};

// Interface geometry drawn on a plane in the world. A canvas unit (x right, y down) becomes `unitSize` world
// units on the plane, with `pivot` (canvas units) at the model's origin. A billboard turns to the camera.
struct CanvasRecord {
    const DrawList* drawList = nullptr;
    glm::mat4 model{1.0f};
    float unitSize = 0.01f;
    glm::vec2 pivot{0.0f};
    bool billboard = false;
    // A label over the scene (a floating text): no depth hides it, and each camera moves it, in its own plane,
    // as far as it takes to lie wholly inside the camera's view.
    bool overScene = false;
    bool keepInView = false;
    glm::vec4 tint{1.0f};
    SortKey sort;
    std::uint32_t layerBit = LayerBit(0);
};

struct DebugLineRecord {
    glm::vec3 from;
    glm::vec3 to;
    glm::vec4 colour;
};

struct RenderScene {
    std::vector<CameraRecord> cameras;
    LightRecord light;
    FogRecord fog;
    std::vector<MeshRecord> meshes;
    std::vector<SpriteRecord> sprites;
    std::vector<ParticleBatchRecord> particles;
    std::vector<LineRecord> lines;
    std::vector<CanvasRecord> canvases;
    std::vector<DebugLineRecord> debugLines;
    const DrawList* overlay = nullptr;  // the interface, in canvas units over the whole window
    glm::vec2 overlaySize{1920.0f, 1080.0f};

    void Clear();
};

}  // namespace engine
