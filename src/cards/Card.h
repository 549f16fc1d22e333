#pragma once
// The card record: a usable item with a card type, rarity, level, features and the card event it fires.
#include <memory>
#include <string>

#include "combat/BaseItem.h"
#include "data/DataCardRows.h"

class AttackData;

class Card : public BaseUsableItem, public CardColumns {
public:
    // The card's own figures for its ids, else what this battle and round added to the id.
    bool GetAttrValue(int attrId, float& attrValue, const AttackData& attackData, bool isTrigger);
    // The card's figure for the id from its skill record alone; with `newSkill` the shared record of its level.
    bool GetOriginAttrValue(int attrId, float& attrValue, bool newSkill);
    bool Use(const std::shared_ptr<BaseUnit>& unit, const std::string& itemUuid) override;
    std::shared_ptr<BaseItem> DeepClone() override {
        auto copy = std::make_shared<Card>(*this);
        copy->skill.reset();
        return copy;
    }
};
