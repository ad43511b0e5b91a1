// The handles by which a user drags an effect's geometry over the preview. Places are pixels from the frame's centre.
#pragma once

#include "DLL/Bas/StreamInt.h"

#include <bitset>
#include <memory>

/// The grips of a handle: the values of TUpdateData::HandleID.
enum THandleID : int
{
    handleCENTER,
    handleLEFT,
    handleRIGHT,
    handleTOP,
    handleBOTTOM,
};

/// What a stream tells a handle about its frame.
class TSizeData
{
public:
    explicit TSizeData(int pParamIndex) : ParamIndex(pParamIndex) {}
    virtual ~TSizeData() = default;

    /// The first parameter that the handle edits.
    int GetParamIndex() const { return ParamIndex; }

    /// Where a grip stands.
    virtual wxRealPoint GetGrip(int pHandleID) const = 0;

    wxSize RefSize; ///< What drags are measured against.
    wxSize Origin;
    std::int32_t ParamIndex;
};

// The scalers of the three handles turn a distance from the origin, and the reference that it is a part of, into a
// parameter's value.

/// A point. Edits two parameters: horizontal, vertical.
class TKVPointSizeHandle
{
public:
    struct TData : TSizeData
    {
        using TSizeData::TSizeData;
        wxRealPoint GetGrip(int pHandleID) const override;

        wxSize Position;
    };

    struct TScaler
    {
        virtual TVariant ComputeValue(int pDistance, int pReference) const = 0;
    };

    static void FillSizeHandle(TSizeData* pSizeData, const wxSize& pPosition);
    static int ComputeUpdate(const IKVVideoStream::TUpdateData& pData, const TScaler& pScaler);
};

/// A rectangle around the origin, dragged by its edges. Edits two parameters: width, height; or, in proportion, the
/// first alone.
class TKV2DSizeHandle
{
public:
    struct TData : TSizeData
    {
        using TSizeData::TSizeData;
        wxRealPoint GetGrip(int pHandleID) const override;

        wxSize Size;
        bool KeepProportion = false;
    };

    struct TScaler
    {
        virtual TVariant ComputeValue(int pDistance, int pReference) const = 0;
    };

    static void FillSizeHandle(TSizeData* pSizeData, const wxSize& pSize, bool pKeepProportion);
    static int ComputeUpdate(const IKVVideoStream::TUpdateData& pData, const TScaler& pScaler);
};

/// A rectangle anywhere within the reference.
class TKV4DSizeHandle
{
public:
    struct TData : TKV2DSizeHandle::TData
    {
        using TKV2DSizeHandle::TData::TData;
        wxRealPoint GetGrip(int pHandleID) const override;

        wxSize CenterOffset; ///< Of the rectangle's centre, from the origin.
        bool KeepSymmetry = false;
    };

    struct TScaler
    {
        virtual double ComputePosition(int pDistance, int pReference) const = 0;
        virtual double ComputeSize(int pDistance, int pReference) const = 0;

        /// Keeps a value from passing a limit.
        virtual void ApplyClipping(double* /*pValue*/, double /*pLimit*/) const { wxASSERT(false); }
    };
};

/// Dragged by its edges or, unless it keeps symmetry, its centre. Edits four parameters:
///
///     free          left    right    top    bottom
///     proportion    size    centre x        centre y
///     symmetry      left             top
///     both          left
class TKVPosAndSizeHandle : public TKV4DSizeHandle
{
public:
    static void FillSizeHandle(TSizeData* pSizeData, const wxSize& pSize, bool pKeepSymmetry, bool pKeepProportion);

    /// With pStayInside the rectangle stops at the reference's edges.
    static int ComputeUpdate(const IKVVideoStream::TUpdateData& pData, const TScaler& pScaler, bool pStayInside);
};

class ISizeHandleFactory
{
public:
    virtual std::unique_ptr<TSizeData> CreateSizeHandle(int pFirstParam) const = 0;

protected:
    ~ISizeHandleFactory() = default;
};

template <class THandle>
class TKVSizeHandleFactory final : public ISizeHandleFactory
{
public:
    std::unique_ptr<TSizeData> CreateSizeHandle(int pFirstParam) const override
    {
        return std::make_unique<typename THandle::TData>(pFirstParam);
    }
};

using TKVPointSizeHandleFactory = TKVSizeHandleFactory<TKVPointSizeHandle>;
using TKV2DSizeHandleFactory = TKVSizeHandleFactory<TKV2DSizeHandle>;
using TKVPosAndSizeHandleFactory = TKVSizeHandleFactory<TKVPosAndSizeHandle>;

struct TSizeHandleFactoryItem
{
    ISizeHandleFactory* Factory;
    std::int32_t FirstParam;
    std::int32_t ParamCount;
};

using T32BoolArray = std::bitset<32>;

/// Chooses among a row's handles; this host takes the first. Gives its first parameter, and flags all that it edits.
ISizeHandleFactory* GetSizeHandleFactory(TSizeHandleFactoryItem* pItems, unsigned pCount, int& pFirstParam,
                                         T32BoolArray& pParams);
