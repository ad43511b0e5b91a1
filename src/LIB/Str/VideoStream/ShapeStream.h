// The shape source: one filled rectangle or ellipse, centred in the frame.
#pragma once

#include "DLL/Bas/StreamBase.h"

class TKVShapeStream final : public TKVVideoStreamBase
{
public:
    TRenderResult SetRenderContext(IKVRenderContext* pContext) override;
    void Update(IKVRenderContext* pContext) override;
    void FillSizeHandle(TSizeData* pSizeData, IKVRenderContext* pContext) const override;
    int ComputeUpdate(const TUpdateData& pData) const override;

private:
    TPixel aColor = 0;
    std::int32_t aShapeWidth = 0;
    std::int32_t aShapeHeight = 0;
    std::int32_t aKind = 0;
    bool aAntiAliasing = false;
};
