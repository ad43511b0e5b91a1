// For the AVX2 forms of pixel code, which only PickForProcessor may lead to.
#pragma once

#include <immintrin.h>

#define AVX2 [[gnu::target("avx2")]]

AVX2 inline __m128i LoadHalf(const void* pFrom)
{
    return _mm_loadu_si128(static_cast<const __m128i*>(pFrom));
}

AVX2 inline __m256i Load(const void* pFrom)
{
    return _mm256_loadu_si256(static_cast<const __m256i*>(pFrom));
}

AVX2 inline void Store(void* pTo, __m256i pValue)
{
    _mm256_storeu_si256(static_cast<__m256i*>(pTo), pValue);
}

/// In 16-bit lanes. Rounds to the nearest, exactly, up to 255 times 255.
AVX2 inline __m256i DivideBy255(__m256i pValues)
{
    return _mm256_mulhi_epu16(_mm256_add_epi16(pValues, _mm256_set1_epi16(128)), _mm256_set1_epi16(257));
}
