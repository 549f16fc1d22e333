#pragma once
// Map events of the run's route and their options.
#include "data/DataRunRows.h"

class MapEvent : public DataMapEvent {};

class MapEventSelect : public DataMapEventSelect {};
