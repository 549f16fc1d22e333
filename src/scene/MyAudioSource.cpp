#include "scene/MyAudioSource.h"

#include <algorithm>
#include <vector>

#include "actors/controllers/FllowCamera.h"
#include "data/AttrConstan.h"
#include "data/Constant.h"
#include "engine/platform/settings.h"
#include "engine/world/world.h"
#include "scene/ObjBullet.h"
#include "scene/SpawnTools.h"

namespace {

// The player's sound settings as the settings window stores them.
constexpr int kSwitchOnByDefault = 1;
constexpr float kDefaultEffectsVolume = 0.5f;

bool EffectsOn() {
    return engine::Settings::GetInt(AttrConstan::Prefs_Setting_Afx, kSwitchOnByDefault) == 1;
}

bool MusicOn() {
    return engine::Settings::GetInt(AttrConstan::Prefs_Setting_Bg, kSwitchOnByDefault) == 1;
}

float EffectsVolume() {
    return engine::Settings::GetFloat(AttrConstan::Prefs_Setting_AfxValue, kDefaultEffectsVolume);
}

std::uint64_t effectSoundsStarted = 0;

// Effects live on their own layer; their sounds ring on past their copies and are counted apart.
bool OnEffectsLayer(const engine::Object& object) {
    return object.layer() == Constant::NameToLayer(Constant::Layer_FX);
}

// The copies that started one clip in a frame.
struct FrameStarts {
    const engine::AudioClip* clip = nullptr;
    std::int64_t frame = -1;
    std::vector<const MyAudioSource*> copies;
};

// How long after this frame's first start of `clip` the start of `copy` comes; a copy started again in the
// same frame keeps its place.
float StepForSameClip(const MyAudioSource& copy, const engine::AudioClip* clip, std::int64_t frame) {
    static std::vector<FrameStarts> starts;
    std::erase_if(starts, [frame](const FrameStarts& entry) { return entry.frame != frame; });
    auto entry = std::find_if(starts.begin(), starts.end(), [clip](const FrameStarts& e) { return e.clip == clip; });
    if (entry == starts.end()) entry = starts.insert(starts.end(), FrameStarts{clip, frame, {}});
    auto place = std::find(entry->copies.begin(), entry->copies.end(), &copy);
    if (place == entry->copies.end()) place = entry->copies.insert(entry->copies.end(), &copy);
    return MyAudioSource::kSameClipStep * static_cast<float>(place - entry->copies.begin());
}

}  // namespace

std::uint64_t MyAudioSource::EffectSoundsStarted() {
    return effectSoundsStarted;
}

void MyAudioSource::Awake() {
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    // An effect's copy goes back to its pool on game time; its sound, in real time, is heard to its end.
    if (auto* own = audioSource.get(); own && OnEffectsLayer(gameObject())) own->playsOutWhenDisabled = true;
    objBullet_ = GetComponent<ObjBullet>();
}

void MyAudioSource::OnEnable() {
    clipEndTime_ = 0.0;
    if (type == AudioType::Bg) {
        PlayMusic();
    } else {
        PlayEffect();
    }
}

void MyAudioSource::PlayMusic() {
    auto* camera = FllowCamera::Instance;
    auto* music = camera ? camera->bgSource.get() : nullptr;
    auto* own = audioSource.get();
    if (!music || !own) return;
    music->SetClip(own->clip);
    music->loop = true;
    if (MusicOn()) {
        music->Play();
    } else {
        music->Stop();
    }
}

void MyAudioSource::PlayEffect() {
    auto* own = audioSource.get();
    if (!own) return;
    if (!EffectsOn()) {
        own->Stop();
        return;
    }
    own->SetVolume(EffectsVolume());
    auto* world = engine::World::Current();
    // Only copies of a template (pooled, named with their clone mark) are spread out: they come in numbers.
    const bool copy = gameObject().name().find("(Clone)") != std::string::npos;
    const float wait =
        world && own->clip && copy ? StepForSameClip(*this, own->clip.get(), world->clock().frameCount()) : 0.0f;
    if (delayedStart_) StopRoutine(delayedStart_);
    delayedStart_ = {};
    if (wait > 0.0f) {
        own->Stop();
        delayedStart_ = StartRoutine(StartEffectAfter(wait));
    } else {
        StartEffect();
    }
}

engine::Routine MyAudioSource::StartEffectAfter(float waitTime) {
    co_await engine::Seconds(waitTime);
    delayedStart_ = {};
    StartEffect();
}

void MyAudioSource::StartEffect() {
    auto* own = audioSource.get();
    if (!own) return;
    own->Play();
    if (own->clip && OnEffectsLayer(gameObject())) ++effectSoundsStarted;
    // A shot goes back to its pool when both its flight and this clip are over; it reads the end from here.
    auto* world = engine::World::Current();
    if (objBullet_ && world && own->clip) clipEndTime_ = world->clock().preciseTime() + own->clip->length();
}

engine::Routine MyAudioSource::DeSpawn(float waitTime) {
    co_await engine::Seconds(waitTime);
    SpawnTools::DeSpawn(SpawnTools::GetRealTemplateName(gameObject()), gameObject(), 0.0f);
}
