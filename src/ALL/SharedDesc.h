// The descriptors that the effects share. They are the first objects built at load, and the last to go.
#pragma once

#include "ALL/VariantDesc.h"

// Percentages with the range 0 to 100. The number in a name is the default.
extern const TVariantDesc TheIntegerPercentDesc;
extern const TVariantDesc ThePercent0Desc;
extern const TVariantDesc ThePercent50Desc;
extern const TVariantDesc ThePercent100Desc;
extern const TVariantDesc TheClampedPercent0Desc;
extern const TVariantDesc TheClampedPercent50Desc;
extern const TVariantDesc TheClampedPercent100Desc;

extern const TVariantDesc TheColorDesc; ///< Has no default.
extern const TVariantDesc TheWhiteColorDesc;
extern const TVariantDesc TheFontDesc;
extern const TVariantDesc TheBooleanDesc;
extern const TVariantDesc TheTextDesc;

extern const TVariant TheUndefinedValue;
