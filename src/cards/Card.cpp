#include "cards/Card.h"

// TODO: the card's figures and its battle and round additions; waits for the card model.
bool Card::GetAttrValue(int, float& attrValue, const AttackData&, bool) {
    attrValue = 0;
    return false;
}

// TODO: the figures of the skill record without layers, buffs or unit; waits for the card model.
bool Card::GetOriginAttrValue(int, float& attrValue, bool) {
    attrValue = 0;
    return false;
}

// TODO: playing the card through its unit's scene object; waits for the card model.
bool Card::Use(const std::shared_ptr<BaseUnit>&, const std::string&) {
    return false;
}
