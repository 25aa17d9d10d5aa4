#pragma once

#include <cmath>

namespace zelor {

// A weight in kilograms as whole grams, rounded half away from zero. Weights are compared and
// their signs tested in grams, never as raw doubles (0.150 - 0.450 + 0.300 is not 0 in doubles).
inline long long gramas(double kg)
{
    return std::llround(kg * 1000);
}

}  // namespace zelor
