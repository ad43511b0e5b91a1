/*
 * Puts a row of back pixels behind front pixels whose colours aren't premultiplied, and writes the
 * result over the front. GetBlendRow picks a portable loop or an AVX2 one, which takes eight
 * pixels at a time and leaves the remainder to the portable loop. Both round the colours by the
 * same formula, so a change to one must be made to the other.
 */
#include "host/KVBitmap/BlendRow.h"

#include "platform/Avx2.h"
#include "platform/Processor.h"

#include <algorithm>

namespace
{

/// The front's share of the colour is in units of 2 to the -15. This is near enough to one to round any byte right.
constexpr float TheWholeShare = 32767;

void BlendRow(TPixel* __restrict pFront, const TPixel* __restrict pBack, int pCount)
{
    for (int i = 0; i < pCount; ++i)
    {
        const auto front = [pixel = pFront[i]](int pShift) { return static_cast<int>(pixel >> pShift & 0xFF); };
        const auto back = [pixel = pBack[i]](int pShift) { return static_cast<int>(pixel >> pShift & 0xFF); };

        const int frontWeight = front(24) * 255;
        // In units of 1/255 of an alpha level. A front alpha of 128 over a back of 255 gives 32640
        // + 255 * 127 = 65025, which is opaque, and a share of 16447, which takes a channel of 255
        // over 0 to 128.
        const int weight = frontWeight + back(24) * (255 - front(24));
        const auto share =
            static_cast<int>(static_cast<float>(frontWeight) / static_cast<float>(std::max(weight, 1)) * TheWholeShare);
        const auto mix = [&](int pShift) {
            return static_cast<TPixel>(back(pShift) + (((front(pShift) - back(pShift)) * share + 0x4000) >> 15))
                   << pShift;
        };
        pFront[i] = static_cast<TPixel>((weight + 127) / 255) << 24 | mix(16) | mix(8) | mix(0);
    }
}

/// Two channels of each pixel, one in the low byte of each 16-bit lane.
AVX2 __m256i Mix(__m256i pFront, __m256i pBack, __m256i pShare)
{
    // mulhrs adds 0x4000 to the product and shifts it by 15, just as the portable mix does.
    return _mm256_add_epi16(pBack, _mm256_mulhrs_epi16(_mm256_sub_epi16(pFront, pBack), pShare));
}

AVX2 __m256i BlendEight(__m256i pFront, __m256i pBack)
{
    const __m256i full = _mm256_set1_epi32(255);
    const __m256i frontAlpha = _mm256_srli_epi32(pFront, 24);
    const __m256i frontWeight = _mm256_mullo_epi16(frontAlpha, full);
    const __m256i weight =
        _mm256_add_epi32(frontWeight, _mm256_mullo_epi16(_mm256_srli_epi32(pBack, 24), frontAlpha ^ full));
    const __m256 ratio =
        _mm256_cvtepi32_ps(frontWeight) / _mm256_cvtepi32_ps(_mm256_max_epi32(weight, _mm256_set1_epi32(1)));
    const __m256i share = _mm256_cvttps_epi32(ratio * TheWholeShare);

    const __m256i lowBytes = _mm256_set1_epi16(0xFF);
    const __m256i blueRed = Mix(pFront & lowBytes, pBack & lowBytes, share | _mm256_slli_epi32(share, 16));
    // The upper halves of share are zero here, so the back's alpha passes through in those lanes
    // and has to be masked off.
    const __m256i green = Mix(_mm256_srli_epi16(pFront, 8), _mm256_srli_epi16(pBack, 8), share) & full;
    return blueRed | _mm256_slli_epi32(green, 8) | _mm256_slli_epi32(DivideBy255(weight), 24);
}

AVX2 void BlendRowAvx2(TPixel* pFront, const TPixel* pBack, int pCount)
{
    const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(TheAlphaMask));
    int i = 0;
    for (; i + 8 <= pCount; i += 8)
    {
        // Most of a real frame is either covered already, or still clear.
        const __m256i front = Load(pFront + i);
        // Clear front pixels give way to the back's and opaque ones stay as they are, which is
        // also what the full formula gives.
        if (_mm256_testz_si256(front, alphaMask))
            Store(pFront + i, Load(pBack + i));
        else if (!_mm256_testc_si256(front, alphaMask))
            Store(pFront + i, BlendEight(front, Load(pBack + i)));
    }
    BlendRow(pFront + i, pBack + i, pCount - i);
}

} // namespace

TBlendRow GetBlendRow()
{
    return PickForProcessor<TBlendRow>(BlendRow, BlendRowAvx2);
}
