/*
 * Creates the child in the panel's own world and gives its audio source the clip before the
 * effect-sound component joins it on the same object.
 */
#include "ui/PanelSound.h"

#include "engine/audio/audio_library.h"
#include "engine/audio/audio_source.h"
#include "engine/world/world.h"
#include "scene/MyAudioSource.h"

engine::Object& AddPanelSound(engine::Object& panel, std::string_view clip) {
    engine::Object& sound = panel.world().CreateObject("Sound", &panel);
    sound.AddComponent<engine::AudioSource>().clip = engine::AudioLibrary::Load(clip);
    sound.AddComponent<MyAudioSource>().type = AudioType::AFX;
    return sound;
}
