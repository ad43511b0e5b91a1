// A row that has a render stream, parameters and setups: the base of every effect.
#pragma once

#include "DLL/Bas/StreamInt.h"
#include "DLL/Ctl/SizeHandle.h"
#include "DLL/Row/ParamRow.h"

#include <deque>
#include <memory>
#include <vector>

class IKVStreamDisplayInfo;
class TKVSourceRow;

/// Rows link into a tree without owning each other: a row belongs to whoever made it, and leaves the tree when it dies.
class TKVStreamRow : public TKVBaseRow
{
public:
    class IStreamTreeOperation;
    class TUpdateKeyParam;

    class ISubStreamList
    {
    public:
        virtual void Add(TKVStreamRow& pRow) = 0;

    protected:
        ~ISubStreamList() = default;
    };

    /// What the render passes remember of a row.
    struct TRenderHistory
    {
        // As they were in the last pass in which the stream was marked.
        std::vector<TCountedRef<IKVVideoStream>> Sources;
        TFilterMask Mask;

        bool Unfinished = false; ///< The stream may have been marked without being drawn.
    };

    /// Completes a newly constructed row: makes its parameters and setups from its table, then calls InitNewRow.
    void Build();

    TKVParamRow* GetParam(int pIndex) const { return aParams[pIndex].get(); }
    void EnableParam(TKVParamRow* pParam, bool pEnable);

    double GetSetup(int pIndex) const { return aSetups[pIndex].Value; }
    const IKVValueProvider* const& GetSetupProvider(int pIndex) const { return aSetups[pIndex].Provider; }

    /// Stores the value and calls OnSetupUpdate.
    void SetSetup(int pIndex, double pValue);

    IKVVideoStream* GetStream() const { return aStream.Get(); }
    void SetStream(IKVVideoStream* pStream) { aStream = pStream; }

    TKVStreamRow* GetParent() const { return aParent; }
    TRenderHistory& GetRenderHistory() { return aHistory; }

    /// Expires when the row dies.
    std::weak_ptr<TKVStreamRow> Watch() const { return aSelf; }

    int GetExtent() const override { return aBaseExtent + aParamExtent + aFirstExtent; }
    TKVStreamRow* GetStreamRow() override { return this; }
    const std::list<TKVStreamRow*>* GetRowList() const override { return &aFilters; }
    using TKVBaseRow::GetRow;

    virtual void CreateChildren(const wxXmlNode*&) {}

    /// Moves the row under pParent, ahead of pBefore, or last if that is null. A filter goes into the chain of a
    /// source or a mixer; a source or a mixer goes among the sources of a mixer.
    virtual void AttachParent(TKVStreamRow* pParent, const TKVStreamRow* pBefore) = 0;

    virtual bool IsTypeEnabled() const = 0;
    virtual IKVStreamDisplayInfo* GetDisplayInfo() const = 0;
    virtual int GetParamCount() const = 0;
    virtual int GetSetupCount() const = 0;
    virtual int GetParamInfoCount() const = 0;
    virtual int GetParamControlInfo(int pParam) = 0;
    virtual int GetSetupControlInfo(int pSetup) = 0;
    virtual const TParamInfo* GetParamInfo() const = 0;

    /// May be null. Not asked for a colour, a font or their details.
    virtual const wxIcon* GetParamTypeIcon(int pParam) = 0;
    virtual const wxIcon* GetSrcRoleIcon(const TKVSourceRow* pSource) const = 0;

    virtual TKVBaseRow* GetRow(const wxXmlNode*) { return nullptr; }
    virtual TKVBaseRow* GetRowAfterParam() const { return nullptr; }
    virtual TKVBaseRow* GetTopRow() const { return nullptr; }
    virtual TKVBaseRow* GetRowAfter() const { return nullptr; }
    virtual TKVBaseRow* GetNextSibling() { return nullptr; }
    virtual void Detach() = 0;
    virtual void CopyParentSequence() {}

    // A row that can have no sources must not receive these four.
    virtual void ChildSourceGrow(TKVSourceRow*, int, bool) { wxASSERT(false); }
    virtual void RemoveSource(TKVSourceRow*) { wxASSERT(false); }
    virtual TKVBaseRow* GetRowAfterSource(const TKVSourceRow*) const
    {
        wxASSERT(false);
        return nullptr;
    }
    virtual void InsertSource(TKVSourceRow*, const TKVSourceRow* /*pBefore*/) { wxASSERT(false); }

    virtual void ApplyOperation(IStreamTreeOperation&) {}

    /// Lists the rows whose streams this row's stream reads, in the order of their numbers.
    virtual void ListSubStream(ISubStreamList& pList) = 0;

    virtual bool MustKeep() const { return false; }
    virtual void SplitJoinAt(long, IUndoCompiler*, bool) {}
    virtual void BeginShift(std::list<TKVStreamRow*>&, TRangeList*, TRangeList*) {}
    virtual void DeleteSequence(const TRangeList&, TRangeList&, IUndoCompiler&) {}
    virtual void BeginResize(long, bool, TRange&, std::list<TKVStreamRow*>*) {}
    virtual void StreamRowHook() const {}
    virtual void OnSetupUpdate(int /*pIndex*/) {}
    virtual ISizeHandleFactory* GetSizeHandleFactory(int& pFirstParam, T32BoolArray& /*pParams*/) const
    {
        pFirstParam = -1;
        return nullptr;
    }
    virtual void InitNewRow() {}
    virtual void ParamGrow(int) {}
    virtual void UpdateKeyList(TUpdateKeyParam&) const {}

protected:
    int aFirstExtent = 0;
    int aSecondExtent = 0;

private:
    // These keep the two ends of the tree's links in step.
    friend class TKVFilterRow;
    friend class TKVMixerRow;
    friend class TKVSourceRow;

    struct TSetup final : IKVValueProvider
    {
        TVariant GetValueAt(double) const override { return Value; }

        double Value = 0.0;
        const IKVValueProvider* const Provider = this;
    };

    TKVStreamRow* aParent = nullptr;
    std::list<TKVStreamRow*> aFilters; ///< In the order in which they apply.
    std::vector<std::unique_ptr<TKVParamRow>> aParams;
    std::deque<TSetup> aSetups;
    TCountedRef<IKVVideoStream> aStream;
    TRenderHistory aHistory;
    std::shared_ptr<TKVStreamRow> aSelf{this, [](TKVStreamRow*) {}};
};
