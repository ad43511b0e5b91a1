/*
 * Holds the row steps of a resize, which mix pairs of source samples by fixed-point weights, first
 * across and then down. Rows with transparency go through Premultiply, FilterAcross, FilterDown
 * and Unpremultiply. Opaque rows take FilterOpaqueAcross and then FilterOpaqueDown; when the first
 * returns false, its output must be dropped and the row done the other way. The two paths store
 * samples on different scales, so their steps can't be mixed. Each step has a portable and an AVX2
 * form, and GetResizeRows picks one set for the processor.
 */
#include "host/KVBitmap/ResizeRows.h"

#include "platform/Avx2.h"
#include "platform/Processor.h"

#include <algorithm>
#include <array>
#include <bit>

namespace
{

// A channel times its alpha reaches 255 * 255 = 65025, too much for a signed 16-bit sample, so the
// bias moves it to between -32768 and 32257. Weights that add up to one carry the bias through
// both filters unchanged.
constexpr int TheBias = 32768;
constexpr int TheHalfWeight = 1 << (TheWeightBits - 1);

constexpr int TheOpaqueBits = 7;
constexpr int TheOpaqueAlpha = 255 << TheOpaqueBits;

/// Sums across are truncated to opaque samples, so that one level of transparency in one tap shows in their alpha.
constexpr int TheSurplusBits = TheWeightBits - TheOpaqueBits;

/// Down, each product is rounded by 15 bits to stay within 16, and keeps these below a whole level.
constexpr int TheProductBits = TheOpaqueBits + TheWeightBits - 15;

/// The 64 roundings of the longest filter add up to between -31 and 32. Starting one short of half a level keeps both
/// ends within the level, so a flat colour stays flat.
constexpr int TheProductRounding = (1 << (TheProductBits - 1)) - 1;

std::int16_t GetWeight(const TWeightPair* pWeights, int pTap)
{
    return pTap % 2 == 0 ? pWeights[pTap / 2].First : pWeights[pTap / 2].Second;
}

namespace Portable
{

struct TSum
{
    void Add(const TSample& pFirst, const TSample& pSecond, TWeightPair pWeights)
    {
        for (int c = 0; c < 4; ++c)
            Channels[c] += pFirst.Channels[c] * pWeights.First + pSecond.Channels[c] * pWeights.Second;
    }

    // With weights that aren't negative and add up to one, the sum is a mean of samples, so it
    // fits 16 bits without a clamp.
    TSample Round() const
    {
        TSample sample;
        for (int c = 0; c < 4; ++c)
            sample.Channels[c] = static_cast<std::int16_t>((Channels[c] + TheHalfWeight) >> TheWeightBits);
        return sample;
    }

    int Channels[4] = {};
};

void Premultiply(const TPixel* pPixels, TSample* pSamples, int pCount)
{
    for (int i = 0; i < pCount; ++i)
    {
        const TPixel alpha = pPixels[i] >> 24;
        // Alpha itself is set to 255, so that channel 3 becomes 255 * alpha, on the scale of the
        // colours. A channel of 200 at alpha 128 gives 25600 - 32768 = -7168, and channel 3 gives
        // 32640 - 32768 = -128.
        const TPixel color = pPixels[i] | TheAlphaMask;
        for (int c = 0; c < 4; ++c)
            pSamples[i].Channels[c] = static_cast<std::int16_t>((color >> 8 * c & 0xFF) * alpha - TheBias);
    }
}

void FilterAcross(const TSample* pSource, const TRowFilter& pFilter, TSample* pTarget, int pCount)
{
    for (int i = 0; i < pCount; ++i)
    {
        const TSample* source = pSource + pFilter.Starts[i];
        TSum sum;
        // Reads two samples for each pair, even for taps without weight, so the source must extend
        // that far past its last start.
        for (int pair = 0; pair < pFilter.PairCount; ++pair)
            sum.Add(source[2 * pair], source[2 * pair + 1], pFilter.GetWeights(i, pair));
        pTarget[i] = sum.Round();
    }
}

void FilterDown(const TSample* const* pRows, const TWeightPair* pWeights, int pPairCount, TSample* pTarget, int pCount)
{
    for (int i = 0; i < pCount; ++i)
    {
        TSum sum;
        for (int pair = 0; pair < pPairCount; ++pair)
            sum.Add(pRows[2 * pair][i], pRows[2 * pair + 1][i], pWeights[pair]);
        pTarget[i] = sum.Round();
    }
}

void Unpremultiply(const TSample* pSamples, TPixel* pPixels, int pCount)
{
    for (int i = 0; i < pCount; ++i)
    {
        const int weight = pSamples[i].Channels[3] + TheBias;
        // Channel 3 holds 255 * alpha, so a colour of 25600 over a weight of 32640 gives 25600 *
        // 255 / 32640 = 200 again, and the alpha is 32640 / 255 = 128. A clear pixel has a weight
        // of 0, and the 1 in its place avoids a division by zero.
        const float scale = 255.0F / static_cast<float>(std::max(weight, 1));
        const auto restore = [&](int pChannel, float pScale) {
            const auto value = static_cast<float>(pSamples[i].Channels[pChannel] + TheBias);
            // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative
            return static_cast<TPixel>(static_cast<int>(value * pScale + 0.5F)) << 8 * pChannel;
        };
        pPixels[i] = restore(0, scale) | restore(1, scale) | restore(2, scale) | restore(3, 1.0F / 255.0F);
    }
}

// Stops at the first sample that isn't opaque and leaves the rest of pTarget unwritten. The
// samples need no bias, since 32640 is their largest value.
bool FilterOpaqueAcross(const TPixel* pSource, int pSourceCount, const TRowFilter& pFilter, TSample* pTarget,
                        int pCount)
{
    const auto widen = [&](int pIndex) {
        const TPixel pixel = pSource[std::min(pIndex, pSourceCount - 1)]; // Taps beyond the row have no weight.
        TSample sample;
        for (int c = 0; c < 4; ++c)
            sample.Channels[c] = static_cast<std::int16_t>(pixel >> 8 * c & 0xFF);
        return sample;
    };
    for (int i = 0; i < pCount; ++i)
    {
        TSum sum;
        for (int pair = 0, tap = pFilter.Starts[i]; pair < pFilter.PairCount; ++pair, tap += 2)
            sum.Add(widen(tap), widen(tap + 1), pFilter.GetWeights(i, pair));
        // No rounding here: a single tap of alpha 254 with the smallest weight takes 1 from the
        // sum, and truncation then gives 32639 instead of 32640.
        for (int c = 0; c < 4; ++c)
            pTarget[i].Channels[c] = static_cast<std::int16_t>(sum.Channels[c] >> TheSurplusBits);
        if (pTarget[i].Channels[3] != TheOpaqueAlpha)
            return false;
    }
    return true;
}

void FilterOpaqueDown(const TSample* const* pRows, const TWeightPair* pWeights, int pPairCount, TPixel* pTarget,
                      int pCount)
{
    for (int i = 0; i < pCount; ++i)
    {
        int sums[4] = {};
        // Each product is rounded by itself, in the way of the AVX2 form's mulhrs, so that both
        // forms agree.
        for (int row = 0; row < 2 * pPairCount; ++row)
            for (int c = 0; c < 4; ++c)
                sums[c] += (pRows[row][i].Channels[c] * GetWeight(pWeights, row) + (1 << 14)) >> 15;
        pTarget[i] = 0;
        for (int c = 0; c < 4; ++c)
            pTarget[i] |= static_cast<TPixel>((sums[c] + TheProductRounding) >> TheProductBits) << 8 * c;
    }
}

} // namespace Portable

// A vector holds four samples, or two sums.
namespace Avx2
{

AVX2 __m256i FlipBias(__m256i pSamples)
{
    // Flipping the top bit adds or subtracts 32768 modulo 65536, so one function serves both to
    // set the bias and to remove it.
    return _mm256_xor_si256(pSamples, _mm256_set1_epi16(-TheBias));
}

/// Stores eight pixels that were packed from two vectors of samples, which leaves the middle pairs swapped.
AVX2 void StorePixels(TPixel* pTo, __m256i pPixels)
{
    Store(pTo, _mm256_permute4x64_epi64(pPixels, _MM_SHUFFLE(3, 1, 2, 0)));
}

/// The sums of four pixels: the first and third in one vector, the second and fourth in the other.
struct TSums
{
    /// The taps are two samples for each pixel, interleaved channel by channel. All pixels have the same weights.
    AVX2 void Add(__m256i pEvenTaps, __m256i pOddTaps, TWeightPair pWeights)
    {
        // madd multiplies neighbouring 16-bit lanes and adds the two products, so the first weight
        // must land beside the first sample of each interleaved pair.
        const __m256i weights = _mm256_set1_epi32(std::bit_cast<int>(pWeights));
        Even = _mm256_add_epi32(Even, _mm256_madd_epi16(pEvenTaps, weights));
        Odd = _mm256_add_epi32(Odd, _mm256_madd_epi16(pOddTaps, weights));
    }

    /// The same, with weights for each of the four.
    AVX2 void Add(__m256i pEvenTaps, __m256i pOddTaps, const TWeightPair* pWeights)
    {
        // Loads one weight pair for each of four pixels. The permute works within a half vector,
        // so both halves get all four pairs, and then pick those of pixels 0 and 2 for Even, 1 and
        // 3 for Odd.
        const __m256 four = _mm256_castsi256_ps(_mm256_broadcastsi128_si256(LoadHalf(pWeights)));
        const __m256 even = _mm256_permutevar_ps(four, _mm256_setr_epi32(0, 0, 0, 0, 2, 2, 2, 2));
        const __m256 odd = _mm256_permutevar_ps(four, _mm256_setr_epi32(1, 1, 1, 1, 3, 3, 3, 3));
        Even = _mm256_add_epi32(Even, _mm256_madd_epi16(pEvenTaps, _mm256_castps_si256(even)));
        Odd = _mm256_add_epi32(Odd, _mm256_madd_epi16(pOddTaps, _mm256_castps_si256(odd)));
    }

    AVX2 __m256i Round() const
    {
        const __m256i half = _mm256_set1_epi32(TheHalfWeight);
        // packs takes a half vector at a time, first from Even and then from Odd, which brings the
        // pixels back to the order 0, 1, 2, 3.
        return _mm256_packs_epi32(_mm256_srai_epi32(_mm256_add_epi32(Even, half), TheWeightBits),
                                  _mm256_srai_epi32(_mm256_add_epi32(Odd, half), TheWeightBits));
    }

    __m256i Even{};
    __m256i Odd{};
};

AVX2 void Premultiply(const TPixel* pPixels, TSample* pSamples, int pCount)
{
    const __m256i spreadAlpha = _mm256_broadcastsi128_si256(_mm_setr_epi16(0x706, 0x706, 0x706, 0x706, //
                                                                           0xF0E, 0xF0E, 0xF0E, 0xF0E));
    const __m256i fullAlpha = _mm256_set1_epi64x(0xFFLL << 48);
    int i = 0;
    for (; i + 4 <= pCount; i += 4)
    {
        const __m256i pixels = _mm256_cvtepu8_epi16(LoadHalf(pPixels + i));
        const __m256i alpha = _mm256_shuffle_epi8(pixels, spreadAlpha);
        Store(pSamples + i, FlipBias(_mm256_mullo_epi16(_mm256_or_si256(pixels, fullAlpha), alpha)));
    }
    Portable::Premultiply(pPixels + i, pSamples + i, pCount - i);
}

/// Two neighbouring samples from each of two places, interleaved channel by channel.
AVX2 __m256i LoadTaps(const TSample* pLow, const TSample* pHigh)
{
    const __m128i byChannel = _mm_setr_epi8(0, 1, 8, 9, 2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15);
    return _mm256_shuffle_epi8(_mm256_set_m128i(LoadHalf(pHigh), LoadHalf(pLow)),
                               _mm256_set_m128i(byChannel, byChannel));
}

// Enlarging takes one pair of taps, and shrinking to half takes two. The filters are faster when they are compiled
// for that number; KnownPairs is 0 for any other.

int ToKnownPairs(int pPairCount)
{
    return pPairCount <= 2 ? pPairCount : 0;
}

// Works in whole blocks, so for a count that isn't a multiple of TheBlockSize it reads starts and
// weights and writes samples past the count; those arrays must be padded. The weights lie in their
// order of use: for each block, the first pairs of its pixels, then the second pairs, and so on.
template <int KnownPairs>
AVX2 void FilterAcrossWith(const TSample* pSource, TRowFilter pFilter, TSample* pTarget, int pCount)
{
    const int pairCount = KnownPairs != 0 ? KnownPairs : pFilter.PairCount;
    const TWeightPair* weights = pFilter.Weights;
    for (int i = 0; i < pCount; i += TheBlockSize)
    {
        const int* const starts = pFilter.Starts + i;
        TSums sums;
        for (int pair = 0; pair < pairCount; ++pair, weights += TheBlockSize)
        {
            const TSample* const taps = pSource + 2 * pair;
            sums.Add(LoadTaps(taps + starts[0], taps + starts[2]), LoadTaps(taps + starts[1], taps + starts[3]),
                     weights);
        }
        Store(pTarget + i, sums.Round());
    }
}

/// A single load of the pixels themselves serves two pairs of taps.
template <int KnownPairs>
AVX2 bool FilterOpaqueAcrossWith(const TPixel* pSource, int pSourceCount, TRowFilter pFilter, TSample* pTarget,
                                 int pCount)
{
    const int pairCount = KnownPairs != 0 ? KnownPairs : pFilter.PairCount;
    const __m256i firstPair =
        _mm256_broadcastsi128_si256(_mm_setr_epi8(0, -1, 4, -1, 1, -1, 5, -1, 2, -1, 6, -1, 3, -1, 7, -1));
    // The second pattern picks the two pixels 8 bytes further on. An index of -1 has all its bits
    // set, so the OR leaves it alone, and it still yields a zero byte.
    const __m256i pairs[] = {firstPair, firstPair | _mm256_set1_epi8(8)};
    const __m256i opaque = _mm256_set1_epi64x(std::int64_t{TheOpaqueAlpha} << 48);
    // Each load takes four pixels and serves two pairs, so this is the last start from which no
    // load leaves the row: with 3 pairs and 100 pixels, 100 - 2 * 4 = 92.
    const int lastStart = pSourceCount - (pairCount + 1) / 2 * 4;
    const TWeightPair* weights = pFilter.Weights;
    __m256i common = opaque;
    int i = 0;
    // Starts must not decrease, because only the last one of a block is checked against the row's
    // end.
    for (; i + TheBlockSize <= pCount && pFilter.Starts[i + 3] <= lastStart; i += TheBlockSize)
    {
        const int* const starts = pFilter.Starts + i;
        TSums sums;
        for (int pair = 0; pair < pairCount; ++pair, weights += TheBlockSize)
        {
            const TPixel* const taps = pSource + pair / 2 * 4;
            const __m256i even = _mm256_set_m128i(LoadHalf(taps + starts[2]), LoadHalf(taps + starts[0]));
            const __m256i odd = _mm256_set_m128i(LoadHalf(taps + starts[3]), LoadHalf(taps + starts[1]));
            sums.Add(_mm256_shuffle_epi8(even, pairs[pair % 2]), _mm256_shuffle_epi8(odd, pairs[pair % 2]), weights);
        }
        const __m256i samples = _mm256_packs_epi32(_mm256_srai_epi32(sums.Even, TheSurplusBits),
                                                   _mm256_srai_epi32(sums.Odd, TheSurplusBits));
        Store(pTarget + i, samples);
        // Keeps the bits that the samples have in common. No alpha exceeds the opaque value, so
        // one that has all of its bits set is equal to it, and a single test after the loop is
        // enough.
        common &= samples;
    }
    // The portable form finishes the pixels near the row's end, where it repeats the last pixel
    // instead of reading past it. It isn't called once a translucent sample has turned up.
    return _mm256_testc_si256(common, opaque) &&
           Portable::FilterOpaqueAcross(pSource, pSourceCount, pFilter.From(i), pTarget + i, pCount - i);
}

template <int KnownPairs>
AVX2 void FilterOpaqueDownWith(const TSample* const* __restrict pRows, const TWeightPair* __restrict pWeights,
                               int pPairCount, TPixel* __restrict pTarget, int pCount)
{
    const int pairCount = KnownPairs != 0 ? KnownPairs : pPairCount;
    if (pCount < 8)
        return Portable::FilterOpaqueDown(pRows, pWeights, pairCount, pTarget, pCount);
    for (int next = 0; next < pCount; next += 8)
    {
        // For 13 pixels the steps start at 0 and 5. Pixels 5 to 7 are computed twice with the same
        // result, and nothing is written past the row.
        const int i = std::min(next, pCount - 8); // The last eight may overlap those before them.
        __m256i low = _mm256_set1_epi16(TheProductRounding);
        __m256i high = low;
        for (int row = 0; row < 2 * pairCount; ++row)
        {
            const __m256i weight = _mm256_set1_epi16(GetWeight(pWeights, row));
            low = _mm256_add_epi16(low, _mm256_mulhrs_epi16(Load(pRows[row] + i), weight));
            high = _mm256_add_epi16(high, _mm256_mulhrs_epi16(Load(pRows[row] + i + 4), weight));
        }
        StorePixels(pTarget + i, _mm256_packus_epi16(_mm256_srli_epi16(low, TheProductBits),
                                                     _mm256_srli_epi16(high, TheProductBits)));
    }
}

template <int KnownPairs>
AVX2 void FilterDownWith(const TSample* const* __restrict pRows, const TWeightPair* __restrict pWeights, int pPairCount,
                         TSample* __restrict pTarget, int pCount)
{
    const int pairCount = KnownPairs != 0 ? KnownPairs : pPairCount;
    // Goes by whole blocks like FilterAcrossWith, so the rows and the target need the same
    // padding.
    for (int i = 0; i < pCount; i += TheBlockSize)
    {
        TSums sums;
        for (int pair = 0; pair < pairCount; ++pair)
        {
            const __m256i first = Load(pRows[2 * pair] + i);
            const __m256i second = Load(pRows[2 * pair + 1] + i);
            // Unpacking interleaves the two rows within each half vector, so pixels 0 and 2 go to
            // Even and 1 and 3 to Odd, as Round expects.
            sums.Add(_mm256_unpacklo_epi16(first, second), _mm256_unpackhi_epi16(first, second), pWeights[pair]);
        }
        Store(pTarget + i, sums.Round());
    }
}

void FilterAcross(const TSample* pSource, const TRowFilter& pFilter, TSample* pTarget, int pCount)
{
    constexpr std::array forms{FilterAcrossWith<0>, FilterAcrossWith<1>, FilterAcrossWith<2>};
    forms[ToKnownPairs(pFilter.PairCount)](pSource, pFilter, pTarget, pCount);
}

bool FilterOpaqueAcross(const TPixel* pSource, int pSourceCount, const TRowFilter& pFilter, TSample* pTarget,
                        int pCount)
{
    constexpr std::array forms{FilterOpaqueAcrossWith<0>, FilterOpaqueAcrossWith<1>, FilterOpaqueAcrossWith<2>};
    return forms[ToKnownPairs(pFilter.PairCount)](pSource, pSourceCount, pFilter, pTarget, pCount);
}

void FilterOpaqueDown(const TSample* const* pRows, const TWeightPair* pWeights, int pPairCount, TPixel* pTarget,
                      int pCount)
{
    constexpr std::array forms{FilterOpaqueDownWith<0>, FilterOpaqueDownWith<1>, FilterOpaqueDownWith<2>};
    forms[ToKnownPairs(pPairCount)](pRows, pWeights, pPairCount, pTarget, pCount);
}

void FilterDown(const TSample* const* pRows, const TWeightPair* pWeights, int pPairCount, TSample* pTarget, int pCount)
{
    constexpr std::array forms{FilterDownWith<0>, FilterDownWith<1>, FilterDownWith<2>};
    forms[ToKnownPairs(pPairCount)](pRows, pWeights, pPairCount, pTarget, pCount);
}

/// Rounds a channel of eight samples, times a scale, and shifts it to its place in a pixel.
AVX2 __m256i Restore(__m256i pValues, __m256 pScale, int pShift)
{
    const __m256 scaled = _mm256_add_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(pValues), pScale), _mm256_set1_ps(0.5F));
    return _mm256_slli_epi32(_mm256_cvttps_epi32(scaled), pShift);
}

AVX2 __m256i UnpremultiplyTranslucent(__m256i pLow, __m256i pHigh)
{
    const auto low = _mm256_castsi256_ps(pLow);
    const auto high = _mm256_castsi256_ps(pHigh);
    // Gathers the low half of each sample, blue and green; the next line gathers the high half,
    // red and alpha. The pixels come out in the order 0, 1, 4, 5, 2, 3, 6, 7, just as packus
    // leaves them, so StorePixels serves both cases.
    const __m256i blueGreen = _mm256_castps_si256(_mm256_shuffle_ps(low, high, _MM_SHUFFLE(2, 0, 2, 0)));
    const __m256i redAlpha = _mm256_castps_si256(_mm256_shuffle_ps(low, high, _MM_SHUFFLE(3, 1, 3, 1)));
    const __m256i lowWord = _mm256_set1_epi32(0xFFFF);
    const __m256i weight = _mm256_srli_epi32(redAlpha, 16);
    const __m256 scale =
        _mm256_div_ps(_mm256_set1_ps(255.0F), _mm256_cvtepi32_ps(_mm256_max_epi32(weight, _mm256_set1_epi32(1))));
    return Restore(blueGreen & lowWord, scale, 0) | Restore(_mm256_srli_epi32(blueGreen, 16), scale, 8) |
           Restore(redAlpha & lowWord, scale, 16) | Restore(weight, _mm256_set1_ps(1.0F / 255.0F), 24);
}

AVX2 void Unpremultiply(const TSample* pSamples, TPixel* pPixels, int pCount)
{
    const __m256i full = _mm256_set1_epi16(static_cast<std::int16_t>(255 * 255));
    const __m256i alphaOnly = _mm256_set1_epi64x(static_cast<std::int64_t>(0xFFFFULL << 48));
    int i = 0;
    for (; i + 8 <= pCount; i += 8)
    {
        const __m256i low = FlipBias(Load(pSamples + i));
        const __m256i high = FlipBias(Load(pSamples + i + 4));
        // 65025 is the largest weight, so the smaller of two alphas equals it only if both pixels
        // are opaque; one test thus covers eight pixels.
        const bool opaque = _mm256_testz_si256(_mm256_min_epu16(low, high) ^ full, alphaOnly);
        const __m256i pixels =
            opaque ? _mm256_packus_epi16(DivideBy255(low), DivideBy255(high)) : UnpremultiplyTranslucent(low, high);
        StorePixels(pPixels + i, pixels);
    }
    Portable::Unpremultiply(pSamples + i, pPixels + i, pCount - i);
}

} // namespace Avx2

} // namespace

const TResizeRows& GetResizeRows()
{
    // The tables are static, so the returned reference stays valid. The order of the functions
    // must match the members of TResizeRows.
    static constexpr TResizeRows ThePortableRows{Portable::Premultiply,        Portable::FilterAcross,
                                                 Portable::FilterDown,         Portable::Unpremultiply,
                                                 Portable::FilterOpaqueAcross, Portable::FilterOpaqueDown};
    static constexpr TResizeRows TheAvx2Rows{Avx2::Premultiply,   Avx2::FilterAcross,       Avx2::FilterDown,
                                             Avx2::Unpremultiply, Avx2::FilterOpaqueAcross, Avx2::FilterOpaqueDown};
    return *PickForProcessor(&ThePortableRows, &TheAvx2Rows);
}
