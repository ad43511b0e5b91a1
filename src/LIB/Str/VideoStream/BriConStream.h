// The brightness and contrast filter: runs its source through the kernel.
#pragma once

#include "DLL/Bas/StreamBase.h"
#include "LIB/Str/BriCon.h"

#include <array>

class TKVBriConFilterStream final : public TKVVideoFilterStream
{
public:
    TRenderResult SetRenderContext(IKVRenderContext* pContext) override;
    void Update(IKVRenderContext* pContext) override;

private:
    using TPercents = std::array<double, 3>; ///< Red, green, blue.

    TPercents aContrast{};
    TPercents aLight{};
    TBriConCoefficients aCoefficients{};
};
