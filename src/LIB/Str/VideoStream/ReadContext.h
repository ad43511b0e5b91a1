// How the streams read their values and their sources from a render context.
#pragma once

#include "DLL/Bas/StreamInt.h"

#include <optional>

/// The parameter at the time of the pass, normalised.
TVariant GetParamValue(IKVRenderContext* pContext, int pIndex, const TVariantDesc& pDesc);

/// The same for a numeric parameter. A text and a NaN count as no value, and so never reach any arithmetic.
std::optional<double> GetParamNumber(IKVRenderContext* pContext, int pIndex, const TVariantDesc& pDesc);

/// The same for a colour, as an opaque pixel.
std::optional<TPixel> GetParamColor(IKVRenderContext* pContext, int pIndex, const TVariantDesc& pDesc);

/// A width and the height that follows it among the parameters. In proportion, the width stands for both.
std::optional<wxRealPoint> GetParamPair(IKVRenderContext* pContext, int pWidthIndex, const TVariantDesc& pDesc,
                                        bool pKeepProportion);

/// A boolean setup. It is rounded first, and is on if it is no number.
bool IsSetupOn(IKVRenderContext* pContext, int pIndex);

/// Null if there is none. Its size and position are those of this pass, but its pixels may not be.
IKVVideoStream* PeekSource(IKVRenderContext* pContext, int pIndex = filterSourceMAIN);

/// The same, with its pixels brought up to date.
IKVVideoStream* UpdateSource(IKVRenderContext* pContext, int pIndex = filterSourceMAIN);
