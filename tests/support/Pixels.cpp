/*
 * Makes, paints and compares test images. A painter is a function from a position to a pixel, so
 * the same one can fill a bitmap through Paint and serve as the expected result in Shows.
 * TTestImage sets its image inside a larger bitmap of guard pixels, and looks at those when it is
 * destroyed.
 */
#include "tests/support/Pixels.h"

#include "platform/Processor.h"

namespace
{
constexpr TPixel TheGuard = 0xDEADBEEF;
}

TPainter Noise(unsigned pSeed)
{
    return [pSeed](int pX, int pY) {
        // Unsigned arithmetic wraps, so a large position does no harm. The final 1 keeps position
        // (0, 0) with seed 0 from giving 0, which the steps below would leave as 0.
        TPixel bits = pX * 0x9E3779B1U + pY * 0x85EBCA77U + pSeed * 0xC2B2AE3DU + 1;
        bits = (bits ^ bits >> 15) * 0x2C1B3C6DU;
        bits = (bits ^ bits >> 12) * 0x297A2D39U;
        return bits ^ bits >> 15;
    };
}

TPainter OpaqueNoise(unsigned pSeed)
{
    return [noise = Noise(pSeed)](int pX, int pY) { return noise(pX, pY) | TheAlphaMask; };
}

TPainter Flat(TPixel pColor)
{
    return [pColor](int, int) { return pColor; };
}

void Paint(const TBitmap& pBitmap, const TPainter& pPainter)
{
    for (int y = 0; y < pBitmap.aHeight; ++y)
        for (int x = 0; x < pBitmap.aWidth; ++x)
            pBitmap.GetRow(y)[x] = pPainter(x, y);
}

TPainter PixelsOf(const TBitmap& pBitmap)
{
    // The copy drops the row padding and outlives changes to the bitmap. With a width of 9,
    // position (2, 1) is at index 11.
    std::vector<TPixel> pixels;
    for (int y = 0; y < pBitmap.aHeight; ++y)
        pixels.insert(pixels.end(), pBitmap.GetRow(y), pBitmap.GetRow(y) + pBitmap.aWidth);
    return [pixels, width = pBitmap.aWidth](int pX, int pY) { return pixels.at(pY * width + pX); };
}

testing::AssertionResult Shows(const TBitmap& pBitmap, const TPainter& pExpected, int pTolerance)
{
    // Without this, an empty bitmap would pass, as the loops would compare nothing.
    if (pBitmap.aWidth <= 0 || pBitmap.aHeight <= 0)
        return testing::AssertionFailure() << "the bitmap is empty";
    for (int y = 0; y < pBitmap.aHeight; ++y)
        for (int x = 0; x < pBitmap.aWidth; ++x)
        {
            const TPixel actual = pBitmap.GetRow(y)[x];
            const TPixel expected = pExpected(x, y);
            // Channels are compared one by one, so a difference in one cannot carry into the next.
            // Equal pixels skip the loop.
            for (int c = 0; c < 4 && actual != expected; ++c)
                if (std::abs(Channel(actual, c) - Channel(expected, c)) > pTolerance)
                    return testing::AssertionFailure(testing::Message() << "pixel (" << x << ", " << y << ") is "
                                                                        << std::hex << actual << ", not " << expected);
        }
    return testing::AssertionSuccess();
}

TTestImage::TTestImage(int pWidth, int pHeight, const TPainter& pPainter)
{
    aWhole.Allocate(pWidth + 3, pHeight + 2);
    Paint(aWhole, Flat(TheGuard));
    // The image starts at row 1, column 1 of the whole. That leaves a guard row above and below,
    // one guard column on the left and two on the right. It shares the pitch of the whole.
    static_cast<TBitmap&>(*this) = {aWhole.GetRow(1) + 1, pWidth, pHeight, aWhole.aPitch};
    Paint(*this, pPainter);
}

TTestImage::~TTestImage()
{
    // With the image itself painted over, the whole must be nothing but guard pixels.
    Paint(*this, Flat(TheGuard));
    EXPECT_TRUE(Shows(aWhole, Flat(TheGuard))) << "written outside the image";
}

void ForEachProcessorForm(const std::function<void()>& pCheck)
{
    // The best form comes last, so it stays allowed after the loop.
    for (const bool avx2 : {false, true})
    {
        SCOPED_TRACE(avx2 ? "best form" : "portable form");
        AllowAvx2(avx2);
        pCheck();
    }
}
