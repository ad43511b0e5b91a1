/*
 * Fills a bitmap with one rectangle or ellipse whose size is a percentage of the frame.
 * SetRenderContext works out kind, colour and size, compares them with the stored ones and marks a
 * change if one differs; Update then draws from the stored members alone. The bitmap can be a
 * pixel larger than the shape each way, so the two sizes are kept apart.
 */
#include "LIB/Str/VideoStream/ShapeStream.h"

#include "ALL/Rounding.h"
#include "ALL/SharedDesc.h"
#include "LIB/Str/ActualSourceRow.h"
#include "LIB/Str/VideoStream/ReadContext.h"
#include "LIB/Str/VideoStream/Scalers.h"

TRenderResult TKVShapeStream::SetRenderContext(IKVRenderContext* pContext)
{
    using TRow = TKVShapeSourceRow;
    wxASSERT(pContext->GetParamCount() == TKVShapeSourceRow::paramTOTAL);

    const double kindValue = pContext->GetSetupValue(TRow::setupSHAPE, TheShapeKindDesc).Number;
    const auto color = GetParamColor(pContext, TRow::paramCOLOR, TheWhiteColorDesc);
    const bool keep = IsSetupOn(pContext, TRow::setupKEEP_PROPORTION);
    const auto percent = GetParamPair(pContext, TRow::paramWIDTH, ThePercent100Desc, keep);
    if (std::isnan(kindValue) || !color || !percent)
        return renderINVALID;

    const int kind = SaturateToInt(kindValue);
    const int width = SaturateToInt(pContext->GetWidth() * percent->x * 0.01);
    const int height = SaturateToInt(pContext->GetHeight() * percent->y * 0.01);
    if (width <= 0 || height <= 0)
    {
        // Storing the empty size makes the comparison below fail when the former size returns.
        // Otherwise 100 by 50, then 0 by 50, then 100 by 50 would count as unchanged and leave
        // aSize at 0 by 50.
        aShapeWidth = width;
        aShapeHeight = height;
        aSize = {width, height};
        return renderEMPTY;
    }

    // A smooth shape of odd size is centred between pixels, with half a pixel more on either side.
    const bool antiAliasing = IsSetupOn(pContext, TRow::setupANTI_ALIASING);
    // In 64 bits, since the largest int is odd and adding one to it would overflow. A smooth
    // length of 101 becomes 102, while 100 stays.
    const auto withEdges = [=](std::int64_t pLength) { return antiAliasing ? pLength + pLength % 2 : pLength; };
    if (!TAllocBitmap::CanHold(withEdges(width), withEdges(height)))
        return renderINVALID;

    auto stored = std::tie(aKind, aColor, aShapeWidth, aShapeHeight, aAntiAliasing);
    const auto wanted = std::tie(kind, *color, width, height, antiAliasing);
    if (stored == wanted)
        return renderVALID;

    stored = wanted;
    aSize = {static_cast<int>(withEdges(width)), static_cast<int>(withEdges(height))};
    // The added edge is only partly covered, so a smooth rectangle of odd size is not opaque.
    aOpaque = kind == shapeRECTANGLE && aSize == wxSize(width, height);
    MarkChanged(pContext);
    return renderVALID;
}

void TKVShapeStream::Update(IKVRenderContext*)
{
    aBitmap.Allocate(aSize.x, aSize.y);
    if (aKind == shapeRECTANGLE)
        aBitmap.FillRectangle(aShapeWidth, aShapeHeight, aColor, aAntiAliasing);
    else if (aKind == shapeELLIPSE)
        aBitmap.FillEllipse(aShapeWidth, aShapeHeight, aColor, aAntiAliasing);
    else
        wxASSERT(false);
}

void TKVShapeStream::FillSizeHandle(TSizeData* pSizeData, IKVRenderContext* pContext) const
{
    pSizeData->RefSize = {pContext->GetWidth(), pContext->GetHeight()};
    const bool keep = pContext->GetSetupValue(TKVShapeSourceRow::setupKEEP_PROPORTION, TheBooleanDesc).Number == 1.0;
    // The handle frames the shape itself, without the added pixel.
    TKV2DSizeHandle::FillSizeHandle(pSizeData, {aShapeWidth, aShapeHeight}, keep);
}

int TKVShapeStream::ComputeUpdate(const TUpdateData& pData) const
{
    wxASSERT(pData.SizeData->GetParamIndex() == TKVShapeSourceRow::paramWIDTH);
    return TKV2DSizeHandle::ComputeUpdate(pData, the2DPercentScaler);
}
