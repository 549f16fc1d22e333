#include "cards/CardAction.h"
#include "cards/CardAddAttr.h"
#include "cards/CardEvent.h"

// TODO: the card actions on a unit's piles; wait for the decks and piles.
void CardAction::Execute(int, int, bool) const {}

// TODO: the battle and round values of the named card; waits for the card's added values.
void CardAddAttr::Execute(const AttackData&, float) const {}

// TODO: the card-event conditions; wait for the card rules.
bool CardEventCondition::IsSuccess(int, const std::shared_ptr<Card>&, const AttackData&, float& value) const {
    value = 0;
    return false;
}
