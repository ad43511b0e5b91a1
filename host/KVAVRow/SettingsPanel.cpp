/*
 * Builds a check box or a choice for each setup of an effect type and ties it both ways to the row
 * being edited. The constructor takes the layout and the first values from a model row. Later,
 * Edit points the controls at another row of the same type, and a user's change goes through
 * OnChange to that row. Until Edit is called there is no row, so changes go nowhere.
 */
#include "host/KVAVRow/SettingsPanel.h"

#include "ALL/Rounding.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/translation.h>

#include <span>

TSettingsPanel::TSettingsPanel(wxScrolledWindow& pWindow, TKVStreamRow& pModel)
    : aTypeName(pModel.GetTypeName()), aPanel(new wxPanel(&pWindow))
{
    aPanel->SetSizer(new wxBoxSizer(wxVERTICAL));
    for (const TParamInfo& info : std::span(pModel.GetParamInfo(), pModel.GetParamInfoCount()))
    {
        if (!info.IsSetup())
            continue;
        if (pModel.GetSetupControlInfo(info.Index) == controlCHOICE)
            AddChoice(info);
        else
            AddCheckBox(info);
        // Shows the model's value through the function that the new control has just appended, so
        // AddChoice and AddCheckBox must each append exactly one.
        aShowSetups.back()(pModel);
    }

    if (!pWindow.GetSizer())
        pWindow.SetSizer(new wxBoxSizer(wxVERTICAL));
    pWindow.GetSizer()->Add(aPanel, wxSizerFlags().Expand());
    pWindow.FitInside();
}

TSettingsPanel::~TSettingsPanel()
{
    if (aPanel)
        aPanel->Destroy();
}

void TSettingsPanel::Edit(TKVStreamRow& pRow)
{
    wxCHECK_RET(pRow.GetTypeName() == aTypeName, "a row of another type");
    aRow = pRow.Watch();
    // The functions hold plain pointers to controls that die with the panel, so they may run only
    // while it exists.
    if (aPanel)
        for (const auto& show : aShowSetups)
            show(pRow);
}

void TSettingsPanel::AddCheckBox(const TParamInfo& pSetup)
{
    const int index = pSetup.Index;
    auto* box = new wxCheckBox(aPanel, wxID_ANY, wxGetTranslation(pSetup.Name));
    aPanel->GetSizer()->Add(box, wxSizerFlags().Border());
    box->Bind(wxEVT_CHECKBOX, [=, this](wxCommandEvent&) { OnChange(index, box->GetValue()); });
    aShowSetups.emplace_back([=](const TKVStreamRow& pRow) { box->SetValue(pRow.GetSetup(index) != 0.0); });
}

void TSettingsPanel::AddChoice(const TParamInfo& pSetup)
{
    const int index = pSetup.Index;
    auto* line = new wxBoxSizer(wxHORIZONTAL);
    line->Add(new wxStaticText(aPanel, wxID_ANY, wxGetTranslation(pSetup.Name)), wxSizerFlags().Center().Border());
    auto* choice = new wxChoice(aPanel, wxID_ANY);
    for (const wxString& label : wxSplit(*pSetup.Desc.Min.OwnedText, L'\n'))
        choice->Append(wxGetTranslation(label));
    line->Add(choice, wxSizerFlags().Border());
    aPanel->GetSizer()->Add(line);

    choice->Bind(wxEVT_CHOICE, [=, this](wxCommandEvent&) { OnChange(index, choice->GetSelection()); });
    // The description is copied because this function outlives the constructor's model.
    // SetSelection sends no event, so showing a row doesn't write back to it.
    aShowSetups.emplace_back([=, desc = pSetup.Desc](const TKVStreamRow& pRow) {
        choice->SetSelection(SaturateToInt(desc.Normalize(pRow.GetSetup(index)).Number));
    });
}

void TSettingsPanel::OnChange(int pSetup, double pValue)
{
    if (const auto row = aRow.lock())
        row->SetSetup(pSetup, pValue);
}
