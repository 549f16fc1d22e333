#include "ui/WindowsAction.h"

#include "battle/TurnBaseAnalyzeManager.h"
#include "data/DataManager.h"
#include "engine/canvas/ui_text.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/platform/settings.h"
#include "engine/world/object.h"
#include "engine/world/time.h"
#include "ui/WindowRules.h"
#include "ui/front/WindowsSetting.h"

void WindowsAction::Awake() {
    languageLink = MakeLanguageLink(*this);
    RegisterLanguageView(languageLink);
}

void WindowsAction::Update() {
    engine::ui::Text* label = turn.get();
    const TurnBaseAnalyzeManager* loop = TurnBaseAnalyzeManager::Instance();
    if (label && loop) label->SetText(engine::Format(TextName(TurnTextId, UiTextType::Words), loop->round));
}

// The captions change only with the language, so they are written when the bar opens and at a switch.
void WindowsAction::SetLanguage() {
    static constexpr const char* kPileNames[] = {"DrawPile", "DiscardPile", "AshesPile"};
    const DataManager* data = DataManager::Instance();
    for (std::size_t i = 0; i < pileCaptions.size() && i < std::size(kPileNames); ++i) {
        engine::ui::Text* caption = pileCaptions[i].get();
        const EnumInfo* info = nullptr;
        if (caption && data && data->GetEnumInfo(kPileNames[i], info) && info) caption->SetText(info->Name);
    }
}

void WindowsAction::ApplySpeed(bool store) {
    if (engine::ui::Text* label = speed.get()) label->SetText(engine::Format("{0}x", speedValue));
    engine::Time::SetTimeScale(static_cast<float>(speedValue));
    if (store) engine::Settings::SetInt(SpeedKey, speedValue);
}

void WindowsAction::Open() {
    speedValue = engine::Settings::GetInt(SpeedKey, DefaultSpeed);
    // A speed below 1 would stand the battle still with no button to bring it back: a damaged store reads as 1.
    // Speeds above 3 stay as stored, and the buttons step down from them.
    if (speedValue < MinSpeed) {
        engine::Log::Error("Stored speed [{0}] is below {1}; the battle runs at {1}", speedValue, MinSpeed);
        speedValue = MinSpeed;
    }
    ApplySpeed(false);
    SetLanguage();
    ShowWindow(gameObject(), main.get());
}

void WindowsAction::Previous() {
    if (speedValue < MinSpeed + 1) return;
    --speedValue;
    ApplySpeed(true);
}

void WindowsAction::Next() {
    if (speedValue > MaxSpeed - 1) return;
    ++speedValue;
    ApplySpeed(true);
}

void WindowsAction::OpenSetting() {
    if (WindowsSetting* settings = WindowsSetting::Instance) settings->TryOpen();
}

void WindowsAction::Close() {
    engine::Time::SetTimeScale(1.0f);
    HideWindow(gameObject(), false);
}

bool WindowsAction::IsOpen() const {
    return gameObject().activeSelf();
}
