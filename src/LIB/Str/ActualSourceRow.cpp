/*
 * Registers the shape and text source types and describes their parameters. Colour and font are
 * super parameters: each is followed by component parameters without labels of their own, and a
 * "Show" setup is forwarded from the row's OnSetupUpdate to the super parameter that it belongs
 * to. The remaining setups with a visible effect on the parameters are handled by the row itself:
 * proportion for the shape, wrapping for the text.
 */
#include "LIB/Str/ActualSourceRow.h"

#include "ALL/LoadOrder.h"
#include "ALL/SharedDesc.h"
#include "LIB/Str/ObjectFactory.h"
#include "LIB/Str/VideoStream/ShapeStream.h"
#include "LIB/Str/VideoStream/TextStream.h"

#include <cmath>

// Type, round, clamp, default, minimum, maximum.
AT_LOAD(loadSOURCE_DESCS) const TVariantDesc TheFontFaceDesc(typeTEXT, false, false, wxString(L"Arial"));
// Rounded to whole sizes but not clamped, so 6 and 72 do not bind.
AT_LOAD(loadSOURCE_DESCS) const TVariantDesc TheFontSizeDesc(typeINTEGER, true, false, 12, 6, 72);
AT_LOAD(loadSOURCE_DESCS) const TVariantDesc TheClampedByte0Desc(typeINTEGER, true, true, 0, 0, 255);
AT_LOAD(loadSOURCE_DESCS) const TVariantDesc TheClampedByte255Desc(typeINTEGER, true, true, 255, 0, 255);
// The choices are separated by line breaks and numbered from 0, and the last argument is the
// highest number. The order must match TShapeKind: 0 is the rectangle, 1 the ellipse. A third
// shape needs another line here and a maximum of 2.
AT_LOAD(loadSOURCE_DESCS)
const TVariantDesc TheShapeKindDesc(typeCHOICE, true, true, 0, wxString(L"Rectangle\nEllipse"), 1);

AT_LOAD(loadSOURCES) wxString TKVShapeSourceRow::theTypeName(L"Shape");
AT_LOAD(loadSOURCES) const TRegistration<TKVShapeSourceRow, TKVSimpleSourceRow> TheShapeType(120);

AT_LOAD(loadSOURCES) wxString TKVTextSourceRow::theTypeName(L"text-source");
AT_LOAD(loadSOURCES) const TRegistration<TKVTextSourceRow, TKVSimpleSourceRow> TheTextType(100);

// Shape

const TParamInfo* TKVShapeSourceRow::GetParamInfoTable()
{
    // The entries are not in the order of the enum, so each one names its parameter or setup. The
    // colour components carry false and no label.
    static const TParamInfo TheParamInfoTable[] = {
        {infoSETUP, setupSHAPE, TheShapeKindDesc, L"Shape"},
        {paramCOLOR, TheWhiteColorDesc, L"Shape colour"},
        {infoSETUP | infoSUPER_SETUP, setupSHOW_COLOR, TheBooleanDesc, L"Show colour components"},
        {paramCOLOR_COMPONENT1, TheClampedByte255Desc, nullptr, false},
        {paramCOLOR_COMPONENT2, TheClampedByte255Desc, nullptr, false},
        {paramCOLOR_COMPONENT3, TheClampedByte255Desc, nullptr, false},
        {infoSETUP, setupKEEP_PROPORTION, TheBooleanDesc, L"Keep proportion"},
        {paramWIDTH, ThePercent100Desc, theLabels[0]},
        {paramHEIGHT, ThePercent100Desc, L"Shape height"},
        {infoSETUP, setupANTI_ALIASING, TheBooleanDesc, L"Anti-aliasing"},
    };
    return Complete(TheParamInfoTable);
}

const wxIcon* TKVShapeSourceRow::GetParamTypeIcon(int pParam)
{
    wxASSERT(pParam >= paramWIDTH);
    // theIcons holds just the width and the height, so the index is shifted: paramHEIGHT is 5 and
    // paramWIDTH is 4, which gives entry 1. Without assertions, a lower parameter gets no icon
    // instead of a negative index.
    return pParam >= paramWIDTH ? IconOf(theIcons, pParam - paramWIDTH) : nullptr;
}

// The shape kind and anti-aliasing change no parameter's label or visibility, so they pass through
// without effect.
void TKVShapeSourceRow::OnSetupUpdate(int pIndex)
{
    if (pIndex == setupSHOW_COLOR)
    {
        if (auto* color = CHECK_CAST(TKVSuperParamRow, GetParam(paramCOLOR)))
            color->OnSetupUpdate(pIndex);
    }
    else if (pIndex == setupKEEP_PROPORTION)
    {
        const bool keep = IsSetupOn(setupKEEP_PROPORTION);
        // Replaced ahead of ShowProportion, so that an icon fetched from then on already fits the
        // new label.
        theIcons[0] = keep ? GetSizeIcon : GetWidthIcon;
        ShowProportion(paramWIDTH, keep, theLabels[keep]);
    }
}

ISizeHandleFactory* TKVShapeSourceRow::GetSizeHandleFactory(int& pFirstParam, T32BoolArray& pParams) const
{
    return OfferSizeHandle<TKV2DSizeHandleFactory, paramWIDTH, 2>(pFirstParam, pParams);
}

// Text

const TParamInfo* TKVTextSourceRow::GetParamInfoTable()
{
    // The text width carries false, and OnSetupUpdate enables it once wrapping is on.
    static const TParamInfo TheParamInfoTable[] = {
        {paramTEXT, TheTextDesc, L"Text"},
        {paramFONT, TheFontDesc, L"Text font"},
        {infoSETUP | infoSUPER_SETUP, setupSHOW_FONT, TheBooleanDesc, L"Show font details"},
        {paramFONT_FACE, TheFontFaceDesc, nullptr, false},
        {paramFONT_SIZE, TheFontSizeDesc, nullptr, false},
        {paramFONT_FLAG1, TheBooleanDesc, nullptr, false},
        {paramFONT_FLAG2, TheBooleanDesc, nullptr, false},
        {paramCOLOR, TheWhiteColorDesc, L"Text colour"},
        {infoSETUP | infoSUPER_SETUP, setupSHOW_COLOR, TheBooleanDesc, L"Show colour components"},
        {paramCOLOR_COMPONENT1, TheClampedByte255Desc, nullptr, false},
        {paramCOLOR_COMPONENT2, TheClampedByte255Desc, nullptr, false},
        {paramCOLOR_COMPONENT3, TheClampedByte255Desc, nullptr, false},
        {infoSETUP, setupWRAP_TEXT, TheBooleanDesc, L"Wrap Text"},
        {paramWIDTH, ThePercent100Desc, L"Text Width", false},
    };
    return Complete(TheParamInfoTable);
}

const wxIcon* TKVTextSourceRow::GetParamTypeIcon(int pParam)
{
    // Only the text and the width are expected here. Without assertions, any other parameter gets
    // the width's icon.
    if (pParam == paramTEXT)
        return GetFontIcon();
    // clang-format off
    wxASSERT(pParam==paramWIDTH);
    // clang-format on
    return GetTextWidthIcon();
}

void TKVTextSourceRow::OnSetupUpdate(int pIndex)
{
    // The setup is a floating-point number, so it is rounded before the test: 0.4 counts as off,
    // 0.5 as on. Comparing with 0.0 exactly is sound because the rounded value is whole.
    if (pIndex == setupWRAP_TEXT)
        EnableParam(GetParam(paramWIDTH), std::round(GetSetup(setupWRAP_TEXT)) != 0.0);
    else if (pIndex == setupSHOW_FONT || pIndex == setupSHOW_COLOR)
    {
        // theSetupToSuperParamIndex has entries only for setups 0 and 1, the font and the colour.
        // The condition above keeps setupWRAP_TEXT, which is 2, from reading past its end; a new
        // setup must not slip in before these two.
        if (auto* super = CHECK_CAST(TKVSuperParamRow, GetParam(theSetupToSuperParamIndex[pIndex])))
            super->OnSetupUpdate(pIndex);
    }
}
