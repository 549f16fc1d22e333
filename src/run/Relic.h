#pragma once
// A relic: attributes a hero receives with it and buffs it gives at the start of each battle.
#include "combat/BaseItem.h"
#include "data/DataRunRows.h"

class Relic : public DataRelic, public IActionItem {
public:
    // ---- Hero picker: a relic is given to one hero by its id
    int GetId() const override { return Id; }
};
