#pragma once
// What the card rules ask of the hand view, the battle's touch input and the card-choice window: refreshing shown
// cards, pile counts, the flights of cards that the logic moved, the hand-selection modes and the choice of a card
// from a pile. Only the hand of the selected unit is on screen; for any other unit these do nothing.
#include <memory>
#include <string>
#include <vector>

#include "data/DataEnums.h"

class Card;
using CardList = std::vector<std::shared_ptr<Card>>;

namespace card_view {

// The unit whose hand is on screen (the selected unit); 0 for none.
int ShownUnit();
inline bool IsShownUnit(int unitObjId) {
    return unitObjId != 0 && ShownUnit() == unitObjId;
}
// Refreshes the texts of every shown card.
void RefreshShownCards();
void ShowPileCounts(int unitObjId, int drawPileCount, int discardPileCount, int ashesPileCount);
// Makes shown cards for cards that go from the draw pile point straight to a pile and flies them there;
// answers how long the flight takes.
float FlyNewCards(int unitObjId, const CardList& cards, EventPosition to);
// Flies the shown cards of these item uuids (looked up from the end of the shown hand) to a pile.
float FlyShownCards(int unitObjId, const std::vector<std::string>& itemUuids, EventPosition to);
// Swaps the shown cards of the old item uuids for shown cards of the new cards, in place.
void ReplaceShownCards(int unitObjId, const std::vector<std::string>& oldItemUuids, const CardList& newCards);
// Adds the cards to the shown hand; answers how long the move into the fan takes.
float InsertCardsToHand(int unitObjId, CardList cards);
// Every shown card can be touched again.
void EnableShownHand();
// Starts a hand-selection mode (1 discard, 2 exhaust, 3 retain, 4 copy, 5 upgrade, 6 cheapen, 21 and 22 spend for
// action points) for `count` cards of the shown hand.
void StartHandSelection(int mode, int count);
// Opens the card-choice window on a pile of the unit; `selectType` says what a pick does.
void OpenCardChoice(int unitObjId, EventPosition from, int ct, int selectType, int cardCs, bool showGoBack);

}  // namespace card_view
