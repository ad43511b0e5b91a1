// The crop filter: a window onto its source's pixels, shown where the source was. It copies nothing.
#pragma once

#include "DLL/Bas/StreamBase.h"

class TKVCropFilterStream final : public TKVVideoStream
{
public:
    TRenderResult SetRenderContext(IKVRenderContext* pContext) override;
    void Update(IKVRenderContext* pContext) override;

    const TBitmap* GetBitmap() const override { return &aView; }
    const wxSize& GetSize() const override { return aSize; }
    const wxSize& GetPosition() const override;
    bool IsOpaque() const override { return aSubStream && aSubStream->IsOpaque(); }

    void FillSizeHandle(TSizeData* pSizeData, IKVRenderContext* pContext) const override;
    int ComputeUpdate(const TUpdateData& pData) const override;
    virtual void* GetBitmapData() const { return aView.GetRawData(); }

private:
    wxRect GetRect() const { return {aLeft, aTop, aSize.x, aSize.y}; }

    IKVVideoStream* aSubStream = nullptr; ///< Of the last pass.
    TBitmap aView;

    // The rectangle of the last pass. The handle shows it even when it is empty, or the whole source.
    wxSize aSize;
    std::int32_t aLeft = 0;
    std::int32_t aTop = 0;

    wxRect aViewRect; ///< The rectangle that aView shows, which such a pass leaves alone.
};
