#pragma once
// The card record: a usable item with a card type, rarity, level, features and the card event it fires.
#include <memory>

#include "combat/BaseItem.h"
#include "data/DataCardRows.h"

class Card : public BaseUsableItem, public CardColumns {
public:
    std::shared_ptr<BaseItem> DeepClone() override {
        auto copy = std::make_shared<Card>(*this);
        copy->skill.reset();
        return copy;
    }
};
