#pragma once
// A hero's key card with its related cards and key relic.
#include "data/DataCardRows.h"

class CardRelevance : public DataCardRelevance {};
