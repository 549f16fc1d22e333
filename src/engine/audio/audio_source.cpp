/*
 * Plays a clip through AudioDevice while keeping its own record of when it began, so isPlaying and
 * time are answered from the clock and the clip's length rather than from the mixer. Play first
 * stops the earlier sound, then notes the start and asks the device for a channel or the music
 * stream. Disabling or destroying the source goes through LetRingOrStop, which may hand the clip
 * to a shared list that keeps it alive. Update passes on changes of the channel volumes.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/assets/component_registry.h"
#include "engine/world/world.h"

namespace engine {

void RegisterAudioComponents(ComponentRegistry& registry) {
    registry.Register<AudioSource>("AudioSource");
}

// Members are listed by hand so that playing_, startedAt_ and mixerChannel_ keep their defaults; a
// copy holding the original's mixer channel could stop its sound. A new setting has to be added
// here, or copies lose it.
AudioSource::AudioSource(const AudioSource& other)
    : ComponentBase<AudioSource>(other),
      clip(other.clip),
      loop(other.loop),
      channel(other.channel),
      playOnEnable(other.playOnEnable),
      rolloffMode(other.rolloffMode),
      minDistance(other.minDistance),
      maxDistance(other.maxDistance),
      playsOutWhenDisabled(other.playsOutWhenDisabled),
      volume_(other.volume_) {}

double AudioSource::Now() const {
    const World* world = World::Current();
    return world ? world->clock().preciseRealTime() : 0.0;
}

void AudioSource::SetVolume(float volume) {
    // Kept even when nothing plays, since Play passes it to the device.
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (!playing_) return;
    if (channel == AudioChannel::Music)
        AudioDevice::SetMusicVolume(this, volume_);
    else
        AudioDevice::SetEffectVolume(mixerChannel_, volume_);
}

void AudioSource::SetClip(AudioClipRef newClip) {
    if (newClip == clip) return;
    // Has to come before the assignment: Stop recognises its sound on the mixer channel by the
    // current clip.
    Stop();
    clip = std::move(newClip);
}

namespace {

std::uint64_t soundsStarted = 0;

// Effect sounds left to ring after their source let go: each keeps its clip (and so the mixer's samples) alive
// until it has played out.
struct Ringing {
    AudioClipRef clip;
    double endsAt = 0.0;
};
std::vector<Ringing>& RingingSounds() {
    static std::vector<Ringing> ringing;
    return ringing;
}

// Runs at each Play of any source, so a finished clip may stay held until the next one. Dropping
// an entry early could free the chunk and cut its sound.
void ForgetEndedSounds(double now) {
    auto& ringing = RingingSounds();
    std::erase_if(ringing, [now](const Ringing& sound) { return sound.endsAt <= now; });
}

}  // namespace

std::uint64_t AudioSource::SoundsStarted() {
    return soundsStarted;
}

void AudioSource::Play() {
    Stop();
    ForgetEndedSounds(Now());
    if (!clip) return;
    // Counts a start even with no device, but not a Play without a clip.
    ++soundsStarted;
    playing_ = true;
    startedAt_ = Now();
    // PlayEffect and PlayMusic apply the current channel volume themselves, so Update has nothing
    // to redo until the next change.
    appliedVolumeVersion_ = AudioDevice::VolumeVersion();
    if (channel == AudioChannel::Music) {
        AudioDevice::PlayMusic(*clip, loop, volume_, this);
    } else {
        mixerChannel_ = AudioDevice::PlayEffect(*clip, loop, volume_);
    }
}

void AudioSource::Stop() {
    if (!playing_) return;
    playing_ = false;
    if (channel == AudioChannel::Music) {
        // The sound may have ended by itself and its channel been given to another clip, so it is
        // checked before stopping.
        AudioDevice::StopMusic(this);
    } else if (mixerChannel_ >= 0 && clip && AudioDevice::EffectPlaying(mixerChannel_, *clip)) {
        AudioDevice::StopEffect(mixerChannel_);
    }
    mixerChannel_ = -1;
}

// When the sound rings on, playing_ stays set and isPlaying remains true until the clip's length
// has passed. A 1.5 second clip started at 10 is held until 11.5.
void AudioSource::LetRingOrStop() {
    if (!playsOutWhenDisabled || channel != AudioChannel::Effects || loop || !isPlaying()) {
        Stop();
        return;
    }
    // The mixer plays the clip out on its own channel; the source no longer reaches it, so nothing cuts it.
    RingingSounds().push_back({clip, startedAt_ + static_cast<double>(clip->length())});
    mixerChannel_ = -1;
}

// playing_ alone is not enough, as nothing clears it when a clip runs out. A 2 second clip started
// at 10 plays until just before 12; a loop has no end, but music ends once another owner takes the
// stream.
bool AudioSource::isPlaying() const {
    if (!playing_ || !clip) return false;
    if (channel == AudioChannel::Music && AudioDevice::MusicOwner() != this) return false;
    return loop || Now() - startedAt_ < static_cast<double>(clip->length());
}

float AudioSource::time() const {
    if (!isPlaying()) return 0.0f;
    const double elapsed = Now() - startedAt_;
    const double length = clip->length();
    // Five seconds into a looped 2 second clip gives 1. The length test keeps fmod from dividing
    // by zero.
    return static_cast<float>(loop && length > 0 ? std::fmod(elapsed, length) : elapsed);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::Update() {
    // The mixer's channel volumes apply to sounds already playing, too.
    if (!playing_ || appliedVolumeVersion_ == AudioDevice::VolumeVersion()) return;
    appliedVolumeVersion_ = AudioDevice::VolumeVersion();
    // The source's own volume is unchanged; setting it again makes the device multiply it by the
    // new channel volume.
    SetVolume(volume_);
}

}  // namespace engine
