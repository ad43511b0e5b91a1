/*
 * Builds rows with their values set, and keeps the latest render pass for the fixture's questions
 * about its output.
 */
#include "tests/support/EffectTest.h"

void PrintTo(const wxSize& pSize, std::ostream* pOut)
{
    *pOut << '(' << pSize.x << ", " << pSize.y << ')';
}

TKVSourceRow& TEffectTest::AddPattern(const wxSize& pSize, TKVMixerRow* pParent, TValues pValues)
{
    auto& row = dynamic_cast<TKVSourceRow&>(aTimeline.Add(NewPatternRow(), pParent));
    // The size goes in first, so pValues can still override it.
    Set(row, {{L"Width", pSize.x}, {L"Height", pSize.y}});
    Set(row, pValues);
    return row;
}

TKVFilterRow& TEffectTest::AddFilter(const wchar_t* pType, TKVSourceRow& pSource, TValues pValues)
{
    TKVFilterRow& row = aTimeline.AddFilter(pType, pSource);
    Set(row, pValues);
    return row;
}

const TKVRenderPass& TEffectTest::Render(TKVSourceRow& pRoot, int pTime)
{
    // This destroys the pass before it, so references to that one end here. If the new pass throws
    // while it is built, aPass stays empty.
    return aPass.emplace(pRoot, aFrame, pTime);
}

const IKVVideoStream& TEffectTest::Output() const
{
    if (!aPass || !aPass->GetOutput())
        throw std::logic_error("the pass has no output");
    return *aPass->GetOutput();
}
