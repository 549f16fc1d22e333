#pragma once
// Draws frames with OpenGL ES 3.0 into whatever context is current: lit, instanced meshes with soft shadows and
// fog, sorted see-through things, then the interface, multisampled where the driver allows. The renderer reads
// the scene and never changes it. GL stays inside renderer.cpp.
#include <cstddef>
#include <glm/vec2.hpp>
#include <memory>

#include "engine/assets/image.h"
#include "engine/render/frame_plan.h"
#include "engine/render/render_scene.h"

namespace engine {

struct RendererOptions {
    int samples = 4;  // multisampling; lowered to what the driver offers
    int shadowMapSize = 2048;
};

struct FrameStats {
    std::size_t drawCalls = 0;
    std::size_t triangles = 0;
    std::size_t instances = 0;
};

class Renderer {
public:
    // Needs a current OpenGL ES 3.0 context; logs and answers null when shaders or targets cannot be made.
    static std::unique_ptr<Renderer> Create(const RendererOptions& options = {});
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Plans and draws one frame of `drawableSize` pixels, then copies it to the context's own framebuffer.
    void Render(const RenderScene& scene, glm::ivec2 drawableSize);
    // Draws an already built plan (its screen size is the frame's size).
    void Render(const FramePlan& plan);

    // The last frame, top row first. False when nothing has been drawn yet.
    bool ReadFrame(Image& out) const;

    const FrameStats& Stats() const;
    const FramePlan& LastPlan() const;
    int Samples() const;

    struct Impl;

private:
    explicit Renderer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// Writes an image as a PNG file; false (and a logged reason) when it cannot.
bool SavePng(const Image& image, const std::string& path);

}  // namespace engine
