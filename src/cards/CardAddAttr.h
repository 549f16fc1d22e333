#pragma once
// A change to the values of the card of an attack record, named by id (930001-939999) from effect lists.
#include "data/DataCardRows.h"

class CardAddAttr : public DataCardAddAttr {};
