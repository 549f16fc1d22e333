#include "scene/MyAudioSource.h"

#include "actors/controllers/FllowCamera.h"
#include "data/AttrConstan.h"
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

}  // namespace

void MyAudioSource::Awake() {
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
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
    own->Play();
    // A shot goes back to its pool when both its flight and this clip are over; it reads the end from here.
    auto* world = engine::World::Current();
    if (objBullet_ && world && own->clip) clipEndTime_ = world->clock().preciseTime() + own->clip->length();
}

engine::Routine MyAudioSource::DeSpawn(float waitTime) {
    co_await engine::Seconds(waitTime);
    SpawnTools::DeSpawn(SpawnTools::GetRealTemplateName(gameObject()), gameObject(), 0.0f);
}
