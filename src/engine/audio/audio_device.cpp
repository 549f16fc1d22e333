/*
 * Drives SDL_mixer through one process-wide State. Open sets the flag that the playing calls
 * check, so with no device they do nothing, while volumes and the music's owner are still
 * recorded. Effects run on numbered mixer channels and music on a single stream tied to an owner
 * pointer; both are heard at their own volume times that of their AudioChannel. Stopping an effect
 * registers a fade that the mixer's thread runs before the channel expires.
 */
#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kFrequency = 44100;
// In sample frames: at 44100 Hz one buffer lasts about 23 ms.
constexpr int kChunkSize = 1024;
constexpr int kMixerChannels = 32;
// The channel is freed a little after its fade reached silence.
constexpr int kFadeHaltMilliseconds = 40;

// A fade of one mixer channel, run by the mixer's own thread once registered.
struct Fade {
    int framesLeft = 0;
    // The divisor of the ramp, so at least 1.
    int framesTotal = 1;
    int channels = 2;
};

struct State {
    bool open = false;
    bool reportedSilence = false;
    std::array<float, 2> volumes{1.0f, 1.0f};
    std::uint32_t volumeVersion = 0;
    // Compared by address, never dereferenced, so an owner that is gone does no harm here.
    const void* musicOwner = nullptr;
    // One slot per mixer channel, in static storage, because the mixer keeps a pointer to the slot
    // while a fade is registered.
    std::array<Fade, kMixerChannels> fades{};
};

State& Current() {
    static State state;
    return state;
}

// Maps 0 to 1 onto the mixer's 0 to 128, so 0.5 gives 64. The clamp also matters below zero, since
// the mixer takes a negative volume as a query and changes nothing.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

float ChannelVolume(AudioChannel channel) {
    return Current().volumes[static_cast<std::size_t>(channel)];
}

// Called on the mixer's thread for each buffer of the channel. 4096 bytes of 16-bit stereo are
// 1024 frames; what is left of the ramp carries over to the next buffer.
void FadeEffect(int, void* stream, int bytes, void* data) {
    auto& fade = *static_cast<Fade*>(data);
    const int frames = bytes / static_cast<int>(sizeof(std::int16_t)) / fade.channels;
    fade.framesLeft =
        FadeOutFrames(static_cast<std::int16_t*>(stream), frames, fade.channels, fade.framesLeft, fade.framesTotal);
}

}  // namespace

int FadeOutFrames(std::int16_t* samples, int frames, int channels, int framesLeft, int framesTotal) {
    const float total = static_cast<float>(std::max(framesTotal, 1));
    for (int frame = 0; frame < frames; ++frame) {
        // With a total of 4, a steady sample of 1000 becomes 1000, 750, 500, 250 and then 0. All
        // samples of one frame share a gain, so the stereo balance holds.
        const float gain = framesLeft > 0 ? static_cast<float>(framesLeft) / total : 0.0f;
        for (int c = 0; c < channels; ++c) {
            std::int16_t& sample = samples[frame * channels + c];
            sample = static_cast<std::int16_t>(std::lround(static_cast<float>(sample) * gain));
        }
        if (framesLeft > 0) --framesLeft;
    }
    return framesLeft;
}

bool AudioDevice::Open() {
    State& s = Current();
    if (s.open) return true;
    // The mixer is opened only when SDL's audio came up. A failed Open leaves the flag unset, so
    // calling again tries again, without a second log line.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, kChunkSize) != 0) {
        if (!s.reportedSilence) Log::Info("No sound device ({0}): the game plays silently", SDL_GetError());
        s.reportedSilence = true;
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    // The count matches the size of the fades array, which is indexed by mixer channel.
    Mix_AllocateChannels(kMixerChannels);
    s.open = true;
    return true;
}

void AudioDevice::Close() {
    State& s = Current();
    if (!s.open) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.open = false;
    // With no owner, a music source stops reporting that it plays. The volumes stay for the next
    // Open.
    s.musicOwner = nullptr;
}

bool AudioDevice::IsOpen() {
    return Current().open;
}

void AudioDevice::SetVolume(AudioChannel channel, float volume) {
    Current().volumes[static_cast<std::size_t>(channel)] = std::clamp(volume, 0.0f, 1.0f);
    // Sounds already playing are not touched here; each AudioSource compares this number in its
    // Update and applies its volume again.
    ++Current().volumeVersion;
}

float AudioDevice::Volume(AudioChannel channel) {
    return ChannelVolume(channel);
}
std::uint32_t AudioDevice::VolumeVersion() {
    return Current().volumeVersion;
}

int AudioDevice::PlayEffect(const AudioClip& clip, bool loop, float volume) {
    if (!IsOpen()) return -1;
    auto* chunk = static_cast<Mix_Chunk*>(clip.DeviceChunk());
    if (!chunk) return -1;
    // The first -1 asks for any free channel, and the call gives -1 when all are busy. The last
    // argument counts repeats: -1 loops without end, 0 plays once.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    // A channel keeps the volume of its previous sound, so it is set at every start.
    if (channel >= 0) Mix_Volume(channel, MixerVolume(volume * ChannelVolume(AudioChannel::Effects)));
    return channel;
}

void AudioDevice::StopEffect(int channel) {
    // The upper bound also guards the index into fades.
    if (!IsOpen() || channel < 0 || channel >= kMixerChannels) return;
    int frequency = kFrequency;
    Uint16 format = 0;
    int channels = 2;
    // The device may run at another rate or channel count than was asked for. If the query fails,
    // format stays 0 and the channel is halted without a fade.
    Mix_QuerySpec(&frequency, &format, &channels);
    Fade& fade = Current().fades[static_cast<std::size_t>(channel)];
    if (format != AUDIO_S16SYS) {
        Mix_HaltChannel(channel);
        return;
    }
    // The mixer reads the fade only while it is registered, and drops it when the channel is freed.
    Mix_UnregisterEffect(channel, FadeEffect);
    // At 44100 Hz, 0.008 seconds come to 352.8, rounded to 353 frames.
    fade.framesTotal = std::max(1, static_cast<int>(std::lround(kFadeOutSeconds * static_cast<float>(frequency))));
    fade.framesLeft = fade.framesTotal;
    fade.channels = std::max(channels, 1);
    if (Mix_RegisterEffect(channel, FadeEffect, nullptr, &fade) == 0) {
        Mix_HaltChannel(channel);
        return;
    }
    // 8 + 40 = 48 ms, about two buffers at 44100 Hz, so the ramp has room to run before the
    // channel is freed.
    Mix_ExpireChannel(channel, static_cast<int>(kFadeOutSeconds * 1000.0f) + kFadeHaltMilliseconds);
}

void AudioDevice::SetEffectVolume(int channel, float volume) {
    // A channel of -1 has to be kept out, because the mixer would take it to mean every channel.
    if (IsOpen() && channel >= 0) Mix_Volume(channel, MixerVolume(volume * ChannelVolume(AudioChannel::Effects)));
}

bool AudioDevice::EffectPlaying(int channel, const AudioClip& clip) {
    if (!IsOpen() || channel < 0) return false;
    // Both tests are needed: the mixer remembers a channel's last chunk after it ends, and a
    // channel that has ended may since have gone to another clip.
    return Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == clip.DeviceChunk();
}

bool AudioDevice::PlayMusic(const AudioClip& clip, bool loop, float volume, const void* owner) {
    State& s = Current();
    // Recorded before the device is checked, so that a music source counts as playing by the clock
    // in a silent game too.
    s.musicOwner = owner;
    if (!IsOpen()) return false;
    auto* music = static_cast<Mix_Music*>(clip.DeviceMusic());
    if (!music || Mix_PlayMusic(music, loop ? -1 : 0) != 0) return false;
    Mix_VolumeMusic(MixerVolume(volume * ChannelVolume(AudioChannel::Music)));
    return true;
}

void AudioDevice::StopMusic(const void* owner) {
    State& s = Current();
    // A source whose music was replaced no longer owns the stream, so its late stop cannot cut off
    // the newcomer.
    if (s.musicOwner != owner) return;
    s.musicOwner = nullptr;
    if (IsOpen()) Mix_HaltMusic();
}

void AudioDevice::SetMusicVolume(const void* owner, float volume) {
    if (Current().musicOwner == owner && IsOpen())
        Mix_VolumeMusic(MixerVolume(volume * ChannelVolume(AudioChannel::Music)));
}

const void* AudioDevice::MusicOwner() {
    return Current().musicOwner;
}

}  // namespace engine
