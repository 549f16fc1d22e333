/*
 * Passes requests from the card logic on to the hand view, the selection manager and the
 * card-choice window. Each call looks up its singleton and quietly does nothing, or answers 0,
 * when that is absent. Flights and replacements also require the unit to be the one selected, and
 * find shown cards by unit id and item uuid. The state lives in those managers; this code keeps
 * none.
 */
#include "cards/CardViewCalls.h"

#include "battle/SelectUnitManager.h"
#include "cards/Card.h"
#include "cards/view/CardObject.h"
#include "cards/view/HandCardManager.h"
#include "ui/CardGameBattleUIManager.h"

namespace card_view {

namespace {

// The shown card of the unit with that item uuid, looked up from the end of the shown hand.
CardObject* ShownCard(HandCardManager& view, int unitObjId, const std::string& itemUuid) {
    auto& shown = view.GetHandCards();
    // Walking backwards means that, of two shown cards with the same uuid, the one nearer the end
    // of the hand is taken.
    for (auto card = shown.rbegin(); card != shown.rend(); ++card) {
        if (*card && (*card)->unitObjId == unitObjId && (*card)->itemUuid == itemUuid) return card->get();
    }
    return nullptr;
}

}  // namespace

int ShownUnit() {
    const auto* select = SelectUnitManager::Instance();
    return select ? select->selectInstanceID : 0;
}

void RefreshShownCards() {
    if (auto* view = HandCardManager::Instance) view->UpdateCardInfo();
}

void ShowPileCounts(int unitObjId, int drawPileCount, int discardPileCount, int ashesPileCount) {
    if (auto* view = HandCardManager::Instance) {
        view->UpdatePileCount(unitObjId, drawPileCount, discardPileCount, ashesPileCount);
    }
}

float FlyNewCards(int unitObjId, const CardList& cards, EventPosition to) {
    auto* view = HandCardManager::Instance;
    // A flight time of 0 tells the caller there is nothing to wait for.
    if (!view || !IsShownUnit(unitObjId)) return 0;
    HandCardManager::CardObjects flying;
    for (const auto& card : cards) {
        // A card for which no shown object could be made is left out, and the rest still fly.
        if (auto* shown = view->CreateCardObject(unitObjId, card)) flying.emplace_back(*shown);
    }
    return view->MoveCardToDiscardPile(unitObjId, flying, to);
}

float FlyShownCards(int unitObjId, const std::vector<std::string>& itemUuids, EventPosition to) {
    auto* view = HandCardManager::Instance;
    if (!view || !IsShownUnit(unitObjId)) return 0;
    HandCardManager::CardObjects flying;
    for (const auto& uuid : itemUuids) {
        // A uuid that is no longer on screen is skipped.
        if (auto* shown = ShownCard(*view, unitObjId, uuid)) flying.emplace_back(*shown);
    }
    return view->MoveCardToDiscardPile(unitObjId, flying, to);
}

void ReplaceShownCards(int unitObjId, const std::vector<std::string>& oldItemUuids, const CardList& newCards) {
    auto* view = HandCardManager::Instance;
    if (!view || !IsShownUnit(unitObjId)) return;
    // Old and new cards are paired by position, and surplus entries of the longer list are
    // ignored: three old uuids with two new cards change at most two shown cards. Entries of
    // newCards must not be null, since they are dereferenced here.
    for (std::size_t i = 0; i < oldItemUuids.size() && i < newCards.size(); ++i) {
        if (auto* shown = ShownCard(*view, unitObjId, oldItemUuids[i])) {
            shown->SetItemUuid(unitObjId, newCards[i]->itemUuid, newCards[i]);
        }
    }
}

float InsertCardsToHand(int unitObjId, CardList cards) {
    auto* view = HandCardManager::Instance;
    // The unit is not compared with the selected one here; its id is handed to the view along with
    // the cards.
    return view ? view->InsertCardsToHand(unitObjId, cards) : 0;
}

void EnableShownHand() {
    auto* view = HandCardManager::Instance;
    if (!view) return;
    for (auto& shown : view->GetHandCards()) {
        if (shown) shown->SetInteractable(true);
    }
}

void StartHandSelection(int mode, int count) {
    auto* select = SelectUnitManager::Instance();
    if (!select) return;
    // The number must match a SelectState value; one without a case below starts nothing.
    switch (static_cast<SelectState>(mode)) {
        case SelectState::DiscardCard:
            select->DiscardCardInHand(count);
            break;
        case SelectState::ExhaustCard:
            select->ExhaustCardInHand(count);
            break;
        case SelectState::RetainCard:
            select->RetainCardInHand(count);
            break;
        case SelectState::CopyCard:
            select->CopyCardInHand(count);
            break;
        case SelectState::UpgradeCard:
            select->UpgradeCardInHand(count);
            break;
        case SelectState::ReduceCs:
            select->ReduceCsCardInHand(count);
            break;
        case SelectState::DiscardCardAndGetAp:
        case SelectState::ExhaustCardAndGetAp:
            // Both action point modes share this method, so the mode is passed along to tell
            // discarding from exhausting.
            select->UsedCardAndGetApInHand(count, mode);
            break;
        default:
            break;
    }
}

void OpenCardChoice(int unitObjId, EventPosition from, int ct, int selectType, int cardCs, bool showGoBack) {
    if (auto* facade = CardGameBattleUIManager::Instance) {
        facade->SelectCard(unitObjId, from, static_cast<CardType>(ct), static_cast<IntoHandType>(selectType), cardCs,
                           showGoBack);
    }
}

}  // namespace card_view
