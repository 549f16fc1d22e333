#pragma once
// The sound device, through SDL_mixer. When it cannot be opened (no sound card, a test, a server) the game
// runs silently: sources still play, stop and report playing by the clock; nothing reaches a speaker.
// The two channels, effects and music, each have a mixer volume that multiplies their sources' own volumes.
#include <boost/describe/enum.hpp>
#include <cstdint>

namespace engine {

class AudioClip;

enum class AudioChannel : int { Effects = 0, Music = 1 };
BOOST_DESCRIBE_ENUM(AudioChannel, Effects, Music)

// Scales interleaved 16-bit frames down a straight ramp that reaches silence after `framesLeft` more frames of
// `framesTotal`, and keeps them silent after; gives the frames left once these are done.
int FadeOutFrames(std::int16_t* samples, int frames, int channels, int framesLeft, int framesTotal);

class AudioDevice {
public:
    // Tries to open the device; false (logged once) means silence.
    static bool Open();
    static void Close();
    static bool IsOpen();

    static void SetVolume(AudioChannel channel, float volume);
    static float Volume(AudioChannel channel);
    // Moves on at every volume change, so sources can tell when to apply it again.
    static std::uint32_t VolumeVersion();

    // Effects: each playing effect has a mixer channel; -1 when none could start.
    static int PlayEffect(const AudioClip& clip, bool loop, float volume);
    // Fades the channel out over kFadeOutSeconds and then frees it, so that a stop never clicks.
    static void StopEffect(int channel);
    static constexpr float kFadeOutSeconds = 0.008f;
    static void SetEffectVolume(int channel, float volume);
    // Whether that mixer channel is still playing this clip.
    static bool EffectPlaying(int channel, const AudioClip& clip);

    // Music: one stream at a time, held by an owner; a new owner's music replaces the old one's.
    static bool PlayMusic(const AudioClip& clip, bool loop, float volume, const void* owner);
    static void StopMusic(const void* owner);
    static void SetMusicVolume(const void* owner, float volume);
    static const void* MusicOwner();
};

}  // namespace engine
