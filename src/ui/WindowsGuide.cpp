/*
 * Pages through the tips listed in guideTipIds, each a text with a picture where there is one,
 * unless the stored setting turns the guide off. Opening starts at page 0; the arrows change
 * index, then refresh the page and their own visibility, which keeps index inside the list. The
 * tick box stores its state at each click, and the next Open reads it.
 */
#include "ui/WindowsGuide.h"

#include "cards/CardManager.h"
#include "cards/SkillDescOverwriteUnit.h"
#include "data/DataManager.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/image.h"
#include "engine/canvas/ui_text.h"
#include "engine/platform/settings.h"
#include "engine/world/object.h"
#include "ui/WindowRules.h"

namespace {

void ShowButton(const engine::Handle<engine::ui::Button>& button, bool shown) {
    if (engine::ui::Button* control = button.get()) control->gameObject().SetActive(shown);
}

// One picture set of the interface's guide pictures, a picture a page; empty while the pictures are not loaded.
GuideImage InterfaceGuidePictures(std::size_t pages) {
    GuideImage set;
    for (std::size_t page = 0; page < pages; ++page) {
        CardConf conf;
        // Stopping at the first missing id keeps each picture on its own page; skipping it would
        // put the later ones a page too early. Pages count from 0, so page 2 reads id 51 + 2 = 53.
        if (!CardManager::GetUIConfData(WindowsGuide::FirstGuidePictureId + static_cast<int>(page), conf)) break;
        set.sprites.push_back(engine::PictureRef{conf.sprite});
    }
    return set;
}

}  // namespace

void WindowsGuide::Awake() {
    languageLink = MakeLanguageLink(*this);
    RegisterLanguageView(languageLink);
}

void WindowsGuide::Open() {
    // A setting that was never stored reads as 0, so the guide shows by default.
    if (engine::Settings::GetInt(ShowGuideKey, 0) == 1) {
        Close();
        return;
    }
    ShowWindow(gameObject(), main.get());
    // An empty result is not stored, so a later Open tries again once the pictures are loaded.
    if (guideImages.empty()) {
        GuideImage pictures = InterfaceGuidePictures(guideTipIds.size());
        if (!pictures.sprites.empty()) guideImages.push_back(std::move(pictures));
    }
    // The stored value is not 1 at this point, so the box starts unticked.
    showedGuide = 0;
    if (engine::Object* tick = tipImage.get()) tick->SetActive(false);
    index = 0;
    ShowButton(next, guideTipIds.size() > 1);
    ShowButton(previous, false);
    FillLabels();
    ShowTip();
}

void WindowsGuide::ShowArrows() {
    // With three pages, index 0 shows only next, 1 shows both and 2 only previous. An empty list
    // compares 0 < -1 and hides both; without the cast to int the subtraction would wrap around.
    ShowButton(next, index < static_cast<int>(guideTipIds.size()) - 1);
    ShowButton(previous, index > 0);
}

void WindowsGuide::Next() {
    ++index;
    ShowTip();
    ShowArrows();
}

void WindowsGuide::Previous() {
    --index;
    ShowTip();
    ShowArrows();
}

void WindowsGuide::TipClick() {
    showedGuide = showedGuide == 0 ? 1 : 0;
    if (engine::Object* tick = tipImage.get()) tick->SetActive(showedGuide == 1);
    engine::Settings::SetInt(ShowGuideKey, showedGuide);
}

void WindowsGuide::Close() {
    HideWindow(gameObject(), true);
}

void WindowsGuide::SetLanguage() {
    FillLabels();
    ShowTip();
}

void WindowsGuide::FillLabels() {
    SetText(title, TextName(TitleTextId, UiTextType::Words));
    SetText(noGuide, TextDesc(NoGuideTipId, UiTextType::Tips));
}

void WindowsGuide::ShowTip() {
    // Open and SetLanguage call this for an empty list too, and it ends here.
    if (index < 0 || index >= static_cast<int>(guideTipIds.size())) return;
    const int tipId = guideTipIds[static_cast<std::size_t>(index)];
    SetText(desc, SkillDescOverwriteUnit::ParseText4SundryDesc(TextDesc(tipId, UiTextType::Tips)));
    if (guideImages.empty()) return;
    const DataManager* data = DataManager::Instance();
    const LanguageType language = data ? data->GetLanguageType() : LanguageType::English;
    // The first set is the fallback when no set matches the language. The set built from the
    // interface pictures keeps the default English tag and reaches the other languages this way.
    const GuideImage* set = &guideImages.front();
    for (const GuideImage& candidate : guideImages) {
        if (candidate.languageType == language) {
            set = &candidate;
            break;
        }
    }
    if (index >= static_cast<int>(set->sprites.size())) return;
    engine::ui::Image* page = image.get();
    if (!page) return;
    if (engine::ImageRef picture = set->sprites[static_cast<std::size_t>(index)].Get())
        page->SetSprite(std::make_shared<engine::Sprite>(engine::Sprite{picture}));
}
