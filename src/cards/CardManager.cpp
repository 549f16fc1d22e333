#include "cards/CardManager.h"

// TODO: the counts, the search and the event hand-out over a unit's piles; wait for the decks and piles.
int CardManager::GetCardCountInHand(int) {
    return 0;
}
int CardManager::GetCardCountInPosition(int, int, EventPosition) {
    return 0;
}
int CardManager::GetTypeCardCountInPosition(int, CardType, EventPosition) {
    return 0;
}
int CardManager::GetTypeCardCountInPosition(int, CardFeature, EventPosition) {
    return 0;
}
int CardManager::GetBigCardCountInPosition(int, EventPosition, int) {
    return 0;
}
int CardManager::GetDeckCardCount(int) {
    return 0;
}
int CardManager::GetHandCardCount(int) {
    return 0;
}
int CardManager::GetHandCardCount2(int) {
    return 0;
}
std::shared_ptr<Card> CardManager::GetCardAtRuntime(int, const std::string&) {
    return nullptr;
}
void CardManager::TriggerCards(int, int, const AttackData&) {}
