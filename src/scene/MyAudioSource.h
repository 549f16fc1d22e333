#pragma once
// The sound of an effect or scene template. Each time a copy is activated it plays by its type and the
// player's sound settings: an effect sound on the copy's own source at the effects volume, a music object by
// handing its clip to the camera's looping music source. A shot with a sound goes back to its pool once both
// its flight and its clip are over.
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <cstdint>

#include "engine/audio/audio_source.h"
#include "engine/world/component.h"
#include "engine/world/handle.h"
#include "engine/world/routine.h"

class ObjBullet;

enum class AudioType : std::int32_t { AFX = 0, Bg = 1 };
BOOST_DESCRIBE_ENUM(AudioType, AFX, Bg)

class MyAudioSource : public engine::ComponentBase<MyAudioSource> {
public:
    AudioType type = AudioType::AFX;
    // The source to play; when the template sets none, the one on the same object.
    engine::Handle<engine::AudioSource> audioSource;
    BOOST_DESCRIBE_CLASS(MyAudioSource, (), (type, audioSource), (), ())

    void Awake() override;
    void OnEnable() override;

    // Waits `waitTime` seconds of game time, then gives the object back to its template's pool.
    engine::Routine DeSpawn(float waitTime);

    // Game time at which the clip started by the latest activation ends; 0 when that activation played none.
    double clipEndTime() const { return clipEndTime_; }

private:
    void PlayMusic();
    void PlayEffect();

    engine::Handle<ObjBullet> objBullet_;
    double clipEndTime_ = 0.0;
};
