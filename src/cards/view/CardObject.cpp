#include "cards/view/CardObject.h"

#include "cards/Card.h"
#include "combat/BaseUnit.h"
#include "data/DataManager.h"
#include "engine/render/renderers.h"
#include "engine/world/object.h"

void CardObject::Awake() {
    sortingGroup = gameObject().GetComponent<engine::SortingGroup>();
    cacheScale = transform().localScale();
}

void CardObject::SetItemUuid(int ownerId, const std::string& uuid, const std::shared_ptr<Card>& card) {
    // TODO
    unitObjId = ownerId;
    itemUuid = uuid;
    runTimeCard = card;
    ++bindGeneration;
}

std::shared_ptr<Card> CardObject::GetRuntimeCard() {
    // TODO: look the card up in the piles.
    return runTimeCard;
}

bool CardObject::GetUnit(std::shared_ptr<BaseUnit>& unit) const {
    const DataManager* data = DataManager::Instance();
    unit = data ? data->GetUnitAtRuntime(unitObjId) : nullptr;
    return unit != nullptr;
}

void CardObject::SetState(CardState state) {
    currState = state;
    ColourGlow();
}

void CardObject::SetGlowEnabled(bool) {
    ColourGlow();
}

bool CardObject::IsGlowEnabled() const {
    const engine::SpriteRenderer* renderer = glow.get();
    return renderer && renderer->enabled();
}

engine::SortingGroup* CardObject::GetSortingGroup() const {
    return sortingGroup.get();
}

void CardObject::SetIndex(int index) {
    // TODO
    (void)index;
}

void CardObject::Clean() {
    runTimeCard.reset();
    ++bindGeneration;
}

void CardObject::UpdateCardInfo() {
    // TODO
}

void CardObject::CacheTransform(glm::vec3 position, glm::quat rotation) {
    cachedPos = position;
    cachedRot = rotation;
    cachedSortingOrder = SortingOrder();
    highlightedSortingOrder = cachedSortingOrder + HighlightedSortingOffset;
}

void CardObject::Reset(std::function<void()> onComplete) {
    // TODO
    if (onComplete) onComplete();
}

void CardObject::Recovery(float time) {
    // TODO
    (void)time;
}

void CardObject::SetScale(float rate) {
    // TODO
    (void)rate;
}

void CardObject::SimpleHighlightCard() {
    // TODO
}

void CardObject::SimpleUnHighlightCard() {
    // TODO
}

void CardObject::HighlightCard() {
    // TODO
}

void CardObject::UnHighlightCard() {
    // TODO
}

bool CardObject::IsHighligh() const {
    const glm::vec3 scale = transform().localScale();
    return currState == CardState::InHand && scale.x > cacheScale.x && scale.y > cacheScale.y;
}

void CardObject::ShowCardRange() {
    // TODO
}

bool CardObject::CanBePlayed() {
    // TODO
    return false;
}

bool CardObject::CheckTarget(engine::Component* target, engine::Component*& selectMono) {
    // TODO
    selectMono = target;
    return false;
}

bool CardObject::NeedTarget() {
    // TODO
    return false;
}

bool CardObject::TargetIsTile() {
    // TODO
    return false;
}

bool CardObject::TargetLayerIsEnemy() {
    // TODO
    return false;
}

bool CardObject::TargetLayerIsPlayer() {
    // TODO
    return false;
}

bool CardObject::IsDisShowSkillRange() {
    // TODO
    return false;
}

bool CardObject::NeedEmptyTile() {
    // TODO
    return false;
}

int CardObject::SortingOrder() const {
    const engine::SortingGroup* group = sortingGroup.get();
    return group ? group->sortingOrder : 0;
}

void CardObject::SetSortingOrder(int order) {
    if (engine::SortingGroup* group = sortingGroup.get()) group->sortingOrder = order;
}

std::shared_ptr<SkillRange> CardObject::GetSkillRange() {
    return nullptr;
}

bool CardObject::CheckSummonLimit(const Card& card) {
    (void)card;
    return true;
}

void CardObject::ColourGlow() {
    // TODO
}

void CardObject::WriteTexts(Card& card) {
    (void)card;
}
