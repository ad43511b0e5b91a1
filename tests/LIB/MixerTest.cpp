/*
 * Checks how a mixer sizes its image, places its sources in it, and decides which of them it needs
 * at all. The sources are listed front to back, and the mixer stops asking once those in front
 * cover the image with opaque pixels. That knowledge of the cover outlasts a pass, so several
 * tests change a source, the size or the list between two passes and look for stale results.
 * Expected images are built from nested Layer() calls in the same front to back order.
 */
#include "tests/support/EffectTest.h"

namespace
{

class Mixer : public TEffectTest
{
protected:
    Mixer() { aFrame = {40, 30}; }

    // Appends behind the sources that are already there. pX and pY count from the centred place,
    // not from a corner.
    TKVSourceRow& AddOpaque(const wxSize& pSize, int pSeed, int pX = 0, int pY = 0)
    {
        return AddPattern(pSize, &aMixer, {{L"Opaque", 1}, {L"Seed", pSeed}, {L"X", pX}, {L"Y", pY}});
    }

    TKVMixerRow& aMixer = aTimeline.AddMixer();
};

/// Opaque noise in a rectangle, in front of something else.
TPainter Layer(const wxRect& pPlace, int pSeed, const TPainter& pBehind = Flat(0))
{
    // The capture copies pPlace and pBehind, so nested calls may pass temporaries.
    return [=](int pX, int pY) {
        return pPlace.Contains(pX, pY) ? OpaqueNoise(pSeed)(pX - pPlace.x, pY - pPlace.y) : pBehind(pX, pY);
    };
}

} // namespace

TEST_F(Mixer, SizesItsImageOrRefuses)
{
    AddOpaque({3, 3}, 0);
    // Halves go to the even number here: 50.5 gives 50, and 51.5 gives 52. The limit is on the
    // area, as 10000 * 4000 pixels are accepted and one more is refused. A size that is zero,
    // negative, huge or NaN makes the mixer invalid, without output.
    const std::tuple<wxSize, double, double, wxSize> cases[] = {
        {{1920, 1080}, 50, 25, {960, 270}}, {{101, 103}, 50, 50, {50, 52}}, {{10000, 4000}, 100, 100, {10000, 4000}},
        {{40000001, 1}, 100, 100, {}},      {{40, 30}, 0, 100, {}},         {{40, 30}, -50, -50, {}},
        {{40, 30}, 1e12, 1e12, {}},         {{40, 30}, 100, TheNaN, {}},
    };
    for (const auto& [frame, width, height, size] : cases)
    {
        aFrame = frame;
        Set(aMixer, {{L"Image Width", width}, {L"Image Height", height}});
        EXPECT_EQ(Render(aMixer).GetResult(aMixer), size.x > 0 ? renderVALID : renderINVALID);
        EXPECT_EQ(aPass->GetOutput() ? Size() : wxSize(), size);
    }
    Set(aMixer, {{L"Keep proportion", 1}, {L"Image Width", 50}});
    Render(aMixer);
    EXPECT_EQ(Size(), wxSize(20, 15));
}

TEST_F(Mixer, PlacesAndClipsItsSourcesFrontToBack)
{
    AddPattern({0, 0}, &aMixer);
    AddOpaque({9, 9}, 9, 500);
    // The place is (frame - size) / 2, cut towards zero, plus the position. Here (40 - 11) / 2 =
    // 14 and 14 - 18 = -4; the 43 columns of the next source give -1.
    AddOpaque({11, 7}, 1, -18, 2);
    AddOpaque({43, 9}, 2, 0, 3);
    AddOpaque({8, 8}, 3, 19, -14);
    Render(aMixer);
    EXPECT_TRUE(Shows(Image(), Layer({-4, 13, 11, 7}, 1, Layer({-1, 13, 43, 9}, 2, Layer({35, -3, 8, 8}, 3)))));
    EXPECT_FALSE(Output().IsOpaque());
    EXPECT_FALSE(Render(aMixer).WasDrawn(aMixer));
}

TEST_F(Mixer, NeverAsksAboutASourceBehindAnOpaqueCover)
{
    TKVSourceRow& left = AddOpaque({20, 30}, 1, -10);
    // The two front sources meet without a gap: the left one fills columns 0 to 19, and this one
    // starts at (40 - 21) / 2 + 11 = 20.
    AddOpaque({21, 31}, 2, 11);
    const TKVSourceRow& hidden = AddOpaque({40, 30}, 3);
    EXPECT_EQ(Render(aMixer).GetResult(hidden), std::nullopt);
    EXPECT_TRUE(Output().IsOpaque());
    // What is added behind a full cover cannot show, so it must not cause a redraw.
    AddOpaque({5, 5}, 4);
    EXPECT_FALSE(Render(aMixer).WasDrawn(aMixer));

    Set(left, {{L"Opaque", 0}});
    EXPECT_TRUE(Render(aMixer).WasDrawn(hidden));
}

TEST_F(Mixer, DoesNotCountAnOddLastColumnAsCover)
{
    aFrame = {41, 30};
    AddOpaque(aFrame, 1);
    Render(aMixer);
    // The source fills all 41 columns, yet the output makes no claim to be opaque. A false flag
    // therefore does not prove that a pixel is transparent.
    EXPECT_FALSE(Output().IsOpaque());
}

TEST_F(Mixer, ShowsASourceAppendedBehind)
{
    AddOpaque({10, 10}, 1);
    Render(aMixer);
    AddOpaque({20, 20}, 2);
    Render(aMixer);
    EXPECT_TRUE(Shows(Image(), Layer({15, 10, 10, 10}, 1, Layer({10, 5, 20, 20}, 2))));
}

TEST_F(Mixer, ForgetsTheCoverOfAPassThatFailed)
{
    AddOpaque({20, 16}, 1);
    AddOpaque(aFrame, 2);
    bool failed = true;
    // Each round lets a later allocation fail, until a pass gets through without a failure. At 50
    // % the image is 20 by 15, which the front source covers alone; if a failed pass left that
    // cover behind, the source at the back would be missing at 100 %.
    for (int allocation = 0; failed; ++allocation)
    {
        Set(aMixer, {{L"Keep proportion", 1}, {L"Image Width", 100}});
        Render(aMixer);
        ASSERT_TRUE(Shows(Image(), Layer({10, 7, 20, 16}, 1, OpaqueNoise(2)))) << "after failing " << allocation - 1;
        Set(aMixer, {{L"Image Width", 50}}); // The front source covers that.
        failed = FailAllocation(allocation, [&] { Render(aMixer); });
    }
}

TEST_F(Mixer, StaysInvalidWithoutSources)
{
    TKVSourceRow& source = AddOpaque({10, 10}, 1);
    Render(aMixer);
    source.Detach();
    EXPECT_EQ(Render(aMixer).GetResult(aMixer), renderINVALID);
    // The second pass changes nothing, and must not fall back on the image from before the source
    // was detached.
    EXPECT_EQ(Render(aMixer).GetResult(aMixer), renderINVALID);
}

TEST_F(Mixer, IsTransparentWhenItsSourceOnlyTouchesTheBorder)
{
    TKVSourceRow& source = AddOpaque({10, 10}, 1);
    Render(aMixer);
    // 15 + 25 = 40 is the first column beyond the image. A source that touches the border still
    // counts and gives a transparent image; one column further, the mixer has no source left and
    // is invalid.
    Set(source, {{L"X", 25}});
    Render(aMixer);
    EXPECT_TRUE(Shows(Image(), Flat(0)));
    Set(source, {{L"X", 26}});
    EXPECT_EQ(Render(aMixer).GetResult(aMixer), renderINVALID);
}

TEST_F(Mixer, IgnoresASourceAtTheEndOfTheRange)
{
    TKVFilterRow& offset = AddFilter(L"Offset", AddOpaque({50, 50}, 1));
    TKVSourceRow& near = AddOpaque({10, 10}, 2);
    // The offset stops at the limits of int, so adding the centred place to it could overflow and
    // bring the source back into view. It must count as absent, both alone and beside a source
    // that shows.
    for (const double far : {1e12, -1e12})
    {
        Set(offset, {{L"Horizontal Offset", far}});
        near.Detach();
        EXPECT_EQ(Render(aMixer).GetResult(aMixer), renderINVALID);
        near.AttachParent(&aMixer, nullptr);
        Render(aMixer);
        EXPECT_TRUE(Shows(Image(), Layer({15, 10, 10, 10}, 2)));
    }
}
