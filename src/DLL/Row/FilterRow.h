// The row of a filter: one link in the chain that a source's image goes through.
#pragma once

#include "DLL/Row/StreamFactory.h"
#include "DLL/Row/StreamRow.h"

class TKVFilterRow : public TKVStreamRow
{
public:
    /// The host owns the factory from here on.
    static void RegisterFactory(IObjectFactory<TKVFilterRow>* pFactory);

    ~TKVFilterRow() override;

    bool IsOn() const { return aOn; }
    void SwitchOn(bool pOn) { aOn = pOn; }

    /// Only a filter that leaves its pixels where they are (a TKVVideoFilterStream) can be limited by a mask.
    const TFilterMask& GetMask() const { return aMask; }
    void SetMask(const TFilterMask& pMask) { aMask = pMask; }

    int GetRowKind() const override { return rowFILTER; }
    void AttachParent(TKVStreamRow* pParent, const TKVStreamRow* pBefore) override;
    const wxIcon* GetSrcRoleIcon(const TKVSourceRow*) const override { return nullptr; }
    void Detach() override;
    void ListSubStream(ISubStreamList& pList) override;

    // In an editor a filter has source rows, for its mask. Here it has none to look after.
    void ChildSourceGrow(TKVSourceRow*, int, bool) override {}
    void RemoveSource(TKVSourceRow*) override {}
    TKVBaseRow* GetRowAfterSource(const TKVSourceRow*) const override { return nullptr; }
    void InsertSource(TKVSourceRow*, const TKVSourceRow*) override { wxFAIL_MSG("a filter takes no source rows"); }

private:
    bool aOn = true;
    TFilterMask aMask;
};

class TKVVideoFilterRow : public TKVFilterRow
{
public:
    virtual bool KeepsSourcePosition() const { return true; }
};
