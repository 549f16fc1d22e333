#pragma once
// The base price of a thing on sale in the store or of a store or campfire action.
#include "data/DataRunRows.h"

class PriceInfo : public DataPriceInfo {
public:
    // ---- Store prices
    // The price of `count` units: the base price by the difficulty's rate for the kind (cut to a whole number;
    // a table whose rate leaves nothing falls back to the base price), then the run's store discount.
    int GetPrice(float count) const;
};
