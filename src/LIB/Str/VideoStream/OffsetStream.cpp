/*
 * Moves the source's image by changing only the position that is reported for it; bitmap and size
 * are handed on from the source. SetRenderContext computes the position from two percentages and
 * marks a change when the result differs from what was last marked. Update merely brings the
 * source up to date. The handle methods use the position and source of the last pass.
 */
#include "LIB/Str/VideoStream/OffsetStream.h"

#include "ALL/Rounding.h"
#include "LIB/Str/ActualFilterRow.h"
#include "LIB/Str/VideoStream/ReadContext.h"
#include "LIB/Str/VideoStream/Scalers.h"

TRenderResult TKVOffsetVideoStream::SetRenderContext(IKVRenderContext* pContext)
{
    wxASSERT(pContext->GetParamCount() == TKVOffsetFilterRow::paramTOTAL);

    const auto hori = GetParamNumber(pContext, TKVOffsetFilterRow::paramHORI, TheOffsetDesc);
    const auto vert = GetParamNumber(pContext, TKVOffsetFilterRow::paramVERT, TheOffsetDesc);
    if (!hori || !vert)
        return renderNO_VALUE;
    aSubStream = PeekSource(pContext);
    if (!aSubStream)
        return renderINVALID;

    const wxSize origin = aSubStream->GetPosition();
    // Leaving before getRefSize avoids updating the source's pixels in this method when nothing is
    // moved.
    if (*hori == 0.0 && *vert == 0.0)
    {
        aPosition = origin;
        return renderPASS_THROUGH;
    }

    const wxSize reference = getRefSize(pContext);
    // The factor 0.005 is half a percent: with a frame of 1920 and an image of 480, an offset of
    // 100 moves by 2400 / 2 = 1200, which takes a centred image just out of the frame.
    aPosition = {SaturateToInt(reference.x * 0.005 * *hori + origin.x),
                 SaturateToInt(reference.y * 0.005 * *vert + origin.y)};

    // The frame's size moves the image too, at the same offsets.
    if (IsSourceUnchanged(pContext, filterSourceMAIN, aSubStream) && aHoriOffset == *hori && aVertOffset == *vert &&
        aPosition == aMarkedPosition)
        return renderVALID;

    MarkChanged(pContext);
    aHoriOffset = *hori;
    aVertOffset = *vert;
    aMarkedPosition = aPosition;
    return renderVALID;
}

void TKVOffsetVideoStream::Update(IKVRenderContext* pContext)
{
    wxASSERT(!IsUnchanged(pContext));

    UpdateSource(pContext);
}

const TBitmap* TKVOffsetVideoStream::GetBitmap() const
{
    // An empty bitmap stands in for a missing source, so callers can dereference the result. It is
    // static because its address is returned.
    static const TBitmap TheNoBitmap;
    return aSubStream ? aSubStream->GetBitmap() : &TheNoBitmap;
}

const wxSize& TKVOffsetVideoStream::GetSize() const
{
    static const wxSize TheNoSize;
    return aSubStream ? aSubStream->GetSize() : TheNoSize;
}

void TKVOffsetVideoStream::FillSizeHandle(TSizeData* pSizeData, IKVRenderContext* pContext) const
{
    if (!aSubStream)
        return;
    pSizeData->RefSize = getRefSize(pContext);
    pSizeData->Origin = aSubStream->GetPosition();
    TKVPointSizeHandle::FillSizeHandle(pSizeData, aPosition);
}

int TKVOffsetVideoStream::ComputeUpdate(const TUpdateData& pData) const
{
    wxASSERT(pData.SizeData->GetParamIndex() == TKVOffsetFilterRow::paramHORI);
    wxASSERT(pData.HandleID == 0);
    return TKVPointSizeHandle::ComputeUpdate(pData, theOffsetScaler);
}

// The image's size is taken from its bitmap, which is why the source is requested here with its
// pixels up to date.
wxSize TKVOffsetVideoStream::getRefSize(IKVRenderContext* pContext) const
{
    if (pContext->GetSubStream(filterSourceMAIN, true) != aSubStream)
        wxFAIL_COND_MSG(Assert failure, "pContext->GetSubStream(filterSourceMAIN, true) != aSubStream");
    const TBitmap& image = *GetBitmap();
    // Adding as doubles keeps the sum from overflowing an int before it is saturated.
    return {SaturateToInt(static_cast<double>(pContext->GetWidth()) + image.aWidth),
            SaturateToInt(static_cast<double>(pContext->GetHeight()) + image.aHeight)};
}
