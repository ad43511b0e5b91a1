// The row functions of ResizeBlt: pixels become samples, are filtered across and down, and become pixels again.
#pragma once

#include "DLL/Bmp/Bitmap.h"

/// A pixel weighted by its alpha, without loss: B, G and R times alpha, and alpha times 255. Each is stored less 32768
/// to suit the signed multiplier; the weights of a filter sum to one, so that bias comes through unchanged.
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

    const int* Starts; ///< For each target pixel, its first source sample.

    /// For each block of target pixels, for each pair of taps, for each pixel of the block.
    const TWeightPair* Weights;
    int PairCount;
};

struct TResizeRows
{
    void (*Premultiply)(const TPixel* pPixels, TSample* pSamples, int pCount);
    void (*FilterAcross)(const TSample* pSource, const TRowFilter& pFilter, TSample* pTarget, int pCount);

    /// A short cut through the two above, which goes only as far as the source is opaque, and need not go anywhere.
    /// Returns how many target pixels it did: a number of whole blocks.
    int (*FilterOpaqueAcross)(const TPixel* pSource, int pSourceCount, const TRowFilter& pFilter, TSample* pTarget,
                              int pCount);

    /// Mixes two rows for each pair of weights.
    void (*FilterDown)(const TSample* const* pRows, const TWeightPair* pWeights, int pPairCount, TSample* pTarget,
                       int pCount);
    void (*Unpremultiply)(const TSample* pSamples, TPixel* pPixels, int pCount);
};

/// The fastest form that the processor can run. All forms give the same bytes.
const TResizeRows& GetResizeRows();
