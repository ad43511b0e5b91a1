/*
 * Drags the grips of size handles and checks, after a new render, that a grip lies where it was
 * dropped. A drag changes the row, the next render yields a new handle, and the distance between
 * grip and drop must stay within a pixel. The crop's limits and the scalers that turn pixels into
 * percentages are checked with fixed numbers. The random generator has a fixed seed, so a run
 * repeats the same drags.
 */
#include "LIB/Str/VideoStream/Scalers.h"
#include "tests/support/EffectTest.h"

#include <random>

namespace
{

class SizeHandle : public TEffectTest
{
protected:
    /// Drags each grip to many places near its first, and expects to find it where it was dropped.
    void ExpectGripsToFollow(TKVSourceRow& pRoot, TKVStreamRow& pRow, const std::vector<THandleID>& pGrips)
    {
        // Drops are scattered around this first position, at most 25 pixels from its rounded
        // place, so 40 drags cannot wander away step by step.
        const auto first = Render(pRoot).FillSizeHandle(pRow);
        for (int i = 0; i < 40; ++i)
        {
            const THandleID grip = pGrips[i % pGrips.size()];
            SCOPED_TRACE(testing::Message() << pRow.GetName() << ", drag " << i << " of grip " << grip);
            const wxRealPoint from = first->GetGrip(grip);
            const wxPoint drop(wxRound(from.x) + aStep(aRandom), wxRound(from.y) + aStep(aRandom));
            ASSERT_TRUE(aPass->Drag(pRow, grip, drop));

            const wxRealPoint to = Render(pRoot).FillSizeHandle(pRow)->GetGrip(grip);
            // An edge grip is bound to one axis: a top or bottom grip ignores x, a left or right
            // one ignores y. The centre grip must match in both.
            EXPECT_LE(grip == handleTOP || grip == handleBOTTOM ? 0 : std::abs(to.x - drop.x), 1);
            EXPECT_LE(grip == handleLEFT || grip == handleRIGHT ? 0 : std::abs(to.y - drop.y), 1);
        }
    }

    const std::vector<THandleID> aEdges = {handleLEFT, handleRIGHT, handleTOP, handleBOTTOM};
    std::mt19937 aRandom{4};
    std::uniform_int_distribution<int> aStep{-25, 25};
};

} // namespace

TEST(Scalers, TurnPixelsIntoPercentages)
{
    // Half the size counts as 100 percent: -100 of 200 gives -100, and 50 of 100 gives 100.
    EXPECT_EQ(theOffsetScaler.ComputeValue(-100, 200).Number, -100);
    EXPECT_EQ(theOffsetScaler.ComputeValue(1, 0).Number, TheInfinity);
    EXPECT_EQ(the2DPercentScaler.ComputeValue(50, 100).Number, 100);
    EXPECT_EQ(the2DPercentScaler.ComputeValue(-10, 100).Number, 0);
    const TVariant undecided = the2DPercentScaler.ComputeValue(0, 0);
    EXPECT_TRUE(undecided.IsNumber() && std::isnan(undecided.Number));
    EXPECT_EQ(TPosAndSizeScaler().ComputePosition(-50, 100), 0);
    EXPECT_EQ(TPosAndSizeScaler().ComputeSize(25, 100), 50);
}

TEST_F(SizeHandle, OfTheOffsetFollowsItsDrag)
{
    TKVSourceRow& source = AddPattern({101, 57}, nullptr, {{L"X", 20}, {L"Y", -11}});
    ExpectGripsToFollow(source, AddFilter(L"Offset", source), {handleCENTER});
}

TEST_F(SizeHandle, OfResizeMixerAndShapeFollowsItsDrag)
{
    aFrame = {321, 243};
    for (const bool keep : {false, true})
    {
        TKVMixerRow& mixer = aTimeline.AddMixer();
        TKVSourceRow& shape = aTimeline.AddSource(L"Shape", &mixer);
        TKVSourceRow& source = AddPattern({301, 200}, nullptr, {{L"X", 20}, {L"Y", -11}});
        const std::pair<TKVSourceRow*, TKVStreamRow*> rows[] = {
            {&mixer, &mixer}, {&mixer, &shape}, {&source, &AddFilter(L"resize", source)}};
        for (const auto& [root, row] : rows)
        {
            Set(*row, {{L"Keep proportion", keep}});
            ExpectGripsToFollow(*root, *row, aEdges);
        }
    }
}

TEST_F(SizeHandle, OfTheCropFollowsItsDragInEachMode)
{
    for (const wxSize size : {wxSize(640, 480), wxSize(641, 483)})
        for (int mode = 0; mode < 4; ++mode)
        {
            SCOPED_TRACE(testing::Message() << "mode " << mode);
            TKVSourceRow& source = AddPattern(size, nullptr, {{L"X", 20}, {L"Y", -11}});
            TKVFilterRow& crop =
                AddFilter(L"cropping", source, {{L"Keep proportion", mode & 1}, {L"Keep symmetry", mode & 2}});
            const double end = mode == 1 ? 50 : 74.3;
            Set(crop, {{L"Left", mode == 1 ? 50 : 25.2}, {L"Right", end}, {L"Top", 25.7}, {L"Bottom", end}});
            ExpectGripsToFollow(source, crop, aEdges);
            // With symmetry kept the centre cannot move, so its drag is refused.
            if (mode < 2)
                ExpectGripsToFollow(source, crop, {handleCENTER});
            else
                EXPECT_FALSE(aPass->Drag(crop, handleCENTER, {5, 5}));
        }
}

TEST_F(SizeHandle, OfTheCropStopsAtTheSourceAndAtItsOtherEdge)
{
    TKVSourceRow& source = AddPattern({640, 480});
    TKVFilterRow& crop = AddFilter(L"cropping", source, {{L"Right", 49.85}, {L"Bottom", 50}});
    // The crop covers 319 of 640 columns and half of the 480 rows, so its centre lies 160 left of
    // and 120 above the source's.
    EXPECT_EQ(dynamic_cast<TKV4DSizeHandle::TData&>(*Render(source).FillSizeHandle(crop)).CenterOffset,
              wxSize(-160, -120));

    // The crop slides as a whole until its right edge meets the source's, 320 from the centre, and
    // keeps its size.
    aPass->Drag(crop, handleCENTER, {5000, 5000});
    EXPECT_EQ(Render(source).FillSizeHandle(crop)->GetGrip(handleRIGHT).x, 320);
    EXPECT_EQ(Size(), wxSize(319, 240));

    // The bottom edge stops at the top edge, which the slide has left at 50 percent. The empty
    // crop still takes a drag: its top moves to 40 above the centre, which leaves 40 rows.
    aPass->Drag(crop, handleBOTTOM, {0, -5000});
    EXPECT_EQ(FindParam(crop, L"Bottom").GetValueAt(0).Number, 50);
    EXPECT_EQ(Render(source).GetResult(crop), renderEMPTY);
    aPass->Drag(crop, handleTOP, {0, -40});
    Render(source);
    EXPECT_EQ(Size(), wxSize(319, 40));
}
