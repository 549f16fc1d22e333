#pragma once
// The base price of a thing on sale in the store or of a store or campfire action.
#include "data/DataRunRows.h"

class PriceInfo : public DataPriceInfo {};
