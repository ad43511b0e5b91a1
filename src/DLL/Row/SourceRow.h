// The rows that give an image: simple sources, which draw it, and mixers, which combine those of other sources.
#pragma once

#include "DLL/Row/StreamFactory.h"
#include "DLL/Row/StreamRow.h"

class TKVSourceRow : public TKVStreamRow
{
public:
    ~TKVSourceRow() override;

    /// The row whose stream shows this source: its last filter, or itself.
    TKVStreamRow& GetOutputRow();

    const wxIcon* GetRoleIcon() const override;
    void AttachParent(TKVStreamRow* pParent, const TKVStreamRow* pBefore) override;
    void Detach() override;
    void ListSubStream(ISubStreamList&) override {}

    virtual int GetSourceExtent() const { return aParamExtent + aFirstExtent + aSecondExtent; }
    virtual int GetMaxSourceLevel() const { return aLevel; }
};

class TKVSimpleSourceRow : public TKVSourceRow
{
public:
    /// The host owns the factory from here on.
    static void RegisterFactory(IObjectFactory<TKVSimpleSourceRow>* pFactory);

    int GetRowKind() const override { return rowSIMPLE_SOURCE; }
    const wxIcon* GetSrcRoleIcon(const TKVSourceRow*) const override
    {
        wxASSERT(false);
        return nullptr;
    }
};

class TKVMixerRow : public TKVSourceRow
{
public:
    /// The host owns the factory from here on.
    static void RegisterFactory(IObjectFactory<TKVMixerRow>* pFactory);

    ~TKVMixerRow() override;

    /// The front one first.
    const std::vector<TKVSourceRow*>& GetSources() const { return aSources; }

    int GetExtent() const override { return TKVSourceRow::GetExtent() + aMixerExtent; }
    int GetRowKind() const override { return rowMIXER; }
    void ChildSourceGrow(TKVSourceRow*, int, bool) override {}
    void RemoveSource(TKVSourceRow* pSource) override;
    TKVBaseRow* GetRowAfterSource(const TKVSourceRow*) const override { return nullptr; }

    /// Moves the source in front of pBefore, or behind all others if that is null.
    void InsertSource(TKVSourceRow* pSource, const TKVSourceRow* pBefore) override;
    void ListSubStream(ISubStreamList& pList) override;
    int GetSourceExtent() const override { return TKVSourceRow::GetSourceExtent() + aMixerExtent; }

    /// False for a source that holds this mixer, or is this mixer.
    virtual bool MayInsertSource(const TKVSourceRow* pSource) const;
    virtual bool MayRemoveSource(const TKVSourceRow* pSource) const;
    virtual void DeconflictSource(TKVSourceRow*) {}

private:
    int aMixerExtent = 0;
    std::vector<TKVSourceRow*> aSources;
};
