#pragma once
// A change to the battle or round values of the card an event is about, named by id (930001-939999) from the
// effect list of an event buff; optionally only for cards of a type, a cost and a move between two positions.
#include "data/DataCardRows.h"

class AttackData;

class CardAddAttr : public DataCardAddAttr {
public:
    // Adds the record's values, scaled by `attrValue`, to the card of the record's attacker and item uuid.
    void Execute(const AttackData& attackData, float attrValue) const;
};
