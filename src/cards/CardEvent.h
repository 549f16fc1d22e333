#pragma once
// Card events (effects a card fires when an event reaches it) and the conditions they test.
#include <memory>

#include "data/DataCardRows.h"

class AttackData;
class Card;

class CardEvent : public DataCardEvent {};

class CardEventCondition : public DataCardEventCondition {
public:
    // Tests the condition for a unit, a card (or none) and a record; hands back the value it computed.
    bool IsSuccess(int unitObjId, const std::shared_ptr<Card>& card, const AttackData& attackData, float& value) const;
};
