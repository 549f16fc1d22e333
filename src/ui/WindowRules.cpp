/*
 * Shows and hides windows, holds panels inside an area and writes texts from the data store. The
 * placement functions build on one another: `KeepInsideParent` works out the area, `KeepInside`
 * scales and then shifts, and `RectInParent` measures between those two steps. Texts are looked up
 * at each call, so a label keeps its old language until it is written again.
 */
#include "ui/WindowRules.h"

#include <algorithm>
#include <glm/common.hpp>

#include "actors/PublicDataManager.h"
#include "data/DataManager.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/ui_text.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"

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

engine::Rect RectInParent(const engine::ui::RectTransform& panel) {
    const engine::Rect own = panel.rect();
    const engine::Affine2D& toParent = panel.localToParent();
    const glm::vec2 a = engine::Apply(toParent, own.Min());
    const glm::vec2 b = engine::Apply(toParent, own.Max());
    // A negative scale swaps the corners, so they are sorted again; two opposite corners suffice
    // while the panel is not rotated.
    const glm::vec2 low = glm::min(a, b);
    const glm::vec2 high = glm::max(a, b);
    return engine::Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

void KeepInside(engine::ui::RectTransform& panel, const engine::Rect& area) {
    const glm::vec2 size = panel.rect().Size();
    if (size.x <= 0 || size.y <= 0 || area.width <= 0 || area.height <= 0) return;
    const float fit = std::min({1.0f, area.width / size.x, area.height / size.y});
    // `size` leaves the scale out, so repeated calls don't compound: 800 wide in an area of 400
    // gives 0.5 each time, and a panel that fits goes back to 1. This must come before
    // `RectInParent`, which measures with the new scale.
    panel.gameObject().transform().SetLocalScale(glm::vec3(fit, fit, 1.0f));
    const engine::Rect shown = RectInParent(panel);
    glm::vec2 shift(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        if (shown.Min()[axis] < area.Min()[axis])
            shift[axis] = area.Min()[axis] - shown.Min()[axis];
        else if (shown.Max()[axis] > area.Max()[axis])
            shift[axis] = area.Max()[axis] - shown.Max()[axis];
    }
    if (shift != glm::vec2(0.0f)) panel.SetAnchoredPosition(panel.anchoredPosition() + shift);
}

void KeepInsideParent(engine::ui::RectTransform& panel, float margin) {
    const engine::Object* parentObject = panel.gameObject().parent();
    const engine::ui::RectTransform* parent = parentObject ? engine::ui::RectOf(*parentObject) : nullptr;
    if (!parent) return;
    const engine::Rect whole = parent->rect();
    // A margin that uses up the parent, such as 50 in a width of 100, leaves no area, and
    // `KeepInside` then changes nothing.
    KeepInside(panel,
               engine::Rect{whole.x + margin, whole.y + margin, whole.width - 2 * margin, whole.height - 2 * margin});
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
    // The `label` pointer must not be null, though its handle may be empty; a missing word blanks
    // the label.
    for (const WordLabel& word : labels)
        SetText(*word.label, TextName(word.textId, UiTextType::Words));
}
