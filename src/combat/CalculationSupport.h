#pragma once
// Small helpers shared by the combat rules' source files: the game type, registry look-ups, game time and
// the one safe conversion of a float to a whole number.
#include <cmath>
#include <limits>
#include <memory>

#include "data/DataEnums.h"

class BaseUnit;

namespace combat {

GameType CurrentGameType();
inline bool IsCardGame() {
    return CurrentGameType() == GameType::T_Card;
}
// The registered unit under a unit object id; none for an unknown id or without a data store.
std::shared_ptr<BaseUnit> FindUnit(int unitObjId);
float GameTime();

// Truncation toward zero that survives NaN (0) and values beyond the int range (clamped).
inline int Truncate(float value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace combat
