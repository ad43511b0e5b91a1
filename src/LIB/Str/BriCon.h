// The brightness and contrast kernel: saturating 16-bit arithmetic on the four bytes of a pixel side by side.
#pragma once

#include "DLL/Bmp/Bitmap.h"

/// One lane for each byte of a pixel: blue, green, red, alpha.
struct TBriConCoefficients
{
    std::int16_t Offset[4];     ///< Added twice to the centred value, in 256ths of a level, before the gain.
    std::int16_t Base[4];       ///< Added after the gain, in levels.
    std::int16_t Multiplier[4]; ///< The gain in 256ths, negated so that a gain of 128 fits.
};

/// From percentages of 0 to 100 for red, green and blue. 50 and 50 change nothing.
void BuildBriConCoefficients(TBriConCoefficients& pCoefficients, const double pContrast[3], const double pLight[3]);

/// Fills the target from a source that is at least as large.
void ApplyBriConCoefficients(const TBriConCoefficients& pCoefficients, const TBitmap& pSource, const TBitmap& pTarget);
