#pragma once
// An attribute condition that buffs, skills and the enemies' card-use rules test: it reads one or two numbers (of
// the acting unit, its target, an attack record or the card in use), may combine them, compares the result with a
// constant and hands the result back, since callers also scale by it. Conditions are shared and keep no state.
#include "data/DataBuffRows.h"

class AttackData;

class CheckCondition : public DataCheckCondition {
public:
    // Either id may be 0 (no unit); an all-zero record stands for no event.
    bool IsSuccess(int selfObjId, int targetObjId, float& calculationResult, const AttackData& attackData) const;
    // The quantity `SelfAttrName` of the record; 0 and false when the record does not have it.
    bool GetAttackDataValue(const AttackData& attackData, float& calculationResult) const;
};
