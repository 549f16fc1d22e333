/*
 * Runs the title screen: it writes the captions, asks for the title music and turns button presses
 * into windows, a scene change or an engine call. The first start and every later opening refresh
 * both the captions and the Load button, so the screen follows the saved run on disk. A new game
 * goes through the scene loader and comes back in SceneLoad, while a saved run is continued by the
 * player manager. Other windows are reached through their singletons and skipped when absent.
 */
#include "ui/front/WindowsStart.h"

#include <filesystem>
#include <string>

#include "actors/PublicDataManager.h"
#include "data/AttrConstan.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/ui_text.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/settings.h"
#include "engine/services/url_opener.h"
#include "run/GameSceneManager.h"
#include "run/PlayerManager.h"
#include "ui/WindowRules.h"
#include "ui/WindowsDialog.h"
#include "ui/front/WindowsLoading.h"
#include "ui/front/WindowsSelectTeam.h"
#include "ui/front/WindowsSetting.h"
#include "ui/front/WindowsWiki.h"

void WindowsStart::Awake() {
    languageLink = MakeLanguageLink(*this);
    RegisterLanguageView(languageLink);
}

void WindowsStart::Start() {
    FillTexts();
    PublicDataManager::PlayBgAudioClip(AttrConstan::AudioClip_GameBg);
    gameObject().SetAsLastSibling();
    UpdateLoadButton();
}

void WindowsStart::OnStartUpLoaded() {
    PublicDataManager::PlayBgAudioClip(AttrConstan::AudioClip_GameBg);
}

// The Load button is checked anew here because a run may have been saved or removed since the
// title was last shown. Unlike Start, this does not ask for the music.
void WindowsStart::Open() {
    ShowWindow(gameObject(), nullptr);
    PlayUiSound(UiSounds::Click);
    UpdateLoadButton();
    FillTexts();
}

void WindowsStart::SetLanguage() {
    FillTexts();
}

void WindowsStart::FillTexts() {
    WriteWords({{&newGame, NewGameTextId},
                {&load, LoadTextId},
                {&wiki, WikiTextId},
                {&setting, SettingTextId},
                {&exit, ExitTextId},
                {&gameName, GameNameTextId},
                {&wishList, WishListTextId}});
    // The help line is a Tips text, so it is written apart from the list above.
    SetText(helpUs, TextName(HelpUsTextId, UiTextType::Tips));
}

bool WindowsStart::HasSavedRun() {
    std::error_code error;
    // With an error code passed in, exists does not throw for a path that cannot be checked but
    // returns false, which leaves Load disabled. Only the file's presence counts; its content is
    // not read here.
    return std::filesystem::exists(PlayerManager::SavePath(PlayerManager::kPlayerDataName), error);
}

void WindowsStart::UpdateLoadButton() {
    if (engine::ui::Button* button = loadButton.get()) button->SetInteractable(HasSavedRun());
}

void WindowsStart::NewGame() {
    gameObject().SetActive(false);
    if (GameSceneManager* scenes = GameSceneManager::Instance) {
        scenes->LoadScene(FirstScene, [](const SceneLoadOperation* ao) {
            // The title is looked up again when the scene is ready instead of being captured, so
            // the callback holds no pointer that could outlive it.
            if (WindowsStart* title = WindowsStart::Instance) title->SceneLoad(ao);
        });
    }
    PlayUiSound(UiSounds::Click);
}

void WindowsStart::SceneLoad(const SceneLoadOperation* ao) {
    if (WindowsLoading* loading = WindowsLoading::Instance) loading->Close();
    if (WindowsSelectTeam* team = WindowsSelectTeam::Instance) team->Open();
}

void WindowsStart::Load() {
    if (WindowsLoading* loading = WindowsLoading::Instance) loading->Open();
    PlayUiSound(UiSounds::Click);
    // Continuing the run is put off to the next frame, which gives the loading screen a frame to
    // appear before LoadGame starts its work.
    StartRoutine(LoadAfterFrame());
}

engine::Routine WindowsStart::LoadAfterFrame() {
    co_await engine::NextFrame();
    // Deactivating stops this routine after the step, so the run is continued in the same step.
    gameObject().SetActive(false);
    if (PlayerManager* run = PlayerManager::Instance) run->LoadGame();
}

void WindowsStart::Wiki() {
    if (WindowsWiki* wikiWindow = WindowsWiki::Instance) wikiWindow->Open();
    PlayUiSound(UiSounds::Click);
}

void WindowsStart::Setting() {
    if (WindowsSetting* settings = WindowsSetting::Instance) settings->Open();
    PlayUiSound(UiSounds::Click);
}

void WindowsStart::Help() {
    if (WindowsDialog* dialog = WindowsDialog::Instance) dialog->Open(HelpUsTextId);
}

void WindowsStart::Exit() {
    engine::Application::Quit();
}

void WindowsStart::AddWishList() {
    const std::string address = engine::Settings::GetString(StorePageSetting);
    // An empty address is the default state, not an error: the press leaves a note in the log and
    // nothing is opened.
    if (address.empty()) {
        engine::Log::Info("No store page is set");
        return;
    }
    engine::UrlOpener::Open(address);
}
