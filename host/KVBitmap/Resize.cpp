// ResizeBlt: a triangle filter, as wide as two source pixels or two target pixels, whichever are the larger. So it
// interpolates when it enlarges, and averages when it shrinks.
#include "DLL/Bmp/Bitmap.h"

#include "host/KVBitmap/ResizeRows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace
{

/// Beyond this, a pixel's weight would be too small for fixed point, and shrinking goes in stages.
constexpr int TheMaxShrink = 32;
constexpr int TheMaxPairs = TheMaxShrink;

/// A wider target is done strip by strip, so that the working rows stay small whatever the size.
constexpr int TheStripWidth = 2048;

/// The source pixels that make one target pixel.
struct TTaps
{
    int GetPairCount() const { return (Count + 1) / 2; }

    int Start;
    int Count;
    std::array<TWeightPair, TheMaxPairs> Weights;
};

TTaps ComputeTaps(int pTarget, int pSourceSize, int pTargetSize)
{
    // In units of half a pixel of both grids at once, every centre is a whole number.
    const std::int64_t step = 2 * std::int64_t{pTargetSize};
    const std::int64_t radius = 2 * std::int64_t{std::max(pSourceSize, pTargetSize)};
    const std::int64_t center = (2 * std::int64_t{pTarget} + 1) * pSourceSize - pTargetSize;
    const auto first = static_cast<int>(center < radius ? 0 : (center - radius) / step + 1);
    const auto last = static_cast<int>(std::min<std::int64_t>((center + radius - 1) / step, pSourceSize - 1));
    const auto height = [&](int pSource) { return radius - std::abs(pSource * step - center); };

    std::int64_t total = 0;
    for (int source = first; source <= last; ++source)
        total += height(source);

    // Rounding the running sum makes the weights add up to exactly one, so a flat colour stays flat.
    TTaps taps;
    taps.Start = first;
    taps.Count = last - first + 1;
    std::int64_t sum = 0;
    std::int64_t given = 0;
    const auto nextWeight = [&](int pSource) {
        sum += pSource <= last ? height(pSource) : 0;
        const std::int64_t weight = ((sum << TheWeightBits) + total / 2) / total - given;
        given += weight;
        return static_cast<std::int16_t>(weight);
    };
    for (int pair = 0; pair < taps.GetPairCount(); ++pair)
        taps.Weights[pair] = {nextWeight(first + 2 * pair), nextWeight(first + 2 * pair + 1)};
    return taps;
}

/// No target pixel has more pairs of taps.
int GetMostPairs(int pSourceSize, int pTargetSize)
{
    return (pSourceSize + pTargetSize - 1) / pTargetSize;
}

/// Starts on a cache line: a vector that straddles two of them takes twice as long.
class TSampleBuffer
{
public:
    explicit TSampleBuffer(int pCount = 0) : aSamples(pCount + theLineSize / sizeof(TSample)) {}

    TSample* Get()
    {
        return aSamples.data() + -reinterpret_cast<std::uintptr_t>(aSamples.data()) % theLineSize / sizeof(TSample);
    }

private:
    static constexpr std::size_t theLineSize = 64;

    std::vector<TSample> aSamples;
};

/// Resizes some columns of the target. Each source row is filtered across once, into a ring that holds the rows that
/// one target row is mixed from.
class TStrip
{
public:
    TStrip(const TBitmap& pSource, const TBitmap& pTarget, int pLeft, int pWidth)
        : aSource(pSource), aTarget(pTarget), aLeft(pLeft), aWidth(pWidth),
          aPaddedWidth((pWidth + TheBlockSize - 1) / TheBlockSize * TheBlockSize),
          aPairsAcross(GetMostPairs(pSource.aWidth, pTarget.aWidth)),
          aRingSize(2 * GetMostPairs(pSource.aHeight, pTarget.aHeight)), aStarts(aPaddedWidth),
          aWeights(aPaddedWidth * aPairsAcross), aRing(aPaddedWidth * aRingSize), aMixed(aPaddedWidth)
    {
        aSourceLeft = ComputeTaps(pLeft, pSource.aWidth, pTarget.aWidth).Start;
        for (int x = 0; x < pWidth; ++x)
        {
            const TTaps taps = ComputeTaps(pLeft + x, pSource.aWidth, pTarget.aWidth);
            aStarts[x] = taps.Start - aSourceLeft;
            aSourceWidth = aStarts[x] + taps.Count;
            const int inBlock = x % TheBlockSize;
            for (int pair = 0; pair < taps.GetPairCount(); ++pair)
                aWeights[(x - inBlock) * aPairsAcross + pair * TheBlockSize + inBlock] = taps.Weights[pair];
        }
        // Taps without weight may reach beyond the last pixel.
        aSourceRow = TSampleBuffer(aSourceWidth + 2 * aPairsAcross);
    }

    /// Takes the source for opaque, until a row proves otherwise.
    void Draw()
    {
        const int done = DrawRows(0, &TStrip::FilterOpaqueAcross, &TStrip::FilterOpaqueDown);
        DrawRows(done, &TStrip::FilterWeightedAcross, &TStrip::FilterWeightedDown);
    }

private:
    /// Draws target rows until pAcross refuses a source row, and returns the first that it did not draw.
    int DrawRows(int pTop, auto pAcross, auto pDown)
    {
        int nextRow = 0;
        for (int y = pTop; y < aTarget.aHeight; ++y)
        {
            const TTaps taps = ComputeTaps(y, aSource.aHeight, aTarget.aHeight);
            for (nextRow = std::max(nextRow, taps.Start); nextRow < taps.Start + taps.Count; ++nextRow)
                if (!(this->*pAcross)(aSource.GetRow(nextRow) + aSourceLeft, GetRingRow(nextRow)))
                    return y;

            std::array<const TSample*, 2 * TheMaxPairs> rows;
            for (int i = 0; i < 2 * taps.GetPairCount(); ++i)
                rows[i] = GetRingRow(taps.Start + i);
            (this->*pDown)(rows.data(), taps, aTarget.GetRow(y) + aLeft);
        }
        return aTarget.aHeight;
    }

    bool FilterOpaqueAcross(const TPixel* pPixels, TSample* pSamples)
    {
        return aRows.FilterOpaqueAcross(pPixels, aSourceWidth, GetFilter(), pSamples, aWidth);
    }

    void FilterOpaqueDown(const TSample* const* pRows, const TTaps& pTaps, TPixel* pPixels)
    {
        aRows.FilterOpaqueDown(pRows, pTaps.Weights.data(), pTaps.GetPairCount(), pPixels, aWidth);
    }

    bool FilterWeightedAcross(const TPixel* pPixels, TSample* pSamples)
    {
        aRows.Premultiply(pPixels, aSourceRow.Get(), aSourceWidth);
        aRows.FilterAcross(aSourceRow.Get(), GetFilter(), pSamples, aWidth);
        return true;
    }

    void FilterWeightedDown(const TSample* const* pRows, const TTaps& pTaps, TPixel* pPixels)
    {
        aRows.FilterDown(pRows, pTaps.Weights.data(), pTaps.GetPairCount(), aMixed.Get(), aWidth);
        aRows.Unpremultiply(aMixed.Get(), pPixels, aWidth);
    }

    TRowFilter GetFilter() const { return {aStarts.data(), aWeights.data(), aPairsAcross}; }

    TSample* GetRingRow(int pSourceRow) { return aRing.Get() + pSourceRow % aRingSize * aPaddedWidth; }

    const TResizeRows& aRows = GetResizeRows();
    const TBitmap& aSource;
    const TBitmap& aTarget;
    int aLeft;
    int aWidth;
    int aPaddedWidth;
    int aPairsAcross;
    int aRingSize;
    int aSourceLeft = 0;
    int aSourceWidth = 0;
    std::vector<int> aStarts;
    std::vector<TWeightPair> aWeights;
    TSampleBuffer aSourceRow;
    TSampleBuffer aRing;
    TSampleBuffer aMixed;
};

/// The size after one stage of shrinking by too much for a single one; otherwise the source's.
int GetStageSize(int pSourceSize, int pTargetSize)
{
    const int smallest = (pSourceSize + TheMaxShrink - 1) / TheMaxShrink;
    return smallest > pTargetSize ? smallest : pSourceSize;
}

} // namespace

void TBitmap::ResizeBlt(const TBitmap& pSource) const
{
    if (aWidth <= 0 || aHeight <= 0)
        return;
    if (pSource.aWidth <= 0 || pSource.aHeight <= 0)
        return FillRectangle(0, 0, aWidth, aHeight, 0);
    if (pSource.aWidth == aWidth && pSource.aHeight == aHeight)
        return BitBlt(0, 0, pSource, 0, 0, aWidth, aHeight);

    const int stageWidth = GetStageSize(pSource.aWidth, aWidth);
    const int stageHeight = GetStageSize(pSource.aHeight, aHeight);
    if (stageWidth != pSource.aWidth || stageHeight != pSource.aHeight)
    {
        TAllocBitmap stage;
        stage.Allocate(stageWidth, stageHeight);
        stage.ResizeBlt(pSource);
        return ResizeBlt(stage);
    }

    for (int left = 0; left < aWidth; left += TheStripWidth)
        TStrip(pSource, *this, left, std::min(TheStripWidth, aWidth - left)).Draw();
}
