#include "ui/WindowsPile.h"

#include "cards/Card.h"
#include "cards/CardManager.h"
#include "ui/CardGameBattleUIManager.h"
#include "ui/UICard.h"
#include "ui/UIUpgrade.h"

void WindowsPile::LoadCard(EventPosition fromPosition, IntoHandType type, std::vector<std::shared_ptr<Card>> showCards,
                           int owner) {
    from = fromPosition;
    selectType = type;
    cards = std::move(showCards);
    occupation = owner;
    // TODO: the card widgets, the title and the picks.
}

void WindowsPile::Close() {
    IClose();
    HideWindow(gameObject(), false);
    CardManager::UpdatePileCount();
}

void WindowsPile::OpenUpdage(std::shared_ptr<Card>) {
    // TODO: the upgrade preview.
}

void WindowsPile::Updage(const std::shared_ptr<Card>&) {
    // TODO: offer the card to the widgets.
}

void WindowsPile::SetTextContent() {
    // TODO: the title and the card widgets in the current language.
}

void WindowsPile::SetTitle() {
    // TODO: the title.
}
