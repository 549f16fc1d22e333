#pragma once
// What the card rules ask of the hand view: refreshing shown cards, pile counts and the flights of cards that
// the logic moved. Only the hand of the selected unit is on screen; for any other unit these do nothing.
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

}  // namespace card_view
