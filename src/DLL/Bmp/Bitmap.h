// The host's bitmaps: 32-bit pixels, B, G, R, A in memory, with straight (not premultiplied) alpha.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>

using TPixel = std::uint32_t; ///< 0xAARRGGBB

constexpr TPixel TheAlphaMask = 0xFF000000;

/// A view of pixels that somebody else owns. The drawing operations are const, since they change the pixels and not
/// the view. They clip to both bitmaps, whose pixels must not overlap.
class TBitmap
{
public:
    TPixel* GetRow(int pY) const
    {
        return reinterpret_cast<TPixel*>(reinterpret_cast<std::byte*>(aPixels) + std::ptrdiff_t{pY} * aPitch);
    }

    /// The first row's first byte.
    void* GetRawData() const;

    /// Becomes a window onto pBitmap, which may be this one.
    void MapSubBmp(const TBitmap& pBitmap, int pX, int pY, int pWidth, int pHeight);

    /// Becomes a view of unpadded rows, the top one first.
    void LoadDIB(unsigned* pPixels, int pWidth, int pHeight);

    /// Copies a rectangle of the source, alpha included, to (pX, pY).
    void BitBlt(int pX, int pY, const TBitmap& pSource, int pSourceX, int pSourceY, int pWidth, int pHeight) const;

    /// Puts a rectangle of the source behind what this bitmap shows at (pX, pY).
    void Blend(int pX, int pY, const TBitmap& pSource, int pSourceX, int pSourceY, int pWidth, int pHeight) const;

    /// Fills this bitmap with the source, scaled to its size. An empty source leaves it transparent.
    void ResizeBlt(const TBitmap& pSource) const;

    /// Copies the source with each alpha multiplied by a factor from 0 to 1.
    void ApplyAlpha(const TBitmap& pSource, double pFactor) const;

    void FillRectangle(int pX, int pY, int pWidth, int pHeight, unsigned pColor) const;

    /// These two centre the shape and clear the rest. With anti-aliasing, an edge pixel's alpha is its coverage.
    void FillRectangle(int pWidth, int pHeight, unsigned pColor, bool pAntiAliasing) const;
    void FillEllipse(int pWidth, int pHeight, unsigned pColor, bool pAntiAliasing) const;

    /// Gives the colour to the pixels of the rectangle that are not wholly transparent. They keep their alpha.
    void SubstNonTransparent(int pX, int pY, int pWidth, int pHeight, unsigned pColor) const;

    TPixel* aPixels = nullptr;
    std::int32_t aWidth = 0;
    std::int32_t aHeight = 0;
    std::int32_t aPitch = 0; ///< Bytes from one row to the next.
};

/// A bitmap with pixels of its own. It may still be made to view others; it only ever frees its own.
class TAllocBitmap : public TBitmap
{
public:
    /// The size is not negative, and its bytes fit a signed 32-bit integer.
    static constexpr bool CanHold(std::int64_t pWidth, std::int64_t pHeight)
    {
        constexpr std::int64_t most = std::numeric_limits<std::int32_t>::max() / sizeof(TPixel);
        return pWidth >= 0 && pHeight >= 0 && pWidth <= most && pHeight <= most && pWidth * pHeight <= most;
    }

    TAllocBitmap() = default;
    TAllocBitmap(const TAllocBitmap&) = delete;
    TAllocBitmap& operator=(const TAllocBitmap&) = delete;

    /// The same size keeps its memory; new memory is uninitialised. Throws std::length_error for a size that it
    /// cannot hold. Whatever it throws, the bitmap stays as it was.
    void Allocate(int pWidth, int pHeight);
    void Empty();

private:
    std::unique_ptr<TPixel[]> aStorage;
    std::size_t aStoredPixels = 0;
};
