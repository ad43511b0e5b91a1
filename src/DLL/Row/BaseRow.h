// The root of the rows that make up the host's timeline.
#pragma once

#include <wx/string.h>

#include <list>

class TKVParamRow;
class TKVStreamRow;
class wxIcon;
class wxXmlNode;

// Only a timeline editor gives these a meaning.
class TKVSeqRect;
class TRange;
class TRangeList;

enum TRowKind : int
{
    rowPARAM,
    rowFILTER,
    rowSIMPLE_SOURCE,
    rowMIXER,
};

class IKVKeyMarker
{
public:
    virtual void MarkKeys() const = 0;
    virtual ~IKVKeyMarker() = default;
};

/// Here and in the classes derived from it, the virtual operations stand in the order of their slots. This host is no
/// editor: those that lay out, draw, store or cut a timeline do nothing, and answer null.
class TKVBaseRow : public IKVKeyMarker
{
public:
    class IUndoCompiler;
    class IVisibleRowOperation;

    struct TRowRecord
    {
        wxString Name;
    };

    TKVBaseRow();
    TKVBaseRow(const TKVBaseRow&) = delete;
    TKVBaseRow& operator=(const TKVBaseRow&) = delete;

    const wxString& GetName() const { return aRecord.Name; }

    /// Returns the former name.
    wxString Rename(const wxString& pName);

    void MarkKeys() const override {}
    virtual int GetExtent() const { return aBaseExtent; }
    virtual const wxString& GetTypeName() const = 0;
    virtual TKVStreamRow* GetStreamRow() = 0;
    virtual const TRowRecord* GetRowRecord() const { return &aRecord; }
    virtual const std::list<TKVStreamRow*>* GetRowList() const { return nullptr; }
    virtual const wxIcon* GetRoleIcon() const { return nullptr; }
    virtual const wxIcon* GetIcon() const = 0;
    virtual void ClearStateFlag() { aStateFlag = false; }
    virtual wxXmlNode* GetXmlImage() const { return nullptr; }
    virtual void VShift(int) {}
    virtual void HShift(int) {}
    virtual void ShowAt(int) {}
    virtual void ListParam(std::list<TKVParamRow*>&) {}
    virtual void ApplyOnVisible(IVisibleRowOperation&) const {}
    virtual TKVBaseRow* GetRow(int) { return nullptr; }
    virtual TKVBaseRow* GetNextRow() const { return nullptr; }
    virtual TKVBaseRow* GetPrevModRow() const { return nullptr; }
    virtual bool IsLastSibling() const { return false; }
    virtual void DrawRowSeq(const TKVSeqRect&, int) const {}
    virtual void SetParamExtent(int pExtent) { aParamExtent = pExtent; }
    virtual void DeconflictName() {}
    virtual int GetRowKind() const = 0;

protected:
    int aBaseExtent = 1;
    int aParamExtent = 0;
    int aLevel = 0;
    bool aStateFlag = false;

private:
    TRowRecord aRecord;
};
