/*
 * Fills a fixed row of panels from the list handed to Open, one penalty per panel. Open stores the
 * way and the list, and SetTextContent does the whole filling, so a language switch can run the
 * same pass again over the stored list. Confirm hides the window and passes the stored way on to
 * WindowsWin.
 */
#include "run/windows/WindowsDeathPenalty.h"

#include "data/AttrConstan.h"
#include "engine/core/log.h"
#include "run/PlayerManager.h"
#include "run/windows/RunWindowPictures.h"
#include "run/windows/WindowsWin.h"
#include "ui/UICard.h"
#include "ui/WindowRules.h"

namespace {

// An index past the end gives null just as an unset handle does, so the widget lists may be
// shorter than the panel list.
template <class T>
T* At(const std::vector<engine::Handle<T>>& list, std::size_t i) {
    return i < list.size() ? list[i].get() : nullptr;
}

}  // namespace

void WindowsDeathPenalty::Awake() {
    languageLink = MakeLanguageLink(*this);
    RegisterLanguageView(languageLink);
}

void WindowsDeathPenalty::Open(const std::shared_ptr<GameWay>& way, std::vector<DeathPenaltyInfo> penalties) {
    ShowWindow(gameObject(), main.get());
    gameWay = way;
    list = std::move(penalties);
    hasList = true;
    SetTextContent();
}

void WindowsDeathPenalty::SetTextContent() {
    if (!hasList) return;
    if (engine::ui::Text* text = title.get()) text->SetText(TextName(AttrConstan::DeathPenalty, UiTextType::Words));
    const std::string gotCurse = TextName(AttrConstan::HeroGotCurse, UiTextType::Words);
    for (const auto& tip : tips)
        if (tip) tip->SetText(gotCurse);
    if (engine::ui::Text* text = confirm.get()) text->SetText(TextName(AttrConstan::Confirm, UiTextType::Words));
    for (std::size_t i = 0; i < penaltys.size(); ++i) {
        engine::Object* panel = penaltys[i].get();
        if (!panel) continue;
        // With three panels and two penalties, panels 0 and 1 are filled and panel 2 is hidden.
        // Penalties beyond the last panel are not shown.
        if (i >= list.size()) {
            panel->SetActive(false);
            continue;
        }
        ShowPenalty(i, list[i]);
        panel->SetActive(true);
    }
}

void WindowsDeathPenalty::ShowPenalty(std::size_t slot, const DeathPenaltyInfo& penalty) {
    if (engine::ui::Image* avatar = At(images, slot))
        run_pictures::ShowAvatar(*avatar, run_pictures::AvatarOf(penalty.roleId));
    if (engine::ui::Text* name = At(names, slot)) {
        const RoleInfo role = PlayerManager::Instance
                                  ? PlayerManager::Instance->GetRoleInfoByOccupation(penalty.occupationId)
                                  : RoleInfo{};
        name->SetText(role.GetName());
    }
    ShowCard(slot, penalty.card);
}

void WindowsDeathPenalty::ShowCard(std::size_t slot, const std::shared_ptr<Card>& card) {
    UICard* widget = At(cards, slot);
    if (!widget) return;
    // An empty curse library gives no card: the panel then shows the hero alone.
    widget->gameObject().SetActive(card != nullptr);
    // Leaving here keeps a null card away from Init; the widget is already hidden at this point.
    if (!card) {
        engine::Log::Error("The death penalty of panel {0} names no card", slot);
        return;
    }
    widget->Init(card, EventPosition::None, IntoHandType::None, 0);
}

void WindowsDeathPenalty::Confirm() {
    Close();
    OpenRewards(gameWay);
    PlayUiSound(UiSounds::LittleClick);
}

void WindowsDeathPenalty::OpenRewards(const std::shared_ptr<GameWay>& way) {
    if (WindowsWin::Instance) WindowsWin::Instance->Open(way);
}

void WindowsDeathPenalty::Close() {
    gameObject().SetActive(false);
}

void WindowsDeathPenalty::SetLanguage() {
    SetTextContent();
    // SetTextContent reaches only the cards of listed penalties, and none before the first Open;
    // this pass updates every card widget that is set.
    RefreshCards();
}

void WindowsDeathPenalty::RefreshCards() {
    for (const auto& card : cards)
        if (card) card->UpdateInfo();
}
