#pragma once
// The decks and piles of every unit in a battle: the counts the combat rules read, the search for a card by
// its item uuid, and the hand-out of events to the cards of a unit.
#include <memory>
#include <string>

#include "data/DataEnums.h"

class AttackData;
class Card;

class CardManager {
public:
    static int GetCardCountInHand(int unitObjId);
    static int GetCardCountInPosition(int unitObjId, int cardId, EventPosition position);
    static int GetTypeCardCountInPosition(int unitObjId, CardType cardType, EventPosition position);
    static int GetTypeCardCountInPosition(int unitObjId, CardFeature feature, EventPosition position);
    static int GetBigCardCountInPosition(int unitObjId, EventPosition position, int leastCost);
    static int GetDeckCardCount(int unitObjId);
    static int GetHandCardCount(int unitObjId);
    static int GetHandCardCount2(int unitObjId);
    // The unit's card with that item uuid in any of its piles; none when no card matches.
    static std::shared_ptr<Card> GetCardAtRuntime(int unitObjId, const std::string& itemUuid);
    static void TriggerCards(int unitObjId, int eventId, const AttackData& attackData);
};
