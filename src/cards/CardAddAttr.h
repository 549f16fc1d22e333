#pragma once
// A change to the values of the card of an attack record, named by id (930001-939999) from effect lists.
#include "data/DataCardRows.h"

class AttackData;

class CardAddAttr : public DataCardAddAttr {
public:
    // Adds the record's values, scaled by `value`, to the battle or round values of the card the record names.
    void Execute(const AttackData& attackData, float value) const;
};
