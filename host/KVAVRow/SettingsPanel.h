// The controls that edit the setups of one effect type.
#pragma once

#include "DLL/Row/StreamFactory.h"
#include "DLL/Row/StreamRow.h"

#include <wx/panel.h>
#include <wx/weakref.h>

#include <functional>

class TSettingsPanel final : public IKVStreamDisplayInfo
{
public:
    /// Adds a panel to the window, laid out after pModel. The panel goes with the window or with this object.
    TSettingsPanel(wxScrolledWindow& pWindow, TKVStreamRow& pModel);
    ~TSettingsPanel() override;

    void Edit(TKVStreamRow& pRow) override;

private:
    void AddCheckBox(const TParamInfo& pSetup);
    void AddChoice(const TParamInfo& pSetup);
    void OnChange(int pSetup, double pValue);

    wxString aTypeName;
    wxWeakRef<wxPanel> aPanel;
    std::vector<std::function<void(const TKVStreamRow&)>> aShowSetups; ///< One for each control.
    std::weak_ptr<TKVStreamRow> aRow;
};
