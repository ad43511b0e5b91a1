/*
 * Works out where the grips of a handle stand, and turns the drop of one into new parameter
 * values. The ComputeUpdate functions measure the drop in pixels, have the caller's scaler convert
 * it, and store the results through SetValues, whose count they return; 0 means that the drag
 * changes nothing. The position-and-size handle goes through TSpan and TAxisDrag, which count from
 * the reference's first pixel, while its grips are given from the frame's centre.
 */
#include "DLL/Ctl/SizeHandle.h"

#include "ALL/Rounding.h"

namespace
{

bool IsHorizontal(int pHandleID)
{
    return pHandleID == handleLEFT || pHandleID == handleRIGHT;
}

bool IsFarEdge(int pHandleID)
{
    return pHandleID == handleRIGHT || pHandleID == handleBOTTOM;
}

int Along(bool pHorizontal, const auto& pPoint)
{
    return pHorizontal ? pPoint.x : pPoint.y;
}

/// From the handle's origin to where it was dropped.
double GetDistance(const IKVVideoStream::TUpdateData& pData, bool pHorizontal)
{
    return static_cast<double>(Along(pHorizontal, pData.Drop)) - Along(pHorizontal, pData.SizeData->Origin);
}

int SetValues(const IKVVideoStream::TUpdateData& pData, std::initializer_list<std::pair<int, TVariant>> pValues)
{
    for (const auto& [index, value] : pValues)
        (*pData.NewValues)[pData.SizeData->GetParamIndex() + index] = value;
    return static_cast<int>(pValues.size());
}

// With a centre at 100 and a width of 40, the left grip is at 100 - 0.5 * 40 = 80. The centre
// handle gets the centre itself.
wxRealPoint GetGripOfRectangle(int pHandleID, wxRealPoint pCenter, const wxSize& pSize)
{
    const double side = IsFarEdge(pHandleID) ? 0.5 : -0.5;
    if (IsHorizontal(pHandleID))
        pCenter.x += side * pSize.x;
    else if (pHandleID != handleCENTER)
        pCenter.y += side * pSize.y;
    return pCenter;
}

/// The rectangle of a position-and-size handle along one axis, in pixels from the reference's first.
struct TSpan
{
    // Start and Zero are computed from Reference and Size, so those two must stay declared first.
    // With a reference of 100, a size of 41 and a centre offset of -10, the truncated half is -29,
    // so Start is 19 and the end is 60.
    TSpan(const TKV4DSizeHandle::TData& pData, bool pHorizontal)
        : Reference(Along(pHorizontal, pData.RefSize)), Size(Along(pHorizontal, pData.Size)),
          // Undoes the truncating division by which the stream found the centre, and so is exact.
          Start(Along(pHorizontal, pData.CenterOffset) - std::trunc((Size - Reference) / 2)),
          Zero(Along(pHorizontal, pData.Origin) - Reference / 2)
    {
    }

    double GetEnd() const { return Start + Size; }
    double GetCenter() const { return Start + Size / 2; }

    double Reference;
    double Size;
    double Start;
    double Zero; ///< Where the reference starts, from the frame's centre.
};

/// One axis of a drag. The scaler gets its measures in half pixels, in which a centre is a whole number too.
struct TAxisDrag : TSpan
{
    TAxisDrag(const IKVVideoStream::TUpdateData& pData, const TKV4DSizeHandle::TScaler& pScaler, bool pHorizontal,
              bool pStayInside)
        : TSpan(dynamic_cast<const TKV4DSizeHandle::TData&>(*pData.SizeData), pHorizontal), Scaler(pScaler),
          Drop(Along(pHorizontal, pData.Drop) - Zero)
    {
        const double margin = pData.HandleID == handleCENTER ? Size / 2 : 0;
        // A size of 40 in a reference of 100 keeps the centre between 20 and 80. If the rectangle
        // is the larger one, its near edge wins: for a size of 120, min gives at most 40 and max
        // then gives 60, which puts that edge at 0.
        if (pStayInside)
            Drop = std::max(margin, std::min(Drop, Reference - margin));
    }

    // Turns a place counted from the reference's first pixel into one counted from its centre: in
    // a reference of 100, 75 becomes 50 half pixels out of 200.
    double PositionOf(double pPlace) const
    {
        return Scaler.ComputePosition(SaturateToInt(2 * pPlace - Reference), SaturateToInt(2 * Reference));
    }

    double SizeOf(double pPixels) const
    {
        return Scaler.ComputeSize(SaturateToInt(pPixels), SaturateToInt(2 * Reference));
    }

    const TKV4DSizeHandle::TScaler& Scaler;
    double Drop;
};

} // namespace

ISizeHandleFactory* GetSizeHandleFactory(TSizeHandleFactoryItem* pItems, unsigned pCount, int& pFirstParam,
                                         T32BoolArray& pParams)
{
    // pItems is read only if there is an item, and only the first one counts. A first parameter of
    // 3 and a count of 2 set bits 3 and 4.
    pFirstParam = pCount > 0 ? pItems->FirstParam : -1;
    pParams.reset();
    if (pCount == 0)
        return nullptr;
    for (int i = 0; i < pItems->ParamCount; ++i)
        pParams.set(pFirstParam + i);
    return pItems->Factory;
}

wxRealPoint TKVPointSizeHandle::TData::GetGrip(int) const
{
    return wxRealPoint(Position.x, Position.y);
}

void TKVPointSizeHandle::FillSizeHandle(TSizeData* pSizeData, const wxSize& pPosition)
{
    dynamic_cast<TData&>(*pSizeData).Position = pPosition;
}

int TKVPointSizeHandle::ComputeUpdate(const IKVVideoStream::TUpdateData& pData, const TScaler& pScaler)
{
    const wxSize& reference = pData.SizeData->RefSize;
    return SetValues(pData, {{0, pScaler.ComputeValue(SaturateToInt(GetDistance(pData, true)), reference.x)},
                             {1, pScaler.ComputeValue(SaturateToInt(GetDistance(pData, false)), reference.y)}});
}

wxRealPoint TKV2DSizeHandle::TData::GetGrip(int pHandleID) const
{
    return GetGripOfRectangle(pHandleID, wxRealPoint(Origin.x, Origin.y), Size);
}

void TKV2DSizeHandle::FillSizeHandle(TSizeData* pSizeData, const wxSize& pSize, bool pKeepProportion)
{
    auto& data = dynamic_cast<TData&>(*pSizeData);
    data.Size = pSize;
    data.KeepProportion = pKeepProportion;
}

int TKV2DSizeHandle::ComputeUpdate(const IKVVideoStream::TUpdateData& pData, const TScaler& pScaler)
{
    if (pData.HandleID == handleCENTER)
        return 0;
    const auto& data = dynamic_cast<const TData&>(*pData.SizeData);
    const bool horizontal = IsHorizontal(pData.HandleID);
    // Positive means away from the centre: the left handle dropped 30 pixels left of the origin
    // gives -30 * -1 = 30.
    const int outward = SaturateToInt(GetDistance(pData, horizontal) * (IsFarEdge(pData.HandleID) ? 1 : -1));
    const int param = horizontal || data.KeepProportion ? 0 : 1;
    return SetValues(pData, {{param, pScaler.ComputeValue(outward, Along(horizontal, data.RefSize))}});
}

wxRealPoint TKV4DSizeHandle::TData::GetGrip(int pHandleID) const
{
    const TSpan x(*this, true);
    const TSpan y(*this, false);
    return GetGripOfRectangle(pHandleID, {x.Zero + x.GetCenter(), y.Zero + y.GetCenter()}, Size);
}

void TKVPosAndSizeHandle::FillSizeHandle(TSizeData* pSizeData, const wxSize& pSize, bool pKeepSymmetry,
                                         bool pKeepProportion)
{
    TKV2DSizeHandle::FillSizeHandle(pSizeData, pSize, pKeepProportion);
    dynamic_cast<TData&>(*pSizeData).KeepSymmetry = pKeepSymmetry;
}

// The parameters mean different things by mode. Free edges use 0 and 1 for left and right, 2 and 3
// for top and bottom. Kept proportions use 0 for the size, and 1 and 3 for the centre. Symmetry
// stores the near edge alone, or just parameter 0 if the proportions are kept too.
int TKVPosAndSizeHandle::ComputeUpdate(const IKVVideoStream::TUpdateData& pData, const TScaler& pScaler,
                                       bool pStayInside)
{
    const auto& data = dynamic_cast<const TData&>(*pData.SizeData);
    const TAxisDrag x(pData, pScaler, true, pStayInside);
    const TAxisDrag y(pData, pScaler, false, pStayInside);

    if (pData.HandleID == handleCENTER)
    {
        if (data.KeepSymmetry)
            return 0;
        if (data.KeepProportion)
            return SetValues(pData, {{1, x.PositionOf(x.Drop)}, {3, y.PositionOf(y.Drop)}});
        return SetValues(pData, {{0, x.PositionOf(x.Drop - x.Size / 2)},
                                 {1, x.PositionOf(x.Drop + x.Size / 2)},
                                 {2, y.PositionOf(y.Drop - y.Size / 2)},
                                 {3, y.PositionOf(y.Drop + y.Size / 2)}});
    }

    const bool horizontal = IsHorizontal(pData.HandleID);
    const bool far = IsFarEdge(pData.HandleID);
    const TAxisDrag& axis = horizontal ? x : y;
    const int nearParam = horizontal ? 0 : 2;

    if (data.KeepSymmetry)
    {
        // The far edge is mirrored: right dropped at 70 of 100 gives a start of 30. The limit at
        // half the reference keeps the two edges from crossing.
        const double start = std::min(far ? axis.Reference - axis.Drop : axis.Drop, axis.Reference / 2);
        return SetValues(pData, {{data.KeepProportion ? 0 : nearParam, axis.PositionOf(start)}});
    }
    if (data.KeepProportion)
    {
        // The opposite edge stays, and so does the centre along the other axis.
        const double size = std::max(0.0, far ? axis.Drop - axis.Start : axis.GetEnd() - axis.Drop);
        // From a start of 20, the right edge dropped at 90 gives a size of 70 and a centre of 55.
        // Dropped left of 20, it gives a size of 0 at the start.
        const double center = far ? axis.Start + size / 2 : axis.GetEnd() - size / 2;
        return SetValues(pData, {{0, axis.SizeOf(size)},
                                 {1, x.PositionOf(horizontal ? center : x.GetCenter())},
                                 {3, y.PositionOf(horizontal ? y.GetCenter() : center)}});
    }
    // A near edge dragged past the far one stops there, which leaves an empty rectangle.
    if (!far)
        return SetValues(pData, {{nearParam, axis.PositionOf(std::min(axis.Drop, axis.GetEnd()))}});
    double end = axis.PositionOf(axis.Drop);
    pScaler.ApplyClipping(&end, axis.PositionOf(axis.Start));
    return SetValues(pData, {{nearParam + 1, end}});
}
