/*
 * Reads normalised parameter values, setups and sources from a render context. The number, colour
 * and pair readers build on one another, so a value that is no number reaches their callers as an
 * empty optional. Sources come in two ways: peeking is enough to decide about a pass, while
 * drawing needs the updating call.
 */
#include "LIB/Str/VideoStream/ReadContext.h"

#include "ALL/SharedDesc.h"

#include <cmath>

TVariant GetParamValue(IKVRenderContext* pContext, int pIndex, const TVariantDesc& pDesc)
{
    const IKVValueProvider* const provider = pContext->GetParamProvider(pIndex, true);
    return pDesc.Normalize(provider->GetValueAt(pContext->GetCurrentTime(true)));
}

std::optional<double> GetParamNumber(IKVRenderContext* pContext, int pIndex, const TVariantDesc& pDesc)
{
    const double number = GetParamValue(pContext, pIndex, pDesc).Number; // A NaN for all that is no number.
    return std::isnan(number) ? std::nullopt : std::optional(number);
}

std::optional<TPixel> GetParamColor(IKVRenderContext* pContext, int pIndex, const TVariantDesc& pDesc)
{
    const auto color = GetParamNumber(pContext, pIndex, pDesc);
    // The number is rounded, so 254.6 gives 255, and the alpha bits are set whatever it held
    // there.
    return color ? std::optional(static_cast<TPixel>(std::lround(*color)) | TheAlphaMask) : std::nullopt;
}

std::optional<wxRealPoint> GetParamPair(IKVRenderContext* pContext, int pWidthIndex, const TVariantDesc& pDesc,
                                        bool pKeepProportion)
{
    const auto width = GetParamNumber(pContext, pWidthIndex, pDesc);
    // In proportion the height parameter is not read, so it may lack a value.
    const auto height = pKeepProportion ? width : GetParamNumber(pContext, pWidthIndex + 1, pDesc);
    return width && height ? std::optional(wxRealPoint(*width, *height)) : std::nullopt;
}

bool IsSetupOn(IKVRenderContext* pContext, int pIndex)
{
    // A NaN compares unequal to 0, which makes it count as on.
    return pContext->GetSetupValue(pIndex, TheBooleanDesc).Number != 0.0;
}

IKVVideoStream* PeekSource(IKVRenderContext* pContext, int pIndex)
{
    return IKVVideoStream::Cast(pContext->GetSubStream(pIndex, false));
}

IKVVideoStream* UpdateSource(IKVRenderContext* pContext, int pIndex)
{
    return IKVVideoStream::Cast(pContext->GetSubStream(pIndex, true));
}
