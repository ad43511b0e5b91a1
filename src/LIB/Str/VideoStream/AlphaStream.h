// The transparency filter: scales the opacity of every pixel of its source.
#pragma once

#include "DLL/Bas/StreamBase.h"

class TKVAlphaFilterStream final : public TKVVideoFilterStream
{
public:
    TRenderResult SetRenderContext(IKVRenderContext* pContext) override;
    void Update(IKVRenderContext* pContext) override;

private:
    double aFactor = 0.0;
};
