#pragma once
// The number rules the combat records share: truncation of a float into a count that is safe for any input, and
// the half-to-even rounding at two decimals that conditions are given in plain, slide and switch buffs.
#include <cmath>
#include <limits>

namespace combat_math {

// Toward zero; NaN gives 0 and anything beyond the int range the nearest end of it.
inline int TruncToInt(float value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// Two decimals, a tie going to the even neighbour (2.125 gives 2.12).
inline float RoundHalfEven2(float value) {
    if (!std::isfinite(value)) return value;
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * 100.0) / 100.0);
}

}  // namespace combat_math
