#pragma once
// An attribute condition that buffs, skills and the enemies' card-use rules test.
#include "data/DataBuffRows.h"

class CheckCondition : public DataCheckCondition {};
