// The cost of each operation on one thread, as a multiple of a memcpy of a 1920 by 1080 frame.
#include "LIB/Str/ActualSourceRow.h"
#include "LIB/Str/BriCon.h"
#include "host/app/Scene.h"
#include "host/app/Toolkit.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <cstring>
#include <random>

namespace
{

const wxSize The720p(1280, 720);
const wxSize The1080p(1920, 1080);
const wxSize The2160p(3840, 2160);

// Noise gives the pixel operations mixed alpha values to work on, unless pOpaque sets the bits of
// TheAlphaMask in every pixel.
struct TRandomImage : TAllocBitmap
{
    explicit TRandomImage(const wxSize& pSize, bool pOpaque = false)
    {
        // One generator with the default seed serves all images, so that they differ from each
        // other, while a run of the same benchmarks gets the same pixels again.
        static std::mt19937 TheRandom;
        Allocate(pSize.x, pSize.y);
        std::generate_n(aPixels, aWidth * aHeight, [&] { return TheRandom() | (pOpaque ? TheAlphaMask : 0); });
    }
};

// Gives the seconds that one call takes, by a clock that is never set back.
double Time(const auto& pAction)
{
    const auto start = std::chrono::steady_clock::now();
    pAction();
    // Makes the compiler assume that the memory is read here. Otherwise it might drop the action's
    // stores, or move them past the second look at the clock.
    benchmark::ClobberMemory();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy, since nth_element reorders the values. There must be at least one. An even count
// gives the upper of the two middle values: 4, 1, 3, 2 have their middle at index 2, which gives
// 3.
double Median(std::vector<double> pValues)
{
    const auto middle = pValues.begin() + std::ssize(pValues) / 2;
    std::nth_element(pValues.begin(), middle, pValues.end());
    return *middle;
}

/// Not a lambda: as a template's default argument, one makes clang-tidy 14 crash in some runs.
void PrepareNothing() {}

/// Reports the median time of the action over that of the yardstick. The two take turns, in bursts, so that each runs
/// with a warm cache and both suffer the same neighbours.
void Compare(benchmark::State& pState, const char* pUnit, const auto& pYardstick, const auto& pAction,
             const std::function<void()>& pPrepare = PrepareNothing)
{
    std::vector<double> yardstick;
    std::vector<double> action;
    while (pState.KeepRunning())
    {
        // The action's count does not change within this loop, so a burst of 16 yardsticks comes
        // before actions 0, 16, 32 and so on. With 400 iterations that makes 25 bursts, and as
        // many samples of the yardstick as of the action.
        for (int i = 0; i < 16 && action.size() % 16 == 0; ++i)
            yardstick.push_back(Time(pYardstick));
        // Outside Time, so that the preparation counts neither for the action nor for the
        // yardstick.
        pPrepare();
        // Hands over the action's time alone. This needs UseManualTime on the benchmark, which
        // main sets; the library's own clock would include yardstick and preparation.
        pState.SetIterationTime(action.emplace_back(Time(pAction)));
    }
    // A ratio of medians, so a few disturbed samples hardly matter: 3 ms against 1.5 ms reports 2.
    pState.counters[pUnit] = Median(action) / Median(yardstick);
}

// The two images are static, hence allocated once and shared by the benchmarks that come here. The
// yardstick stays a 1080p copy, whatever size the action works on.
void CompareWithCopy(benchmark::State& pState, const auto& pAction,
                     const std::function<void()>& pPrepare = PrepareNothing)
{
    static const TRandomImage TheFrom(The1080p);
    static const TRandomImage TheTo(The1080p);
    const auto copy = [] { std::memcpy(TheTo.aPixels, TheFrom.aPixels, TheTo.aPitch * TheTo.aHeight); };
    Compare(pState, "copies", copy, pAction, pPrepare);
}

// At 1080p this measures the yardstick against itself and should give about 1. A 2160p frame has
// four times the pixels, 8,294,400 against 2,073,600.
void Copy(benchmark::State& pState, const wxSize& pSize)
{
    const TRandomImage source(pSize), target(pSize);
    CompareWithCopy(pState, [&] { std::memcpy(target.aPixels, source.aPixels, target.aPitch * target.aHeight); });
}

void BriCon(benchmark::State& pState)
{
    const TRandomImage source(The1080p), target(The1080p);
    const double contrast[] = {40, 60, 80};
    const double light[] = {55, 45, 50};
    TBriConCoefficients coefficients;
    // Built once and outside the action, so that only applying the coefficients is timed.
    BuildBriConCoefficients(coefficients, contrast, light);
    CompareWithCopy(pState, [&] { ApplyBriConCoefficients(coefficients, source, target); });
}

void ApplyAlpha(benchmark::State& pState)
{
    const TRandomImage source(The1080p), target(The1080p);
    CompareWithCopy(pState, [&] { target.ApplyAlpha(source, 0.4); });
}

void Blend(benchmark::State& pState)
{
    // Blending again and again would make the target opaque.
    const TRandomImage front(The1080p), back(The1080p), target(The1080p);
    CompareWithCopy(
        pState, [&] { target.Blend(0, 0, back, 0, 0, The1080p.x, The1080p.y); },
        [&] { target.BitBlt(0, 0, front, 0, 0, The1080p.x, The1080p.y); });
}

// pOpaque concerns the source alone; the target starts as translucent noise in either case.
void ResizeBlt(benchmark::State& pState, const wxSize& pFrom, const wxSize& pTo, bool pOpaque)
{
    const TRandomImage source(pFrom, pOpaque), target(pTo);
    CompareWithCopy(pState, [&] { target.ResizeBlt(source); });
}

void FillEllipse(benchmark::State& pState)
{
    const TRandomImage target(The1080p);
    CompareWithCopy(pState, [&] { target.FillEllipse(The1080p.x, The1080p.y, 0xFF336699, true); });
}

// Renders the same time again and again. The first pass, which has to draw, is over before the
// timing starts, so what remains is the cost of finding out that nothing changed.
void UnchangedPass(benchmark::State& pState)
{
    const TKVModule module(KV_MODULE_PATH);
    const TScene scene(module, The1080p);
    scene.Render(100); // When none of its filters passes through.
    CompareWithCopy(pState, [&] { scene.Render(100); });
}

// The yardstick is a pass over a mixer with one shape, not a copy. A result near 1 means that
// seven more shapes cost next to nothing, one near 8 that each costs as much as the first.
void CoveredPass(benchmark::State& pState)
{
    const TKVModule module(KV_MODULE_PATH);
    TTimeline timeline(module);
    // Declared outside passOver, since both of the actions that it returns go on counting this up
    // after it has returned.
    int color = 0;
    const auto passOver = [&](int pShapes) {
        TKVMixerRow& mixer = timeline.AddMixer();
        for (int i = 0; i < pShapes; ++i)
            timeline.AddSource(L"Shape", &mixer);
        return [&] {
            // A new value for each pass, or the streams would find their parameters unchanged and
            // skip the work to be measured.
            ++color;
            for (TKVSourceRow* shape : mixer.GetSources())
                shape->GetParam(0)->SetValue(color);
            TKVRenderPass(mixer, The1080p, 0);
        };
    };
    Compare(pState, "of one shape", passOver(1), passOver(8));
}

void ScenePass(benchmark::State& pState, const wxSize& pSize)
{
    const TKVModule module(KV_MODULE_PATH);
    const TScene scene(module, pSize);
    int frame = 0;
    // Steps through 25 times from 0 to theDuration, both included: frame 12 is at the half, frame
    // 24 at the end, and frame 25 at 0 again.
    CompareWithCopy(pState, [&] { scene.Render(frame++ % 25 * TScene::theDuration / 24); });
}

// Adds the blocks that malloc maps on their own, as it does with large ones such as bitmaps, to
// those within its arenas. A double lets a difference of two results be negative.
double GetHeapInUse()
{
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

/// How much more heap is in use after many passes than after the first round of them.
void SceneMemory(benchmark::State& pState)
{
    const TKVModule module(KV_MODULE_PATH);
    const TScene scene(module, {640, 360});
    int frame = 0;
    const auto render = [&] { scene.Render(frame++ % 25 * TScene::theDuration / 24); };
    // The call to render advances frame, so this makes 100 passes, four rounds of the 25 times.
    // What is allocated on first use is then part of the baseline and does not count as growth.
    while (frame < 100)
        render();
    const double before = GetHeapInUse();
    while (pState.KeepRunning())
        render();
    pState.counters["bytes grown"] = GetHeapInUse() - before;
}

/// The most that the heap grows while a text's size runs from 12 to pPoints, a frame for each iteration.
void ZoomMemory(benchmark::State& pState, const wchar_t* pText, int pPoints)
{
    const TKVModule module(KV_MODULE_PATH);
    TTimeline timeline(module);
    TKVSourceRow& text = timeline.AddSource(L"text-source");
    Set(text, {{L"Text", wxString(pText)}, {L"Show font details", 1}});
    TKVParamRow& size = *text.GetParam(TKVTextSourceRow::paramFONT_SIZE);
    size.SetKey(0, 12);
    // The loop below renders frames 1 to max_iterations, so its last frame reaches pPoints. From
    // 12 to 400 in 388 iterations is one point per frame.
    size.SetKey(static_cast<int>(pState.max_iterations), pPoints);

    int frame = 0;
    const auto render = [&] {
        // Needs its name: the pass is then still alive when the heap is read, and its contexts
        // count in the baseline as in later frames.
        const TKVRenderPass pass(text, The1080p, frame++);
        return GetHeapInUse();
    };
    const double before = render();
    // Starting from the baseline keeps the result from being negative.
    double most = before;
    while (pState.KeepRunning())
        most = std::max(most, render());
    pState.counters["bytes grown"] = most - before;
}

// Only registers the benchmark. The arguments are kept by value until RunSpecifiedBenchmarks
// passes them on, after the state.
template <class... TArguments>
auto* Add(const char* pName, TArguments... pArguments)
{
    return benchmark::RegisterBenchmark(pName, pArguments...)->Unit(benchmark::kMicrosecond);
}

} // namespace

int main(int pCount, char** pArguments)
try
{
    // Takes the library's own flags out of the arguments, so that whatever is left over is
    // unrecognized.
    benchmark::Initialize(&pCount, pArguments);
    if (benchmark::ReportUnrecognizedArguments(pCount, pArguments))
        return EXIT_FAILURE;
    // Has to be a named object: a temporary would be gone before the benchmarks run.
    const TToolkit toolkit;

    // These all report through Compare, hence the manual time. The memory benchmarks below do not
    // call SetIterationTime and must go without it.
    for (auto* timed : {
             Add("memcpy/1080p", Copy, The1080p),
             Add("memcpy/2160p", Copy, The2160p),
             Add("ApplyBriConCoefficients", BriCon),
             Add("ApplyAlpha", ApplyAlpha),
             Add("Blend/translucent", Blend),
             Add("ResizeBlt/opaque/1080p_to_720p", ResizeBlt, The1080p, The720p, true),
             Add("ResizeBlt/opaque/720p_to_1080p", ResizeBlt, The720p, The1080p, true),
             Add("ResizeBlt/translucent/1080p_to_720p", ResizeBlt, The1080p, The720p, false),
             Add("FillEllipse/anti-aliased", FillEllipse),
             Add("Pass/nothing_changed", UnchangedPass),
             Add("Pass/eight_shapes_covered", CoveredPass),
             Add("Pass/scene/1080p", ScenePass, The1080p),
             Add("Pass/scene/2160p", ScenePass, The2160p),
         })
        timed->UseManualTime()->Iterations(400);
    Add("Memory/scene", SceneMemory)->Iterations(10000);
    Add("Memory/zoom_to_400", ZoomMemory, L"Sphinx of black quartz, JUDGE MY VOW", 400)->Iterations(388);
    Add("Memory/zoom_to_2000", ZoomMemory, L"The End", 2000)->Iterations(250);

    benchmark::RunSpecifiedBenchmarks();
    // A printed assertion does not end the run by itself, but it makes the process fail in the
    // end.
    return TToolkit::HasPrintedAssertion() ? EXIT_FAILURE : EXIT_SUCCESS;
}
catch (const std::exception& failure)
{
    // The try block spans the whole body of main, so a failure to construct the toolkit ends here
    // too.
    std::fprintf(stderr, "kvbench: %s\n", failure.what());
    return EXIT_FAILURE;
}
