/*
 * Scales a source stream by one percentage across and one down, into a bitmap of its own.
 * SetRenderContext has to run first: it finds the source and settles size, position and opacity,
 * but draws nothing. Update then resamples the source to aSize, and the size handle reads aSize
 * and aSubStream as well, so both build on that earlier pass.
 */
#include "LIB/Str/VideoStream/ResizeStream.h"

#include "ALL/Rounding.h"
#include "LIB/Str/ActualFilterRow.h"
#include "LIB/Str/VideoStream/ReadContext.h"
#include "LIB/Str/VideoStream/Scalers.h"

TRenderResult TKVResizeVideoStream::SetRenderContext(IKVRenderContext* pContext)
{
    wxASSERT(pContext->GetParamCount() == TKVResizeFilterRow::paramTOTAL);

    const bool keep = IsSetupOn(pContext, TKVResizeFilterRow::setupKEEP_PROPORTION);
    const auto percent = GetParamPair(pContext, TKVResizeFilterRow::paramHORI, TheRatioDesc, keep);
    if (!percent)
        return renderNO_VALUE;
    aSubStream = PeekSource(pContext);
    if (!aSubStream)
        return renderINVALID;

    const double across = percent->x * 0.01;
    const double down = percent->y * 0.01;
    const wxSize sourceSize = aSubStream->GetSize();
    aSize = {SaturateToInt(sourceSize.x * across + 0.5), SaturateToInt(sourceSize.y * down + 0.5)};
    if (aSize.x <= 0 || aSize.y <= 0)
        return renderEMPTY;
    if (!TAllocBitmap::CanHold(aSize.x, aSize.y))
        return renderINVALID;

    // A change of ratio that is too small to change the size may still move an image that is far from the centre.
    const wxSize origin = aSubStream->GetPosition();
    const wxSize position(SaturateToInt(origin.x * across), SaturateToInt(origin.y * down));
    // For example, a source 10 pixels wide at x 1000 measures 13 pixels at both 125 % and 128 %,
    // while its position goes from 1250 to 1280.
    if (IsSourceUnchanged(pContext, filterSourceMAIN, aSubStream) && IsAllocatedAtSize() && position == aPosition)
        return renderVALID;

    aPosition = position;
    MarkChanged(pContext);
    aOpaque = aSubStream->IsOpaque();
    return renderVALID;
}

void TKVResizeVideoStream::Update(IKVRenderContext* pContext)
{
    wxASSERT(!IsUnchanged(pContext));

    // The source has to be current before its bitmap is read below.
    UpdateSource(pContext);
    aBitmap.Allocate(aSize.x, aSize.y);
    aBitmap.ResizeBlt(*aSubStream->GetBitmap());
}

void TKVResizeVideoStream::FillSizeHandle(TSizeData* pSizeData, IKVRenderContext* pContext) const
{
    // Without a source there is no reference size, and pSizeData stays as it came.
    if (!aSubStream)
        return;
    pSizeData->RefSize = aSubStream->GetSize();
    pSizeData->Origin = aSubStream->GetPosition();
    TKV2DSizeHandle::FillSizeHandle(pSizeData, aSize, IsSetupOn(pContext, TKVResizeFilterRow::setupKEEP_PROPORTION));
}

int TKVResizeVideoStream::ComputeUpdate(const TUpdateData& pData) const
{
    return TKV2DSizeHandle::ComputeUpdate(pData, the2DPercentScaler);
}
