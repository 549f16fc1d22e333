#include "ui/UIUpgrade.h"

#include "cards/Card.h"
#include "cards/CardManager.h"
#include "engine/core/log.h"
#include "ui/CardGameBattleUIManager.h"
#include "ui/WindowRules.h"
#include "ui/WindowsPile.h"

namespace {

// The store's and campfire's action texts; the second is the upgrade of a card.
constexpr int kUpgradeTitleId = 2;
constexpr int kActionTextType = 9;
constexpr int kConfirmWordId = 132;

}  // namespace

void UIUpgrade::Open(std::shared_ptr<Card> card) {
    if (!card) {
        engine::Log::Error("The upgrade preview was opened without a card");
        return;
    }
    originCard = std::move(card);
    if (engine::ui::Text* text = title.get()) text->SetText(TextName(kUpgradeTitleId, kActionTextType));
    if (engine::ui::Text* text = confirm.get()) text->SetText(TextName(kConfirmWordId, UiTextType::Words));
    if (UICard* face = origin.get()) face->Init(originCard, EventPosition::None, IntoHandType::None, 0);
    // A copy made for the view alone, bound to no unit: the deck card itself changes only on confirm.
    const std::shared_ptr<Card> preview = CardManager::NewCard(0, originCard);
    if (preview) preview->Upgrade();
    if (UICard* face = upgrade.get()) face->Init(preview, EventPosition::None, IntoHandType::None, 0);
}

void UIUpgrade::Confirm() {
    const CardGameBattleUIManager* facade = CardGameBattleUIManager::Instance;
    WindowsPile* pile = facade ? facade->windowsPile.get() : nullptr;
    // The pick may close the window and with it this preview; hold the card for the call.
    const std::shared_ptr<Card> card = originCard;
    if (pile && card) pile->Updage(card);
}

void UIUpgrade::Close() {
    gameObject().SetActive(false);
}
