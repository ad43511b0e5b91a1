// Storage, views, and the operations that go pixel by pixel.
#include "DLL/Bmp/Bitmap.h"

#include "host/KVBitmap/BlendRow.h"
#include "platform/Processor.h"

#include <algorithm>
#include <stdexcept>

namespace
{

/// One axis of a copy, clipped to both bitmaps.
struct TOverlap
{
    TOverlap(std::int64_t pTarget, int pTargetSize, std::int64_t pSource, int pSourceSize, std::int64_t pLength)
    {
        // Both bitmaps skip the same number of pixels. With a target of -3 in a large bitmap, a
        // source of 0 in one of 5 pixels and a length of 10, skip is 3 and the length is 5 - 3 =
        // 2, from source 3 to target 0. The 64 bits keep the negations and differences from
        // overflowing.
        const std::int64_t skip = std::max({std::int64_t{0}, -pTarget, -pSource});
        const std::int64_t length = std::min({pLength, pTargetSize - pTarget, pSourceSize - pSource}) - skip;
        // Without an overlap, the three fields stay 0.
        if (length <= 0)
            return;
        Target = static_cast<int>(pTarget + skip);
        Source = static_cast<int>(pSource + skip);
        Length = static_cast<int>(length);
    }

    int Target = 0;
    int Source = 0;
    int Length = 0;
};

/// Calls pRowFunction(target, source, count) for each row of the rectangle that lies within both bitmaps.
void ForEachRow(const TBitmap& pTarget, int pX, int pY, const TBitmap& pSource, int pSourceX, int pSourceY, int pWidth,
                int pHeight, auto pRowFunction)
{
    const TOverlap x(pX, pTarget.aWidth, pSourceX, pSource.aWidth, pWidth);
    const TOverlap y(pY, pTarget.aHeight, pSourceY, pSource.aHeight, pHeight);
    for (int i = 0; i < y.Length && x.Length > 0; ++i)
        pRowFunction(pTarget.GetRow(y.Target + i) + x.Target, pSource.GetRow(y.Source + i) + x.Source, x.Length);
}

/// Calls pRowFunction(pixels, count) for each row of the rectangle that lies within the bitmap.
void ForEachRow(const TBitmap& pBitmap, int pX, int pY, int pWidth, int pHeight, auto pRowFunction)
{
    ForEachRow(pBitmap, pX, pY, pBitmap, pX, pY, pWidth, pHeight,
               [&](TPixel* pPixels, const TPixel*, int pCount) { pRowFunction(pPixels, pCount); });
}

/// pFactor is in units of 2 to the -24, which leaves the new alpha in the top byte of the product.
void ScaleAlphaRow(TPixel* __restrict pTarget, const TPixel* __restrict pSource, int pCount, std::uint32_t pFactor)
{
    // An alpha of 255 at a factor of one half is 255 * 2^23, plus 2^23 for rounding, which makes
    // 128 in the top byte. At the full factor the sum still fits 32 bits.
    for (int i = 0; i < pCount; ++i)
        pTarget[i] = (((pSource[i] >> 24) * pFactor + (1U << 23)) & TheAlphaMask) | (pSource[i] & ~TheAlphaMask);
}

} // namespace

void* TBitmap::GetRawData() const
{
    return aPixels;
}

// Makes this a view of the part of the rectangle that lies inside pBitmap. It shares those pixels
// and keeps the parent's pitch, so it is valid only as long as they are.
void TBitmap::MapSubBmp(const TBitmap& pBitmap, int pX, int pY, int pWidth, int pHeight)
{
    const TOverlap x(pX, pBitmap.aWidth, pX, pBitmap.aWidth, pWidth);
    const TOverlap y(pY, pBitmap.aHeight, pY, pBitmap.aHeight, pHeight);
    *this = {pBitmap.GetRow(y.Source) + x.Source, x.Length, y.Length, pBitmap.aPitch};
}

void TBitmap::LoadDIB(unsigned* pPixels, int pWidth, int pHeight)
{
    *this = {pPixels, pWidth, pHeight, static_cast<int>(pWidth * sizeof(TPixel))};
}

void TBitmap::BitBlt(int pX, int pY, const TBitmap& pSource, int pSourceX, int pSourceY, int pWidth, int pHeight) const
{
    ForEachRow(*this, pX, pY, pSource, pSourceX, pSourceY, pWidth, pHeight,
               [](TPixel* pTo, const TPixel* pFrom, int pCount) { std::copy_n(pFrom, pCount, pTo); });
}

// The pixels already here are the front, so the source goes behind them.
void TBitmap::Blend(int pX, int pY, const TBitmap& pSource, int pSourceX, int pSourceY, int pWidth, int pHeight) const
{
    ForEachRow(*this, pX, pY, pSource, pSourceX, pSourceY, pWidth, pHeight, GetBlendRow());
}

void TBitmap::ApplyAlpha(const TBitmap& pSource, double pFactor) const
{
    // Limited to between 0 and 1, since a larger factor could overflow the product; a NaN fails
    // the comparison and gives 0. At 1, every alpha comes out unchanged.
    const auto factor = static_cast<std::uint32_t>(pFactor > 0 ? std::min(pFactor, 1.0) * (1 << 24) : 0);
    const auto scaleRow = PickForProcessor<ScaleAlphaRow>();
    ForEachRow(*this, 0, 0, pSource, 0, 0, aWidth, aHeight,
               [=](TPixel* pTo, const TPixel* pFrom, int pCount) { scaleRow(pTo, pFrom, pCount, factor); });
}

void TBitmap::FillRectangle(int pX, int pY, int pWidth, int pHeight, unsigned pColor) const
{
    ForEachRow(*this, pX, pY, pWidth, pHeight,
               [pColor](TPixel* pPixels, int pCount) { std::fill_n(pPixels, pCount, pColor); });
}

// Recolours pixels but keeps their alpha. The alpha of pColor is ignored, and fully transparent
// pixels keep their whole value.
void TBitmap::SubstNonTransparent(int pX, int pY, int pWidth, int pHeight, unsigned pColor) const
{
    ForEachRow(*this, pX, pY, pWidth, pHeight, [color = pColor & ~TheAlphaMask](TPixel* pPixels, int pCount) {
        for (int i = 0; i < pCount; ++i)
        {
            const TPixel alpha = pPixels[i] & TheAlphaMask;
            pPixels[i] = alpha != 0 ? alpha | color : pPixels[i];
        }
    });
}

void TAllocBitmap::Allocate(int pWidth, int pHeight)
{
    if (!CanHold(pWidth, pHeight))
        throw std::length_error("no bitmap can have this size");
    const std::size_t count = static_cast<std::size_t>(pWidth) * pHeight;
    // Storage is reused when the pixel count matches, as for 20 by 30 after 30 by 20. The pixels
    // aren't cleared in either case.
    if (count != aStoredPixels)
    {
        aStorage = std::make_unique_for_overwrite<TPixel[]>(count);
        aStoredPixels = count;
    }
    LoadDIB(aStorage.get(), pWidth, pHeight);
}

void TAllocBitmap::Empty()
{
    // Drops the view before the storage, so that it doesn't point to freed pixels.
    LoadDIB(nullptr, 0, 0);
    aStorage.reset();
    aStoredPixels = 0;
}
