// The bases of the video streams: the change stamp, an image of one's own, and a filter's mask.
#pragma once

#include "DLL/Bas/StreamInt.h"

class TKVVideoStream : public IKVVideoStream
{
public:
    void MarkChanged(IKVRenderContext* pContext) { aStamp = pContext->GetUpdateStamp(); }

    bool IsUnchanged(IKVRenderContext* pContext) const override { return aStamp != pContext->GetUpdateStamp(); }
    bool IsUnchangedSince(std::uint32_t pPass) const override { return aStamp != 0 && aStamp <= pPass; }

    // Never called for an effect whose row offers no size handle.
    void FillSizeHandle(TSizeData*, IKVRenderContext*) const override { wxASSERT(false); }
    int ComputeUpdate(const TUpdateData&) const override
    {
        wxASSERT(false);
        return 0;
    }

protected:
    /// The source, which may be null, is the one that this stream was last drawn from, and is still as it was then.
    bool IsSourceUnchanged(IKVRenderContext* pContext, int pIndex, const IKVVideoStream* pSource) const
    {
        return pContext->IsSubStreamUnchanged(pIndex) && (!pSource || pSource->IsUnchangedSince(aStamp));
    }

    std::uint32_t aStamp = 0; ///< The pass in which the stream last changed; 0 before the first.
};

class TKVVideoStreamBase : public TKVVideoStream
{
public:
    const TBitmap* GetBitmap() const override { return &aBitmap; }
    const wxSize& GetSize() const override { return aSize; }
    const wxSize& GetPosition() const override { return aPosition; }
    bool IsOpaque() const override { return aOpaque; }
    virtual void* GetBitmapData() const { return aBitmap.GetRawData(); }

protected:
    /// The last Update drew an image of the present size.
    bool IsAllocatedAtSize() const { return aSize == wxSize(aBitmap.aWidth, aBitmap.aHeight); }

    TAllocBitmap aBitmap;
    wxSize aSize;
    wxSize aPosition;
    bool aOpaque = false;
};

/// A filter that changes its source's pixels where they are.
class TKVVideoFilterStream : public TKVVideoStreamBase
{
protected:
    /// False if the filter is not to be applied in this pass. Otherwise pUnchanged says whether the mask is still the
    /// one that the image was drawn with.
    bool TestMask(IKVRenderContext* pContext, IKVVideoStream* pSource, bool& pUnchanged);

    /// Takes the source's size and position.
    void SizeAsStream(IKVVideoStream* pSource);

    /// Puts the source's pixels back outside the mask.
    void ApplyMask(IKVRenderContext* pContext, const TBitmap& pSource);

    bool aUseMask = false; ///< Set by TestMask.
};
