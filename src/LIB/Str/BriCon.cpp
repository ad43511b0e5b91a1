#include "LIB/Str/BriCon.h"

#include "ALL/Rounding.h"
#include "platform/Avx2.h"
#include "platform/Processor.h"

#include <bit>

namespace
{

constexpr int TheAlphaLane = 3;

/// Of a contrast from 0 to -32768, this bit is set in the half where the gain is at most 1.
constexpr int TheLowGainBit = 0x4000;

/// Above 50 % the gain doubles each time that the distance to 100 % halves, and is linear in between: the contrast
/// is read as a floating-point number whose leading zeros are the exponent. Beyond the last doubling, at 99.22 %, the
/// gain dips before it rises to 128. That is kept on purpose: a project must look as it always has.
int GetHighMultiplier(int pContrast)
{
    int shift = 7;
    do
    {
        pContrast = pContrast << 1 | 0x8000;
        --shift;
    } while (!(pContrast & TheLowGainBit) && shift > 0);
    if (shift > 0)
        pContrast &= ~TheLowGainBit;
    return pContrast >> shift;
}

int Saturate(int pValue)
{
    return std::clamp(pValue, -32768, 32767);
}

void ApplyToRow(const TBriConCoefficients& pCoefficients, const TPixel* pSource, TPixel* pTarget, int pCount)
{
    const TBriConCoefficients lanes = pCoefficients;
    for (int i = 0; i < pCount; ++i)
    {
        TPixel result = 0;
        for (int lane = 0; lane < 4; ++lane)
        {
            const int centered = static_cast<int>(pSource[i] >> 8 * lane & 0xFF) * 256 - 32768;
            const int lit = Saturate(centered + 2 * lanes.Offset[lane]); // The same as saturating twice.
            const int level = lanes.Base[lane] - ((lit * lanes.Multiplier[lane] + 0x8000) >> 16);
            result |= static_cast<TPixel>(std::clamp(level, 0, 255)) << 8 * lane;
        }
        pTarget[i] = result;
    }
}

/// Four pixels, each byte centred in the upper half of a 16-bit lane, to their levels.
AVX2 __m256i ApplyToLanes(__m256i pCentered, __m256i pOffset, __m256i pBase, __m256i pMultiplier)
{
    const __m256i lit = _mm256_adds_epi16(_mm256_adds_epi16(pCentered, pOffset), pOffset);
    const __m256i carry = _mm256_srai_epi16(_mm256_mullo_epi16(lit, pMultiplier), 15);
    return _mm256_adds_epi16(_mm256_subs_epi16(carry, _mm256_mulhi_epi16(lit, pMultiplier)), pBase);
}

AVX2 void ApplyToRowAvx2(const TBriConCoefficients& pCoefficients, const TPixel* pSource, TPixel* pTarget, int pCount)
{
    const __m256i offset = _mm256_set1_epi64x(std::bit_cast<std::int64_t>(pCoefficients.Offset));
    const __m256i base = _mm256_set1_epi64x(std::bit_cast<std::int64_t>(pCoefficients.Base));
    const __m256i multiplier = _mm256_set1_epi64x(std::bit_cast<std::int64_t>(pCoefficients.Multiplier));
    const __m256i zero = _mm256_setzero_si256();
    int i = 0;
    for (; i + 8 <= pCount; i += 8)
    {
        const __m256i centered = _mm256_xor_si256(Load(pSource + i), _mm256_set1_epi8(-128));
        const __m256i low = ApplyToLanes(_mm256_unpacklo_epi8(zero, centered), offset, base, multiplier);
        const __m256i high = ApplyToLanes(_mm256_unpackhi_epi8(zero, centered), offset, base, multiplier);
        Store(pTarget + i, _mm256_packus_epi16(low, high));
    }
    ApplyToRow(pCoefficients, pSource + i, pTarget + i, pCount - i);
}

} // namespace

void BuildBriConCoefficients(TBriConCoefficients& pCoefficients, const double pContrast[3], const double pLight[3])
{
    const auto setLane = [&](int pLane, int pOffset, int pBase, int pMultiplier) {
        pCoefficients.Offset[pLane] = static_cast<std::int16_t>(pOffset);
        pCoefficients.Base[pLane] = static_cast<std::int16_t>(pBase);
        pCoefficients.Multiplier[pLane] = static_cast<std::int16_t>(pMultiplier);
    };
    for (int channel = 0; channel < 3; ++channel)
    {
        const int lane = 2 - channel;
        const int contrast = SaturateToInt(pContrast[channel] * -327.68);
        const auto light = static_cast<std::int16_t>(SaturateToInt((pLight[channel] - 50.0) * 652.8));

        // The light goes in after a gain below 1 and before a gain above it, so that it can always reach both ends.
        if (contrast >= 0 || (contrast & TheLowGainBit))
            setLane(lane, 0, (light + 0x4040) >> 7, contrast >> 6);
        else
            setLane(lane, light, 128, GetHighMultiplier(contrast));
    }
    setLane(TheAlphaLane, 0, 128, -256);
}

void ApplyBriConCoefficients(const TBriConCoefficients& pCoefficients, const TBitmap& pSource, const TBitmap& pTarget)
{
    const auto applyToRow = PickForProcessor(ApplyToRow, ApplyToRowAvx2);
    for (int y = 0; y < pTarget.aHeight && pTarget.aWidth > 0; ++y)
        applyToRow(pCoefficients, pSource.GetRow(y), pTarget.GetRow(y), pTarget.aWidth);
}
