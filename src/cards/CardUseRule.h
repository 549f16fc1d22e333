#pragma once
// When and on whom the enemy AI may play one of its cards.
#include "data/DataCardRows.h"

class CardUseRule : public DataCardUseRule {};
