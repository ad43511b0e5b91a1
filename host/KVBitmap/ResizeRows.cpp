#include "host/KVBitmap/ResizeRows.h"

#include "platform/Avx2.h"
#include "platform/Processor.h"

#include <algorithm>
#include <array>
#include <bit>

namespace
{

constexpr int TheBias = 32768;
constexpr int TheHalfWeight = 1 << (TheWeightBits - 1);

namespace Portable
{

struct TSum
{
    void Add(const TSample& pFirst, const TSample& pSecond, TWeightPair pWeights)
    {
        for (int c = 0; c < 4; ++c)
            Channels[c] += pFirst.Channels[c] * pWeights.First + pSecond.Channels[c] * pWeights.Second;
    }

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
        const TPixel color = pPixels[i] | TheAlphaMask;
        for (int c = 0; c < 4; ++c)
            pSamples[i].Channels[c] = static_cast<std::int16_t>((color >> 8 * c & 0xFF) * alpha - TheBias);
    }
}

void FilterAcross(const TSample* pSource, const TRowFilter& pFilter, TSample* pTarget, int pCount)
{
    for (int i = 0; i < pCount; ++i)
    {
        const int inBlock = i % TheBlockSize;
        const TWeightPair* weights = pFilter.Weights + (i - inBlock) * pFilter.PairCount + inBlock;
        const TSample* source = pSource + pFilter.Starts[i];
        TSum sum;
        for (int pair = 0; pair < pFilter.PairCount; ++pair)
            sum.Add(source[2 * pair], source[2 * pair + 1], weights[pair * TheBlockSize]);
        pTarget[i] = sum.Round();
    }
}

int FilterOpaqueAcross(const TPixel*, int, const TRowFilter&, TSample*, int)
{
    return 0;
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
        const float scale = 255.0F / static_cast<float>(std::max(weight, 1));
        const auto restore = [&](int pChannel, float pScale) {
            const auto value = static_cast<float>(pSamples[i].Channels[pChannel] + TheBias);
            // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative
            return static_cast<TPixel>(static_cast<int>(value * pScale + 0.5F)) << 8 * pChannel;
        };
        pPixels[i] = restore(0, scale) | restore(1, scale) | restore(2, scale) | restore(3, 1.0F / 255.0F);
    }
}

} // namespace Portable

// A vector holds four samples, or two sums.
namespace Avx2
{

AVX2 __m256i FlipBias(__m256i pSamples)
{
    return _mm256_xor_si256(pSamples, _mm256_set1_epi16(-TheBias));
}

/// The sums of four pixels: the first and third in one vector, the second and fourth in the other.
struct TSums
{
    /// The taps are two samples for each pixel, interleaved channel by channel. All pixels have the same weights.
    AVX2 void Add(__m256i pEvenTaps, __m256i pOddTaps, TWeightPair pWeights)
    {
        const __m256i weights = _mm256_set1_epi32(std::bit_cast<int>(pWeights));
        Even = _mm256_add_epi32(Even, _mm256_madd_epi16(pEvenTaps, weights));
        Odd = _mm256_add_epi32(Odd, _mm256_madd_epi16(pOddTaps, weights));
    }

    /// The same, with weights for each of the four.
    AVX2 void Add(__m256i pEvenTaps, __m256i pOddTaps, const TWeightPair* pWeights)
    {
        const __m256 four = _mm256_castsi256_ps(_mm256_broadcastsi128_si256(LoadHalf(pWeights)));
        const __m256 even = _mm256_permutevar_ps(four, _mm256_setr_epi32(0, 0, 0, 0, 2, 2, 2, 2));
        const __m256 odd = _mm256_permutevar_ps(four, _mm256_setr_epi32(1, 1, 1, 1, 3, 3, 3, 3));
        Even = _mm256_add_epi32(Even, _mm256_madd_epi16(pEvenTaps, _mm256_castps_si256(even)));
        Odd = _mm256_add_epi32(Odd, _mm256_madd_epi16(pOddTaps, _mm256_castps_si256(odd)));
    }

    AVX2 __m256i Round() const
    {
        const __m256i half = _mm256_set1_epi32(TheHalfWeight);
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

/// Sums of opaque pixels to sums of their samples.
AVX2 __m256i WeightAsOpaque(__m256i pSums)
{
    return _mm256_sub_epi32(_mm256_mullo_epi32(pSums, _mm256_set1_epi32(255)),
                            _mm256_set1_epi32(TheBias << TheWeightBits));
}

/// Up to four taps are a single load of the pixels themselves.
template <int KnownPairs>
AVX2 int FilterOpaqueAcrossWith(const TPixel* pSource, int pSourceCount, TRowFilter pFilter, TSample* pTarget,
                                int pCount)
{
    const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(TheAlphaMask));
    const __m256i firstPair =
        _mm256_broadcastsi128_si256(_mm_setr_epi8(0, -1, 4, -1, 1, -1, 5, -1, 2, -1, 6, -1, 3, -1, 7, -1));
    const __m256i pairs[] = {firstPair, firstPair | _mm256_set1_epi8(8)};
    int i = 0;
    for (; i + TheBlockSize <= pCount && pFilter.Starts[i + 3] + 4 <= pSourceCount; i += TheBlockSize)
    {
        const int* const starts = pFilter.Starts + i;
        const __m256i even = _mm256_set_m128i(LoadHalf(pSource + starts[2]), LoadHalf(pSource + starts[0]));
        const __m256i odd = _mm256_set_m128i(LoadHalf(pSource + starts[3]), LoadHalf(pSource + starts[1]));
        TSums sums;
        for (int pair = 0; pair < KnownPairs; ++pair)
            sums.Add(_mm256_shuffle_epi8(even, pairs[pair]), _mm256_shuffle_epi8(odd, pairs[pair]),
                     pFilter.Weights + i * KnownPairs + pair * TheBlockSize);
        Store(pTarget + i, TSums{WeightAsOpaque(sums.Even), WeightAsOpaque(sums.Odd)}.Round());
        if (!_mm256_testc_si256(even & odd, alphaMask)) // Last, or the compiler keeps the constants in the loop.
            break;
    }
    return i;
}

template <int KnownPairs>
AVX2 void FilterDownWith(const TSample* const* __restrict pRows, const TWeightPair* __restrict pWeights, int pPairCount,
                         TSample* __restrict pTarget, int pCount)
{
    const int pairCount = KnownPairs != 0 ? KnownPairs : pPairCount;
    for (int i = 0; i < pCount; i += TheBlockSize)
    {
        TSums sums;
        for (int pair = 0; pair < pairCount; ++pair)
        {
            const __m256i first = Load(pRows[2 * pair] + i);
            const __m256i second = Load(pRows[2 * pair + 1] + i);
            sums.Add(_mm256_unpacklo_epi16(first, second), _mm256_unpackhi_epi16(first, second), pWeights[pair]);
        }
        Store(pTarget + i, sums.Round());
    }
}

void FilterAcross(const TSample* pSource, const TRowFilter& pFilter, TSample* pTarget, int pCount)
{
    constexpr std::array forms{FilterAcrossWith<0>, FilterAcrossWith<1>, FilterAcrossWith<2>};
    forms[pFilter.PairCount <= 2 ? pFilter.PairCount : 0](pSource, pFilter, pTarget, pCount);
}

int FilterOpaqueAcross(const TPixel* pSource, int pSourceCount, const TRowFilter& pFilter, TSample* pTarget, int pCount)
{
    constexpr std::array forms{FilterOpaqueAcrossWith<1>, FilterOpaqueAcrossWith<2>};
    return pFilter.PairCount <= 2 ? forms[pFilter.PairCount - 1](pSource, pSourceCount, pFilter, pTarget, pCount) : 0;
}

void FilterDown(const TSample* const* pRows, const TWeightPair* pWeights, int pPairCount, TSample* pTarget, int pCount)
{
    constexpr std::array forms{FilterDownWith<0>, FilterDownWith<1>, FilterDownWith<2>};
    forms[pPairCount <= 2 ? pPairCount : 0](pRows, pWeights, pPairCount, pTarget, pCount);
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
        const bool opaque = _mm256_testz_si256(_mm256_min_epu16(low, high) ^ full, alphaOnly);
        const __m256i pixels =
            opaque ? _mm256_packus_epi16(DivideBy255(low), DivideBy255(high)) : UnpremultiplyTranslucent(low, high);
        Store(pPixels + i, _mm256_permute4x64_epi64(pixels, _MM_SHUFFLE(3, 1, 2, 0)));
    }
    Portable::Unpremultiply(pSamples + i, pPixels + i, pCount - i);
}

} // namespace Avx2

} // namespace

const TResizeRows& GetResizeRows()
{
    static constexpr TResizeRows ThePortableRows{Portable::Premultiply, Portable::FilterAcross,
                                                 Portable::FilterOpaqueAcross, Portable::FilterDown,
                                                 Portable::Unpremultiply};
    static constexpr TResizeRows TheAvx2Rows{Avx2::Premultiply, Avx2::FilterAcross, Avx2::FilterOpaqueAcross,
                                             Avx2::FilterDown, Avx2::Unpremultiply};
    return *PickForProcessor(&ThePortableRows, &TheAvx2Rows);
}
