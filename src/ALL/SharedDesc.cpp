/*
 * Builds the constant descriptors and one undefined value. The percentages spell out their flags
 * and limits, while the rest take their type's defaults, in one case with another default value.
 * The descriptors belong to an earlier load stage than the undefined value, so they outlive it at
 * unloading.
 */
#include "ALL/SharedDesc.h"

#include "ALL/LoadOrder.h"

// Type, round, clamp, default, minimum, maximum.
AT_LOAD(loadSHARED_DESCS) const TVariantDesc TheIntegerPercentDesc(typeINTEGER, true, false, 0, 0, 100);
AT_LOAD(loadSHARED_DESCS) const TVariantDesc ThePercent0Desc(typeREAL, false, false, 0, 0, 100);
AT_LOAD(loadSHARED_DESCS) const TVariantDesc ThePercent50Desc(typeREAL, false, false, 50, 0, 100);
AT_LOAD(loadSHARED_DESCS) const TVariantDesc ThePercent100Desc(typeREAL, false, false, 100, 0, 100);
// With the clamp flag, Normalize turns 120 into 100; the unclamped descriptors above let 120
// through.
AT_LOAD(loadSHARED_DESCS) const TVariantDesc TheClampedPercent0Desc(typeREAL, false, true, 0, 0, 100);
AT_LOAD(loadSHARED_DESCS) const TVariantDesc TheClampedPercent50Desc(typeREAL, false, true, 50, 0, 100);
AT_LOAD(loadSHARED_DESCS) const TVariantDesc TheClampedPercent100Desc(typeREAL, false, true, 100, 0, 100);
AT_LOAD(loadSHARED_DESCS) const TVariantDesc TheColorDesc(typeCOLOR);
AT_LOAD(loadSHARED_DESCS) const TVariantDesc TheWhiteColorDesc(typeCOLOR, 0xFFFFFF);
AT_LOAD(loadSHARED_DESCS) const TVariantDesc TheFontDesc(typeFONT);
AT_LOAD(loadSHARED_DESCS) const TVariantDesc TheBooleanDesc(typeBOOLEAN);
AT_LOAD(loadSHARED_DESCS) const TVariantDesc TheTextDesc(typeTEXT);

AT_LOAD(loadVALUES) const TVariant TheUndefinedValue{};
