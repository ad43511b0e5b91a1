/*
 * Fills descriptors with the defaults of their type, and applies a descriptor to a value. The two
 * short constructors go through the type's defaults, and the long one bypasses them. Normalize
 * works from the fields as they stand at the call.
 */
#include "ALL/VariantDesc.h"

#include <wx/translation.h>

#include <cmath>

TVariantDesc::TVariantDesc(int pType) : Type(pType)
{
    SetTypeDefaults();
}

TVariantDesc::TVariantDesc(int pType, const TVariant& pDefault) : TVariantDesc(pType)
{
    Default = pDefault;
}

TVariantDesc::TVariantDesc(int pType, bool pRound, bool pClamp, const TVariant& pDefault, const TVariant& pMin,
                           const TVariant& pMax)
    : Type(pType), Round(pRound), Clamp(pClamp), Default(pDefault), Min(pMin), Max(pMax)
{
}

void TVariantDesc::SetTypeDefaults()
{
    SetRoundFromType();
    switch (Type)
    {
    case typeCOLOR:
        Clamp = true;
        Min.SetNumber(0);
        Max.SetNumber(0xFFFFFF);
        break;
    case typeFONT:
        Default.SetText(L"ib12\t0\tArial");
        break;
    case typeTEXT:
        Default.SetText(wxGetTranslation(L"Text"));
        break;
    default:
        Default.SetNumber(0);
    }
}

void TVariantDesc::SetRoundFromType()
{
    Round = Type != typeREAL && Type != typeREAL2 && Type != typeFONT && Type != typeTEXT;
}

TVariant TVariantDesc::Normalize(const TVariant& pValue) const
{
    if (pValue.IsUndefined())
        return Default;
    // This leans on the order of the enum: typeFONT and typeTEXT come after typeCOLOR.
    if (Type > typeCOLOR || pValue.IsText())
        return pValue;

    double number = pValue.Number;
    if (Clamp)
    {
        // A typeCHOICE keeps its labels in Min, so its lowest number is 0: with a Max of 3,
        // clamping turns -1 into 0 and 5 into 3.
        const double lowest = Min.IsNumber() ? Min.Number : 0.0;
        if (Max.IsNumber() && number > Max.Number)
            number = Max.Number;
        else if (number < lowest)
            number = lowest;
    }
    // Halves go away from zero, so 2.5 becomes 3.
    return Round ? std::round(number) : number;
}
