/*
 * Composes several sources into one image whose size is a percentage of the frame.
 * SetRenderContext computes the size and, if it or a source has changed, searches from number 0 on
 * for the sources that need drawing, stopping once opaque ones cover the image. Update relies on
 * that search: it walks the same sources in the same order, copies the first that shows and blends
 * the others. The search result lives in aDrawCount and aOpaque, and aSearchedSize tells whether
 * it can be used again.
 */
#include "LIB/Str/VideoStream/MixerStream.h"

#include "ALL/Rounding.h"
#include "LIB/Str/ActualFilterRow.h"
#include "LIB/Str/ActualMixerRow.h"
#include "LIB/Str/VideoStream/ReadContext.h"
#include "LIB/Str/VideoStream/Scalers.h"
#include "platform/Region.h"

namespace
{

/// The source overlaps the image, or touches its border. In 64 bits, since a position may be any int.
bool IsVisible(const IKVVideoStream& pSource, const wxSize& pImage)
{
    // Positions are distances between centres, and doubling them avoids halving the lengths: a
    // source of 50 reaches an image of 100 up to position 75, since 150 <= 150.
    const auto reaches = [](std::int64_t pPosition, std::int64_t pSourceLength, std::int64_t pImageLength) {
        return 2 * std::abs(pPosition) <= pImageLength + pSourceLength;
    };
    return reaches(pSource.GetPosition().x, pSource.GetSize().x, pImage.x) &&
           reaches(pSource.GetPosition().y, pSource.GetSize().y, pImage.y);
}

/// Where a visible source lies in the image. Being that near, and no larger than a bitmap, it overflows nothing.
wxRect Place(const wxSize& pSize, const wxSize& pPosition, const wxSize& pImage)
{
    // A source of 50 at position 10 starts at 25 + 10 = 35 in an image of 100.
    return {(pImage.x - pSize.x) / 2 + pPosition.x, (pImage.y - pSize.y) / 2 + pPosition.y, pSize.x, pSize.y};
}

void ClearAround(const TBitmap& pImage, const wxRect& pKept)
{
    wxRegion rest(0, 0, pImage.aWidth, pImage.aHeight);
    SubtractFrom(rest, pKept);
    for (wxRegionIterator part(rest); part; ++part)
        pImage.FillRectangle(part.GetX(), part.GetY(), part.GetW(), part.GetH(), 0);
}

} // namespace

TRenderResult TKVSizableMixerVideoStream::SetRenderContext(IKVRenderContext* pContext)
{
    wxASSERT(pContext->GetParamCount() == TKVSizableVideoMixerRow::paramTOTAL);
    // The size is taken out at once, so that any early return leaves none behind and the next pass
    // has to search again.
    const std::optional<wxSize> searchedSize = std::exchange(aSearchedSize, std::nullopt);

    const bool keep = IsSetupOn(pContext, TKVSizableVideoMixerRow::setupKEEP_PROPORTION);
    const auto percent = GetParamPair(pContext, TKVSizableVideoMixerRow::paramWIDTH, TheRatioDesc, keep);
    if (!percent)
        return renderINVALID;

    aSize = {RoundToInt(LimitToInt(pContext->GetWidth() * percent->x * 0.01), roundNEAREST),
             RoundToInt(LimitToInt(pContext->GetHeight() * percent->y * 0.01), roundNEAREST)};
    // The product is formed in 64 bits, since 65536 x 65536 would overflow an int.
    if (aSize.x <= 0 || aSize.y <= 0 || std::int64_t{aSize.x} * aSize.y > theMaxPixels)
        return renderINVALID;

    if (searchedSize != aSize || !IsAllocatedAtSize() || !AreDrawnSourcesUnchanged(pContext))
    {
        if (!FindSourcesToDraw(pContext))
            return renderINVALID;
        MarkChanged(pContext);
    }
    aSearchedSize = aSize;
    return renderVALID;
}

bool TKVSizableMixerVideoStream::AreDrawnSourcesUnchanged(IKVRenderContext* pContext) const
{
    // Only an opaque cover hides a source that was added behind the others.
    const int count = pContext->GetSubStreamCount();
    // If source 1 completed the cover, aDrawCount is 2: more sources may be added behind it, but a
    // count of 1 calls for a new search.
    if (aOpaque ? count < aDrawCount : count != aDrawCount)
        return false;
    for (int i = 0; i < aDrawCount; ++i)
        if (!IsSourceUnchanged(pContext, i, PeekSource(pContext, i)))
            return false;
    return true;
}

bool TKVSizableMixerVideoStream::FindSourcesToDraw(IKVRenderContext* pContext)
{
    const int count = pContext->GetSubStreamCount();
    wxRegion uncovered(0, 0, aSize.x, aSize.y);
    bool anyVisible = false;
    aOpaque = false;
    // The counter still advances after the source that completes the cover, so that source is
    // included. Absent and invisible ones are counted as well, because aDrawCount is the end of an
    // index range.
    for (aDrawCount = 0; aDrawCount < count && !aOpaque; ++aDrawCount)
    {
        const IKVVideoStream* const source = PeekSource(pContext, aDrawCount);
        if (!source || !IsVisible(*source, aSize))
            continue;
        anyVisible = true;
        if (source->IsOpaque())
        {
            // An odd last column or row does not count as cover.
            const wxRect place = Place(source->GetSize(), source->GetPosition(), aSize);
            // An opaque source 641 wide covers 640 columns, so alone it cannot make an image 641
            // wide opaque.
            SubtractFrom(uncovered, wxRect(place.x, place.y, place.width & ~1, place.height & ~1));
            aOpaque = uncovered.IsEmpty();
        }
    }
    return anyVisible;
}

void TKVSizableMixerVideoStream::Update(IKVRenderContext* pContext)
{
    aBitmap.Allocate(aSize.x, aSize.y);

    bool first = true;
    for (int i = 0; i < aDrawCount; ++i)
    {
        const IKVVideoStream* const source = UpdateSource(pContext, i);
        if (!source || !IsVisible(*source, aSize))
            continue;
        const TBitmap& image = *source->GetBitmap();
        const wxRect place = Place({image.aWidth, image.aHeight}, source->GetPosition(), aSize);
        const wxRect shown = place.Intersect(wxRect(aSize));
        if (shown.IsEmpty())
            continue;

        // A source placed at -20 is shown from 0 on, so reading starts at its column 20.
        const wxPoint from = shown.GetPosition() - place.GetPosition();
        // The first image overwrites its area and the rest is set to 0, so no pixel of an earlier
        // drawing is left when later sources are blended.
        if (std::exchange(first, false))
        {
            aBitmap.BitBlt(shown.x, shown.y, image, from.x, from.y, shown.width, shown.height);
            ClearAround(aBitmap, shown);
        }
        else
            aBitmap.Blend(shown.x, shown.y, image, from.x, from.y, shown.width, shown.height);
    }
    if (first) // The visible sources only touch the border.
        aBitmap.FillRectangle(0, 0, aSize.x, aSize.y, 0);
}

void TKVSizableMixerVideoStream::FillSizeHandle(TSizeData* pSizeData, IKVRenderContext* pContext) const
{
    // The parameters are percentages of the frame, so the handle is measured against the frame,
    // not the image.
    pSizeData->RefSize = {pContext->GetWidth(), pContext->GetHeight()};
    const bool keep = IsSetupOn(pContext, TKVSizableVideoMixerRow::setupKEEP_PROPORTION);
    TKV2DSizeHandle::FillSizeHandle(pSizeData, aSize, keep);
}

int TKVSizableMixerVideoStream::ComputeUpdate(const TUpdateData& pData) const
{
    return TKV2DSizeHandle::ComputeUpdate(pData, the2DPercentScaler);
}
