/*
 * Gives each value a heap text of its own: copying makes a new text, clearing deletes it, and
 * SetNumber never overwrites one.
 */
#include "ALL/Variant.h"

#include <bit>
#include <limits>
#include <utility>

TVariant& TVariant::operator=(const TVariant& pSource)
{
    // Copying first makes self-assignment harmless and leaves the target intact if memory runs
    // out; the old content goes with the copy.
    TVariant copy(pSource);
    std::swap(Bits, copy.Bits);
    return *this;
}

bool TVariant::CanHold(double pNumber)
{
    return std::bit_cast<std::uint64_t>(pNumber) >> 32 != theNoNumberMarker;
}

void TVariant::Copy(const TVariant& pSource)
{
    if (pSource.IsText())
    {
        OwnedText = TTextRef::New(*pSource.OwnedText);
        Marker = theNoNumberMarker;
    }
    else
        Bits = pSource.Bits;
}

void TVariant::Clear()
{
    if (IsText())
        OwnedText.Delete();
    OwnedText = {};
    Marker = theNoNumberMarker;
}

void TVariant::SetText(const wxString& pText)
{
    if (IsText())
        *OwnedText = pText;
    else
    {
        OwnedText = TTextRef::New(pText);
        Marker = theNoNumberMarker;
    }
}

void TVariant::SetNumber(double pNumber)
{
    // The replacement NaN has the upper word 0x7FF80000, so it still counts as a number.
    if (!IsText())
        Number = CanHold(pNumber) ? pNumber : std::numeric_limits<double>::quiet_NaN();
}
