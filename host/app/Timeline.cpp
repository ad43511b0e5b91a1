/*
 * Makes rows through the module's factories and passes them to Add, which links each to its
 * parent, if any, and takes ownership. FindParam and Set then reach a row's values by label, both
 * through FindEntry, which finds the index that the row works with. The references handed out last
 * until Delete or the end of the timeline.
 */
#include "host/app/Timeline.h"

#include <span>
#include <stdexcept>

namespace
{

const TParamInfo& FindEntry(const TKVStreamRow& pRow, const wxString& pLabel)
{
    for (const TParamInfo& info : std::span(pRow.GetParamInfo(), pRow.GetParamInfoCount()))
        if (info.Name == pLabel)
            return info;
    throw std::runtime_error((L'"' + pRow.GetTypeName() + L"\" has no \"" + pLabel + L'"').utf8_string());
}

} // namespace

TKVMixerRow& TTimeline::AddMixer(TKVMixerRow* pParent)
{
    return dynamic_cast<TKVMixerRow&>(AddSource(L"Sizeable mixer", pParent));
}

TKVSourceRow& TTimeline::AddSource(const wxString& pTypeName, TKVMixerRow* pParent)
{
    // The cast throws std::bad_cast if the named type is not a source.
    return dynamic_cast<TKVSourceRow&>(Add(aModule.GetFactory(pTypeName).NewRow(), pParent));
}

TKVFilterRow& TTimeline::AddFilter(const wxString& pTypeName, TKVSourceRow& pParent)
{
    return dynamic_cast<TKVFilterRow&>(Add(aModule.GetFactory(pTypeName).NewRow(), &pParent));
}

TKVStreamRow& TTimeline::Add(std::unique_ptr<TKVStreamRow> pRow, TKVStreamRow* pParent)
{
    if (pParent)
        pRow->AttachParent(pParent, nullptr);
    // A growing vector moves its pointers but not the rows, so earlier references hold.
    return *aRows.emplace_back(std::move(pRow));
}

void TTimeline::Delete(const TKVStreamRow& pRow)
{
    std::erase_if(aRows, [row = &pRow](const auto& pOwned) { return pOwned.get() == row; });
}

TKVParamRow& FindParam(const TKVStreamRow& pRow, const wxString& pLabel)
{
    const TParamInfo& info = FindEntry(pRow, pLabel);
    if (info.IsSetup())
        throw std::runtime_error('"' + pLabel.utf8_string() + "\" is a setup, not a parameter");
    return *pRow.GetParam(info.Index);
}

void Set(TKVStreamRow& pRow, std::initializer_list<std::pair<const wchar_t*, TVariant>> pValues)
{
    // In the order given; an unknown label throws with the pairs before it already applied.
    for (const auto& [label, value] : pValues)
    {
        const TParamInfo& info = FindEntry(pRow, label);
        if (info.IsSetup())
            pRow.SetSetup(info.Index, value.Number);
        else
            pRow.GetParam(info.Index)->SetValue(value);
    }
}
