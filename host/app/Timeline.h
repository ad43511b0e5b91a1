// Makes rows by the name of their type, links them into trees, and owns them.
#pragma once

#include "DLL/Row/FilterRow.h"
#include "DLL/Row/SourceRow.h"
#include "host/KVAVRow/Module.h"

class TTimeline
{
public:
    explicit TTimeline(const TKVModule& pModule) : aModule(pModule) {}

    // Each of these goes last under its parent: a source behind the others, a filter at the end of the chain.
    TKVMixerRow& AddMixer(TKVMixerRow* pParent = nullptr);
    TKVSourceRow& AddSource(const wxString& pTypeName, TKVMixerRow* pParent = nullptr);
    TKVFilterRow& AddFilter(const wxString& pTypeName, TKVSourceRow& pParent);
    TKVStreamRow& Add(std::unique_ptr<TKVStreamRow> pRow, TKVStreamRow* pParent);

    /// The rows below it stay, without a parent.
    void Delete(const TKVStreamRow& pRow);

    const std::vector<std::unique_ptr<TKVStreamRow>>& GetRows() const { return aRows; }

private:
    const TKVModule& aModule;
    std::vector<std::unique_ptr<TKVStreamRow>> aRows;
};

// These two go by the labels of the row's description table, and throw std::runtime_error for one that it lacks.

TKVParamRow& FindParam(const TKVStreamRow& pRow, const wxString& pLabel);

/// Sets parameters, for all time, and setups.
void Set(TKVStreamRow& pRow, std::initializer_list<std::pair<const wchar_t*, TVariant>> pValues);
