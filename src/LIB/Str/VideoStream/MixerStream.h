// The sizable mixer: its sources one behind the other, number 0 in front, in an image centred in the frame.
#pragma once

#include "DLL/Bas/StreamBase.h"

#include <optional>

class TKVSizableMixerVideoStream final : public TKVVideoStreamBase
{
public:
    TRenderResult SetRenderContext(IKVRenderContext* pContext) override;
    void Update(IKVRenderContext* pContext) override;
    void FillSizeHandle(TSizeData* pSizeData, IKVRenderContext* pContext) const override;
    int ComputeUpdate(const TUpdateData& pData) const override;

private:
    static constexpr std::int64_t theMaxPixels = 40'000'000;

    bool AreDrawnSourcesUnchanged(IKVRenderContext* pContext) const;

    /// Sets aDrawCount and aOpaque, without so much as asking about a source that is hidden. False if none is visible.
    bool FindSourcesToDraw(IKVRenderContext* pContext);

    std::int32_t aDrawCount = 0; ///< The sources up to the one that completes an opaque cover, or else all.

    /// The size that aDrawCount and aOpaque were found for; none unless the last pass was valid. It is not the
    /// bitmap's if that pass failed before it drew.
    std::optional<wxSize> aSearchedSize;
};
