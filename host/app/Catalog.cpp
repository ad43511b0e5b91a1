/*
 * Makes a printed list and a picture of what a module's factories offer. Both walk the factories
 * in the module's order and ask a fresh row of each for its details, so neither needs a scene. The
 * list turns each value description into one short text; the picture first gathers the icons by
 * trying out setups, then sizes the sheet to the longest line.
 */
#include "host/app/Catalog.h"

#include "ALL/VariantText.h"
#include "DLL/Row/SourceRow.h"

#include <wx/icon.h>

#include <span>

namespace
{

// The type decides which fields are read: a choice keeps its options in Min's text, one per line,
// so "a\nb" shows as a/b, and a colour of 255 shows as #0000FF.
wxString DescribeValues(const TVariantDesc& pDesc)
{
    const auto show = [&](const TVariant& pValue) { return ToDisplayText(pValue, pDesc.Type); };
    wxString text;
    if (pDesc.Type == typeBOOLEAN)
        text = pDesc.Default.Number != 0.0 ? L"on" : L"off";
    else if (pDesc.Type == typeCHOICE)
        text = wxJoin(wxSplit(*pDesc.Min.OwnedText, L'\n'), L'/');
    else if (pDesc.Type == typeCOLOR)
        text.Printf(L"#%06lX", std::lround(pDesc.Default.Number));
    else if (pDesc.Default.IsText())
        text = L'"' + show(pDesc.Default) + L'"';
    else
        text = show(pDesc.Default) + L" (" + show(pDesc.Min) + L" to " + show(pDesc.Max) + L')';
    // A tab within a default text would upset the columns of the list, so it is shown as an
    // escape.
    text.Replace(L"\t", L"\\t");
    return text;
}

std::vector<const wxIcon*> CollectIcons(const IStreamFactory& pFactory)
{
    // Holds bare pointers that are returned after the row is gone, so the icons must outlive it.
    std::vector<const wxIcon*> icons;
    // Skips null and repeated icons, and keeps the order in which they were first met.
    const auto add = [&](const wxIcon* pIcon) {
        if (pIcon && std::find(icons.begin(), icons.end(), pIcon) == icons.end())
            icons.push_back(pIcon);
    };
    const auto row = pFactory.NewRow();
    add(pFactory.GetTypeIcon());
    add(row->GetIcon());
    if (row->GetRowKind() == rowMIXER)
        add(row->GetSrcRoleIcon(nullptr));

    // Every combination, and at last all off again: a type may keep its choice of icons beyond this row.
    for (int choice = 0; choice <= 1 << row->GetSetupCount(); ++choice)
    {
        // Bit n of the choice switches setup n. With two setups the choices run from 0 to 4, and 4
        // has both low bits clear, which is the final all off.
        for (int setup = 0; setup < row->GetSetupCount(); ++setup)
            row->SetSetup(setup, choice >> setup & 1);
        // Asked again after each choice, since a parameter's icon may depend on the setups.
        for (int param = 0; param < row->GetParamCount(); ++param)
            add(row->GetParam(param)->GetIcon());
    }
    return icons;
}

} // namespace

void PrintCatalog(const TKVModule& pModule, std::ostream& pOut)
{
    pOut << "Version: " << pModule.GetVersion().utf8_str() << "\nDate:    " << pModule.GetDate().utf8_str() << '\n';
    for (const auto& factory : pModule.GetFactories())
    {
        pOut << '\n' << factory->GetTypeName().utf8_str() << " (code " << factory->GetFactoryCode() << ")\n";
        const auto row = factory->NewRow();
        for (const TParamInfo& info : std::span(row->GetParamInfo(), row->GetParamInfoCount()))
        {
            // A setup is named by its info, a parameter by the row's own object.
            const wxString label = info.IsSetup() ? info.Name : row->GetParam(info.Index)->GetName();
            pOut << wxString::Format(L"  %-9s %2d  %-24s %s%s\n", info.IsSetup() ? L"setup" : L"parameter", info.Index,
                                     label, DescribeValues(info.Desc), info.Flags & infoDISABLED ? L", disabled" : L"")
                        .utf8_str();
        }
    }
}

wxImage DrawIconSheet(const TKVModule& pModule)
{
    constexpr int iconSize = 16;
    constexpr int gap = 4;
    constexpr int zoom = 4;

    std::vector<std::vector<const wxIcon*>> lines;
    int columns = 0;
    for (const auto& factory : pModule.GetFactories())
        columns = std::max(columns, static_cast<int>(lines.emplace_back(CollectIcons(*factory)).size()));

    // Also gives the sheet's size: three columns end at 4 + 3 * 20 = 64, which includes the last
    // gap.
    const auto place = [](std::ptrdiff_t pIndex) { return gap + static_cast<int>(pIndex) * (iconSize + gap); };
    wxImage sheet(place(columns), place(std::ssize(lines)));
    sheet.Clear(0xE4);
    for (int y = 0; y < std::ssize(lines); ++y)
        for (int x = 0; x < std::ssize(lines[y]); ++x)
        {
            wxImage icon = lines[y][x]->ConvertToImage();
            // Turns a mask, if there is one, into alpha, so that the blending below leaves the
            // background visible there.
            if (!icon.HasAlpha())
                icon.InitAlpha();
            sheet.Paste(icon, place(x), place(y), wxIMAGE_ALPHA_BLEND_COMPOSE);
        }
    return sheet.Scale(sheet.GetWidth() * zoom, sheet.GetHeight() * zoom, wxIMAGE_QUALITY_NEAREST);
}
