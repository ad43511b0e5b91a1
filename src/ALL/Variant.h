// The value of every parameter and setup: a number, a text or nothing, in 8 bytes.
#pragma once

#include "platform/TextRef.h"

#include <wx/string.h>

#include <cstddef>
#include <cstdint>

/// A text and the undefined value hide among the NaNs: those whose upper word is all ones are no numbers here.
struct TVariant
{
    static constexpr std::uint32_t theNoNumberMarker = 0xFFFFFFFF;

    TVariant() = default;
    TVariant(double pNumber) { SetNumber(pNumber); }
    TVariant(const wxString& pText) { SetText(pText); }
    TVariant(const TVariant& pSource) { Copy(pSource); }
    TVariant& operator=(const TVariant& pSource);
    ~TVariant() { Clear(); }

    bool IsNumber() const { return Marker != theNoNumberMarker; }
    bool IsText() const { return !IsNumber() && OwnedText; }
    bool IsUndefined() const { return !IsNumber() && !OwnedText; }

    /// False for the NaNs that would read as a text or as undefined.
    static bool CanHold(double pNumber);

    /// Only for a value that holds no text: what it held is overwritten, not released.
    void Copy(const TVariant& pSource);
    void Clear();
    void SetText(const wxString& pText);

    /// Leaves a text in place. A NaN that the value cannot hold is stored as an ordinary one.
    void SetNumber(double pNumber);

    union
    {
        double Number; ///< A NaN for a text and for the undefined value.
        struct
        {
            TTextRef OwnedText;
            std::uint32_t Marker;
        };
        std::uint64_t Bits = std::uint64_t{theNoNumberMarker} << 32;
    };
};

static_assert(sizeof(TVariant) == 8);
static_assert(offsetof(TVariant, Number) == 0 && offsetof(TVariant, OwnedText) == 0 && offsetof(TVariant, Marker) == 4);
