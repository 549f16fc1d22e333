#include "ui/WindowsPile.h"

#include "cards/CardManager.h"
#include "ui/CardGameBattleUIManager.h"
#include "ui/WindowRules.h"

void WindowsPile::LoadCard(EventPosition fromPosition, IntoHandType type, std::vector<std::shared_ptr<Card>> list,
                           int ownerOccupation) {
    from = fromPosition;
    selectType = type;
    cards = std::move(list);
    occupation = ownerOccupation;
    // TODO: the card widgets, the title and the picks come with the card-list window.
}

void WindowsPile::Close() {
    PlayUiSound(UiSounds::CloseWindows);
    HideWindow(gameObject(), false);
    CardManager::UpdatePileCount();
}

void WindowsPile::SetTextContent() {
    // TODO: the title and the card widgets in the current language.
}
