/*
 * Renders a text source and measures what comes out: the size of the image, the box around its ink
 * and the sum of its alphas. The helpers set parameters on one shared row and render it, so
 * settings last from one call to the next within a test. Many checks compare two renders that
 * should agree, which spares them stored reference images. Others bound the memory in use, or
 * require that bad values give a defined result and can be undone.
 */
#include "tests/support/EffectTest.h"

#include <malloc.h>

#include <set>

namespace
{

class Text : public TEffectTest
{
protected:
    Text() { Set(aRow, {{L"Text font", wxString("20\t0\tArial")}}); }

    wxSize SizeOf(const wxString& pText)
    {
        Set(aRow, {{L"Text", pText}});
        Render(aRow);
        return Size();
    }

    TRenderResult ResultWith(TValues pValues)
    {
        Set(aRow, pValues);
        return *Render(aRow).GetResult(aRow);
    }

    void RenderAt(int pPoints)
    {
        Set(aRow, {{L"Text font", wxString::Format("%d\t0\tArial", pPoints)}});
        Render(aRow);
    }

    /// In pixels, of a frame that is 1000 wide.
    void WrapAt(double pWidth)
    {
        // The width is a percentage of 1000 pixels: 7 becomes 0.75 percent, or 7.5 pixels. The
        // extra half pixel keeps a rounding error from taking a pixel away.
        aFrame.x = 1000;
        Set(aRow, {{L"Wrap Text", 1}, {L"Text Width", (pWidth + 0.5) / 10}});
    }

    /// The box around the ink in some rows, and how much ink there is.
    std::pair<wxRect, int> Ink(int pTop = 0, int pBottom = 99999) const
    {
        wxRect box;
        int amount = 0;
        for (int y = pTop; y < std::min(pBottom, Image().aHeight); ++y)
            for (int x = 0; x < Image().aWidth; ++x)
                if (const int alpha = AlphaOf(Image().GetRow(y)[x]))
                {
                    box.Union({x, y, 1, 1});
                    // The sum does not depend on where the glyphs stand, so it can be compared
                    // between different line breaks.
                    amount += alpha;
                }
        return {box, amount};
    }

    TKVSourceRow& aRow = aTimeline.AddSource(L"text-source");
};

} // namespace

TEST_F(Text, HasSmoothEdgesInExactlyItsColour)
{
    Set(aRow, {{L"Text colour", 0x102030}, {L"Show colour components", 1}});
    // This component replaces the top byte of 0x102030, which is why the ink is expected in
    // 0xF02030.
    aRow.GetParam(7)->SetValue(0xF0);
    SizeOf(L"Sm\u00F6\u00F6th \u0416\u03A9\u05D0");
    std::set<int> alphas;
    // The alpha is taken from the image itself, so this checks the colour under the ink and that
    // clear pixels are zero throughout.
    EXPECT_TRUE(Shows(Image(), [&](int pX, int pY) {
        const TPixel alpha = AlphaOf(Image().GetRow(pY)[pX]);
        alphas.insert(alpha);
        return alpha != 0 ? alpha << 24 | 0xF02030 : 0;
    }));
    EXPECT_TRUE(alphas.size() > 20 && alphas.contains(0) && alphas.contains(255));
    EXPECT_FALSE(Output().IsOpaque());
    EXPECT_FALSE(Render(aRow).WasDrawn(aRow));
}

TEST_F(Text, BreaksLinesExpandsTabsAndCentres)
{
    const wxSize line = SizeOf("HHHHHHHH");
    for (const char* text : {"HHHHHHHH\nH", "HHHHHHHH\r\nH", "HHHHHHHH\rH"})
    {
        EXPECT_EQ(SizeOf(text), wxSize(line.x, 2 * line.y));
        const wxRect second = Ink(line.y).first;
        EXPECT_NEAR(second.x + second.width / 2.0, line.x / 2.0, 2);
    }
    EXPECT_GT(SizeOf("i\ti").x, SizeOf("i   i").x);
    EXPECT_GT(SizeOf("a&b").x, SizeOf("ab").x + 5);
    // The length of 5 keeps the null in the string. The literal is split because b is a hex digit
    // and would join the number before it. The invalid characters must take up room and not end
    // the text.
    EXPECT_GT(SizeOf(wxString(L"a\0\xD800\x7FFFFFFF"
                              L"b",
                              5))
                  .x,
              SizeOf("ab").x);
}

TEST_F(Text, KeepsInkThatOverhangs)
{
    Set(aRow, {{L"Text font", wxString("ib60\t0\tArial")}});
    const wxString letters = L"jW\u0302\u0303\u0308\u0301f";
    SizeOf("\n  " + letters + "  \n");
    // The spaces and blank lines around the letters leave room for accents and slanted strokes.
    // Without that room the ink must be the same, or something was cut off.
    const int whole = Ink().second;
    SizeOf(letters);
    EXPECT_EQ(Ink().second, whole);
}

TEST_F(Text, WrapsAtWordsAndDrawsTheLinesThatItMeasured)
{
    const wxString words = "The quick brown fox jumps over an extraordinarily lazy dog";
    WrapAt(1e12); // Before there is any surface.
    const wxSize longest = SizeOf("extraordinarily");
    Set(aRow, {{L"Wrap Text", 0}});
    const wxSize unwrapped = SizeOf(words);
    const int ink = Ink().second;
    for (int width = 1; width < unwrapped.x; width += 7)
    {
        SCOPED_TRACE(width);
        WrapAt(width);
        const wxSize size = SizeOf(words);
        // A word is not broken, so the longest one sets the least width even when the limit is 1
        // pixel.
        EXPECT_LE(size.x, std::max(width, longest.x));
        EXPECT_GE(size.x, longest.x);
        EXPECT_GT(size.y, unwrapped.y);
        // A word lost or drawn twice would change the ink by more than half a percent.
        EXPECT_NEAR(Ink().second, ink, ink / 200.0);
        EXPECT_GT(Ink(size.y - unwrapped.y).second, 0);
    }
    for (const double width : {unwrapped.x + 0.0, 40000.0, 1e12})
    {
        WrapAt(width);
        EXPECT_EQ(SizeOf(words + "    "), unwrapped);
    }
    WrapAt(5);
    EXPECT_EQ(SizeOf("  indented").y, unwrapped.y);
}

TEST_F(Text, EachDetailOfTheFontChangesTheImage)
{
    Set(aRow, {{L"Show font details", 1}});
    // 20 points at 96 dots per inch are 26.7 pixels, and a line is about 1.2 times as high, so 32.
    EXPECT_NEAR(SizeOf("Hill").y, 20 * 96 / 72.0 * 1.2, 4);
    for (const auto& [detail, value] : {std::pair<int, TVariant>(2, wxString("Courier New")), {3, 30}, {4, 1}, {5, 1}})
    {
        const auto before = Ink();
        aRow.GetParam(detail)->SetValue(value);
        Render(aRow);
        EXPECT_NE(Ink(), before) << detail;
    }
}

TEST_F(Text, LooksTheSameWhetherOrNotItsGlyphsAreCached)
{
    // Latin with accents; Hebrew and joined Arabic; Chinese; an emoji, which has no outline; a missing character.
    for (const wxString line : {L"jW\u0302\u0303\tf", L"\u05E9\u05C1 a \u0645\u0631\u062D\u0628\u0627", L"\u6F22\u5B57",
                                L"a\U0001F389b", L"a\U00100000b"})
    {
        SCOPED_TRACE(line);
        Set(aRow, {{L"Text", line}});
        RenderAt(90);
        const wxSize size = Size();
        const int ink = Ink().second;
        const TPainter cached = PixelsOf(Image());

        // These show nothing, but make too many different characters for the cache.
        wxString invisible;
        for (wchar_t selector = 0xFE00; selector <= 0xFE0D; ++selector)
            invisible << selector << static_cast<wchar_t>(selector - 0xFE00 + 0xE0100);
        ASSERT_EQ(SizeOf(line + "\n" + invisible).x, size.x);
        TBitmap firstLine;
        firstLine.MapSubBmp(Image(), 0, 0, size.x, size.y);
        // If both images were equal, the cache might have served twice and the comparison below
        // would show nothing.
        EXPECT_FALSE(Shows(firstLine, cached)) << "it was drawn in the same way";
        int worst = 0;
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x)
                worst = std::max(worst, std::abs(AlphaOf(firstLine.GetRow(y)[x]) - AlphaOf(cached(x, y))));
        EXPECT_LT(worst, 128) << "an edge has moved by half a pixel";
        EXPECT_NEAR(Ink().second, ink, ink / 200.0);
    }
}

TEST_F(Text, KeepsNoMemoryOfTheSizesThatItHad)
{
    // Bytes in use in the heap, plus those in blocks mapped on their own, where large images go.
    const auto heap = [] { return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd); };
    if (heap() == 0)
        GTEST_SKIP() << "a sanitizer has a heap of its own";
    // Drawing once before the first reading keeps the one-time cost of loading fonts out of the
    // difference.
    SizeOf(L"The End \U0001F389");
    const double before = heap();
    // The sizes run 1200, 1125, 1054 and so on, a new one each time, so anything kept per size
    // would add up. The limit below is smaller than the first image, so that must be freed as
    // well.
    for (int points = 1200; points >= 12; points = points * 15 / 16)
        RenderAt(points);
    EXPECT_LT(heap() - before, 50e6); // The first image alone takes 60 MB.
}

TEST_F(Text, AShortTextAfterALongOneShowsOnlyItself)
{
    SizeOf("A rather long text\nof two lines");
    const TPixel* const surface = Image().aPixels;
    const wxSize size = SizeOf("Short");
    EXPECT_EQ(Image().aPixels, surface);
    EXPECT_EQ(wxSize(Image().aWidth, Image().aHeight), size);
}

TEST_F(Text, LargeGlyphsAreTheSameOnAReusedSurface)
{
    // Each reaches just past the edge of its image: two by their outlines, and two by their stencils.
    const std::pair<wxString, wxString> cases[] = {
        {"rp~", "ib400\t0\tWenQuanYi Micro Hei"},
        {L"\u4FC6", "b141\t0\tArial"},
        {"OL|]0J", "b257\t0\tNoto Color Emoji"},
        {L"\U0001F610", "b400\t0\tArial"},
    };
    for (const auto& [text, font] : cases)
    {
        SCOPED_TRACE(font);
        TKVSourceRow& newRow = aTimeline.AddSource(L"text-source");
        Set(newRow, {{L"Text", text}, {L"Text font", font}});
        Render(newRow);
        const wxSize size = Size();
        const TPainter image = PixelsOf(Image());

        Set(aRow, {{L"Text font", font}});
        // Puts ink on a larger surface first. The text is then drawn on that same memory, which
        // the assertion on the pointer makes sure of, and must match the one from a new row.
        SizeOf(text + text + "\n" + text);
        const TPixel* const surface = Image().aPixels;
        ASSERT_EQ(SizeOf(text), size);
        ASSERT_EQ(Image().aPixels, surface);
        EXPECT_TRUE(Shows(Image(), image));
    }
}

TEST_F(Text, RemembersAFontChangeMadeWhileItWasEmpty)
{
    const wxSize small = SizeOf("Text");
    EXPECT_EQ(ResultWith({{L"Text", wxString()}, {L"Text font", wxString("40\t0\tArial")}}), renderEMPTY);
    EXPECT_GT(SizeOf("Text").y, small.y);
}

TEST_F(Text, IsNotMeasuredAgainWhileItShowsNothing)
{
    SizeOf("Some text");
    // Counts the allocations of a render with nothing to do. After a text that gives no image, a
    // repeated render must not need more, as measuring again would.
    const int idle = CountAllocations([&] { Render(aRow); });
    for (const wxString& text : {wxString('W', 2000), wxString("\n")})
    {
        ASSERT_NE(ResultWith({{L"Text", text}}), renderVALID);
        EXPECT_LE(CountAllocations([&] { Render(aRow); }), idle);
    }
}

TEST_F(Text, AnswersForWhatCannotBeDrawnAndComesBack)
{
    const auto font = [](const wxString& pDescription) {
        return std::tuple(L"Text font", pDescription, renderINVALID);
    };
    // A text that is not a string counts as no text, while a font that is not a string is invalid.
    const std::tuple<const wchar_t*, TVariant, TRenderResult> cases[] = {
        {L"Text", 5, renderEMPTY},
        {L"Text", wxString(L"\u200B"), renderEMPTY},
        {L"Text", wxString("\n"), renderEMPTY},
        {L"Text Width", 0.1, renderEMPTY},
        {L"Text Width", -50, renderEMPTY},
        {L"Text Width", TheNaN, renderINVALID},
        {L"Text colour", {}, renderINVALID},
        {L"Text", wxString('W', 2000), renderINVALID},
        {L"Text", wxString('W', 170000), renderINVALID}, // Wide enough to wrap around in Pango's units.
        {L"Text", wxString('\t', 100000) + "x", renderINVALID},
        {L"Text", wxString('\n', 200000) + "x", renderINVALID},
        {L"Text font", 12, renderINVALID},
        font(""),
        font("ib12"),
        font("x12\t0\tArial"),
        font("12\t0\t"),
        font("0\t0\tArial"),
        font("-5\t0\tArial"),
        font("99999999999\t0\tArial"),
        font("100000\t0\tArial"),
        font("8000\t0\tArial"),
    };
    const wxSize size = SizeOf("Example");
    const TPainter image = PixelsOf(Image());
    for (const auto& [label, value, result] : cases)
    {
        SCOPED_TRACE(testing::Message() << wxString(label) << ' ' << (value.IsText() ? value.OwnedText->Left(20) : ""));
        // The good value is put back after each case, so the next one starts from a valid image
        // again.
        const TVariant good = FindParam(aRow, label).GetValueAt(0);
        EXPECT_EQ(ResultWith({{label, value}, {L"Wrap Text", wxString(label) == L"Text Width"}}), result);
        // Asked again without a change, the row must give the same answer, not that of an earlier
        // image.
        EXPECT_EQ(ResultWith({}), result);
        ASSERT_EQ(ResultWith({{label, good}}), renderVALID);
        ASSERT_EQ(Size(), size);
        EXPECT_TRUE(Shows(Image(), image));
    }
}
