#include "scene/MyAudioSource.h"

#include "engine/audio/audio_source.h"
#include "scene/ObjBullet.h"
#include "scene/SpawnTools.h"

void MyAudioSource::Awake() {
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    objBullet_ = GetComponent<ObjBullet>();
}

// TODO: play by type and the sound settings.
void MyAudioSource::OnEnable() {}

void MyAudioSource::PlayMusic() {}

void MyAudioSource::PlayEffect() {}

engine::Routine MyAudioSource::DeSpawn(float waitTime) {
    co_await engine::Seconds(waitTime);
    SpawnTools::DeSpawn(SpawnTools::GetRealTemplateName(gameObject()), gameObject(), 0.0f);
}
