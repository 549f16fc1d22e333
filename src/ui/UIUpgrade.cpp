#include "ui/UIUpgrade.h"

#include "cards/Card.h"

void UIUpgrade::Open(std::shared_ptr<Card> card) {
    originCard = std::move(card);
    // TODO: the two faces.
}

void UIUpgrade::Confirm() {
    // TODO: offer the card to the list.
}

void UIUpgrade::Close() {
    gameObject().SetActive(false);
}
