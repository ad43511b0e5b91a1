/*
 * Checks the bitmap operations against a slow reference computed pixel by pixel, in doubles where
 * values are mixed. Source images come from painters, functions of x and y, so the expected pixel
 * is a formula over the same functions and no stored images are needed. Blending and filtering may
 * differ from the reference by 1, while copies, clipping and shapes without smoothing must match
 * exactly. The last test runs operations with AVX2 off and on and requires equal pixels, which
 * carries the results of one form over to the other.
 */
#include "platform/Processor.h"
#include "tests/support/Pixels.h"

#include <wx/gdicmn.h>

#include <climits>
#include <cmath>

namespace
{

/// A sum of pixels, each weighted by its alpha and a share, in doubles.
struct TExactMix
{
    // Weighting by alpha keeps the colour of a clear pixel out of the mix.
    void Add(TPixel pPixel, double pShare)
    {
        for (int c = 0; c < 3; ++c)
            Color[c] += Channel(pPixel, c) * AlphaOf(pPixel) * pShare;
        Alpha += AlphaOf(pPixel) * pShare;
    }

    TPixel Round() const
    {
        TPixel pixel = std::lround(Alpha) << 24;
        // The colour sums are divided by the alpha sum, so a mix without any alpha skips the loop
        // and stays 0.
        for (int c = 0; c < 3 && Alpha > 0; ++c)
            pixel |= std::lround(Color[c] / Alpha) << 8 * c;
        return pixel;
    }

    double Color[3] = {};
    double Alpha = 0;
};

/// The share of each source pixel in a target pixel, under a triangle filter.
std::vector<double> GetShares(int pTarget, int pSourceSize, int pTargetSize)
{
    const double scale = static_cast<double>(pSourceSize) / pTargetSize;
    std::vector<double> shares(pSourceSize);
    double total = 0;
    // The triangle reaches one source pixel when enlarging and scale pixels when shrinking. From 4
    // to 2 pixels the scale is 2 and target 0 has its centre at 1, so the weights are 1.5, 1.5,
    // 0.5 and 0, with a total of 3.5.
    for (int i = 0; i < pSourceSize; ++i)
        total += shares[i] = std::max(0.0, std::max(scale, 1.0) - std::abs(i + 0.5 - (pTarget + 0.5) * scale));
    // At a border, part of the triangle falls outside; dividing by the total makes the shares add
    // up to 1 there too.
    for (double& share : shares)
        share /= total;
    return shares;
}

const std::pair<wxSize, wxSize> TheResizes[] = {
    {{37, 23}, {25, 15}}, {{25, 15}, {37, 23}}, {{61, 5}, {7, 33}},   {{1, 1}, {9, 3}},  {{19, 21}, {1, 1}},
    {{17, 9}, {17, 4}},   {{64, 3}, {2, 3}},    {{50, 2}, {2101, 3}}, {{9, 96}, {9, 3}},
};

/// Opaque, but for one pixel that a resize meets only when it is well under way.
TPainter OpaqueButFor(wxPoint pHole, TPixel pAlpha)
{
    // An opaque alpha of 255 xor 255 - pAlpha is pAlpha: for 254 that is 255 xor 1.
    return
        [=](int pX, int pY) { return OpaqueNoise()(pX, pY) ^ (wxPoint(pX, pY) == pHole ? (255 - pAlpha) << 24 : 0); };
}

} // namespace

TEST(Bitmap, AllocateKeepsItsMemoryAndRefusesImpossibleSizes)
{
    TAllocBitmap bitmap;
    bitmap.Allocate(7, 5);
    Paint(bitmap, Noise());
    const TPixel* const pixels = bitmap.aPixels;
    // 32768 by 16384 pixels of 4 bytes are 2^31 bytes, one more than an int can hold. INT_MAX by 0
    // is refused although it has no pixels.
    for (const auto& [width, height] :
         {std::pair(-1, 5), {5, -1}, {1 << 15, 1 << 14}, {INT_MAX, INT_MAX}, {INT_MAX, 0}})
        EXPECT_THROW(bitmap.Allocate(width, height), std::length_error);
    EXPECT_TRUE(Shows(bitmap, Noise()));

    unsigned foreign[6] = {};
    bitmap.LoadDIB(foreign, 3, 2);
    EXPECT_EQ(bitmap.GetRow(1), foreign + 3);
    bitmap.Allocate(7, 5);
    EXPECT_EQ(bitmap.GetRawData(), pixels);
    bitmap.LoadDIB(foreign, 3, 2);
    bitmap.Empty();
    EXPECT_EQ(bitmap.aPixels, nullptr);
}

TEST(Bitmap, OperationsClipToBothBitmaps)
{
    const TTestImage source(9, 7, Noise(1));
    for (const int x : {INT_MIN, -4, 0, 8, 13, INT_MAX})
        for (const int from : {INT_MIN, -2, 3, INT_MAX})
            for (const int size : {-1, 5, INT_MAX})
            {
                const TTestImage target(13, 11, Noise(2));
                target.BitBlt(x, 2, source, from, -1, size, size);
                // Source row -1 would land on target row 2, so target row 3 shows source row 0.
                // The coordinates are 64 bits wide because pX - x overflows an int when x is
                // INT_MIN.
                EXPECT_TRUE(Shows(target, [&](std::int64_t pX, std::int64_t pY) {
                    const std::int64_t u = pX - x + from;
                    const std::int64_t v = pY - 3;
                    const bool copied = pX >= x && pX - x < size && pY - 2 < size && u >= 0 && u < 9 && v >= 0 && v < 7;
                    return copied ? Noise(1)(u, v) : Noise(2)(pX, pY);
                }));
                target.Blend(x, x, source, from, from, size, size);
                target.FillRectangle(x, from, size, size, 0);
                target.SubstNonTransparent(from, x, size, size, 0);
                target.FillEllipse(size, from, ~0U, true);
                target.FillRectangle(x, size, ~0U, from > 0);
                target.ApplyAlpha(source, 0.5);
            }

    TBitmap view;
    view.MapSubBmp(source, 6, -1, 9, 4);
    EXPECT_EQ(std::tuple(view.aPixels, view.aWidth, view.aHeight), std::tuple(source.aPixels + 6, 3, 3));
}

TEST(Bitmap, BlendPutsTheSourceBehindAtEveryPairOfAlphas)
{
    // The front's alpha is the column and the back's is the row, so the first 256 columns meet
    // each pair once; three more make the width odd.
    const TPainter front = [](int pX, int pY) { return (Noise(1)(pX, pY) >> 8) | TPixel(pX % 256) << 24; };
    const TPainter back = [](int pX, int pY) { return (Noise(2)(pX, pY) >> 8) | TPixel(pY) << 24; };
    const TTestImage target(259, 256, front);
    target.Blend(0, 0, TTestImage(259, 256, back), 0, 0, 259, 256);
    const auto exact = [&](int pX, int pY) {
        TExactMix mix;
        mix.Add(front(pX, pY), 1);
        // The back fills what the front leaves: alpha 128 over 255 gives 128 + 255 * 127 / 255 =
        // 255.
        mix.Add(back(pX, pY), 1 - AlphaOf(front(pX, pY)) / 255.0);
        return mix.Alpha > 0 ? mix.Round() : back(pX, pY);
    };
    EXPECT_TRUE(Shows(target, exact, 1));
    for (int i = 0; i < 256; ++i)
    {
        // Here a difference of 1 is not allowed: an opaque front stays as it was, and an opaque
        // back gives an opaque result.
        EXPECT_EQ(target.GetRow(i)[255], front(255, i));
        EXPECT_EQ(AlphaOf(target.GetRow(255)[i]), 255);
    }
}

TEST(Bitmap, ApplyAlphaScalesOnlyTheAlpha)
{
    for (const double factor : {0.0, 0.4, 0.777, 1.0})
    {
        const TTestImage target(67, 31);
        target.ApplyAlpha(TTestImage(67, 31, Noise()), factor);
        EXPECT_TRUE(Shows(target, [&](int pX, int pY) {
            return (Noise()(pX, pY) & 0xFFFFFF) | std::lround(AlphaOf(Noise()(pX, pY)) * factor) << 24;
        }));
    }
}

TEST(Bitmap, ResizeIsAnAlphaWeightedTriangleFilter)
{
    for (const auto& sizes : TheResizes)
    {
        const wxSize from = sizes.first;
        const wxSize to = sizes.second;
        for (const TPainter& painter : {Noise(), OpaqueNoise(), OpaqueButFor({from.x / 3, from.y / 2}, 0),
                                        OpaqueButFor({from.x - 1, from.y - 1}, 0)})
        {
            const TTestImage target(to.x, to.y);
            target.ResizeBlt(TTestImage(from.x, from.y, painter));
            const auto exact = [&](int pX, int pY) {
                const std::vector<double> across = GetShares(pX, from.x, to.x);
                const std::vector<double> down = GetShares(pY, from.y, to.y);
                TExactMix mix;
                for (int y = 0; y < from.y; ++y)
                    for (int x = 0; x < from.x; ++x)
                        mix.Add(painter(x, y), across[x] * down[y]);
                return mix.Round();
            };
            EXPECT_TRUE(Shows(target, exact, 1)) << from.x << 'x' << from.y << " to " << to.x << 'x' << to.y;
        }
    }
}

TEST(Bitmap, ResizeKeepsFlatColoursAndCopiesAtEqualSize)
{
    // Shrunk by exactly 32, the odd multiples of 16 make every tap a tie to round.
    for (const auto& [from, to] : TheResizes)
        for (const TPixel color : {0xFFFFFFFFU, 0xFF01807FU, 0xFF1030F0U, 0x01FF0381U})
        {
            // At alpha 1 a colour weighted in eight bits could hold only 0 or 1, so 0x81 comes
            // back exactly only with finer steps.
            const TTestImage target(to.x, to.y);
            target.ResizeBlt(TTestImage(from.x, from.y, Flat(color)));
            EXPECT_TRUE(Shows(target, Flat(color)));
        }
    const TTestImage copy(21, 9);
    copy.ResizeBlt(TTestImage(21, 9, Noise()));
    EXPECT_TRUE(Shows(copy, Noise()));
}

TEST(Bitmap, ResizeLetsEveryPixelCountHoweverFarItShrinks)
{
    // One white pixel in five, among invisible red ones, wherever in the five it stands.
    for (int phase = 0; phase < 5; ++phase)
    {
        const TTestImage target(2, 1);
        // A fifth of 255 is 51, or 0x33. The red pixels have alpha 0 and must not tint the white.
        target.ResizeBlt(TTestImage(50000, 2, [=](int pX, int) { return pX % 5 == phase ? 0xFFFFFFFF : 0x00FF0000; }));
        EXPECT_TRUE(Shows(target, Flat(0x33FFFFFF), 1));
    }
}

TEST(Bitmap, ShapesAreCentredWithTheirTrueCoverage)
{
    const std::pair<wxSize, wxSize> cases[] = {
        {{40, 22}, {40, 22}}, {{39, 21}, {40, 22}}, {{15, 9}, {21, 13}}, {{1, 1}, {2, 2}},
        {{1, 1}, {1, 1}},     {{61, 1}, {62, 2}},   {{2, 45}, {4, 45}},  {{30, 30}, {24, 25}},
    };
    for (const auto& sizes : cases)
        for (const bool ellipse : {false, true})
            for (const bool smooth : {false, true})
            {
                const wxSize shape = sizes.first;
                const wxSize bitmap = sizes.second;
                // Scales the shape to -1 to 1 around the bitmap's centre. A rectangle includes its
                // left and top edges but not its right and bottom ones: for 39 in 40 columns, the
                // centre of column 0 gives (1 - 40) / 39 = -1, which is in, and that of column 39
                // gives 1, which is out.
                const auto inside = [&](double pX, double pY) {
                    const double u = (2 * pX - bitmap.x) / shape.x;
                    const double v = (2 * pY - bitmap.y) / shape.y;
                    return ellipse ? u * u + v * v < 1 : u >= -1 && u < 1 && v >= -1 && v < 1;
                };
                const int samples = smooth ? 96 : 1;
                const TTestImage image(bitmap.x, bitmap.y);
                if (ellipse)
                    image.FillEllipse(shape.x, shape.y, 0xFF204080, smooth);
                else
                    image.FillRectangle(shape.x, shape.y, 0xFF204080, smooth);

                const auto sampled = [&](int pX, int pY) {
                    int hits = 0;
                    for (int v = 0; v < samples; ++v)
                        for (int u = 0; u < samples; ++u)
                            hits += inside(pX + (u + 0.5) / samples, pY + (v + 0.5) / samples);
                    const TPixel alpha = std::lround(255.0 * hits / (samples * samples));
                    // A sliver may round to alpha 0 in the image and 1 in the samples, so the
                    // colour is expected only where the image has ink.
                    return alpha << 24 | (AlphaOf(image.GetRow(pY)[pX]) != 0 ? 0x204080 : 0);
                };
                EXPECT_TRUE(Shows(image, sampled, smooth ? 1 : 0))
                    << shape.x << 'x' << shape.y << " ellipse " << ellipse << " smooth " << smooth;
            }
}

TEST(Bitmap, EveryProcessorFormGivesTheSameBytes)
{
    // Stretches that are opaque, translucent and clear, since each may take a path of its own.
    const TPainter mixed = [](int pX, int pY) {
        // Along a row, 24 pixels at a time are made opaque, left as noise or made clear.
        const TPixel noise = Noise()(pX, pY);
        return std::array{noise | TheAlphaMask, noise, noise & ~TheAlphaMask}[(pX + pY) / 24 % 3];
    };
    // The stretches start 5 pixels further left on each next row, so they meet the edges of
    // vectors at different places.
    const TTestImage source(203, 61, [&](int pX, int pY) { return mixed(pX + 3 * pY, 2 * pY); });
    const TTestImage nearlyOpaque(203, 61, OpaqueButFor({100, 40}, 254));
    const std::function<void(const TBitmap&)> operations[] = {
        [&](const TBitmap& pTarget) { pTarget.ResizeBlt(nearlyOpaque); },
        [&](const TBitmap& pTarget) { pTarget.ResizeBlt(source); },
        [&](const TBitmap& pTarget) { pTarget.ApplyAlpha(source, 0.37); },
        [&](const TBitmap& pTarget) { pTarget.Blend(0, 0, source, 0, 0, 999, 999); },
    };
    for (const auto& operation : operations)
        for (const int width : {1, 7, 8, 33, 90, 135, 203, 417})
        {
            // Both targets start with the same pixels, since blending reads them too, so a
            // difference can come only from the processor form.
            const TTestImage portable(width, 1 + width / 3, mixed);
            const TTestImage best(width, 1 + width / 3, mixed);
            AllowAvx2(false);
            operation(portable);
            AllowAvx2(true);
            operation(best);
            EXPECT_TRUE(Shows(best, PixelsOf(portable))) << "operation " << &operation - operations << ", " << width;
        }
}
