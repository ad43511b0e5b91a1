/*
 * Registers the five filter row types at load time and supplies what their rows show: the
 * parameter tables, the icons and the size handles. A table describes a row as it starts out. When
 * a setup changes, OnSetupUpdate reads the setups again and relabels the parameters, and in the
 * crop and the brightness rows it also stores the state by which GetParamTypeIcon picks its icons.
 * The labels and icons come from static tables in the class, indexed by that state and by the
 * parameter's number.
 */
#include "LIB/Str/ActualFilterRow.h"

#include "ALL/LoadOrder.h"
#include "ALL/SharedDesc.h"
#include "LIB/Str/ObjectFactory.h"
#include "LIB/Str/VideoStream/AlphaStream.h"
#include "LIB/Str/VideoStream/BriConStream.h"
#include "LIB/Str/VideoStream/CropStream.h"
#include "LIB/Str/VideoStream/OffsetStream.h"
#include "LIB/Str/VideoStream/ResizeStream.h"

// Neither rounded nor clamped. The default of 0 leaves the source where it is, and -100 to 100
// spans one whole frame to either side.
AT_LOAD(loadFILTER_DESCS) const TVariantDesc TheOffsetDesc(typeREAL, false, false, 0, -100, 100);
// The default of 100 keeps the source's size; the suggested range ends at five times that size.
AT_LOAD(loadFILTERS) const TVariantDesc TheRatioDesc(typeREAL, false, false, 100, 0, 500);

// In each of these pairs the name is defined ahead of the registration with the same load stage.
// Keep that order, so that the name is not constructed after the object that registers its class.
AT_LOAD(loadFILTERS) wxString TKVResizeFilterRow::theTypeName(L"resize");
AT_LOAD(loadFILTERS) const TRegistration<TKVResizeFilterRow, TKVFilterRow> TheResizeType(5);

AT_LOAD(loadFILTERS) wxString TKVOffsetFilterRow::theTypeName(L"Offset");
AT_LOAD(loadFILTERS) const TRegistration<TKVOffsetFilterRow, TKVFilterRow> TheOffsetType(10);

// The type name and theDisplayName are separate texts, here "cropping" and "Cropping". New rows
// are named after the latter.
AT_LOAD(loadFILTERS) wxString TKVCropFilterRow::theTypeName(L"cropping");
AT_LOAD(loadFILTERS) const TRegistration<TKVCropFilterRow, TKVFilterRow> TheCropType(6);

AT_LOAD(loadFILTERS) wxString TKVBriConFilterRow::theTypeName(L"Brightness Contrast");
AT_LOAD(loadFILTERS) const TRegistration<TKVBriConFilterRow, TKVFilterRow> TheBriConType(30);

AT_LOAD(loadFILTERS) wxString TKVAlphaFilterRow::theTypeName(L"Transparency");
AT_LOAD(loadFILTERS) const TRegistration<TKVAlphaFilterRow, TKVFilterRow> TheAlphaType(30);

// Crop

const TParamInfo* TKVCropFilterRow::GetParamInfoTable()
{
    // The labels are those of modeFREE, the value that aMode has in a new row. The other modes'
    // labels arrive through OnSetupUpdate.
    static const TParamInfo TheParamInfoTable[] = {
        {infoSETUP, setupKEEP_PROPORTION, TheBooleanDesc, L"Keep proportion"},
        {infoSETUP, setupKEEP_SYMMETRY, TheBooleanDesc, L"Keep symmetry"},
        {paramLEFT, TheClampedPercent0Desc, theLabels[modeFREE][paramLEFT]},
        {paramRIGHT, TheClampedPercent100Desc, theLabels[modeFREE][paramRIGHT]},
        {paramTOP, TheClampedPercent0Desc, theLabels[modeFREE][paramTOP]},
        {paramBOTTOM, TheClampedPercent100Desc, theLabels[modeFREE][paramBOTTOM]},
    };
    return Complete(TheParamInfoTable);
}

const wxIcon* TKVCropFilterRow::GetParamTypeIcon(int pParam)
{
    return IconOf(theIcons[aMode], pParam);
}

// Either setup can change the mode, so the index is ignored and both are read. With only "Keep
// proportion" on, the mode becomes modePROPORTION, and the labels become "Crop Size", "Horizontal
// Offset", none, "Vertical Offset".
void TKVCropFilterRow::OnSetupUpdate(int)
{
    aMode = GetMode(IsSetupOn(setupKEEP_PROPORTION), IsSetupOn(setupKEEP_SYMMETRY));
    Relabel(theLabels[aMode]);
}

ISizeHandleFactory* TKVCropFilterRow::GetSizeHandleFactory(int& pFirstParam, T32BoolArray& pParams) const
{
    // The handle takes four parameters in a row from paramLEFT on, so left, right, top and bottom
    // must stay adjacent and in this order.
    return OfferSizeHandle<TKVPosAndSizeHandleFactory, paramLEFT, 4>(pFirstParam, pParams);
}

// Offset

const TParamInfo* TKVOffsetFilterRow::GetParamInfoTable()
{
    static const TParamInfo TheParamInfoTable[] = {
        {paramHORI, TheOffsetDesc, L"Horizontal Offset"},
        {paramVERT, TheOffsetDesc, L"Vertical Offset"},
    };
    return Complete(TheParamInfoTable);
}

const wxIcon* TKVOffsetFilterRow::GetParamTypeIcon(int pParam)
{
    return IconOf(theIcons, pParam);
}

ISizeHandleFactory* TKVOffsetFilterRow::GetSizeHandleFactory(int& pFirstParam, T32BoolArray& pParams) const
{
    return OfferSizeHandle<TKVPointSizeHandleFactory, paramHORI, 2>(pFirstParam, pParams);
}

// Resize

const TParamInfo* TKVResizeFilterRow::GetParamInfoTable()
{
    static const TParamInfo TheParamInfoTable[] = {
        {infoSETUP, setupKEEP_PROPORTION, TheBooleanDesc, L"Keep proportion"},
        {paramHORI, TheRatioDesc, theLabels[0]},
        {paramVERT, TheRatioDesc, L"Vertical Ratio"},
    };
    return Complete(TheParamInfoTable);
}

const wxIcon* TKVResizeFilterRow::GetParamTypeIcon(int pParam)
{
    return IconBySetup(theIcons, setupKEEP_PROPORTION, pParam);
}

// There is one setup, so no other index is expected. The flag doubles as the index into theLabels:
// off gives "Horizontal Ratio", on gives "Image Ratio" for the one parameter that then stands for
// both directions.
void TKVResizeFilterRow::OnSetupUpdate(int pIndex)
{
    wxASSERT(pIndex == setupKEEP_PROPORTION);
    const bool keep = IsSetupOn(setupKEEP_PROPORTION);
    ShowProportion(paramHORI, keep, wxGetTranslation(theLabels[keep]));
}

ISizeHandleFactory* TKVResizeFilterRow::GetSizeHandleFactory(int& pFirstParam, T32BoolArray& pParams) const
{
    return OfferSizeHandle<TKV2DSizeHandleFactory, paramHORI, 2>(pFirstParam, pParams);
}

// Brightness and contrast

const TParamInfo* TKVBriConFilterRow::GetParamInfoTable()
{
    // The last four entries carry false, in step with aByColor, which is false in a new row. They
    // take their labels from row 1 because row 0 has none for them.
    static const TParamInfo TheParamInfoTable[] = {
        {infoSETUP, setupBY_COLOR, TheBooleanDesc, L"Adjust by colour"},
        {paramCONTRAST, TheClampedPercent50Desc, theLabels[0][paramCONTRAST]},
        {paramLIGHT, TheClampedPercent50Desc, theLabels[0][paramLIGHT]},
        {paramGREEN_CONTRAST, TheClampedPercent50Desc, theLabels[1][paramGREEN_CONTRAST], false},
        {paramGREEN_LIGHT, TheClampedPercent50Desc, theLabels[1][paramGREEN_LIGHT], false},
        {paramBLUE_CONTRAST, TheClampedPercent50Desc, theLabels[1][paramBLUE_CONTRAST], false},
        {paramBLUE_LIGHT, TheClampedPercent50Desc, theLabels[1][paramBLUE_LIGHT], false},
    };
    return Complete(TheParamInfoTable);
}

const wxIcon* TKVBriConFilterRow::GetParamTypeIcon(int pParam)
{
    return IconOf(theIcons[aByColor], pParam);
}

// Must store aByColor before relabelling, since it selects the row of labels, and later the row of
// icons in GetParamTypeIcon.
void TKVBriConFilterRow::OnSetupUpdate(int)
{
    aByColor = IsSetupOn(setupBY_COLOR);
    Relabel(theLabels[aByColor]);
}

// Transparency

const TParamInfo* TKVAlphaFilterRow::GetParamInfoTable()
{
    static const TParamInfo TheParamInfoTable[] = {
        {paramOPACITY, TheClampedPercent100Desc, L"Opacity factor"},
    };
    return Complete(TheParamInfoTable);
}

const wxIcon* TKVAlphaFilterRow::GetParamTypeIcon(int pParam)
{
    return IconOf(theIcons, pParam);
}
