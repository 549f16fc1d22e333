#pragma once
// The camera component: a lens on a scene object, with a layer mask, clear flags and a depth among stacked
// cameras. Its screen, viewport and world conversions and rays need no window: the screen size comes from the
// world's Screen service, which the window (or a test) keeps up to date.
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/render/camera_math.h"
#include "engine/render/render_scene.h"
#include "engine/world/component.h"

namespace engine {

class World;

// The size of the screen in pixels (the window's drawable), as the world's cameras and touches see it.
struct Screen {
    glm::vec2 size{1280.0f, 720.0f};

    static glm::vec2 Size();
    static void SetSize(glm::vec2 size);
};

class Camera : public ComponentBase<Camera> {
public:
    CameraLens lens;
    std::uint32_t cullingMask = kAllLayers;
    ClearFlags clearFlags = ClearFlags::SolidColour;
    glm::vec4 backgroundColour{0.1f, 0.12f, 0.16f, 1.0f};
    float depth = 0.0f;
    BOOST_DESCRIBE_CLASS(Camera, (), (lens, cullingMask, clearFlags, backgroundColour, depth), (), ())

    void OnEnable() override;
    void OnDisable() override;

    // The lens and pose as they are now, on the current screen.
    CameraProjection Projection() const;
    CameraRecord Record() const;

    glm::vec3 WorldToScreenPoint(glm::vec3 world) const { return Projection().WorldToScreenPoint(world); }
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const { return Projection().ScreenToWorldPoint(screen); }
    glm::vec3 WorldToViewportPoint(glm::vec3 world) const { return Projection().WorldToViewportPoint(world); }
    glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const { return Projection().ViewportToWorldPoint(viewport); }
    glm::vec3 ScreenToViewportPoint(glm::vec3 screen) const { return Projection().ScreenToViewportPoint(screen); }
    glm::vec3 ViewportToScreenPoint(glm::vec3 viewport) const { return Projection().ViewportToScreenPoint(viewport); }
    Ray ScreenPointToRay(glm::vec2 screen) const { return Projection().ScreenPointToRay(screen); }
    Ray ViewportPointToRay(glm::vec2 viewport) const { return Projection().ViewportPointToRay(viewport); }
    PixelRect pixelRect() const { return Projection().PixelViewport(); }
    bool SeesLayer(int layer) const { return (cullingMask & LayerBit(layer)) != 0; }

    // The enabled cameras of the current world, from lowest depth to highest.
    static std::vector<Camera*> AllCameras();
};

}  // namespace engine
