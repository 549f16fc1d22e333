#include "cards/view/HandCardManager.h"

#include <cmath>

#include "cards/Card.h"
#include "cards/view/CardObject.h"

void HandCardManager::Awake() {
    positions.reserve(PositionsCapacity);
    rotations.reserve(RotationsCapacity);
    sortingOrders.reserve(SortingOrdersCapacity);
}

void HandCardManager::OnDestroy() {}

CardObject* HandCardManager::CreateCardObject(int unitObjId, const std::shared_ptr<Card>& card) {
    // TODO
    (void)unitObjId, (void)card;
    return nullptr;
}

float HandCardManager::InsertCardsToHand(int unitObjId, std::vector<std::shared_ptr<Card>>& cards) {
    // TODO
    (void)unitObjId, (void)cards;
    return 0.0f;
}

void HandCardManager::CardsFromDeckToHand(int unitObjId, bool isSwitch) {
    // TODO
    (void)unitObjId, (void)isSwitch;
}

engine::Routine HandCardManager::ReInitHandCards(int unitObjId, float needTime) {
    // TODO
    (void)unitObjId, (void)needTime;
    co_return;
}

float HandCardManager::AnimateCardsToHand() {
    // TODO
    return 0.0f;
}

void HandCardManager::ArrangeHandCards() {
    // TODO
}

void HandCardManager::RearrangeHand(CardObject* removeCard) {
    // TODO
    (void)removeCard;
}

void HandCardManager::RearrangeHand() {
    // TODO
}

float HandCardManager::MoveCardToDiscardPile(int unitObjId, CardObject* cardObj, EventPosition to) {
    // TODO
    (void)unitObjId, (void)cardObj, (void)to;
    return CardToDiscardPileAnimationTime;
}

float HandCardManager::MoveCardToDiscardPile(int unitObjId, CardObjects& cards, EventPosition to) {
    // TODO
    (void)unitObjId, (void)cards, (void)to;
    return 0.0f;
}

void HandCardManager::PlayerEnd(int unitObjId) {
    // TODO
    (void)unitObjId;
}

void HandCardManager::PlaySelectedCard(int unitObjId, CardObject* go, bool aiAction) {
    // TODO
    (void)unitObjId, (void)go, (void)aiAction;
}

void HandCardManager::PlaySelectedCard4EnemyAI() {
    // TODO
}

void HandCardManager::UpdateCardInfo() {
    // TODO
}

void HandCardManager::UpdatePileCount(int unitObjId, int drawPileCount, int discardPileCount, int ashesPileCount) {
    // TODO
    (void)unitObjId, (void)drawPileCount, (void)discardPileCount, (void)ashesPileCount;
}

CardObject* HandCardManager::GetCardObject(const Card& logicCard) const {
    for (const auto& shown : handCards)
        if (CardObject* card = shown.get(); card && card->itemUuid == logicCard.itemUuid) return card;
    return nullptr;
}

void HandCardManager::CancalShow(CardObject* go) {
    if (go && showCard.get() == go) showCard = nullptr;
}

void HandCardManager::CleanCards() {
    // TODO
}

CardObject* HandCardManager::AddCrad(int unitObjId, const std::shared_ptr<Card>& newCard) {
    // TODO
    (void)unitObjId, (void)newCard;
    return nullptr;
}

glm::vec3 HandCardManager::CalculateCardPosition(float angleDegrees) const {
    const float radians = glm::radians(angleDegrees);
    return {centerPoint.x - centerRadius * std::sin(radians), centerPoint.y + centerRadius * std::cos(radians), 0.0f};
}

engine::Pool* HandCardManager::Pool() {
    return pool;
}

glm::vec3 HandCardManager::PilePoint(EventPosition to) const {
    (void)to;
    return discardPilePoint;
}

void HandCardManager::FlyToPile(CardObject& card, glm::vec3 point, float delay, bool clearsAnimating) {
    (void)card, (void)point, (void)delay, (void)clearsAnimating;
}

void HandCardManager::Despawn(CardObject& card) {
    (void)card;
}

void HandCardManager::RemoveFromHand(const CardObject* card) {
    (void)card;
}

void HandCardManager::SpringBack(CardObject& card) {
    (void)card;
}

void HandCardManager::SettleIdlePlay(int unitObjId, const std::string& itemUuid) {
    (void)unitObjId, (void)itemUuid;
}

void HandCardManager::HandBackToEnemyTurn() {}
