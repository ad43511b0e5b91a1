/*
 * Rounds a number by an explicit mode, then converts it only if it fits an int.
 */
#include "ALL/Rounding.h"

namespace
{

double Round(double pValue, int pMode)
{
    switch (pMode)
    {
    case roundDOWN:
        return std::floor(pValue);
    case roundUP:
        return std::ceil(pValue);
    case roundTRUNCATE:
        return std::trunc(pValue);
    default:
        // For 2.5 the remainder is 0.5, giving 2; for 3.5 it is -0.5, giving 4.
        return pValue - std::remainder(pValue, 1.0); // Exact, unlike rint, whatever the thread's mode.
    }
}

} // namespace

int RoundToInt(double pValue, int pMode)
{
    const double rounded = Round(pValue, pMode);
    // A NaN equals nothing, and 3e9 differs from its limit 2147483647, so both give the lowest
    // int.
    return rounded == LimitToInt(rounded) ? static_cast<int>(rounded) : std::numeric_limits<int>::min();
}

int RoundToInt(float pValue, int pMode)
{
    return RoundToInt(static_cast<double>(pValue), pMode);
}
