#include "ui/WindowRules.h"

#include "actors/PublicDataManager.h"
#include "data/DataManager.h"
#include "engine/canvas/ui_text.h"
#include "engine/world/object.h"

void PlayUiSound(int clipId) {
    PublicDataManager::PlayAudioClip(clipId);
}

void ShowWindow(engine::Object& window, engine::Object* main) {
    window.SetAsLastSibling();
    window.SetActive(true);
    if (main) main->SetActive(true);
}

void HideWindow(engine::Object& window, bool sendBack) {
    window.SetActive(false);
    if (sendBack) window.SetAsFirstSibling();
}

std::string TextName(int id, int type) {
    const TextInfo* info = nullptr;
    if (DataManager* data = DataManager::Instance(); data && data->GetTextInfo(id, type, info) && info)
        return info->Name;
    return {};
}

std::string TextDesc(int id, int type) {
    const TextInfo* info = nullptr;
    if (DataManager* data = DataManager::Instance(); data && data->GetTextInfo(id, type, info) && info)
        return info->Desc;
    return {};
}

void RegisterLanguageView(const std::shared_ptr<ILanguageLocalization>& link) {
    if (DataManager* data = DataManager::Instance()) data->AddLocalization(link);
}

void SetText(const engine::Handle<engine::ui::Text>& label, const std::string& text) {
    if (engine::ui::Text* box = label.get()) box->SetText(text);
}

void WriteWords(std::initializer_list<WordLabel> labels) {
    for (const WordLabel& word : labels)
        SetText(*word.label, TextName(word.textId, UiTextType::Words));
}
