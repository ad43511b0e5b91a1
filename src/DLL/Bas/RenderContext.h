// What the host tells a stream during a render pass: its values, its sources and the frame.
#pragma once

#include "ALL/VariantDesc.h"

#include <wx/gdicmn.h>

#include <optional>

class IKVRenderStream;

/// The number of a filter's one source.
constexpr int filterSourceMAIN = 0;

class IKVValueProvider
{
public:
    virtual TVariant GetValueAt(double pTime) const = 0;

protected:
    ~IKVValueProvider() = default;
};

class IKVSubStreamEntry
{
public:
    /// Null if there is nothing to show in this place.
    virtual IKVRenderStream* GetStream() = 0;

protected:
    ~IKVSubStreamEntry() = default;
};

/// The rectangle, in pixels of its source, to which a filter is limited; none for the whole image.
using TFilterMask = std::optional<wxRect>;

class IKVRenderContext
{
public:
    virtual int GetSubStreamCount() const = 0;
    virtual int GetParamCount() const = 0;
    virtual int GetSetupCount() const = 0;

    /// Of the output frame.
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;

    /// The stream in this place is the one that was there in the last pass in which the asking stream was marked.
    virtual bool IsSubStreamUnchanged(int pIndex) = 0;

    // For TKVVideoFilterStream.
    virtual bool IsFilterOn() const = 0;
    virtual const TFilterMask& GetMask() const = 0;
    virtual bool IsMaskUnchanged() const = 0;

    /// The number of this pass: never 0, and higher than that of any pass before.
    virtual std::uint32_t GetUpdateStamp() const = 0;

    /// With pCombined, a colour or a font takes in the details that it shows.
    virtual const IKVValueProvider* const& GetParamProvider(int pIndex, bool pCombined) const = 0;
    virtual const TVariantDesc& GetParamDesc(int pIndex) const = 0;

    /// Rows have no time of their own in this host, so pOfRow makes no difference.
    virtual int GetCurrentTime(bool pOfRow) const = 0;
    virtual const IKVValueProvider* const& GetSetupProvider(int pIndex) const = 0;

    /// The source's size and position are those of this pass. Its pixels are so only with pUpdated.
    /// The last two arguments are always zero.
    virtual IKVSubStreamEntry* GetSubStreamEntry(int pIndex, bool pUpdated, int, double) = 0;

    IKVRenderStream* GetSubStream(int pIndex, bool pUpdated)
    {
        return GetSubStreamEntry(pIndex, pUpdated, 0, 0.0)->GetStream();
    }

    /// Setups do not vary over time.
    TVariant GetSetupValue(int pIndex, const TVariantDesc& pDesc) const
    {
        return pDesc.Normalize(GetSetupProvider(pIndex)->GetValueAt(0.0));
    }

protected:
    ~IKVRenderContext() = default;
};
