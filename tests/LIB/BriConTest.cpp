/*
 * Tests the brightness and contrast kernel, which maps the four bytes of each pixel through 16-bit
 * arithmetic with an offset, a base and a multiplier for each lane. One test pins coefficients and
 * outputs for chosen settings; the other compares the kernel with Reference, a scalar model of one
 * lane, over random coefficients and many widths.
 */
#include "LIB/Str/BriCon.h"
#include "tests/support/Pixels.h"

#include <map>
#include <random>

namespace
{

/// The arithmetic of one lane, one saturating step at a time.
int Reference(const TBriConCoefficients& pCoefficients, int pLane, int pByte)
{
    const auto saturate = [](int pValue) { return std::clamp(pValue, -32768, 32767); };
    const int offset = pCoefficients.Offset[pLane];
    // Moves the byte to the signed range, where 128 becomes 0, and adds the offset twice,
    // saturating each time. With offset 0, multiplier -256 and base 128, byte 64 gives -16384 and
    // a product of 64 * 65536, and so 128 - 64 = 64 in the end.
    const int product = saturate(saturate(256 * pByte - 32768 + offset) + offset) * pCoefficients.Multiplier[pLane];
    // Negates the upper half of the product and corrects it by the top bit of the lower half. Byte
    // 255 with multiplier -128 gives -63.5 * 65536: the upper half is -64, the correction -1, and
    // the result 63.
    const int negated = saturate((static_cast<std::int16_t>(product) < 0 ? -1 : 0) - (product >> 16));
    return std::clamp(saturate(negated + pCoefficients.Base[pLane]), 0, 255);
}

} // namespace

TEST(BriConKernel, GivesTheWorkedValues)
{
    const struct
    {
        double Contrast;
        double Light;
        std::tuple<int, int, int> OffsetBaseMultiplier;
        std::map<int, int> Outputs;
    } cases[] = {
        {50, 50, {0, 128, -256}, {{0, 0}, {64, 64}, {255, 255}}},
        {0, 50, {0, 128, 0}, {{0, 128}, {255, 128}}},
        {25, 50, {0, 128, -128}, {{0, 64}, {192, 160}, {255, 191}}},
        {60, 50, {0, 128, -359}, {{64, 38}, {192, 218}}},
        {75, 50, {0, 128, -512}, {{64, 0}, {128, 128}, {192, 255}}},
        {90, 50, {0, 128, -1434}, {{128, 128}}},
        {99.2, 50, {0, 128, -16160}, {{127, 65}, {129, 191}}},
        {99.5, 50, {0, 128, -11776}, {{127, 82}, {129, 174}}},
        {99.7, 50, {0, 128, -20096}, {{127, 49}, {129, 206}}},
        {100, 50, {0, 128, -32768}, {{127, 0}, {128, 128}, {129, 255}}},
        {50, 0, {0, -127, -256}, {{255, 0}}},
        {50, 25, {0, 1, -256}, {{128, 1}, {255, 128}}},
        {50, 75, {0, 255, -256}, {{0, 127}, {64, 191}}},
        {50, 100, {0, 383, -256}, {{0, 255}}},
        {75, 75, {16319, 128, -512}, {{0, 127}, {64, 255}}},
        {75, 25, {-16319, 128, -512}, {{192, 1}, {255, 127}}},
    };
    const TTestImage ramp(256, 1, [](int pX, int) { return pX * 0x01010101U; });
    for (const auto& test : cases)
    {
        SCOPED_TRACE(testing::Message() << test.Contrast << ", " << test.Light);
        // Only red varies. It comes first in these arrays but is lane 2 of a pixel. At 50 and 50
        // the other colours keep their values.
        const double contrast[] = {test.Contrast, 50, 50};
        const double light[] = {test.Light, 50, 50};
        TBriConCoefficients lanes;
        BuildBriConCoefficients(lanes, contrast, light);
        EXPECT_EQ(std::tuple(lanes.Offset[2], lanes.Base[2], lanes.Multiplier[2]), test.OffsetBaseMultiplier);

        const TTestImage result(256, 1);
        ApplyBriConCoefficients(lanes, ramp, result);
        for (const auto& [input, red] : test.Outputs)
            EXPECT_EQ(result.aPixels[input], input * 0x01000101U + (red << 16));
    }
}

TEST(BriConKernel, IsExactAtEveryWidthAndPitchInEveryForm)
{
    ForEachProcessorForm([] {
        // Seeded inside, so that each form gets the same sequence.
        std::mt19937 random(3);
        for (int width = 1; width < 70; ++width)
        {
            TBriConCoefficients lanes;
            // The shift by 0 to 9 bits mixes in small coefficients, whose results do not all
            // saturate.
            for (std::int16_t* group : {lanes.Offset, lanes.Base, lanes.Multiplier})
                std::generate_n(group, 4, [&] { return static_cast<std::int16_t>(random()) >> random() % 10; });
            const TTestImage target(width, 19);
            // The source is wider and higher than the target, so rows of the two cannot be stepped
            // through by one common width.
            ApplyBriConCoefficients(lanes, TTestImage(width + 5, 20, Noise()), target);
            EXPECT_TRUE(Shows(target, [&](int pX, int pY) {
                TPixel pixel = 0;
                for (int lane = 0; lane < 4; ++lane)
                    pixel |= TPixel(Reference(lanes, lane, Channel(Noise()(pX, pY), lane))) << 8 * lane;
                return pixel;
            }));
        }
    });
}
