/*
 * Checks the rows of the module's effects as an editor would see them: names, icons, tables of
 * parameters, and how setups enable, relabel and re-icon those parameters. Most tests reduce a row
 * to one line of text through Describe() and NameOf(), so that a whole state is compared at once.
 * The last tests cover translation and the calls that a row answers with an assertion.
 */
#include "LIB/Res/Icons.h"
#include "tests/support/EffectTest.h"

#include <wx/icon.h>
#include <wx/image.h>
#include <wx/translation.h>

#include <span>

namespace
{

using Rows = TEffectTest;

/// By its picture, since the module has its own copy of each icon.
wxString NameOf(const wxIcon* pIcon)
{
    // Colours and alpha in one string: 16 * 16 * 3 = 768 and 16 * 16 = 256 bytes. An icon without
    // alpha is given one first, so that both sides have the same layout.
    const auto picture = [](const wxIcon* pOf) {
        wxImage image = pOf->ConvertToImage();
        if (!image.HasAlpha())
            image.InitAlpha();
        return std::string(image.GetData(), image.GetData() + 768) +
               std::string(image.GetAlpha(), image.GetAlpha() + 256);
    };
// Expands to one comparison for each icon in the lists; the first picture that matches gives the
// name.
#define ICON(Name)                                                                                                     \
    if (pIcon && picture(pIcon) == picture(Get##Name##Icon()))                                                         \
        return #Name;
#include "LIB/Res/IconCmnDllList.def"
#include "LIB/Res/IconList.def"
#undef ICON
    // Stands both for a null icon and for a picture that is in neither list.
    return "none";
}

/// The enabled parameters as the user sees them, with their icons.
wxString Describe(const TKVStreamRow& pRow)
{
    // Disabled parameters are left out, so a setup that hides one shortens the text.
    wxArrayString params;
    for (int i = 0; i < pRow.GetParamCount(); ++i)
        if (pRow.GetParam(i)->IsEnabled())
            params.Add(pRow.GetParam(i)->GetName() + ":" + NameOf(pRow.GetParam(i)->GetIcon()));
    return wxJoin(params, ',');
}

/// A language in which some labels are written in capitals.
class TCapitals : public wxTranslationsLoader
{
    wxArrayString GetAvailableTranslations(const wxString&) const override { return wxSplit("de", ','); }

    wxMsgCatalog* LoadCatalog(const wxString& pDomain, const wxString&) override
    {
        // "Shape size" is in the catalogue on purpose: only then does a label that stays as it is
        // show that it was not looked up.
        const std::string labels[] = {"Cropping", "Crop Size", "Image Size", "Shape size"};

        // A message catalogue: a header, the length and place of each original and each translation, the texts.
        constexpr std::uint32_t count = std::size(labels);
        // Seven words of header take 28 bytes. The table of originals follows at 28, that of the
        // translations at 28 + 8 * 4 = 60, and the texts begin at 28 + 16 * 4 = 92.
        std::vector<std::uint32_t> words = {0x950412DE, 0, count, 28, 28 + 8 * count, 0, 0};
        std::string texts;
        for (const bool translated : {false, true})
            for (const std::string& label : labels)
            {
                // The length leaves out the closing zero, and the place must be noted before the
                // text is appended, while texts.size() is still its start.
                words.push_back(label.size());
                words.push_back(28 + 16 * count + texts.size());
                texts.append(translated ? wxString(label).Upper().ToStdString() : label).push_back('\0');
            }
        // The places count from the start of the catalogue, so they are right only once the words
        // stand in front of the texts.
        texts.insert(0, reinterpret_cast<const char*>(words.data()), 4 * words.size());
        return wxMsgCatalog::CreateFromData(wxScopedCharBuffer::CreateNonOwned(texts.data(), texts.size()), pDomain);
    }
};

} // namespace

TEST_F(Rows, HaveTheirNamesIconsAndTables)
{
    // An entry is "flags.index label=default".
    const char* const expected[][3] = {
        {"Shape", "Shape Shape Shape",
         "2.0 Shape=0|0.0 Shape colour=16777215|10.1 Show colour components=0|4.1 =255|4.2 =255|4.3 =255|"
         "2.2 Keep proportion=0|0.4 Shape width=100|0.5 Shape height=100|2.3 Anti-aliasing=0|"},
        {"text-source", "text-source Text Font",
         "0.0 Text=Text|0.1 Text font=ib12\t0\tArial|10.0 Show font details=0|4.2 =Arial|4.3 =12|4.4 =0|4.5 =0|"
         "0.6 Text colour=16777215|10.1 Show colour components=0|4.7 =255|4.8 =255|4.9 =255|2.2 Wrap Text=0|"
         "4.10 Text Width=100|"},
        {"Sizeable mixer", "Sizeable mixer SizeVideoMixer SizeVideoMixer",
         "2.0 Keep proportion=0|0.0 Image Width=100|0.1 Image Height=100|"},
        {"resize", "Resize Resize Resize", "2.0 Keep proportion=0|0.0 Horizontal Ratio=100|0.1 Vertical Ratio=100|"},
        {"Offset", "Offset OffsetFilter OffsetFilter", "0.0 Horizontal Offset=0|0.1 Vertical Offset=0|"},
        {"cropping", "Cropping Crop Crop",
         "2.0 Keep proportion=0|2.1 Keep symmetry=0|0.0 Left=0|0.1 Right=100|0.2 Top=0|0.3 Bottom=100|"},
        {"Brightness Contrast", "Brightness Contrast ColorWheel ColorWheel",
         "2.0 Adjust by colour=0|0.0 Contrast=50|0.1 Light=50|4.2 Green Contrast=50|4.3 Green Light=50|"
         "4.4 Blue Contrast=50|4.5 Blue Light=50|"},
        {"Transparency", "Transparency ContrastAlpha ContrastAlpha", "0.0 Opacity factor=100|"},
    };
    // Setups and parameters are numbered apart, which is why "2.0 Shape" and "0.0 Shape colour"
    // can both have index 0. Flags 2 and 10 belong to setups. Parameters with flag 4 are disabled
    // as long as the setups have their defaults.
    for (const auto& [type, nameAndIcons, entries] : expected)
    {
        const IStreamFactory& factory = aModule.GetFactory(type);
        const auto row = factory.NewRow();
        EXPECT_EQ(row->GetName() + ' ' + NameOf(factory.GetTypeIcon()) + ' ' + NameOf(row->GetIcon()), nameAndIcons);
        // Compares pointers: all rows of a type share one table.
        EXPECT_EQ(row->GetParamInfo(), factory.NewRow()->GetParamInfo());
        wxString table;
        for (const TParamInfo& info : std::span(row->GetParamInfo(), row->GetParamInfoCount()))
        {
            const TVariant& value = info.Desc.Default;
            table << info.Flags << '.' << info.Index << ' ' << info.Name << '='
                  << (value.IsText() ? *value.OwnedText : wxString::FromCDouble(value.Number, 0)) << '|';
            // Each entry must have a control in the list that it belongs to, as the same index
            // means something else in the other.
            EXPECT_NE(info.IsSetup() ? row->GetSetupControlInfo(info.Index) : row->GetParamControlInfo(info.Index),
                      controlUNKNOWN);
        }
        EXPECT_EQ(table, entries);
        if (const auto* filter = dynamic_cast<TKVVideoFilterRow*>(row.get()))
        {
            // Offset and Resize are the two filters that change the position of their source.
            EXPECT_EQ(filter->KeepsSourcePosition(), row->GetName() != "Offset" && row->GetName() != "Resize");
        }
    }
    EXPECT_EQ(NameOf(AddPattern({1, 1}, &aTimeline.AddMixer()).GetRoleIcon()), "SourceMix");
}

TEST_F(Rows, ReactToTheirSetups)
{
    const struct
    {
        const char* Type;
        std::vector<int> Setups;
        const char* Off;
        const char* On;
    } cases[] = {
        {"cropping",
         {0},
         "Left:Left,Right:Right,Top:Top,Bottom:Bottom",
         "Crop Size:Size,Horizontal Offset:OffsetX,Vertical Offset:OffsetY"},
        {"cropping", {1}, "Left:Left,Right:Right,Top:Top,Bottom:Bottom", "Width:Width,Height:Height"},
        {"cropping", {0, 1}, "Left:Left,Right:Right,Top:Top,Bottom:Bottom", "Crop Size:Size"},
        {"Offset", {}, "Horizontal Offset:OffsetX,Vertical Offset:OffsetY", nullptr},
        {"Transparency", {}, "Opacity factor:Alpha", nullptr},
        {"resize", {0}, "Horizontal Ratio:ResizeX,Vertical Ratio:ResizeY", "Image Ratio:Resize"},
        {"Sizeable mixer", {0}, "Image Width:Width,Image Height:Height", "Image Size:Size"},
        {"Brightness Contrast",
         {0},
         "Contrast:Brightness,Light:Contrast",
         "Red Contrast:ColorRed,Red Light:ContrastRed,Green Contrast:ColorGreen,Green Light:ContrastGreen,"
         "Blue Contrast:ColorBlue,Blue Light:ContrastBlue"},
        {"Shape",
         {1, 2},
         "Shape colour:none,Shape width:Width,Shape height:Height",
         "Shape colour:none,Red:none,Green:none,Blue:none,Shape size:Size"},
        {"text-source",
         {2},
         "Text:Font,Text font:none,Text colour:none",
         "Text:Font,Text font:none,Text colour:none,Text Width:TextWidth"},
    };
    for (const auto& test : cases)
    {
        const auto row = aModule.GetFactory(test.Type).NewRow();
        EXPECT_EQ(Describe(*row), test.Off);
        // Off comes last, to show that a row finds its way back to its first state and keeps no
        // label or icon from the other.
        for (const bool on : {true, false})
        {
            for (const int setup : test.Setups)
                row->SetSetup(setup, on);
            // Types without setups have no text for "on" and must stay the same in both rounds.
            EXPECT_EQ(Describe(*row), on && test.On ? test.On : test.Off);
        }
    }
}

TEST_F(Rows, KeepTheirOwnWaysWithOddSetups)
{
    TKVSourceRow& text = aTimeline.AddSource(L"text-source");
    // Wrapping takes 0.4 as off but NaN as on.
    for (const double wrap : {TheNaN, 0.4})
    {
        Set(text, {{L"Wrap Text", wrap}});
        EXPECT_EQ(FindParam(text, L"Text Width").IsEnabled(), wrap != 0.4);
    }
    TKVFilterRow& resize = AddFilter(L"resize", text, {{L"Keep proportion", 0.4}});
    // For the resize, 0.4 is enough to change the label and hide the second parameter, while the
    // icon stays that of the setup being off. With NaN the label is the same, but there is no icon
    // at all. A common rule for reading setups would change these results.
    EXPECT_EQ(Describe(resize), "Image Ratio:ResizeX");
    Set(resize, {{L"Keep proportion", TheNaN}});
    EXPECT_EQ(Describe(resize), "Image Ratio:none");

    TKVSourceRow& shape = aTimeline.AddSource(L"Shape");
    // The setup is changed on a second Shape, yet the icon that the first one reports follows it:
    // this choice is shared between the rows of the type.
    Set(aTimeline.AddSource(L"Shape"), {{L"Keep proportion", 1}});
    EXPECT_EQ(NameOf(shape.GetParamTypeIcon(4)), "Size");
    // The parameters of a Shape end at index 5; past them the answer is null.
    EXPECT_EQ(shape.GetParamTypeIcon(6), nullptr);
}

TEST_F(Rows, TranslateNamesAndLabelsButNotThatOfTheShapesSize)
{
    // Set() and SetLoader() take ownership of what they are given. The catalogue must be in place
    // before the rows below are made.
    wxTranslations::Set(new wxTranslations);
    wxTranslations::Get()->SetLoader(new TCapitals);
    wxTranslations::Get()->SetLanguage("de");
    EXPECT_TRUE(wxTranslations::Get()->AddCatalog("KVStream"));

    TKVMixerRow& mixer = aTimeline.AddMixer();
    TKVSourceRow& shape = aTimeline.AddSource(L"Shape");
    TKVFilterRow& crop = AddFilter(L"cropping", shape);
    // Keeping the proportion gives each of these rows a new label for its size, so the labels are
    // looked up while the catalogue is loaded.
    for (TKVStreamRow* row : std::initializer_list<TKVStreamRow*>{&mixer, &shape, &crop})
        Set(*row, {{L"Keep proportion", 1}});
    // The translations are gone before the names are read, so the rows must have stored the
    // translated texts. It also keeps them from reaching later tests.
    wxTranslations::Set(nullptr);

    EXPECT_EQ(crop.GetName(), "CROPPING");
    EXPECT_EQ(crop.GetParam(0)->GetName(), "CROP SIZE");
    EXPECT_EQ(mixer.GetParam(0)->GetName(), "IMAGE SIZE");
    EXPECT_EQ(shape.GetParam(4)->GetName(), "Shape size");
}

TEST_F(Rows, ReportCallsThatTheyMustNotReceive)
{
    TKVSourceRow& shape = aTimeline.AddSource(L"Shape");
    TKVSourceRow& text = aTimeline.AddSource(L"text-source");
    // An assertion is reported and the call then goes on, so what it returns is checked as well.
    // The calls give one line each, in this order; the last three are answered by the base classes
    // in src/DLL.
    EXPECT_EQ(AssertionsOf([&] {
                  EXPECT_EQ(shape.GetParamTypeIcon(0), nullptr);
                  EXPECT_EQ(NameOf(text.GetParamTypeIcon(1)), "TextWidth");
                  aTimeline.AddMixer().OnSetupUpdate(1);
                  shape.InsertSource(&text, nullptr);
                  EXPECT_EQ(shape.GetSrcRoleIcon(&text), nullptr);
                  EXPECT_EQ(text.GetStream()->ComputeUpdate({}), 0);
              }),
              "src/LIB/Str/ActualSourceRow.cpp GetParamTypeIcon: pParam >= paramWIDTH\n"
              "src/LIB/Str/ActualSourceRow.cpp GetParamTypeIcon: pParam==paramWIDTH\n"
              "src/LIB/Str/ActualMixerRow.cpp OnSetupUpdate: pIndex == setupKEEP_PROPORTION\n"
              "src/DLL/Row/StreamRow.h InsertSource: false\n"
              "src/DLL/Row/SourceRow.h GetSrcRoleIcon: false\n"
              "src/DLL/Bas/StreamBase.h ComputeUpdate: false");

    TKVFilterRow& crop = AddFilter(L"cropping", shape);
    // The row that made this stream is gone at the end of the statement, so the crop must hold its
    // own reference.
    crop.SetStream(aModule.GetFactory(L"Offset").NewRow()->GetStream());
    // The crop brings four parameters where the offset's stream expects its own two. The mismatch
    // is reported, and the pass still gives a valid result.
    EXPECT_EQ(AssertionsOf([&] { EXPECT_EQ(Render(shape).GetResult(crop), renderVALID); }),
              "src/LIB/Str/VideoStream/OffsetStream.cpp SetRenderContext: "
              "pContext->GetParamCount() == TKVOffsetFilterRow::paramTOTAL");
}
