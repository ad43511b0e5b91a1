// The offset filter: its source's image at another position. It draws nothing.
#pragma once

#include "DLL/Bas/StreamBase.h"

class TKVOffsetVideoStream final : public TKVVideoStream
{
public:
    TRenderResult SetRenderContext(IKVRenderContext* pContext) override;
    void Update(IKVRenderContext* pContext) override;

    const TBitmap* GetBitmap() const override;
    const wxSize& GetSize() const override;
    const wxSize& GetPosition() const override { return aPosition; }
    bool IsOpaque() const override { return aSubStream && aSubStream->IsOpaque(); }

    void FillSizeHandle(TSizeData* pSizeData, IKVRenderContext* pContext) const override;
    int ComputeUpdate(const TUpdateData& pData) const override;

    /// The frame's size plus the image's: the way from just outside one edge to just outside the other.
    wxSize getRefSize(IKVRenderContext* pContext) const;

private:
    double aHoriOffset = 0.0;
    double aVertOffset = 0.0;
    wxSize aPosition;
    IKVVideoStream* aSubStream = nullptr; ///< Of the last pass.

    wxSize aMarkedPosition; ///< The position that consumers last took. Passing through overwrites aPosition.
};
