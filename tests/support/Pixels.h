// Images for tests: patterned, and with padded rows that nothing may write to.
#pragma once

#include "DLL/Bmp/Bitmap.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using TPainter = std::function<TPixel(int pX, int pY)>;

/// Noise in all four channels.
TPainter Noise(unsigned pSeed = 0);
TPainter OpaqueNoise(unsigned pSeed = 0);
TPainter Flat(TPixel pColor);

inline int Channel(TPixel pPixel, int pIndex)
{
    return static_cast<int>(pPixel >> 8 * pIndex & 0xFF);
}

inline int AlphaOf(TPixel pPixel)
{
    return Channel(pPixel, 3);
}

void Paint(const TBitmap& pBitmap, const TPainter& pPainter);

/// The painter of what a bitmap holds now.
TPainter PixelsOf(const TBitmap& pBitmap);

/// Every channel of every pixel is within pTolerance of the painter's.
testing::AssertionResult Shows(const TBitmap& pBitmap, const TPainter& pExpected, int pTolerance = 0);

/// Fails the test if the frame of pixels around it was written to.
class TTestImage : public TBitmap
{
public:
    TTestImage(int pWidth, int pHeight, const TPainter& pPainter = Noise(99));
    TTestImage(const TTestImage&) = delete;
    ~TTestImage();

private:
    TAllocBitmap aWhole;
};

/// Runs a check with the portable pixel code, and with the best that the processor has.
void ForEachProcessorForm(const std::function<void()>& pCheck);
