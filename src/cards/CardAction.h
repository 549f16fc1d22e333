#pragma once
// A card action: moving, drawing, copying or changing cards, named by id (910001-919999) from effect lists.
#include "data/DataCardRows.h"

class CardAction : public DataCardAction {};
