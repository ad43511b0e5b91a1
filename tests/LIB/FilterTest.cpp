/*
 * Puts a source through one filter at a time and checks the pixels, size, position and render
 * result that come out. A test sets values on the rows, renders a pass, and then reads that last
 * pass through aPass, Image(), Size() and Output(). Several passes run on the same rows, so many
 * checks are about what a stream keeps from one pass to the next, and when an old mapping has to
 * go. The expected offsets follow from a frame of 640 by 480, except where a test sets aFrame.
 */
#include "tests/support/EffectTest.h"

#include <climits>

using Filters = TEffectTest;
using Transparency = TEffectTest;
using BriCon = TEffectTest;
using Crop = TEffectTest;
using Offset = TEffectTest;
using Resize = TEffectTest;

namespace
{

// Noise as seen through a window whose top left corner is at (pLeft, pTop), which is what a crop
// should show.
TPainter NoiseFrom(int pLeft, int pTop)
{
    return [=](int pX, int pY) { return Noise()(pLeft + pX, pTop + pY); };
}

} // namespace

TEST_F(Filters, SkipWhatIsUnchangedAndAnswerForWhatIsMissing)
{
    // The last entry is the result when the parameter holds no number: Transparency lets its
    // source through, the others report the missing value.
    const std::tuple<const wchar_t*, const wchar_t*, TRenderResult> cases[] = {
        {L"Transparency", L"Opacity factor", renderPASS_THROUGH},
        {L"Brightness Contrast", L"Light", renderNO_VALUE},
        {L"cropping", L"Bottom", renderNO_VALUE},
        {L"Offset", L"Vertical Offset", renderNO_VALUE},
        {L"resize", L"Vertical Ratio", renderNO_VALUE},
    };
    for (const auto& [type, param, withoutValue] : cases)
    {
        SCOPED_TRACE(wxString(type));
        TKVSourceRow& source = AddPattern({33, 21});
        TKVFilterRow& filter = AddFilter(type, source, {{param, 40}});
        EXPECT_TRUE(Render(source).WasDrawn(filter));
        // With nothing changed, a second pass must not draw again, while a new seed in the source
        // below must reach the filter.
        EXPECT_FALSE(Render(source).WasDrawn(filter));
        Set(source, {{L"Seed", 1}});
        EXPECT_TRUE(Render(source).WasDrawn(filter));

        filter.SwitchOn(false);
        // A filter that is off adds no stream of its own: the output is the very stream of the
        // source.
        EXPECT_EQ(Render(source).GetOutput(), source.GetStream());
        filter.SwitchOn(true);
        for (const TVariant& noNumber : {TVariant(TheNaN), TVariant(wxString("40"))})
        {
            Set(filter, {{param, noNumber}});
            EXPECT_EQ(Render(source).GetResult(filter), withoutValue);
        }
        Set(filter, {{param, 40}});
        // Neither switching off nor a value without a number discards the result for 40, so
        // returning to 40 finds it still up to date.
        EXPECT_FALSE(Render(source).WasDrawn(filter));

        // An empty source makes the filter invalid, and then it must neither claim to be opaque
        // nor offer a size handle.
        Set(source, {{L"Width", 0}});
        EXPECT_EQ(Render(source).GetResult(filter), renderINVALID);
        EXPECT_FALSE(filter.GetStream()->IsOpaque());
        EXPECT_EQ(aPass->FillSizeHandle(filter), nullptr);
    }
}

TEST_F(Transparency, FadesItsSourceOverTime)
{
    TKVSourceRow& source = AddPattern({33, 21}, nullptr, {{L"Opaque", 1}, {L"X", 5}});
    TKVFilterRow& fade = AddFilter(L"Transparency", source);
    fade.GetParam(0)->SetKey(0, 120);
    fade.GetParam(0)->SetKey(140, -20);
    EXPECT_EQ(Render(source, 10).GetResult(fade), renderPASS_THROUGH);
    for (const auto& [time, alpha] : {std::pair(80, 102U), {130, 0U}})
    {
        Render(source, time);
        // Only the alpha changes. The colour bits stay as they are, even at alpha 0.
        EXPECT_TRUE(Shows(Image(), [top = alpha << 24](int pX, int pY) { return (Noise()(pX, pY) & 0xFFFFFF) | top; }));
        EXPECT_EQ(Output().GetPosition(), wxSize(5, 0));
        EXPECT_FALSE(Output().IsOpaque());
    }
}

TEST_F(Transparency, StaysWithinItsMask)
{
    TKVSourceRow& source = AddPattern({33, 21});
    TKVFilterRow& fade = AddFilter(L"Transparency", source, {{L"Opacity factor", 0}});
    // A mask inside the image, one that reaches over its left and bottom edges, one wholly to the
    // right of its 33 columns, and none at all, which means the whole image.
    for (const TFilterMask mask : {TFilterMask({3, 4, 10, 5}), {{-5, 19, 99, 99}}, {{40, 0, 5, 5}}, {}})
    {
        fade.SetMask(mask);
        Render(source);
        EXPECT_TRUE(Shows(Image(), [&](int pX, int pY) {
            // A factor of 0 clears the alpha inside the mask; outside it the pixel must keep all
            // of its bits.
            return Noise()(pX, pY) & (!mask || mask->Contains(pX, pY) ? 0xFFFFFF : ~0U);
        }));
    }
}

TEST_F(BriCon, AdjustsAllColoursOrEachOnItsOwn)
{
    TKVSourceRow& source = AddPattern({33, 21}, nullptr, {{L"Opaque", 1}});
    // While "Adjust by colour" is off, the values for green and blue have no effect, so the noise
    // comes out unchanged. The result is still renderVALID and not a pass-through.
    TKVFilterRow& filter = AddFilter(L"Brightness Contrast", source, {{L"Green Light", 100}, {L"Blue Contrast", 0}});
    EXPECT_EQ(Render(source).GetResult(filter), renderVALID);
    EXPECT_TRUE(Shows(Image(), OpaqueNoise()));
    EXPECT_TRUE(Output().IsOpaque());

    Set(filter, {{L"Light", 0}});
    Render(source);
    EXPECT_TRUE(Shows(Image(), Flat(0xFF000000)));
    // A setup of NaN counts as on. Red then takes the common light of 0 and becomes 00, green has
    // light 100 and becomes FF, and blue has contrast 0 and becomes the middle value 80.
    Set(filter, {{L"Adjust by colour", TheNaN}});
    Render(source);
    EXPECT_TRUE(Shows(Image(), Flat(0xFF00FF80)));
}

TEST_F(Crop, ViewsTheRectangleOfEachMode)
{
    // Mode 0 takes the four edges in percent. Mode 1 takes a size and says how the rest is shared
    // out: size 50 leaves 320 columns, and offset 50 puts 160 of them on the left. Mode 2 takes
    // one margin for both sides, so 10 leaves 640 - 2 * 64 = 512, and 60 leaves nothing. Mode 3
    // uses a single margin for all sides. NaN stands where a mode needs no value.
    const struct
    {
        int Mode;
        double Params[4];
        wxRect Expected;
        int SourceWidth = 640;
    } cases[] = {
        {0, {25, 75, 0, 100}, {160, 0, 320, 480}},
        {0, {0, 50, 10, 20}, {0, 48, 51, 48}, 101},
        {0, {50, 100, 0, 100}, {51, 0, 50, 480}, 101},
        {0, {75, 25, 0, 100}, {}},
        {1, {50, 50, TheNaN, 50}, {160, 120, 320, 240}},
        {1, {50, 100, TheNaN, 0}, {320, 0, 320, 240}},
        {2, {10, TheNaN, 25, TheNaN}, {64, 120, 512, 240}},
        {2, {60, TheNaN, 0, TheNaN}, {}},
        {3, {10, TheNaN, TheNaN, TheNaN}, {64, 48, 512, 384}},
    };
    // With 101 columns the edges are rounded, not the widths: 50 % is 50.5 and becomes 51, so the
    // left half has 51 columns and the right half 50, with no gap or overlap.
    for (const auto& test : cases)
    {
        SCOPED_TRACE(&test - cases);
        TKVSourceRow& source = AddPattern({test.SourceWidth, 480}, nullptr, {{L"X", 7}});
        TKVFilterRow& crop =
            AddFilter(L"cropping", source, {{L"Keep proportion", test.Mode & 1}, {L"Keep symmetry", test.Mode & 2}});
        // By index, since the labels of these parameters change with the two setups.
        for (int i = 0; i < 4; ++i)
            crop.GetParam(i)->SetValue(test.Params[i]);
        ASSERT_EQ(Render(source).GetResult(crop), test.Expected.IsEmpty() ? renderEMPTY : renderVALID);
        if (test.Expected.IsEmpty())
            continue;
        EXPECT_EQ(Size(), test.Expected.GetSize());
        EXPECT_EQ(wxSize(Image().aWidth, Image().aHeight), Size());
        // The crop copies nothing: its first pixel is a place within the source's own bitmap, so
        // it is valid only as long as that bitmap is.
        EXPECT_EQ(Image().aPixels, source.GetStream()->GetBitmap()->GetRow(test.Expected.y) + test.Expected.x);
        // Cropping leaves the position alone, wherever the rectangle lies in the source.
        EXPECT_EQ(Output().GetPosition(), wxSize(7, 0));
    }
}

TEST_F(Crop, FollowsASourceThatShrinks)
{
    TKVSourceRow& source = AddPattern({640, 480});
    AddFilter(L"cropping", source, {{L"Left", 50}});
    Render(source);
    // The view from the first pass began at column 320 of a bitmap that is now 20 wide. It has to
    // be worked out anew from the new size: 50 % of 20 is column 10.
    Set(source, {{L"Width", 20}, {L"Height", 9}});
    Render(source);
    EXPECT_EQ(Size(), wxSize(10, 9));
    EXPECT_TRUE(Shows(Image(), NoiseFrom(10, 0)));
}

TEST_F(Crop, MapsAnewAfterPassingThrough)
{
    TKVSourceRow& source = AddPattern({640, 480});
    TKVFilterRow& crop = AddFilter(L"cropping", source, {{L"Left", 25}, {L"Right", 75}});
    Render(source);
    Set(crop, {{L"Left", 0}, {L"Right", 100}});
    EXPECT_EQ(Render(source).GetResult(crop), renderPASS_THROUGH);
    // The last real mapping began at column 160. If the pass-through in between hid the change of
    // "Left", the view would still start there instead of at 0.
    Set(crop, {{L"Right", 50}});
    Render(source);
    EXPECT_TRUE(Shows(Image(), NoiseFrom(0, 0)));
}

TEST_F(Offset, MovesItsSourcesOwnPixels)
{
    TKVSourceRow& source = AddPattern({320, 240}, nullptr, {{L"Y", 10}});
    TKVFilterRow& offset = AddFilter(L"Offset", source);
    // 100 % moves by half of frame and source together, (640 + 320) / 2 = 480, at which the source
    // has just left the frame. The source's own position is added: -50 % of (480 + 240) / 2 is
    // -180, and with Y = 10 that makes -170. Fractions are cut towards zero, so 159.84 gives 159
    // on either side. Values out of range stop at the limits of int.
    const std::tuple<double, double, wxSize> cases[] = {
        {100, 0, {480, 10}},    {50, -50, {240, -170}}, {33.3, 0, {159, 10}},
        {-33.3, 0, {-159, 10}}, {0, 0, {0, 10}},        {1e12, -TheInfinity, {INT_MAX, INT_MIN}},
    };
    for (const auto& [hori, vert, position] : cases)
    {
        Set(offset, {{L"Horizontal Offset", hori}, {L"Vertical Offset", vert}});
        EXPECT_EQ(Render(source).GetResult(offset), hori == 0 ? renderPASS_THROUGH : renderVALID);
        EXPECT_EQ(offset.GetStream()->GetPosition(), position);
        // Only the position is new; the bitmap is the source's own object.
        EXPECT_EQ(&Image(), source.GetStream()->GetBitmap());
    }
}

TEST_F(Offset, IsMarkedWhenTheFrameMovesItButNotForPassingThrough)
{
    TKVSourceRow& source = AddPattern({320, 240});
    TKVFilterRow& offset = AddFilter(L"Offset", source);
    AddFilter(L"Brightness Contrast", source);
    for (const int percent : {50, 0, 50})
    {
        Set(offset, {{L"Horizontal Offset", percent}});
        Render(source);
    }
    // The second 50 leads to the same position as the first, so the 0 in between must not make the
    // offset count as drawn.
    EXPECT_FALSE(aPass->WasDrawn(offset));
    // No value has changed, but the offset depends on the frame: half of (1280 + 320) / 2 is 400.
    // The filter behind it must take over the new position although its pixels stay the same.
    aFrame.x = 1280;
    Render(source);
    EXPECT_EQ(Output().GetPosition(), wxSize(400, 0));
}

TEST_F(Offset, ReportsASourceThatIsSwappedWithinAPass)
{
    TKVSourceRow& source = AddPattern({32, 24});
    const TKVFilterRow& offset = AddFilter(L"Offset", source, {{L"Vertical Offset", 10}});
    Render(source);
    source.InitNewRow();
    // The size handle is asked for after the source's stream has been replaced, so the stream that
    // the offset remembers is no longer the one below it. That is reported, and the size is still
    // computed: 640 + 32 by 480 + 24.
    EXPECT_EQ(AssertionsOf([&] { EXPECT_EQ(aPass->FillSizeHandle(offset)->RefSize, wxSize(672, 504)); }),
              "src/LIB/Str/VideoStream/OffsetStream.cpp getRefSize: Assert failure "
              "(pContext->GetSubStream(filterSourceMAIN, true) != aSubStream)");
}

TEST_F(Resize, ScalesSizeAndPosition)
{
    TKVSourceRow& source = AddPattern({641, 48}, nullptr, {{L"X", 101}, {L"Y", -51}, {L"Opaque", 1}});
    TKVFilterRow& resize = AddFilter(L"resize", source);
    EXPECT_EQ(Render(source).GetResult(resize), renderVALID);
    EXPECT_TRUE(Shows(Image(), OpaqueNoise()));

    Set(resize, {{L"Horizontal Ratio", 50}, {L"Vertical Ratio", 200}});
    Render(source);
    // 50 % of 641 is 320.5, and a size is rounded up from the half.
    EXPECT_EQ(Size(), wxSize(321, 96));
    Set(resize, {{L"Keep proportion", 1}, {L"Vertical Ratio", TheNaN}});
    Render(source);
    EXPECT_EQ(Size(), wxSize(321, 24));
    // A position is cut towards zero instead: 50.5 gives 50, and -25.5 gives -25.
    EXPECT_EQ(Output().GetPosition(), wxSize(50, -25));
    EXPECT_TRUE(Output().IsOpaque());

    // Too small and too large are told apart. 0.1 % of 48 rows leaves none, and negative ratios
    // are empty too, while 20000 % would need 128200 by 9600 pixels and is refused.
    for (const double ratio : {0.1, -100.0, -1e12, 20000.0, 1e12, TheInfinity})
    {
        Set(resize, {{L"Horizontal Ratio", ratio}});
        EXPECT_EQ(Render(source).GetResult(resize), ratio < 1 ? renderEMPTY : renderINVALID) << ratio;
    }
}

TEST_F(Resize, MovesThoughItsRoundedSizeStays)
{
    TKVSourceRow& source = AddPattern({12, 9}, nullptr, {{L"X", 299}});
    TKVFilterRow& resize = AddFilter(L"resize", source, {{L"Keep proportion", 1}});
    Render(source);
    // 12.48 by 9.36 rounds to the old 12 by 9, but 299 * 1.04 = 310.96 moves the image to 310. An
    // unchanged size is therefore no proof that nothing is to be done.
    Set(resize, {{L"Horizontal Ratio", 104}});
    Render(source);
    EXPECT_EQ(Size(), wxSize(12, 9));
    EXPECT_EQ(Output().GetPosition(), wxSize(310, 0));
}

TEST_F(Resize, MayExceedTheMixersLimit)
{
    aFrame = {1920, 1080};
    TKVSourceRow& shape = aTimeline.AddSource(L"Shape");
    AddFilter(L"resize", shape, {{L"Keep proportion", 1}, {L"Horizontal Ratio", 500}});
    Render(shape);
    // That is 51.84 million pixels, where a mixer refuses anything above 40 million. The last
    // pixel is read to show that the image is there to its end.
    ASSERT_EQ(Size(), wxSize(9600, 5400));
    EXPECT_EQ(Image().GetRow(5399)[9599], 0xFFFFFFFF);
}
