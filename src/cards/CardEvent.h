#pragma once
// A card's reaction to the battle's events (a row of the card-event table) and the conditions it tests. The
// reaction adds to the card's own layers or changes its unit at once: attributes, damage to itself, card actions.
#include <memory>

#include "data/DataCardRows.h"
#include "engine/core/ordered_map.h"

class AttackData;
class Card;

class CardEvent : public DataCardEvent {
public:
    // The reaction of one card to an event; true when it applied.
    bool CheckEvent(const std::shared_ptr<Card>& card, int eventId, const AttackData& attackData,
                    engine::OrderedMap<int, float>& cardAttrForBattleDict,
                    engine::OrderedMap<int, float>& cardAttrForRoundDict) const;
};

class CardEventCondition : public DataCardEventCondition {
public:
    // Tests the condition for a unit, a card (or none, when a buff asks) and an event record; `calculationResult`
    // is the condition value the reaction scales by.
    bool IsSuccess(int unitObjId, const std::shared_ptr<Card>& card, const AttackData& attackData,
                   float& calculationResult) const;
    // The condition's formula applied to a value read, with `Temp`.
    float GetValue(float attrValue) const;

private:
    // A figure of the event record chosen by `AttrId`; false when the record does not have it.
    bool ReadAttackData(const std::shared_ptr<Card>& card, const AttackData& data, float& value) const;
};
