#pragma once
// Finds every row of every table again through the data store's look-ups.
#include "data/DataManager.h"

namespace fixtures {

// Expects each row of `tables` to be found through its table's look-up and to copy back unchanged; answers how
// many tables were walked.
int ExpectEveryTableFoundUnchanged(DataManager& store, const GoableData& tables);

}  // namespace fixtures
