// How filters, sources and mixers link into a tree.
#include "DLL/Row/FilterRow.h"
#include "DLL/Row/SourceRow.h"

#include <algorithm>

TKVFilterRow::~TKVFilterRow()
{
    // The parent's list holds a plain pointer to this filter, which must not outlive it.
    TKVFilterRow::Detach();
}

void TKVFilterRow::AttachParent(TKVStreamRow* pParent, const TKVStreamRow* pBefore)
{
    wxCHECK_RET(dynamic_cast<TKVSourceRow*>(pParent), "a filter belongs to a source or a mixer");
    // Without this, Detach would take pBefore itself out of the list, and the filter would move to
    // the end.
    if (pBefore == this && pParent == aParent)
        return;
    Detach();
    // If pBefore is null or not in this chain, find gives the end, and the filter is appended.
    pParent->aFilters.insert(std::find(pParent->aFilters.begin(), pParent->aFilters.end(), pBefore), this);
    aParent = pParent;
}

void TKVFilterRow::Detach()
{
    if (aParent)
        std::exchange(aParent, nullptr)->aFilters.remove(this);
}

void TKVFilterRow::ListSubStream(ISubStreamList& pList)
{
    if (!aParent)
        return;
    const std::list<TKVStreamRow*>& chain = aParent->aFilters;
    const auto place = std::find(chain.begin(), chain.end(), this);
    // The chain runs from the source to the output: the first filter reads the parent, and each
    // other one the filter before it.
    pList.Add(place == chain.begin() ? *aParent : **std::prev(place));
}

TKVSourceRow::~TKVSourceRow()
{
    TKVSourceRow::Detach();
    // The filters are not deleted, only left without a parent.
    for (TKVStreamRow* filter : aFilters)
        filter->aParent = nullptr;
}

TKVStreamRow& TKVSourceRow::GetOutputRow()
{
    return aFilters.empty() ? *this : *aFilters.back();
}

const wxIcon* TKVSourceRow::GetRoleIcon() const
{
    return aParent ? aParent->GetSrcRoleIcon(this) : nullptr;
}

void TKVSourceRow::AttachParent(TKVStreamRow* pParent, const TKVStreamRow* pBefore)
{
    // A pBefore that is null or no source becomes null here, which appends the source.
    pParent->InsertSource(this, dynamic_cast<const TKVSourceRow*>(pBefore));
}

void TKVSourceRow::Detach()
{
    if (aParent)
        aParent->RemoveSource(this);
}

TKVMixerRow::~TKVMixerRow()
{
    // Clears the links directly, since RemoveSource would change aSources during the loop.
    for (TKVSourceRow* source : aSources)
        source->aParent = nullptr;
}

void TKVMixerRow::RemoveSource(TKVSourceRow* pSource)
{
    wxCHECK_RET(MayRemoveSource(pSource), "not a source of this mixer");
    std::erase(aSources, pSource);
    pSource->aParent = nullptr;
}

void TKVMixerRow::InsertSource(TKVSourceRow* pSource, const TKVSourceRow* pBefore)
{
    wxCHECK_RET(MayInsertSource(pSource), "a mixer cannot be among its own sources");
    // As with filters, a source placed before itself stays where it is.
    if (pBefore == pSource && pSource->aParent == this)
        return;
    // Leaves the old mixer first, so that a source is never in two lists, nor twice in one.
    pSource->Detach();
    aSources.insert(std::find(aSources.begin(), aSources.end(), pBefore), pSource);
    pSource->aParent = this;
}

void TKVMixerRow::ListSubStream(ISubStreamList& pList)
{
    // Lists the last filter of a source where it has one, so that the mixer reads the filtered
    // image.
    for (TKVSourceRow* source : aSources)
        pList.Add(source->GetOutputRow());
}

bool TKVMixerRow::MayInsertSource(const TKVSourceRow* pSource) const
{
    // Climbs from this mixer to the root. Meeting pSource on the way means that it is this mixer
    // or contains it, and inserting it would close a loop. A null pSource is refused as well.
    const TKVStreamRow* row = this;
    while (row && row != pSource)
        row = row->aParent;
    return pSource && !row;
}

bool TKVMixerRow::MayRemoveSource(const TKVSourceRow* pSource) const
{
    return pSource && pSource->aParent == this;
}
