#pragma once
// The battle scene's camera rig: the cameras and audio sources other parts need, with its own object kept on the
// scene camera's pose every frame.
#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/world/singleton.h"

namespace engine {
class Object;
}

class FllowCamera : public engine::SingletonComponent<FllowCamera> {
public:
    // How far in front of the UI camera the screen canvases lie.
    static constexpr float InterfacePlaneDistance = 100.0f;

    void Update() override;

    // Renders the battlefield; health bars face it.
    engine::Handle<engine::Camera> sceneCamrea;
    // The interface's lens: the screen canvases lie across its view, so an interface element has a world position
    // that this camera turns back into the element's screen point. The canvas system draws the canvases itself.
    engine::Handle<engine::Camera> uiCamera;
    // Renders the hand, the piles and the targeting arrow; touches on cards are cast through it.
    engine::Handle<engine::Camera> cardCamera;
    engine::Handle<engine::AudioSource> bgSource;
    engine::Handle<engine::AudioSource> afxSource;

    BOOST_DESCRIBE_CLASS(FllowCamera, (), (sceneCamrea, uiCamera, cardCamera, bgSource, afxSource), (), ())

    // The world position, in the UI camera's world, of the centre of an element of a screen canvas; the origin
    // without a UI camera or a canvas.
    glm::vec3 InterfaceWorldPosition(const engine::Object& element) const;
    // Where the card camera sees that element, at `planeZ` in front of it; nothing without the three.
    bool InterfaceToCardWorld(const engine::Object& element, float planeZ, glm::vec3& world) const;
};
