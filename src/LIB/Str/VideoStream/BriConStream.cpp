/*
 * Changes contrast and brightness by coefficients that are worked out before the drawing.
 * SetRenderContext reads one pair of percentages or three, and rebuilds the coefficients only if a
 * value, the source or the mask has changed. Update runs the source's pixels through them and then
 * applies a mask in use.
 */
#include "LIB/Str/VideoStream/BriConStream.h"

#include "ALL/SharedDesc.h"
#include "LIB/Str/ActualFilterRow.h"
#include "LIB/Str/VideoStream/ReadContext.h"

TRenderResult TKVBriConFilterStream::SetRenderContext(IKVRenderContext* pContext)
{
    using TRow = TKVBriConFilterRow;
    wxASSERT(pContext->GetParamCount() == TKVBriConFilterRow::paramTOTAL);

    const bool byColor = IsSetupOn(pContext, TRow::setupBY_COLOR);
    IKVVideoStream* const source = PeekSource(pContext);
    if (!source)
        return renderINVALID;

    TPercents contrast;
    TPercents light;
    // Each channel's pair lies two places after the one before, so channel 2 reads paramCONTRAST +
    // 4 and paramLIGHT + 4. Without the colour setup only the first pair needs a value.
    for (int channel = 0; channel < (byColor ? 3 : 1); ++channel)
    {
        const auto newContrast = GetParamNumber(pContext, TRow::paramCONTRAST + 2 * channel, TheClampedPercent50Desc);
        const auto newLight = GetParamNumber(pContext, TRow::paramLIGHT + 2 * channel, TheClampedPercent50Desc);
        if (!newContrast || !newLight)
            return renderNO_VALUE;
        contrast[channel] = *newContrast;
        light[channel] = *newLight;
    }
    // With all three entries filled, switching the setup between equal values counts as no change.
    if (!byColor)
    {
        contrast.fill(contrast[0]);
        light.fill(light[0]);
    }

    bool sameMask = false;
    if (!TestMask(pContext, source, sameMask))
        return renderPASS_THROUGH;
    if (sameMask && IsSourceUnchanged(pContext, filterSourceMAIN, source) && contrast == aContrast && light == aLight)
        return renderVALID;

    MarkChanged(pContext);
    aOpaque = source->IsOpaque();
    BuildBriConCoefficients(aCoefficients, contrast.data(), light.data());
    aContrast = contrast;
    aLight = light;
    SizeAsStream(source);
    return renderVALID;
}

void TKVBriConFilterStream::Update(IKVRenderContext* pContext)
{
    wxASSERT(!IsUnchanged(pContext));

    aBitmap.Allocate(aSize.x, aSize.y);
    const TBitmap& image = *UpdateSource(pContext)->GetBitmap();
    ApplyBriConCoefficients(aCoefficients, image, aBitmap);
    if (aUseMask)
        ApplyMask(pContext, image);
}
