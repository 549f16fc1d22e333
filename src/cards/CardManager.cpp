#include "cards/CardManager.h"

#include "cards/Card.h"
#include "combat/AttackData.h"

// TODO: the decks and piles follow the header.
void CardManager::Awake() {}
void CardManager::SetCardConfData(const OccupationConfData&) {}
void CardManager::CreateOccupationRare() {}
std::unique_ptr<CardList> CardManager::GetCardByReward(int, CardRarity, int, const CardList&, const std::vector<int>*) {
    return nullptr;
}
void CardManager::CleanUnitPile() {}
void CardManager::CreateByUnitId(int) {}
void CardManager::CreateDeck(int) {}
void CardManager::CreatePile(int) {}
void CardManager::AddPile(UnitCardLists&, int, CardList) {}
std::shared_ptr<Card> CardManager::NewCard(int, const std::shared_ptr<Card>&) {
    return nullptr;
}
std::shared_ptr<Card> CardManager::NewCard2(int, const std::shared_ptr<Card>&) {
    return nullptr;
}
void CardManager::PutToDeckByReward(int, const std::shared_ptr<Card>&) {}
CardList* CardManager::InitHandCards(int, bool) {
    return nullptr;
}
void CardManager::CurseCardUseSkill(const std::shared_ptr<BaseUnit>&, const std::shared_ptr<Card>&) {}
void CardManager::TryDrawCard(int, int) {}
CardList* CardManager::ReloadDrawPile(int, int, bool) {
    return nullptr;
}
void CardManager::PlayerRoundEnd(int) {}
CardList* CardManager::GetHandCards(int) {
    return nullptr;
}
int CardManager::GetCardCountInHand(int) {
    return 0;
}
void CardManager::CardDirectToPile(int, const std::shared_ptr<Card>&, EventPosition, EventPosition) {}
PlayCardResult CardManager::PlayCard(int, const std::shared_ptr<Card>&) {
    return PlayCardResult::Fail(PlayCardCode::CannotFind);
}
void CardManager::CardToStagingArea(int, const std::shared_ptr<Card>&, EventPosition, EventPosition) {}
void CardManager::CardFromStagingAreaToPile(int) {}
std::unique_ptr<CardList> CardManager::GetCards(int, int, CardType, EventPosition, int, int, bool) {
    return nullptr;
}
std::unique_ptr<CardList> CardManager::GetCards(int, int, CardFeature, EventPosition, bool) {
    return nullptr;
}
CardList CardManager::GetRandomListByCardTypeAndMax(const CardList&, CardType, int, int, int) {
    return {};
}
CardList CardManager::GetRandomListByFeature(const CardList&, CardFeature, int) {
    return {};
}
void CardManager::RemoveCards(CardList&, const CardList&) {}
void CardManager::RemoveCards(int, EventPosition, const CardList&) {}
std::shared_ptr<Card> CardManager::RemoveCard(int, const std::string&, EventPosition) {
    return nullptr;
}
std::shared_ptr<Card> CardManager::GetCardAtRuntime(int, const std::string&) {
    return nullptr;
}
std::shared_ptr<Card> CardManager::GetCardFromDeck(int, const std::string&) {
    return nullptr;
}
CardList* CardManager::GetDeck(int) {
    return nullptr;
}
CardList* CardManager::GetPile(int, EventPosition) {
    return nullptr;
}
AttackData CardManager::CreateAttackData(int, const Card&) {
    return {};
}
void CardManager::UpdatePileCount() {}
void CardManager::PrintCount(int) {}
bool CardManager::GetItemConfData(int, CardConf&) {
    return false;
}
bool CardManager::GetMapEventConfData(int, ImageType, CardConf&) {
    return false;
}
bool CardManager::GetUIConfData(int, CardConf&) {
    return false;
}
void CardManager::TriggerCards(int, int, const AttackData&) {}
void CardManager::UpdatePlayCardData(int, const std::string&) {}
int CardManager::GetTypeCardCountInPosition(int, CardType, EventPosition) {
    return 0;
}
int CardManager::GetTypeCardCountInPosition(int, CardFeature, EventPosition) {
    return 0;
}
int CardManager::GetBigCardCountInPosition(int, EventPosition, int) {
    return 0;
}
int CardManager::GetCardCountInPosition(int, int, EventPosition) {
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
int CardManager::GetCardCountByRoundInHand(int, int, CardType) {
    return 0;
}
RandomSource& CardManager::ShuffleSeeds() {
    static RandomSource seeds;
    return seeds;
}
RandomSource& CardManager::UuidSource() {
    static RandomSource source;
    return source;
}
std::string CardManager::NewItemUuid() {
    return {};
}
CardList* CardManager::Find(UnitCardLists&, int) {
    return nullptr;
}
