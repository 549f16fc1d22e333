#include "cards/CardAction.h"
#include "cards/CardAddAttr.h"
#include "cards/CardEvent.h"
#include "cards/CardUseRule.h"

// TODO: card actions, card additions, card events and the enemy card-use rules follow their headers.
void CardAction::Execute(int, int, bool) const {}
void CardAction::DrawCard(int, int, bool) const {}
void CardAction::DiscardCard(int, int, bool) const {}
void CardAction::ExhaustCard(int, int, bool) const {}
void CardAction::CopyCard(int, int, bool) const {}
void CardAction::SelectCard(int) const {}
void CardAction::SetCards(int, int) const {}
CardList CardAction::GetCards(int, int, EventPosition) const {
    return {};
}
void CardAction::ToPile(int, CardList, bool) const {}
CardList CardAction::SetCardAttrs(int, const CardList&, int) const {
    return {};
}
void CardAction::AddCardFeature(const CardList&, CardFeature) {}
void CardAction::DeleteCardFeature(const CardList&, CardFeature) {}
void CardAction::UpgradeCard(const CardList&) {}
void CardAction::SetHandCardsSelectState() const {}
int CardAction::GetTempCount(int) const {
    return 0;
}

void CardAddAttr::Execute(const AttackData&, float) const {}

bool CardEvent::CheckEvent(const std::shared_ptr<Card>&, int, const AttackData&, engine::OrderedMap<int, float>&,
                           engine::OrderedMap<int, float>&) const {
    return false;
}
bool CardEventCondition::IsSuccess(int, const std::shared_ptr<Card>&, const AttackData&, float& value) const {
    value = 0;
    return false;
}
float CardEventCondition::GetValue(float attrValue) const {
    return attrValue;
}

bool CardUseRule::AllowUseCard(const std::shared_ptr<Card>&, const std::shared_ptr<BaseUnit>&, int) const {
    return false;
}
bool CardUseRule::AllowUseCard(const std::shared_ptr<Card>&, MyControllerMono&, const std::shared_ptr<BaseUnit>&,
                               const SkillRange&, float, float, std::vector<MyControllerMono*>&, int) {
    return false;
}
bool CardUseRule::SpecialEffectContainsAttrId(const std::shared_ptr<Card>&, int) {
    return false;
}
