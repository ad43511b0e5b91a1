// The interfaces through which the host drives a render stream, and through which streams read each other.
#pragma once

#include "ALL/CheckCast.h"
#include "ALL/RefCount.h"
#include "DLL/Bas/RenderContext.h"
#include "DLL/Bmp/Bitmap.h"

#include <map>

class TSizeData;

enum TRenderResult : int
{
    renderVALID,
    renderPASS_THROUGH, ///< The filter is the identity: its source stands for it.
    renderEMPTY,
    renderNO_VALUE, ///< A parameter of a filter has no value.
    renderINVALID,
};

class IKVRenderStream : public TRefCounted
{
public:
    /// Reads this pass's values, settles the geometry, and marks the stream if its output changes. Draws nothing.
    virtual TRenderResult SetRenderContext(IKVRenderContext* pContext) = 0;

    /// Draws. Called only for a stream that was marked in this pass.
    virtual void Update(IKVRenderContext* pContext) = 0;
};

class IKVVideoStream : public IKVRenderStream
{
public:
    /// A drag of a size handle.
    struct TUpdateData
    {
        std::int32_t HandleID;
        const TSizeData* SizeData;
        wxPoint Drop;                       ///< From the frame's centre.
        std::map<int, TVariant>* NewValues; ///< Receives the result, by parameter number.
    };

    static IKVVideoStream* Cast(IKVRenderStream* pStream) { return CHECK_CAST_FROM(IKVVideoStream, pStream, pStream); }

    virtual const TBitmap* GetBitmap() const = 0;
    virtual const wxSize& GetSize() const = 0;

    /// Of the image's centre, from the frame's centre.
    virtual const wxSize& GetPosition() const = 0;

    /// True promises that every pixel is opaque. False promises nothing.
    virtual bool IsOpaque() const = 0;

    /// The stream was not marked in this pass.
    virtual bool IsUnchanged(IKVRenderContext* pContext) const = 0;

    /// The stream has been rendered, and has not changed after the given pass.
    virtual bool IsUnchangedSince(std::uint32_t pPass) const = 0;

    virtual void FillSizeHandle(TSizeData* pSizeData, IKVRenderContext* pContext) const = 0;

    /// Returns the number of parameters that the drag gives a new value.
    virtual int ComputeUpdate(const TUpdateData& pData) const = 0;
};
