#pragma once
// The sound of an effect or scene template. Each time a copy is activated it plays by its type and the
// player's sound settings: an effect sound on the copy's own source at the effects volume, a music object by
// handing its clip to the camera's looping music source. A shot with a sound goes back to its pool once both
// its flight and its clip are over. Copies that start one clip in the same frame (the cards of a deal) are
// heard one after another, a short step apart, rather than as one sound many times as loud.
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

    // Game seconds between the starts of one clip that several copies ask for in the same frame.
    static constexpr float kSameClipStep = 0.1f;
    // Sounds started by effect copies (objects on the effects layer) in this process, for the playtest's counts.
    static std::uint64_t EffectSoundsStarted();

private:
    void PlayMusic();
    void PlayEffect();
    void StartEffect();
    engine::Routine StartEffectAfter(float waitTime);

    engine::Handle<ObjBullet> objBullet_;
    double clipEndTime_ = 0.0;
    engine::RoutineHandle delayedStart_;
};
