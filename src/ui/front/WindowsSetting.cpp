/*
 * Loads the stored settings into live members once, then keeps member, store, tick and audio
 * source in step as the player changes them. Each handler updates its live value and writes it to
 * the store straight away, so closing the window has nothing left to save. Music and effects go
 * through the two audio sources held by the camera, and a language change is passed to the data
 * manager. Opening and closing only affect visibility and labels, not the settings themselves.
 */
#include "ui/front/WindowsSetting.h"

#include "actors/controllers/FllowCamera.h"
#include "data/DataManager.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/ui_text.h"
#include "engine/core/log.h"
#include "engine/platform/locale.h"
#include "engine/platform/settings.h"

namespace {

// Null while there is no camera or its source is gone. Callers then skip playback, but the setting
// is still stored and its tick still updated.
engine::AudioSource* MusicSource() {
    FllowCamera* camera = FllowCamera::Instance;
    return camera ? camera->bgSource.get() : nullptr;
}

engine::AudioSource* EffectsSource() {
    FllowCamera* camera = FllowCamera::Instance;
    return camera ? camera->afxSource.get() : nullptr;
}

// Plays the source's current clip when on, stops it when off.
void FollowSwitch(engine::AudioSource* source, int on) {
    if (!source) return;
    if (on != 0) {
        source->Play();
    } else {
        source->Stop();
    }
}

// Anything other than 1 becomes 1, so the result is 0 or 1 even if the store held another number:
// 1 gives 0, 0 gives 1, 2 gives 1.
int Flip(int value) {
    return value == 1 ? 0 : 1;
}

}  // namespace

void WindowsSetting::Awake() {
    languageLink = MakeLanguageLink(*this);
    RegisterLanguageView(languageLink);
}

void WindowsSetting::Start() {
    ApplyStoredSettings();
}

void WindowsSetting::ApplyStoredSettings() {
    // Both the boot and Start may call this, in either order. The flag lets the first call do the
    // work; a second one would call Play on the sources again and reload values over the live
    // ones.
    if (applied) return;
    applied = true;
    bg = engine::Settings::GetInt(SettingKeys::Bg, SettingKeys::BgDefault);
    ShowTick(audios.size() > 0 ? audios[0] : nullptr, bg == 1);
    FollowSwitch(MusicSource(), bg);

    afx = engine::Settings::GetInt(SettingKeys::Afx, SettingKeys::AfxDefault);
    ShowTick(audios.size() > 1 ? audios[1] : nullptr, afx == 1);
    FollowSwitch(EffectsSource(), afx);

    language = engine::Settings::GetInt(SettingKeys::Language, SettingKeys::LanguageDefault);
    if (language == SettingKeys::LanguageDefault) {
        // The first start follows the system, and from then on the stored choice does.
        language = static_cast<int>(DataManager::LanguageOfSystem(engine::Locale::PreferredLocale()));
        engine::Settings::SetInt(SettingKeys::Language, language);
    }
    SetImages(languages, language);

    bgValue = engine::Settings::GetFloat(SettingKeys::BgValue, SettingKeys::BgValueDefault);
    afxValue = engine::Settings::GetFloat(SettingKeys::AfxValue, SettingKeys::AfxValueDefault);
    // Setting the sliders without notification keeps loading from looking like a drag by the
    // player, which would write the values just read back to the store.
    if (engine::ui::Slider* slider = bgMusicBar.get()) slider->SetValueWithoutNotify(bgValue);
    if (engine::ui::Slider* slider = soundBar.get()) slider->SetValueWithoutNotify(afxValue);

    allowMoveCamera = engine::Settings::GetInt(SettingKeys::MoveCamrea, SettingKeys::CameraDefault);
    allowRotaCamera = engine::Settings::GetInt(SettingKeys::RotaCamrea, SettingKeys::CameraDefault);
    allowZoomCamera = engine::Settings::GetInt(SettingKeys::ZoomCamrea, SettingKeys::CameraDefault);
    // The order pan, rotate, zoom must match both the cameras list and the cases in SetCamera,
    // because the position is the only link between a value and its tick.
    const int cameraValues[] = {allowMoveCamera, allowRotaCamera, allowZoomCamera};
    for (std::size_t k = 0; k < std::size(cameraValues); ++k)
        ShowTick(k < cameras.size() ? cameras[k] : nullptr, cameraValues[k] == 1);
}

// Toggles on the opened flag, which Open and Close maintain; hiding the window by another route
// would leave the flag set and make the next call close it.
void WindowsSetting::TryOpen() {
    if (opened) {
        Close();
    } else {
        Open();
    }
}

void WindowsSetting::Open() {
    IOpen();
    opened = true;
    ShowWindow(gameObject(), main.get());
    // Labels are written on each opening, in whatever language is current then.
    FillLabels();
}

void WindowsSetting::Close() {
    IClose();
    opened = false;
    HideWindow(gameObject(), false);
}

// Switching and volume are separate: this leaves bgValue and the slider alone, so the music
// returns at its former volume.
void WindowsSetting::SetBg() {
    bg = Flip(bg);
    engine::Settings::SetInt(SettingKeys::Bg, bg);
    ShowTick(audios.size() > 0 ? audios[0] : nullptr, bg == 1);
    PlayUiSound(UiSounds::LittleClick);
    FollowSwitch(MusicSource(), bg);
}

void WindowsSetting::SetAfx() {
    afx = Flip(afx);
    engine::Settings::SetInt(SettingKeys::Afx, afx);
    ShowTick(audios.size() > 1 ? audios[1] : nullptr, afx == 1);
    // The click comes before the switch takes hold, so switching effects off stops it at once.
    PlayUiSound(UiSounds::LittleClick);
    FollowSwitch(EffectsSource(), afx);
}

// The switch picks a live value and its key, and one shared path flips, stores and shows it. Index
// 1 with allowRotaCamera at 0 sets it to 1, stores that under RotaCamrea and shows cameras[1].
void WindowsSetting::SetCamera(int index) {
    int* value = nullptr;
    std::string_view key;
    switch (index) {
        case 0:
            value = &allowMoveCamera;
            key = SettingKeys::MoveCamrea;
            break;
        case 1:
            value = &allowRotaCamera;
            key = SettingKeys::RotaCamrea;
            break;
        case 2:
            value = &allowZoomCamera;
            key = SettingKeys::ZoomCamrea;
            break;
        // Leaving here keeps the null pointer from being dereferenced below, and guarantees an
        // index of 0 to 2 for the cast to an unsigned type.
        default:
            return;
    }
    *value = Flip(*value);
    engine::Settings::SetInt(key, *value);
    ShowTick(static_cast<std::size_t>(index) < cameras.size() ? cameras[static_cast<std::size_t>(index)] : nullptr,
             *value == 1);
}

void WindowsSetting::SetLanguage(int index) {
    // Choosing the current language again ends here, without a click sound or a reload.
    if (index == language) return;
    // Valid indices are 0 to 7. The check has to precede the store and the cast to LanguageType,
    // so a bad index such as 8 is logged and changes nothing.
    if (index < 0 || index >= LanguageCount) {
        engine::Log::Error("There is no language {0}", index);
        return;
    }
    language = index;
    engine::Settings::SetInt(SettingKeys::Language, language);
    SetImages(languages, language);
    PlayUiSound(UiSounds::LittleClick);
    // Comes last, so the live value, the store and the ticks already hold the new language when
    // the switch begins.
    if (DataManager* data = DataManager::Instance()) data->SwitchLanguage(static_cast<LanguageType>(index));
}

void WindowsSetting::SetLanguage() {
    FillLabels();
}

// The volume is stored and applied on each change, whether music is on or off; dragging to 0 does
// not flip the bg switch.
void WindowsSetting::MusicChange() {
    const engine::ui::Slider* slider = bgMusicBar.get();
    if (!slider) return;
    bgValue = slider->value();
    engine::Settings::SetFloat(SettingKeys::BgValue, bgValue);
    if (engine::AudioSource* source = MusicSource()) source->SetVolume(bgValue);
}

void WindowsSetting::SoundChange() {
    const engine::ui::Slider* slider = soundBar.get();
    if (!slider) return;
    afxValue = slider->value();
    engine::Settings::SetFloat(SettingKeys::AfxValue, afxValue);
    if (engine::AudioSource* source = EffectsSource()) source->SetVolume(afxValue);
}

// Shows at most one tick, the one whose position equals the index: 2 shows the third and hides the
// others. An index outside the list, such as -1, hides them all.
void WindowsSetting::SetImages(const std::vector<engine::Handle<engine::Object>>& images, int index) {
    for (std::size_t i = 0; i < images.size(); ++i)
        ShowTick(images[i], static_cast<int>(i) == index);
}

// An empty handle is ignored, which lets callers pass nullptr when a tick list is shorter than
// expected.
void WindowsSetting::ShowTick(const engine::Handle<engine::Object>& tick, bool shown) {
    if (engine::Object* object = tick.get()) object->SetActive(shown);
}

void WindowsSetting::FillLabels() {
    WriteWords({{&tvAudio, AudioTextId},
                {&tvLanguage, LanguageTextId},
                {&tvBg, BgTextId},
                {&tvAfx, AfxTextId},
                {&tvBack, BackTextId},
                {&tvCamera, CameraTextId},
                {&tvMoveCamera, MoveCameraTextId},
                {&tvRotaCamera, RotaCameraTextId},
                {&tvZoomCamera, ZoomCameraTextId}});
}
