#pragma once
// The CPU half of drawing a frame: meshes grouped into instanced batches by (mesh, material), the meshes drawn
// only a few times joined into one stream per shading state, see-through things sorted and merged into runs that
// share a texture and blending, the shadow casters and the light's view, and the interface runs. It needs no window, so
// tests and benchmarks can see every batching decision; the renderer turns each batch into one draw call.
#include <cstdint>
#include <vector>

#include "engine/render/render_scene.h"

namespace engine {

struct InstanceData {
    glm::mat4 model;
    glm::vec4 tint;
};

struct MeshBatch {
    MeshRef mesh;  // held, so that the renderer's copy of it is never mistaken for a later mesh's
    const Material* material = nullptr;
    std::uint32_t firstInstance = 0;
    std::uint32_t instanceCount = 0;
};

// A mesh drawn fewer times than this in a pass is not instanced: its copies are moved into world space on the CPU
// and joined with the other such meshes of the same shading state into one stream. Figures are built of many
// parts of sizes of their own, each a mesh of its own, so this turns a draw per part into a draw per state.
constexpr std::uint32_t kJoinBelowInstances = 8;

// A run of the pass's joined stream: opaque meshes whose materials shade alike (light, shadows, emission).
struct JoinedBatch {
    const Material* material = nullptr;  // the first of the run's materials; null shades as the default material
    std::uint32_t before = 0;            // drawn before this instanced batch (all of them: after the last)
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    std::uint32_t parts = 0;  // mesh copies joined in the run
};

struct FlatVertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::vec4 colour;
};

enum class FlatTexture : std::uint8_t { Image = 0, White = 1, SoftDisc = 2 };

// One run of triangles that share texture and blending.
struct FlatBatch {
    ImageRef image;
    FlatTexture source = FlatTexture::White;
    bool alphaOnly = false;
    BlendMode blend = BlendMode::Alpha;
    bool overScene = false;  // drawn over everything already drawn, whatever stands nearer
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

struct CameraPass {
    CameraRecord camera;
    CameraProjection projection{CameraLens{}, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), glm::vec2(1.0f)};
    std::vector<InstanceData> instances;
    std::vector<MeshVertex> joinedVertices;  // in world space, colours times tint and material colour
    std::vector<JoinedBatch> joined;         // in drawing order, among the instanced batches
    std::vector<MeshBatch> opaque;           // instanced; see-through materials among them keep their order
    std::vector<FlatVertex> flatVertices;
    std::vector<std::uint32_t> flatIndices;
    std::vector<FlatBatch> transparent;
    std::vector<DebugLineRecord> debugLines;
};

struct ShadowPlan {
    bool enabled = false;
    glm::mat4 lightViewProjection{1.0f};
    float worldSize = 1.0f;  // width of the light's view in world units
    std::vector<InstanceData> instances;
    std::vector<MeshBatch> casters;          // grouped by mesh alone: depth needs no material
    std::vector<glm::vec3> joinedPositions;  // the casters of few copies, in world space: one draw
    std::uint32_t joinedParts = 0;
};

struct OverlayBatch {
    ImageRef image;
    bool alphaOnly = false;
    ClipRect clip;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

struct OverlayPlan {
    glm::vec2 canvasSize{1920.0f, 1080.0f};
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<OverlayBatch> batches;
};

struct FramePlan {
    glm::vec2 screenSize{1.0f};
    LightRecord light;
    FogRecord fog;
    std::vector<CameraPass> passes;  // in drawing order
    ShadowPlan shadow;
    OverlayPlan overlay;

    // Draw calls the renderer issues for this plan (the final copy to the window not counted).
    std::size_t DrawCalls() const;
};

// Fills `plan` from `scene` for a screen of `screenSize` pixels, reusing the plan's storage.
void BuildFramePlan(const RenderScene& scene, glm::vec2 screenSize, FramePlan& plan);

// The world matrix of a canvas that faces the camera: the model's position and scale, the camera's rotation.
glm::mat4 BillboardMatrix(const glm::mat4& model, glm::quat cameraRotation);

}  // namespace engine
