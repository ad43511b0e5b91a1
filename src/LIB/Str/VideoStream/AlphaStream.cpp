/*
 * Multiplies the opacity of the source image by a factor, then applies a mask if one is in use.
 * SetRenderContext reads the percentage, decides whether the last result still holds, and keeps
 * the factor and size with which Update draws.
 */
#include "LIB/Str/VideoStream/AlphaStream.h"

#include "ALL/SharedDesc.h"
#include "LIB/Str/ActualFilterRow.h"
#include "LIB/Str/VideoStream/ReadContext.h"

TRenderResult TKVAlphaFilterStream::SetRenderContext(IKVRenderContext* pContext)
{
    wxASSERT(pContext->GetParamCount() == TKVAlphaFilterRow::paramTOTAL);

    const auto opacity = GetParamNumber(pContext, TKVAlphaFilterRow::paramOPACITY, TheClampedPercent100Desc);
    // A missing value is treated like 100 percent, and neither case looks at the source.
    if (!opacity || *opacity == 100.0)
        return renderPASS_THROUGH;
    const double factor = *opacity / 100.0;

    IKVVideoStream* const source = PeekSource(pContext);
    if (!source)
        return renderINVALID;
    bool sameMask = false;
    if (!TestMask(pContext, source, sameMask))
        return renderPASS_THROUGH;
    if (sameMask && IsSourceUnchanged(pContext, filterSourceMAIN, source) && aFactor == factor)
        return renderVALID;

    MarkChanged(pContext);
    aFactor = factor;
    SizeAsStream(source);
    return renderVALID;
}

void TKVAlphaFilterStream::Update(IKVRenderContext* pContext)
{
    wxASSERT(!IsUnchanged(pContext));

    aBitmap.Allocate(aSize.x, aSize.y);
    // SetRenderContext only peeked at the source, so its pixels are brought up to date here.
    const TBitmap& image = *UpdateSource(pContext)->GetBitmap();
    aBitmap.ApplyAlpha(image, aFactor);
    if (aUseMask)
        ApplyMask(pContext, image);
}
