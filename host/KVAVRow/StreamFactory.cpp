/*
 * Makes rows and settings panels for an effect type. NewRow creates a row, writes the control
 * kinds of its parameters and setups into the arrays given to fillControlInfo, and then builds it.
 * BuildDialogPanel lays out a panel after such a new row and keeps it until destroyDisplayInfo.
 */
#include "DLL/Row/StreamFactory.h"

#include "DLL/Row/StreamRow.h"
#include "host/KVAVRow/SettingsPanel.h"

#include <span>

namespace
{

TControlKind GetControlKind(const TVariantDesc& pDesc)
{
    switch (pDesc.Type)
    {
    case typeBOOLEAN:
        return controlCHECK_BOX;
    case typeCHOICE:
        return controlCHOICE;
    case typeCOLOR:
        return controlCOLOR;
    case typeFONT:
        return controlFONT;
    case typeTEXT:
        return controlTEXT;
    default:
        return controlSLIDER;
    }
}

} // namespace

std::unique_ptr<TKVStreamRow> IStreamFactory::NewRow() const
{
    std::unique_ptr<TKVStreamRow> row(CreateRow());
    for (const TParamInfo& info : std::span(row->GetParamInfo(), row->GetParamInfoCount()))
        if (int* const controls = info.IsSetup() ? aSetupControlInfo : aParamControlInfo)
            controls[info.Index] = GetControlKind(info.Desc);
    row->Build();
    return row;
}

void IStreamFactory::fillControlInfo(int* pParamInfo, int* pSetupInfo) noexcept
{
    // The arrays are kept by pointer and written by each later NewRow, so they must outlive that
    // use; a null one is skipped.
    aParamControlInfo = pParamInfo;
    aSetupControlInfo = pSetupInfo;
}

IKVStreamDisplayInfo* IStreamFactory::BuildDialogPanel(wxScrolledWindow* pWindow)
{
    // The model row lives only until this statement ends.
    return aPanels.emplace_back(std::make_unique<TSettingsPanel>(*pWindow, *NewRow())).get();
}

void IStreamFactory::destroyDisplayInfo(IKVStreamDisplayInfo* pInfo)
{
    std::erase_if(aPanels, [pInfo](const auto& pPanel) { return pPanel.get() == pInfo; });
}
