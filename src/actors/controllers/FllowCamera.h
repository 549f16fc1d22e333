#pragma once
// The battle scene's camera rig: the cameras and audio sources other parts need, with its own object kept on the
// scene camera's pose every frame.
#include <boost/describe/class.hpp>

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/world/singleton.h"

class FllowCamera : public engine::SingletonComponent<FllowCamera> {
public:
    void Update() override;

    // Renders the battlefield; health bars face it.
    engine::Handle<engine::Camera> sceneCamrea;
    // Renders the canvas and places the info panels.
    engine::Handle<engine::Camera> uiCamera;
    // Renders the hand, the piles and the targeting arrow; touches on cards are cast through it.
    engine::Handle<engine::Camera> cardCamera;
    engine::Handle<engine::AudioSource> bgSource;
    engine::Handle<engine::AudioSource> afxSource;

    BOOST_DESCRIBE_CLASS(FllowCamera, (), (sceneCamrea, uiCamera, cardCamera, bgSource, afxSource), (), ())
};
