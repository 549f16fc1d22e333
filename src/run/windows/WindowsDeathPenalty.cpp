#include "run/windows/WindowsDeathPenalty.h"

#include "cards/CardManager.h"
#include "data/AttrConstan.h"
#include "engine/assets/asset_catalog.h"
#include "engine/canvas/theme.h"
#include "engine/core/log.h"
#include "run/PlayerManager.h"
#include "ui/WindowRules.h"

namespace {

template <class T>
T* At(const std::vector<engine::Handle<T>>& list, std::size_t i) {
    return i < list.size() ? list[i].get() : nullptr;
}

engine::SpriteRef AvatarOf(int roleId) {
    CardConf conf;
    if (!CardManager::GetMapEventConfData(roleId, ImageType::Avatar, conf) || conf.sprite.empty()) return nullptr;
    const engine::ImageRef picture = engine::PictureRef{conf.sprite}.Get();
    return picture ? std::make_shared<engine::Sprite>(engine::Sprite{picture}) : nullptr;
}

// Without a picture the avatar keeps a dim round seat.
void ShowAvatar(engine::ui::Image& avatar, const engine::SpriteRef& picture) {
    const engine::ui::Theme& theme = engine::ui::Theme::Default();
    avatar.SetSprite(picture ? picture : theme.roundSprite);
    avatar.colour = picture ? engine::Colour(1) : theme.panelRaised;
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
        if (i >= list.size()) {
            panel->SetActive(false);
            continue;
        }
        ShowPenalty(i, list[i]);
        panel->SetActive(true);
    }
}

void WindowsDeathPenalty::ShowPenalty(std::size_t slot, const DeathPenaltyInfo& penalty) {
    if (engine::ui::Image* avatar = At(images, slot)) {
        ShowAvatar(*avatar, AvatarOf(penalty.roleId));
    }
    if (engine::ui::Text* name = At(names, slot)) {
        const RoleInfo role = PlayerManager::Instance
                                  ? PlayerManager::Instance->GetRoleInfoByOccupation(penalty.occupationId)
                                  : RoleInfo{};
        name->SetText(role.GetName());
    }
    ShowCard(slot, penalty.card);
}

void WindowsDeathPenalty::ShowCard(std::size_t slot, const std::shared_ptr<Card>& card) {
    // TODO: show the curse card on the panel's card widget once card widgets stand.
    if (!card) engine::Log::Error("The death penalty of panel {0} names no card", slot);
}

void WindowsDeathPenalty::Confirm() {
    Close();
    OpenRewards(gameWay);
    PlayUiSound(UiSounds::LittleClick);
}

void WindowsDeathPenalty::OpenRewards(const std::shared_ptr<GameWay>& way) {
    // TODO: open the battle's rewards once the reward window stands.
    engine::Log::Error("No reward window for {0} yet", way ? way->ToString() : std::string("no node"));
}

void WindowsDeathPenalty::Close() {
    gameObject().SetActive(false);
}

void WindowsDeathPenalty::SetLanguage() {
    SetTextContent();
    RefreshCards();
}

void WindowsDeathPenalty::RefreshCards() {
    // TODO: refresh the card widgets' texts once card widgets stand.
}
