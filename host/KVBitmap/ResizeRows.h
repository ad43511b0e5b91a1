// The row functions of ResizeBlt: pixels become samples, are filtered across and down, and become pixels again.
#pragma once

#include "DLL/Bmp/Bitmap.h"

/// A pixel between the two filters, in one of two kinds.
///
/// A weighted sample holds any pixel without loss: B, G and R times alpha, and alpha times 255. Each is stored less
/// 32768 to suit the signed multiplier; the weights of a filter sum to one, so that bias comes through unchanged.
///
/// An opaque sample is just the pixel with seven more bits of precision, which takes much less arithmetic.
struct TSample
{
    std::int16_t Channels[4];
};

constexpr int TheWeightBits = 14;

/// The weights of two neighbours. A filter with an odd number of taps ends in a zero.
struct TWeightPair
{
    std::int16_t First;
    std::int16_t Second;
};

/// The filter across works on this many target pixels at a time, and rows of samples are padded to a multiple of it.
constexpr int TheBlockSize = 4;

/// The filter of every target pixel in a row.
struct TRowFilter
{
    /// That of the pixels from a block's first on.
    TRowFilter From(int pFirst) const { return {Starts + pFirst, Weights + pFirst * PairCount, PairCount}; }

    TWeightPair GetWeights(int pPixel, int pPair) const
    {
        const int inBlock = pPixel % TheBlockSize;
        return Weights[(pPixel - inBlock) * PairCount + pPair * TheBlockSize + inBlock];
    }

    const int* Starts; ///< For each target pixel, its first source sample.

    /// For each block of target pixels, for each pair of taps, for each pixel of the block.
    const TWeightPair* Weights;
    int PairCount;
};

/// The filters down mix two rows for each pair of weights.
struct TResizeRows
{
    void (*Premultiply)(const TPixel* pPixels, TSample* pSamples, int pCount);
    void (*FilterAcross)(const TSample* pSource, const TRowFilter& pFilter, TSample* pTarget, int pCount);
    void (*FilterDown)(const TSample* const* pRows, const TWeightPair* pWeights, int pPairCount, TSample* pTarget,
                       int pCount);
    void (*Unpremultiply)(const TSample* pSamples, TPixel* pPixels, int pCount);

    /// Returns false, and leaves nothing of use, if a pixel that counts is not opaque.
    bool (*FilterOpaqueAcross)(const TPixel* pSource, int pSourceCount, const TRowFilter& pFilter, TSample* pTarget,
                               int pCount);
    void (*FilterOpaqueDown)(const TSample* const* pRows, const TWeightPair* pWeights, int pPairCount, TPixel* pTarget,
                             int pCount);
};

/// The fastest form that the processor can run. All forms give the same bytes.
const TResizeRows& GetResizeRows();
