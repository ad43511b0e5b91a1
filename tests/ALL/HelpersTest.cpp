/*
 * Tests rounding to int, the checked cast to a video stream and the reference count of streams.
 * The lifetime tests use TMortal, which raises a counter owned by the test when it is destroyed,
 * so the counter has to be declared before the streams that refer to it.
 */
#include "ALL/Rounding.h"
#include "DLL/Bas/StreamInt.h"
#include "tests/support/Assertions.h"

#include <gtest/gtest.h>

#include <barrier>
#include <cfenv>
#include <climits>
#include <thread>

namespace
{

/// A stream, but no video stream.
struct TMortal : IKVRenderStream
{
    explicit TMortal(std::atomic<int>& pDeaths) : Deaths(pDeaths) {}
    ~TMortal() override { ++Deaths; }
    TRenderResult SetRenderContext(IKVRenderContext*) override { return renderEMPTY; }
    void Update(IKVRenderContext*) override {}

    std::atomic<int>& Deaths;
};

} // namespace

TEST(RoundToInt, RoundsAsAskedWhateverTheThreadsMode)
{
    // Ties go to the even neighbour. 0.49999999999999994 would become 1 if rounding were done by
    // adding 0.5. NaN and whatever rounds beyond the range of int give INT_MIN, as does
    // 2147483647.5, a tie whose even neighbour is 2147483648.
    const std::tuple<double, int, int> cases[] = {
        {2.5, roundNEAREST, 2},
        {3.5, roundNEAREST, 4},
        {-2.5, roundNEAREST, -2},
        {2.6, roundNEAREST, 3},
        {0.49999999999999994, roundNEAREST, 0},
        {-0.5, roundDOWN, -1},
        {0.1, roundUP, 1},
        {-1.7, roundTRUNCATE, -1},
        {2147483647.4, roundNEAREST, INT_MAX},
        {2147483647.5, roundNEAREST, INT_MIN},
        {NAN, roundUP, INT_MIN},
        {INFINITY, roundNEAREST, INT_MIN},
    };
    // FE_TONEAREST, the usual mode, comes last so that later tests do not inherit another.
    for (const int threadMode : {FE_UPWARD, FE_DOWNWARD, FE_TONEAREST})
    {
        std::fesetround(threadMode);
        for (const auto& [value, mode, expected] : cases)
            EXPECT_EQ(RoundToInt(value, mode), expected) << value;
        EXPECT_EQ(RoundToInt(1.5F, roundDOWN), 1);
        EXPECT_EQ(std::fegetround(), threadMode);
    }
}

TEST(CheckCast, ReportsOnlyAnObjectOfTheWrongClass)
{
    std::atomic<int> deaths;
    TMortal stream(deaths);
    EXPECT_EQ(IKVVideoStream::Cast(nullptr), nullptr);
    EXPECT_EQ(AssertionsOf([&] { EXPECT_EQ(IKVVideoStream::Cast(&stream), nullptr); }),
              "src/DLL/Bas/StreamInt.h Cast: dynamic_cast<IKVVideoStream*>(pStream) returned NULL");
}

TEST(RefCount, TheLastReferenceDestroys)
{
    std::atomic<int> deaths;
    TCountedRef<TMortal> first(new TMortal(deaths));
    // Assigning the pointer already held must not release the only reference first. The 2 expected
    // next shows that the count is still 1.
    first = first.Get();
    EXPECT_EQ(first->AddRef(), 2);
    EXPECT_EQ(first->Release(), 1);
    TCountedRef second = first;
    first = nullptr;
    EXPECT_EQ(deaths, 0);
    second = first;
    EXPECT_EQ(deaths, 1);

    // No reference was ever taken, so Release goes from 0 to -1. That is reported, and must not
    // delete an object on the stack.
    TMortal unowned(deaths);
    EXPECT_EQ(AssertionsOf([&] { EXPECT_EQ(unowned.Release(), -1); }), "src/ALL/RefCount.h Release: aRefCount > 1");
    EXPECT_EQ(deaths, 1);
}

TEST(RefCount, RacingThreadsDestroyExactlyOnce)
{
    std::atomic<int> deaths;
    std::vector<TCountedRef<TMortal>> mine;
    mine.reserve(100000);
    while (mine.size() < mine.capacity())
        mine.emplace_back(new TMortal(deaths));
    std::vector<TCountedRef<TMortal>> yours = mine;

    std::barrier together(2);
    const auto release = [&](std::vector<TCountedRef<TMortal>>* pReferences) {
        for (std::size_t i = 0; i < pReferences->size(); ++i)
        {
            // Keeps the threads close together, so that they compete for the same objects. Both
            // vectors have the same length, without which one thread would wait forever.
            if (i % 100 == 0)
                together.arrive_and_wait();
            (*pReferences)[i] = nullptr;
        }
    };
    {
        // Both threads are joined at the end of this block, before deaths is read.
        const std::jthread me(release, &mine), you(release, &yours);
    }
    EXPECT_EQ(deaths, std::ssize(mine));
}
