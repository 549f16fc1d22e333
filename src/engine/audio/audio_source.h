#pragma once
// A sound source on a scene object: a clip, a volume, looping, and the channel it plays on (effects or music).
// Whether it is playing follows the clip's length on the world's unscaled clock, with or without a sound
// device, so game logic that waits for a sound behaves the same in tests, the playtest and on a phone.
// A source marked to play out plays a one-shot effect sound to the end of its clip even when it is disabled or
// destroyed first (a pooled effect goes back on game time, its sound lasts in real time); any other sound stops
// with its source. A sound that must stop (Stop, a new Play, a new clip) fades out over a few milliseconds rather
// than clicking. Music sources share the one music stream: the last to play holds it.
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/world/component.h"

namespace engine {

// How a positioned source fades with distance; the mixer plays every source flat, so only hearing tests read it.
enum class AudioRolloff { Logarithmic = 0, Linear = 1 };
BOOST_DESCRIBE_ENUM(AudioRolloff, Logarithmic, Linear)

class ComponentRegistry;
// Adds the sound components to a table of component types, so that templates can carry them.
void RegisterAudioComponents(ComponentRegistry& registry);

class AudioSource : public ComponentBase<AudioSource> {
public:
    AudioSource() = default;
    // A template copy takes the settings, never the playback.
    AudioSource(const AudioSource& other);

    AudioClipRef clip;
    bool loop = false;
    AudioChannel channel = AudioChannel::Effects;
    bool playOnEnable = false;
    AudioRolloff rolloffMode = AudioRolloff::Logarithmic;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    BOOST_DESCRIBE_CLASS(AudioSource, (), (clip, loop, channel, playOnEnable, rolloffMode, minDistance, maxDistance),
                         (), ())

    // Set by effects: a one-shot sound on the effects channel plays its clip out when the source is disabled or
    // destroyed, instead of stopping with it.
    bool playsOutWhenDisabled = false;

    float volume() const { return volume_; }
    void SetVolume(float volume);
    // A new clip stops the old one.
    void SetClip(AudioClipRef newClip);

    void Play();
    // Stops the sound now, with its short fade.
    void Stop();
    // Sounds started by every source of the process, for the playtest's counts.
    static std::uint64_t SoundsStarted();
    // True while the sound of the latest Play is heard, also once the source was disabled and lets it ring.
    bool isPlaying() const;
    // Seconds into the clip.
    float time() const;

    void OnEnable() override;
    void OnDisable() override { LetRingOrStop(); }
    void OnDestroy() override { LetRingOrStop(); }
    void Update() override;

private:
    double Now() const;
    // A one-shot effect rings on to its end; anything else stops.
    void LetRingOrStop();

    float volume_ = 1.0f;
    bool playing_ = false;
    double startedAt_ = 0.0;
    int mixerChannel_ = -1;
    std::uint32_t appliedVolumeVersion_ = 0;
};

}  // namespace engine
