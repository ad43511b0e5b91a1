// Conversions to integers that are defined for every argument.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

enum TRoundingMode : int
{
    roundNEAREST = 0x000, ///< Halves go to the even neighbour.
    roundDOWN = 0x400,
    roundUP = 0x800,
    roundTRUNCATE = 0xC00,
};

/// Neither heeds nor changes the thread's rounding mode. A NaN or a result out of range gives the lowest int.
int RoundToInt(double pValue, int pMode);
int RoundToInt(float pValue, int pMode);

/// The nearest number within the range of an int; 0 for a NaN.
inline double LimitToInt(double pValue)
{
    using TLimits = std::numeric_limits<int>;
    return std::isnan(pValue) ? 0.0 : std::clamp<double>(pValue, TLimits::min(), TLimits::max());
}

/// Truncates toward zero, and stops at the ends of the range in place of wrapping around.
inline int SaturateToInt(double pValue)
{
    return static_cast<int>(LimitToInt(pValue));
}
