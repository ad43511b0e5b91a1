/*
 * Holds parameter values over time, and composes some from details. SetValue leaves a TKeyList
 * with a single constant, SetKey makes it animated, and GetValueAt reads between the keys. A
 * TKVSuperParamRow collects its details through AddDetail; OnSetupUpdate then selects whether its
 * combined value comes from TCombiner, which passes the details to Combine, or from the row alone.
 */
#include "DLL/Row/ParamRow.h"

#include "DLL/Row/StreamRow.h"

#include <wx/translation.h>

#include <array>
#include <cmath>

TVariant TKeyList::GetValueAt(double pTime) const
{
    if (Keys.empty())
        return {};
    const auto next = Keys.upper_bound(pTime);
    // Before the first key its value holds, as that of the last key does after the end.
    if (next == Keys.begin())
        return next->second;
    const auto& [time, value] = *std::prev(next);
    if (next == Keys.end() || time == pTime || !aInterpolates || !value.IsNumber() || !next->second.IsNumber())
        return value;
    // With keys of 10 at time 0 and 20 at time 10, time 4 gives 14.
    return std::lerp(value.Number, next->second.Number, (pTime - time) / (next->first - time));
}

TKVParamRow::TKVParamRow(TKVStreamRow& pOwner, const TParamInfo& pInfo)
    : aOwner(pOwner), aKeys(pInfo.Desc.Type), aInfo(pInfo), aEnabled(!(pInfo.Flags & infoDISABLED))
{
    if (!pInfo.Name.empty()) // A catalogue translates the empty text into its own header.
        ChangeName(wxGetTranslation(pInfo.Name));
    SetValue(pInfo.Desc.Default);
}

void TKVParamRow::ChangeName(const wxString& pName)
{
    Rename(pName);
}

void TKVParamRow::RefreshIcon() const
{
    aIcon = aOwner.GetParamTypeIcon(aInfo.Index);
}

void TKVParamRow::SetValue(const TVariant& pValue)
{
    aKeys.Keys = {{0.0, pValue}};
    aAnimated = false;
}

void TKVParamRow::SetKey(int pTime, const TVariant& pValue)
{
    // The first key replaces the constant, which would otherwise stay behind as a key at time 0.
    if (aAnimated)
        aKeys.Keys[pTime] = pValue;
    else
        aKeys.Keys = {{pTime, pValue}};
    aAnimated = true;
}

void TKVSuperParamRow::OnSetupUpdate(int pIndex)
{
    const bool shown = aOwner.GetSetup(pIndex) != 0.0;
    for (TKVParamRow* detail : aDetails)
        aOwner.EnableParam(detail, shown);
    aCombined = shown ? &aCombiner : aOwn;
}

void TKVSuperParamRow::AddDetail(TKVParamRow& pDetail)
{
    pDetail.ChangeName(wxGetTranslation(GetDetailLabel(aDetails.size())));
    // Undefined means that the detail has no say, and Combine falls back on the own value.
    pDetail.SetValue({});
    aDetails.push_back(&pDetail);
}

TVariant TKVSuperParamRow::TCombiner::GetValueAt(double pTime) const
{
    std::vector<TVariant> details;
    for (const TKVParamRow* detail : Row.aDetails)
    {
        const TVariant value = detail->GetValueAt(pTime);
        // Normalize is kept from undefined values, so that Combine can still recognize them.
        details.push_back(value.IsUndefined() ? value : detail->GetDesc().Normalize(value));
    }
    return Row.Combine(Row.GetDesc().Normalize(Row.aKeys.GetValueAt(pTime)), details);
}

TVariant TKVColorParamRow::Combine(const TVariant& pOwn, const std::vector<TVariant>& pDetails) const
{
    // In doubles, so that a part that is no number makes the whole no number.
    double color = 0;
    double unit = 0x10000;
    for (const TVariant& detail : pDetails)
    {
        // Takes an undefined part from the own color. For green in 0x336699, unit is 0x100: the
        // quotient's floor is 0x3366, and its remainder by 256 is 0x66.
        color += unit * (detail.IsUndefined() ? std::fmod(std::floor(pOwn.Number / unit), 256) : detail.Number);
        unit /= 256;
    }
    return color;
}

const wchar_t* TKVColorParamRow::GetDetailLabel(std::size_t pDetail) const
{
    return std::array{L"Red", L"Green", L"Blue"}.at(pDetail);
}
