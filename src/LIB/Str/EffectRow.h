// What the rows of all eight effects have in common.
#pragma once

#include "DLL/Row/StreamFactory.h"
#include "DLL/Row/StreamRow.h"
#include "LIB/Res/Icons.h"

#include <wx/translation.h>

#include <algorithm>
#include <span>

/// The base of the row class TRow, on the host's class TBase. TRow supplies paramTOTAL, setupTOTAL, theTypeName,
/// GetTypeIcon and GetParamInfoTable.
template <class TRow, class TBase>
class TEffectRow : public TBase
{
public:
    const wxString& GetTypeName() const override { return TRow::theTypeName; }
    const wxIcon* GetIcon() const override { return TRow::GetTypeIcon(); }
    bool IsTypeEnabled() const override { return theTypeEnabled; }
    IKVStreamDisplayInfo* GetDisplayInfo() const override { return theDisplayInfo; }
    int GetParamCount() const override { return TRow::paramTOTAL; }
    int GetSetupCount() const override { return TRow::setupTOTAL; }
    int GetParamInfoCount() const override { return GetParamCount() + GetSetupCount(); }
    int GetParamControlInfo(int pParam) override { return EntryOf<int>(theParamControlInfo, pParam); }
    int GetSetupControlInfo(int pSetup) override { return EntryOf<int>(theSetupControlInfo, pSetup); }
    const TParamInfo* GetParamInfo() const override { return TRow::GetParamInfoTable(); }

    static constexpr bool theTypeEnabled = true;
    static inline IKVStreamDisplayInfo* theDisplayInfo = nullptr;

    // The host fills these.
    static int theParamControlInfo[];
    static int theSetupControlInfo[];

protected:
    /// Gives the first entry of a description table, which does not compile unless it is complete.
    template <std::size_t Count>
    static const TParamInfo* Complete(const TParamInfo (&pTable)[Count])
    {
        static_assert(Count == int{TRow::paramTOTAL} + int{TRow::setupTOTAL});
        return pTable;
    }

    /// Null for an index outside the table, and for an entry without a getter.
    static const wxIcon* IconOf(std::span<const TIconGetter> pIcons, int pIndex)
    {
        const TIconGetter getter = EntryOf(pIcons, pIndex);
        return getter ? getter() : nullptr;
    }

    /// From a table for off and on. A setup whose whole part is neither 0 nor 1 has no icons.
    const wxIcon* IconBySetup(const TIconGetter (&pIcons)[2][2], int pSetup, int pParam) const
    {
        const double value = this->GetSetup(pSetup);
        return value > -1 && value < 2 ? IconOf(pIcons[static_cast<int>(value)], pParam) : nullptr;
    }

    /// A setup that is no number counts as on.
    bool IsSetupOn(int pSetup) const { return this->GetSetup(pSetup) != 0.0; }

    /// Enables the parameters that have a label, under that label, and disables the others.
    void Relabel(std::span<const wchar_t* const> pLabels)
    {
        for (int i = 0; i < std::ssize(pLabels); ++i)
        {
            TKVParamRow* const param = this->GetParam(i);
            if (pLabels[i])
            {
                param->ChangeName(wxGetTranslation(pLabels[i]));
                param->RefreshIcon();
            }
            this->EnableParam(param, pLabels[i] != nullptr);
        }
    }

    /// In proportion, a width stands for the whole size, and the height after it is disabled.
    void ShowProportion(int pWidthParam, bool pKeep, const wxString& pWidthLabel)
    {
        this->GetParam(pWidthParam)->ChangeName(pWidthLabel);
        this->EnableParam(this->GetParam(pWidthParam + 1), !pKeep);
        this->GetParam(pWidthParam)->RefreshIcon();
    }

    template <class THandleFactory, int FirstParam, int ParamCount>
    static ISizeHandleFactory* OfferSizeHandle(int& pFirstParam, T32BoolArray& pParams)
    {
        static THandleFactory TheFactory;
        static TSizeHandleFactoryItem TheSizeHandleItems[] = {{&TheFactory, FirstParam, ParamCount}};
        return ::GetSizeHandleFactory(TheSizeHandleItems, std::size(TheSizeHandleItems), pFirstParam, pParams);
    }

private:
    template <class T>
    static T EntryOf(std::span<const T> pTable, int pIndex)
    {
        return pIndex >= 0 && pIndex < std::ssize(pTable) ? pTable[pIndex] : T{};
    }
};

template <class TRow, class TBase>
int TEffectRow<TRow, TBase>::theParamControlInfo[TRow::paramTOTAL];

// A class without setups still has an address of its own to give.
template <class TRow, class TBase>
int TEffectRow<TRow, TBase>::theSetupControlInfo[std::max<int>(TRow::setupTOTAL, 1)];
