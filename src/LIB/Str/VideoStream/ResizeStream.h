// The resize filter: a resampled copy of its source, whose position is scaled likewise.
#pragma once

#include "DLL/Bas/StreamBase.h"

class TKVResizeVideoStream final : public TKVVideoStreamBase
{
public:
    TRenderResult SetRenderContext(IKVRenderContext* pContext) override;
    void Update(IKVRenderContext* pContext) override;
    void FillSizeHandle(TSizeData* pSizeData, IKVRenderContext* pContext) const override;
    int ComputeUpdate(const TUpdateData& pData) const override;

private:
    IKVVideoStream* aSubStream = nullptr; ///< Of the last pass.
};
