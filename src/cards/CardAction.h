#pragma once
// A card action: moving, drawing, copying or changing cards, named by id (910001-919999) from effect lists.
#include "data/DataCardRows.h"

class CardAction : public DataCardAction {
public:
    // Runs the action for a unit with a count (draw, discard, exhaust, copy, select or set cards).
    void Execute(int selfUnitId, int incomingCount, bool direct) const;
};
