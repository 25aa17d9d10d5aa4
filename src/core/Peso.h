#pragma once

#include <cmath>

namespace zelor {

// A weight in kilograms as whole grams, rounded half away from zero. Weights are compared and
// their signs tested in grams, never as raw doubles (0.150 - 0.450 + 0.300 is not 0 in doubles).
inline long long gramas(double kg)
{
    // Nudged by a relative 1e-12, so that a decimal half such as 2.0005, stored just below it in
    // binary, still rounds away from zero.
    const double g = std::round(std::fabs(kg) * 1000 * (1 + 1e-12));
    return static_cast<long long>(kg < 0 ? -g : g);
}

// Kilograms rounded half away from zero to three decimals.
inline double arredondaPeso(double kg)
{
    return static_cast<double>(gramas(kg)) / 1000;
}

// A box weight limit that is a share of the product's gross weight (0.7 of it, say), in whole
// grams: 1.150 x 1.7 is 1.9549999999999998 in doubles, and the limit is 1.955.
inline double limitePesoCaixa(double pesoBruto, double fator)
{
    return arredondaPeso(pesoBruto * fator);
}

}  // namespace zelor
