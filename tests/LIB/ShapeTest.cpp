/*
 * Renders a shape source at changing widths, heights, colours and kinds, and checks the bitmap's
 * size, its opacity and its bottom right pixel. Changes to a row accumulate, so an expectation
 * depends on the steps before it. The second test puts one bad value into a new row, then resets
 * it and expects a white image as large as the frame.
 */
#include "tests/support/EffectTest.h"

using Shape = TEffectTest;

TEST_F(Shape, HasItsSizeAndSaysWhenItIsOpaque)
{
    TKVSourceRow& shape = aTimeline.AddSource(L"Shape");
    const auto expect = [&](TValues pChange, const wxSize& pSize, bool pOpaque, TPixel pCorner) {
        Set(shape, pChange);
        EXPECT_TRUE(Render(shape).WasDrawn(shape));
        EXPECT_EQ(Size(), pSize);
        EXPECT_EQ(Output().IsOpaque(), pOpaque);
        EXPECT_EQ(Image().GetRow(pSize.y - 1)[pSize.x - 1], pCorner);
        EXPECT_FALSE(Render(shape).WasDrawn(shape));
    };
    expect({{L"Shape width", 50}, {L"Shape height", 25}}, {320, 120}, true, 0xFFFFFFFF);
    expect({{L"Shape colour", 0x123456}}, {320, 120}, true, 0xFF123456);
    expect({{L"Anti-aliasing", 1}}, {320, 120}, true, 0xFF123456);
    // The frame is 640 wide, since 50 percent gives 320. A shape of 213 pixels centred in 214
    // covers half of the corner pixel, hence the alpha of 0x80.
    expect({{L"Shape width", 33.4}}, {214, 120}, false, 0x80123456);
    expect({{L"Anti-aliasing", 0.4}}, {213, 120}, true, 0xFF123456);
    expect({{L"Shape", 7}}, {213, 120}, false, 0);
    // The missing height follows from the width: 213 * 480 / 640 is 159.75, so 160.
    expect({{L"Keep proportion", 1}, {L"Shape height", TheNaN}}, {213, 160}, false, 0);
}

TEST_F(Shape, ComesBackFromWhatCannotBeDrawn)
{
    const std::tuple<const wchar_t*, TVariant, TRenderResult> cases[] = {
        {L"Shape width", 0.1, renderEMPTY},       {L"Shape height", -1e12, renderEMPTY},
        {L"Shape width", 1e12, renderINVALID},    {L"Shape height", 200000, renderINVALID},
        {L"Shape height", TheNaN, renderINVALID}, {L"Shape colour", wxString("red"), renderINVALID},
        {L"Shape", TheNaN, renderINVALID},
    };
    for (const auto& [label, value, result] : cases)
    {
        TKVSourceRow& shape = aTimeline.AddSource(L"Shape");
        Set(shape, {{L"Anti-aliasing", 1}});
        Render(shape);
        Set(shape, {{label, value}});
        EXPECT_EQ(Render(shape).GetResult(shape), result) << wxString(label);
        EXPECT_EQ(aPass->FillSizeHandle(shape) != nullptr, result == renderEMPTY);
        Set(shape, {{L"Shape", 0}, {L"Shape width", {}}, {L"Shape height", {}}, {L"Shape colour", {}}});
        Render(shape);
        EXPECT_EQ(Size(), aFrame);
        EXPECT_TRUE(Shows(Image(), Flat(0xFFFFFFFF)));
    }
}
