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
constexpr int kChunkSize = 1024;
constexpr int kMixerChannels = 32;

struct State {
    bool open = false;
    bool reportedSilence = false;
    std::array<float, 2> volumes{1.0f, 1.0f};
    std::uint32_t volumeVersion = 0;
    const void* musicOwner = nullptr;
};

State& Current() {
    static State state;
    return state;
}

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

float ChannelVolume(AudioChannel channel) {
    return Current().volumes[static_cast<std::size_t>(channel)];
}

}  // namespace

bool AudioDevice::Open() {
    State& s = Current();
    if (s.open) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, kChunkSize) != 0) {
        if (!s.reportedSilence) Log::Info("No sound device ({0}): the game plays silently", SDL_GetError());
        s.reportedSilence = true;
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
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
    s.musicOwner = nullptr;
}

bool AudioDevice::IsOpen() {
    return Current().open;
}

void AudioDevice::SetVolume(AudioChannel channel, float volume) {
    Current().volumes[static_cast<std::size_t>(channel)] = std::clamp(volume, 0.0f, 1.0f);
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
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel >= 0) Mix_Volume(channel, MixerVolume(volume * ChannelVolume(AudioChannel::Effects)));
    return channel;
}

void AudioDevice::StopEffect(int channel) {
    if (IsOpen() && channel >= 0) Mix_HaltChannel(channel);
}

void AudioDevice::SetEffectVolume(int channel, float volume) {
    if (IsOpen() && channel >= 0) Mix_Volume(channel, MixerVolume(volume * ChannelVolume(AudioChannel::Effects)));
}

bool AudioDevice::EffectPlaying(int channel, const AudioClip& clip) {
    if (!IsOpen() || channel < 0) return false;
    return Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == clip.DeviceChunk();
}

bool AudioDevice::PlayMusic(const AudioClip& clip, bool loop, float volume, const void* owner) {
    State& s = Current();
    s.musicOwner = owner;
    if (!IsOpen()) return false;
    auto* music = static_cast<Mix_Music*>(clip.DeviceMusic());
    if (!music || Mix_PlayMusic(music, loop ? -1 : 0) != 0) return false;
    Mix_VolumeMusic(MixerVolume(volume * ChannelVolume(AudioChannel::Music)));
    return true;
}

void AudioDevice::StopMusic(const void* owner) {
    State& s = Current();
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
