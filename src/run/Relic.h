#pragma once
// A relic: attributes a hero receives with it and buffs it gives at the start of each battle.
#include "data/DataRunRows.h"

class Relic : public DataRelic {};
