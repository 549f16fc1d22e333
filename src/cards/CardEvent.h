#pragma once
// Card events (effects a card fires when an event reaches it) and the conditions they test.
#include "data/DataCardRows.h"

class CardEvent : public DataCardEvent {};

class CardEventCondition : public DataCardEventCondition {};
