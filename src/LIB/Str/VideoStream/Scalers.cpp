/*
 * Converts a distance in pixels into a percentage of a reference length. Where the distance spans
 * only half of a size, the factor is 200.
 */
#include "LIB/Str/VideoStream/Scalers.h"

TVariant TOffsetScaler::ComputeValue(int pDistance, int pReference) const
{
    return pDistance * 200.0 / pReference;
}

TVariant T2DPercentScaler::ComputeValue(int pDistance, int pReference) const
{
    const double percent = pDistance * 200.0 / pReference;
    return percent < 0 ? 0.0 : percent;
}

double TPosAndSizeScaler::ComputePosition(int pDistance, int pReference) const
{
    return pDistance * 100.0 / pReference + 50;
}

double TPosAndSizeScaler::ComputeSize(int pDistance, int pReference) const
{
    // With a reference of 200, edges 80 pixels from the centre leave 160 pixels and give 20 %.
    return pDistance * -200.0 / pReference + 100;
}

void TPosAndSizeScaler::ApplyClipping(double* pValue, double pLimit) const
{
    if (pLimit > *pValue)
        *pValue = pLimit;
}
