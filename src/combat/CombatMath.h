#pragma once
// Half-to-even rounding at two decimals: how plain, slide and switch buffs round a condition's result.
#include <cmath>

namespace combat {

// Two decimals, a tie going to the even neighbour (2.125 gives 2.12).
inline float RoundHalfEven2(float value) {
    if (!std::isfinite(value)) return value;
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * 100.0) / 100.0);
}

}  // namespace combat
