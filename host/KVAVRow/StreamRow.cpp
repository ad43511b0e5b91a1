/*
 * Fills a row from its parameter descriptions. Build gives the setups their defaults, creates a
 * parameter row of a fitting class for each of the others, and then refreshes icons, names the row
 * and calls InitNewRow.
 */
#include "DLL/Row/StreamRow.h"

#include <span>

TKVBaseRow::TKVBaseRow() = default;

wxString TKVBaseRow::Rename(const wxString& pName)
{
    return std::exchange(aRecord.Name, pName);
}

void TKVStreamRow::Build()
{
    aParams.resize(GetParamCount());
    aSetups.resize(GetSetupCount());

    std::vector<const TKVParamRow*> plainParams;
    TKVSuperParamRow* super = nullptr;
    for (const TParamInfo& info : std::span(GetParamInfo(), GetParamInfoCount()))
    {
        if (info.IsSetup())
        {
            // Stored directly rather than through SetSetup, so that OnSetupUpdate isn't called on
            // a half-built row.
            aSetups.at(info.Index).Value = info.Desc.Default.Number;
            continue;
        }
        std::unique_ptr<TKVParamRow>& param = aParams.at(info.Index);
        if (info.Desc.Type == typeCOLOR)
            param = std::make_unique<TKVColorParamRow>(*this, info);
        else if (info.Desc.Type == typeFONT)
            param = std::make_unique<TKVFontParamRow>(*this, info);
        else
            param = std::make_unique<TKVParamRow>(*this, info);

        // Nameless parameters after a super parameter become its details. The next named one ends
        // the group, and starts a new one if it is a super parameter itself.
        if (super && info.Name.empty())
            super->AddDetail(*param);
        else if (super = dynamic_cast<TKVSuperParamRow*>(param.get()); !super)
            plainParams.push_back(param.get());
    }

    for (const TKVParamRow* param : plainParams) // Only now, since an icon may depend on a setup.
        param->RefreshIcon();
    Rename(GetTypeName());
    InitNewRow();
}

void TKVStreamRow::EnableParam(TKVParamRow* pParam, bool pEnable)
{
    pParam->aEnabled = pEnable;
}

void TKVStreamRow::SetSetup(int pIndex, double pValue)
{
    // A bad index throws here, before OnSetupUpdate can see it.
    aSetups.at(pIndex).Value = pValue;
    OnSetupUpdate(pIndex);
}
