/*
 * Confines a video filter to its mask: TestMask notes whether there is one, SizeAsStream takes
 * over the source's geometry, and ApplyMask, called once the filter has drawn into aBitmap, puts
 * the source's pixels back outside the mask.
 */
#include "DLL/Bas/StreamBase.h"

#include <algorithm>

namespace
{

/// The part of a span that lies from 0 to pLimit, as its two ends.
std::pair<int, int> ClipSpan(int pStart, int pLength, int pLimit)
{
    const int start = std::clamp(pStart, 0, pLimit);
    // Added in 64 bits, as the sum may overflow an int. Start -10, length 30 and limit 20 give 0
    // and 20; a negative length gives an empty span.
    return {start, static_cast<int>(std::clamp<std::int64_t>(std::int64_t{pStart} + pLength, start, pLimit))};
}

} // namespace

bool TKVVideoFilterStream::TestMask(IKVRenderContext* pContext, IKVVideoStream*, bool& pUnchanged)
{
    aUseMask = pContext->GetMask().has_value();
    pUnchanged = pContext->IsMaskUnchanged();
    return pContext->IsFilterOn();
}

void TKVVideoFilterStream::SizeAsStream(IKVVideoStream* pSource)
{
    aSize = pSource->GetSize();
    aPosition = pSource->GetPosition();
}

void TKVVideoFilterStream::ApplyMask(IKVRenderContext* pContext, const TBitmap& pSource)
{
    const TFilterMask& mask = pContext->GetMask();
    if (!mask)
        return;
    const auto [left, right] = ClipSpan(mask->x, mask->width, aBitmap.aWidth);
    const auto [top, bottom] = ClipSpan(mask->y, mask->height, aBitmap.aHeight);
    const auto restore = [&](int pLeft, int pTop, int pRight, int pBottom) {
        aBitmap.BitBlt(pLeft, pTop, pSource, pLeft, pTop, pRight - pLeft, pBottom - pTop);
    };
    // Four rectangles that do not overlap: full width above and below the mask, and the strips
    // beside it. An empty mask restores the whole image.
    restore(0, 0, aBitmap.aWidth, top);
    restore(0, top, left, bottom);
    restore(right, top, aBitmap.aWidth, bottom);
    restore(0, bottom, aBitmap.aWidth, aBitmap.aHeight);
}
