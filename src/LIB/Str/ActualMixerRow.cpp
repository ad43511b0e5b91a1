/*
 * Registers the sizable mixer's row type and supplies its parameter table, icons and size handle.
 * The "Keep proportion" setup decides whether width and height are two parameters or the width
 * stands for both. Unlike the filters, the row creates its own stream in InitNewRow.
 */
#include "LIB/Str/ActualMixerRow.h"

#include "ALL/LoadOrder.h"
#include "ALL/SharedDesc.h"
#include "LIB/Str/ObjectFactory.h"
#include "LIB/Str/VideoStream/MixerStream.h"

// A size of 100 equals the frame's. The range of 0 to 500 is not enforced, since the third
// argument, clamping, is false.
AT_LOAD(loadMIXERS) const TVariantDesc TheImageSizeDesc(typeREAL, false, false, 100, 0, 500);

AT_LOAD(loadMIXERS) wxString TKVSizableVideoMixerRow::theTypeName(L"Sizeable mixer");
AT_LOAD(loadMIXERS) const TRegistration<TKVSizableVideoMixerRow, TKVMixerRow> TheMixerType(11);

const TParamInfo* TKVSizableVideoMixerRow::GetParamInfoTable()
{
    static const TParamInfo TheParamInfoTable[] = {
        {infoSETUP, setupKEEP_PROPORTION, TheBooleanDesc, L"Keep proportion"},
        {paramWIDTH, TheImageSizeDesc, theLabels[0]},
        {paramHEIGHT, TheImageSizeDesc, L"Image Height"},
    };
    return Complete(TheParamInfoTable);
}

const wxIcon* TKVSizableVideoMixerRow::GetParamTypeIcon(int pParam)
{
    return IconBySetup(theIcons, setupKEEP_PROPORTION, pParam);
}

void TKVSizableVideoMixerRow::OnSetupUpdate(int pIndex)
{
    wxASSERT(pIndex == setupKEEP_PROPORTION);
    const bool keep = IsSetupOn(setupKEEP_PROPORTION);
    // With the setup on, the width is relabelled "Image Size".
    ShowProportion(paramWIDTH, keep, wxGetTranslation(theLabels[keep]));
}

ISizeHandleFactory* TKVSizableVideoMixerRow::GetSizeHandleFactory(int& pFirstParam, T32BoolArray& pParams) const
{
    // Covers two parameters from paramWIDTH on, so the height must directly follow the width.
    return OfferSizeHandle<TKV2DSizeHandleFactory, paramWIDTH, 2>(pFirstParam, pParams);
}

void TKVSizableVideoMixerRow::InitNewRow()
{
    SetStream(new TKVSizableMixerVideoStream);
}
