/*
 * Shows a rectangular part of the source through a view mapped onto the source's own bitmap.
 * SetRenderContext turns the parameters into a span in percent for each axis, then into pixels,
 * and chooses between an empty result, passing through and a view. Update brings the source up to
 * date before it maps that view. The size handle works from the rectangle of the last pass, which
 * can differ from the one last mapped.
 */
#include "LIB/Str/VideoStream/CropStream.h"

#include "ALL/Rounding.h"
#include "ALL/SharedDesc.h"
#include "LIB/Str/ActualFilterRow.h"
#include "LIB/Str/VideoStream/ReadContext.h"
#include "LIB/Str/VideoStream/Scalers.h"

namespace
{

using TRow = TKVCropFilterRow;

/// What is kept along one axis, in percent of the source.
struct TSpan
{
    double Start;
    double Length;
};

// An end before the start gives a negative length, such as -20 for 60 to 40, which ToPixels turns
// into 0 pixels.
TSpan Between(double pStart, double pEnd)
{
    return {pStart, pEnd - pStart};
}

// A margin of 10 keeps 80 percent, starting at 10. From 50 on, nothing is left.
TSpan Inset(double pMargin)
{
    return {pMargin, pMargin * -2 + 100};
}

/// Around a centre, as far as the source lets it.
TSpan Around(double pCenter, double pCutAway, double pLength)
{
    // With 20 cut away and 80 kept, a centre of 50 starts at 10, and a centre of 100 would start
    // at 60 but stops at 20. A pLength above 100 would put the upper bound of the clamp below the
    // lower one.
    return {std::clamp((pCenter - 50) + pCutAway * 0.5, 0.0, 100 - pLength), pLength};
}

/// Across and down; none if a parameter that the mode needs has no value.
std::optional<std::pair<TSpan, TSpan>> ReadSpans(IKVRenderContext* pContext)
{
    const bool keepProportion = IsSetupOn(pContext, TRow::setupKEEP_PROPORTION);
    const bool keepSymmetry = IsSetupOn(pContext, TRow::setupKEEP_SYMMETRY);

    bool complete = true;
    // A missing value is replaced by 0 so that the arithmetic can go on, but it clears complete,
    // which discards the spans at the end.
    const auto read = [&](int pParam, const TVariantDesc& pDesc) {
        const auto value = GetParamNumber(pContext, pParam, pDesc);
        complete = complete && value;
        return value.value_or(0);
    };
    const double first = read(TRow::paramLEFT, TheClampedPercent0Desc);

    std::pair<TSpan, TSpan> spans;
    auto& [across, down] = spans;
    switch (TRow::GetMode(keepProportion, keepSymmetry))
    {
    case TRow::modeFREE: {
        across = Between(first, read(TRow::paramRIGHT, TheClampedPercent100Desc));
        const double top = read(TRow::paramTOP, TheClampedPercent0Desc);
        down = Between(top, read(TRow::paramBOTTOM, TheClampedPercent100Desc));
        break;
    }
    // In this mode paramLEFT is the share cut away on both axes, and paramRIGHT and paramBOTTOM
    // give the centre.
    case TRow::modePROPORTION: {
        const double length = 100 - first;
        across = Around(read(TRow::paramRIGHT, TheClampedPercent100Desc), first, length);
        down = Around(read(TRow::paramBOTTOM, TheClampedPercent100Desc), 100 - length, length);
        break;
    }
    case TRow::modeSYMMETRY:
        across = Inset(first);
        down = Inset(read(TRow::paramTOP, TheClampedPercent0Desc));
        break;
    default:
        across = down = Inset(first);
    }
    return complete ? std::optional(spans) : std::nullopt;
}

/// The start and the length in pixels, within the source.
std::pair<int, int> ToPixels(const TSpan& pSpan, int pSourceLength)
{
    const auto scale = [&](double pPercent) { return SaturateToInt(pPercent * 0.01 * pSourceLength + 0.5); };
    const int start = std::clamp(scale(pSpan.Start), 0, pSourceLength);
    // Start and length are rounded separately, so they can overshoot together: of 101 pixels, a
    // start and a length of 50 percent both give 51, and the length is cut to 50.
    return {start, std::clamp(scale(pSpan.Length), 0, pSourceLength - start)};
}

} // namespace

TRenderResult TKVCropFilterStream::SetRenderContext(IKVRenderContext* pContext)
{
    wxASSERT(pContext->GetParamCount() == TKVCropFilterRow::paramTOTAL);

    const auto spans = ReadSpans(pContext);
    if (!spans)
        return renderNO_VALUE;
    aSubStream = PeekSource(pContext);
    if (!aSubStream)
        return renderINVALID;

    const wxSize sourceSize = aSubStream->GetSize(); // Its bitmap is still that of an earlier pass.
    std::tie(aLeft, aSize.x) = ToPixels(spans->first, sourceSize.x);
    std::tie(aTop, aSize.y) = ToPixels(spans->second, sourceSize.y);
    if (aSize.x == 0 || aSize.y == 0)
        return renderEMPTY;
    // The length can equal the source's only if the start is 0, so comparing the sizes is enough.
    if (aSize == sourceSize)
        return renderPASS_THROUGH;

    // Because the comparison is with the mapped rectangle, coming back to it after an empty pass
    // is not a change in itself.
    if (!IsSourceUnchanged(pContext, filterSourceMAIN, aSubStream) || GetRect() != aViewRect)
        MarkChanged(pContext);
    return renderVALID;
}

void TKVCropFilterStream::Update(IKVRenderContext* pContext)
{
    wxASSERT(!IsUnchanged(pContext));

    UpdateSource(pContext);
    aView.MapSubBmp(*aSubStream->GetBitmap(), aLeft, aTop, aSize.x, aSize.y);
    aViewRect = GetRect();
}

const wxSize& TKVCropFilterStream::GetPosition() const
{
    static const wxSize TheCenter;
    return aSubStream ? aSubStream->GetPosition() : TheCenter;
}

void TKVCropFilterStream::FillSizeHandle(TSizeData* pSizeData, IKVRenderContext* pContext) const
{
    auto* const data = CHECK_CAST(TKVPosAndSizeHandle::TData, pSizeData);
    if (!data || !aSubStream)
        return;
    data->RefSize = aSubStream->GetSize();
    data->Origin = aSubStream->GetPosition();
    // The distance between the two centres: for 100 pixels kept from 100 on, out of 200, it is -50
    // + 100 = 50.
    data->CenterOffset = {(aSize.x - data->RefSize.x) / 2 + aLeft, (aSize.y - data->RefSize.y) / 2 + aTop};
    const bool keepProportion = IsSetupOn(pContext, TRow::setupKEEP_PROPORTION);
    const bool keepSymmetry = IsSetupOn(pContext, TRow::setupKEEP_SYMMETRY);
    TKVPosAndSizeHandle::FillSizeHandle(data, aSize, keepSymmetry, keepProportion);
}

int TKVCropFilterStream::ComputeUpdate(const TUpdateData& pData) const
{
    return TKVPosAndSizeHandle::ComputeUpdate(pData, TPosAndSizeScaler(), true);
}
