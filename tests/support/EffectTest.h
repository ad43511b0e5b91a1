// The fixture of the tests that go through the real library: loaded for each test, and unloaded after it.
#pragma once

#include "host/KVAVRow/RenderPass.h"
#include "host/app/Timeline.h"
#include "tests/support/Allocations.h"
#include "tests/support/Assertions.h"
#include "tests/support/PatternSource.h"
#include "tests/support/Pixels.h"

#include <gmock/gmock.h>

constexpr double TheNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double TheInfinity = std::numeric_limits<double>::infinity();

using TValues = std::initializer_list<std::pair<const wchar_t*, TVariant>>;

void PrintTo(const wxSize& pSize, std::ostream* pOut);

class TEffectTest : public testing::Test
{
protected:
    TKVSourceRow& AddPattern(const wxSize& pSize, TKVMixerRow* pParent = nullptr, TValues pValues = {});
    TKVFilterRow& AddFilter(const wchar_t* pType, TKVSourceRow& pSource, TValues pValues = {});

    /// A new pass. The functions below answer for the last one.
    const TKVRenderPass& Render(TKVSourceRow& pRoot, int pTime = 0);

    /// These three throw if the pass had no output.
    const TBitmap& Image() const { return *Output().GetBitmap(); }
    wxSize Size() const { return Output().GetSize(); }
    const IKVVideoStream& Output() const;

    TKVModule aModule{KV_MODULE_PATH};
    TTimeline aTimeline{aModule};
    wxSize aFrame{640, 480};
    std::optional<TKVRenderPass> aPass;
};
