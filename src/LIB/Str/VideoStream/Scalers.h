// The scalers, which turn the pixels of a drag into percentages: the inverses of the streams' own rules.
#pragma once

#include "DLL/Ctl/SizeHandle.h"

/// A displacement of half the reference is an offset of 100 %.
struct TOffsetScaler final : TKVPointSizeHandle::TScaler
{
    TVariant ComputeValue(int pDistance, int pReference) const override;
};

/// An edge at half the reference from the centre is a size of 100 %. Never negative.
struct T2DPercentScaler final : TKV2DSizeHandle::TScaler
{
    TVariant ComputeValue(int pDistance, int pReference) const override;
};

struct TPosAndSizeScaler final : TKV4DSizeHandle::TScaler
{
    /// The reference's centre lies at 50 %.
    double ComputePosition(int pDistance, int pReference) const override;

    /// The part that is cut away, when the edges of the rest lie at this distance from its centre.
    double ComputeSize(int pDistance, int pReference) const override;

    /// Raises the value to the limit.
    void ApplyClipping(double* pValue, double pLimit) const override;
};

// Constants, and so there before any effect is registered.
inline constexpr T2DPercentScaler the2DPercentScaler;
inline constexpr TOffsetScaler theOffsetScaler;
