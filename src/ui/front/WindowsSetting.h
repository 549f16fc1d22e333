#pragma once
// The settings window and every stored setting of the game: music and effects switches and volumes, the
// language, the battle camera's touch gestures. It keeps the live copies that playback and the camera read,
// and its static CloseView is the common way back from a run to the title.
#include <memory>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "data/LanguageData.h"
#include "engine/world/handle.h"
#include "engine/world/object.h"
#include "engine/world/singleton.h"
#include "ui/WindowRules.h"

namespace engine::ui {
class Slider;
class Text;
}  // namespace engine::ui

// Every stored setting: its key, type and default.
struct SettingKeys {
    static constexpr std::string_view Language = "Language";  // int, a language index; -1 follows the system
    static constexpr int LanguageDefault = -1;
    static constexpr std::string_view Bg = "Bg";  // int, music on 1, off 0
    static constexpr int BgDefault = 1;
    static constexpr std::string_view Afx = "Afx";  // int, sound effects on 1, off 0
    static constexpr int AfxDefault = 1;
    static constexpr std::string_view BgValue = "BgValue";  // float, music volume 0 to 1
    static constexpr float BgValueDefault = 0.5f;
    static constexpr std::string_view AfxValue = "AfxValue";  // float, effects volume 0 to 1
    static constexpr float AfxValueDefault = 0.5f;
    static constexpr std::string_view MoveCamrea = "MoveCamrea";  // int, 1: pan the battle camera by touch
    static constexpr std::string_view RotaCamrea = "RotaCamrea";  // int, 1: rotate it by touch
    static constexpr std::string_view ZoomCamrea = "ZoomCamrea";  // int, 1: zoom it by pinching
    static constexpr int CameraDefault = 0;
    static constexpr std::string_view ShowGuide = "ShowGuide";  // int, 1: the tutorial never opens
    static constexpr int ShowGuideDefault = 0;
    static constexpr std::string_view PrivacyPolicy = "PrivacyPolicy";  // int, 1: the policy was accepted
    static constexpr int PrivacyPolicyDefault = 0;
    static constexpr std::string_view Speed = "Speed";  // int, battle speed 1 to 3
    static constexpr int SpeedDefault = 2;
};

class WindowsSetting : public engine::SingletonComponent<WindowsSetting, PageWindows> {
public:
    static constexpr int AudioTextId = 142;
    static constexpr int LanguageTextId = 145;
    static constexpr int BgTextId = 144;
    static constexpr int AfxTextId = 143;
    static constexpr int BackTextId = 148;
    static constexpr int CameraTextId = 164;
    static constexpr int MoveCameraTextId = 165;
    static constexpr int RotaCameraTextId = 166;
    static constexpr int ZoomCameraTextId = 167;
    static constexpr int LanguageCount = 8;

    engine::Handle<engine::Object> main;
    engine::Handle<engine::ui::Text> tvAudio;
    engine::Handle<engine::ui::Text> tvLanguage;
    engine::Handle<engine::ui::Text> tvBg;
    engine::Handle<engine::ui::Text> tvAfx;
    engine::Handle<engine::ui::Text> tvBack;
    engine::Handle<engine::ui::Text> tvCamera;
    engine::Handle<engine::ui::Text> tvMoveCamera;
    engine::Handle<engine::ui::Text> tvRotaCamera;
    engine::Handle<engine::ui::Text> tvZoomCamera;
    // Ticks: [0] music on, [1] effects on.
    std::vector<engine::Handle<engine::Object>> audios;
    // One tick per language button, by language index.
    std::vector<engine::Handle<engine::Object>> languages;
    // Ticks: [0] pan, [1] rotate, [2] zoom.
    std::vector<engine::Handle<engine::Object>> cameras;
    engine::Handle<engine::ui::Slider> bgMusicBar;
    engine::Handle<engine::ui::Slider> soundBar;
    BOOST_DESCRIBE_CLASS(WindowsSetting, (),
                         (main, tvAudio, tvLanguage, tvBg, tvAfx, tvBack, tvCamera, tvMoveCamera, tvRotaCamera,
                          tvZoomCamera, audios, languages, cameras, bgMusicBar, soundBar),
                         (), ())

    bool opened = false;
    int language = SettingKeys::LanguageDefault;
    int bg = SettingKeys::BgDefault;
    int afx = SettingKeys::AfxDefault;
    float bgValue = SettingKeys::BgValueDefault;
    float afxValue = SettingKeys::AfxValueDefault;
    int allowMoveCamera = SettingKeys::CameraDefault;
    int allowRotaCamera = SettingKeys::CameraDefault;
    int allowZoomCamera = SettingKeys::CameraDefault;

    void Awake() override;
    void Start() override;
    // Reads the stored settings into the live values and the controls, once; the boot calls it for the hidden
    // window, since playback and the camera need the values before anyone opens it.
    void ApplyStoredSettings();
    bool Applied() const { return applied; }

    void TryOpen();
    void Open();
    void Close();
    void SetBg();
    void SetAfx();
    void SetCamera(int index);
    // A language button; the other form refills the labels after a language change.
    void SetLanguage(int index);
    void SetLanguage();
    void MusicChange();
    void SoundChange();
    void Back();
    static void SetImages(const std::vector<engine::Handle<engine::Object>>& images, int index);

    // The way back from a run to the title: the battle torn down, the run's windows hidden, nothing saved.
    static void CloseView();

private:
    void FillLabels();
    static void ShowTick(const engine::Handle<engine::Object>& tick, bool shown);

    bool applied = false;
    std::shared_ptr<ILanguageLocalization> languageLink;
};
