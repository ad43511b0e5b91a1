/*
 * Checks how rows, parameters, render passes and settings panels behave together, with effects
 * taken from the loaded module. Each test builds rows on the fixture's timeline, edits or renders
 * them, and then asks the rows, the pass or the panel for the result. Render replaces the
 * fixture's pass, so Image describes the latest pass only.
 */
#include "tests/support/EffectTest.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/frame.h>

using Framework = TEffectTest;

TEST_F(Framework, NumbersRunBetweenKeysAndTheRestHold)
{
    const TKVSourceRow& text = aTimeline.AddSource(L"text-source");
    TKVParamRow& width = FindParam(text, L"Text Width");
    width.SetKey(100, 20);
    width.SetKey(200, 60);
    width.SetKey(300, wxString("no number"));
    // Time 125 is a quarter of the way from 100 to 200, so the value is 20 + 40 / 4 = 30. The
    // first key's value also holds before it, and 299 still gives 60 because the key at 300 has no
    // number to move towards.
    for (const auto& [time, value] : {std::pair(0, 20), {100, 20}, {125, 30}, {200, 60}, {299, 60}})
        EXPECT_EQ(width.GetValueAt(time).Number, value) << time;

    TKVParamRow& color = FindParam(text, L"Text colour");
    color.SetKey(0, 0xFF0000);
    color.SetKey(10, 0x0000FF);
    // Colours jump instead of blending: one step before the key at 10, the first colour still
    // stands whole.
    EXPECT_EQ(color.GetValueAt(9).Number, 0xFF0000);
    EXPECT_EQ(color.GetValueAt(11).Number, 0x0000FF);
}

TEST_F(Framework, DetailsCountOnlyWhileTheyAreShown)
{
    TKVSourceRow& text = aTimeline.AddSource(L"text-source");
    Set(text, {{L"Text colour", 0x102030}});
    // Parameter 8 replaces the middle byte of the colour, where 300 is cut to 255, so 0x102030
    // becomes 0x10FF30. In the font, 20.4 becomes 20, and the 0 in parameter 5 takes away the "i".
    text.GetParam(8)->SetValue(300);
    text.GetParam(3)->SetValue(20.4);
    text.GetParam(5)->SetValue(0);
    // The hidden round comes second, with the same edits still in place, so it shows that hiding
    // alone brings back the plain colour and font.
    for (const bool shown : {true, false})
    {
        Set(text, {{L"Show colour components", shown}, {L"Show font details", shown}});
        EXPECT_EQ(FindParam(text, L"Text colour").GetValueAt(0).Number, shown ? 0x10FF30 : 0x102030);
        EXPECT_EQ(*FindParam(text, L"Text font").GetValueAt(0).OwnedText, shown ? "b20\t0\tArial" : "ib12\t0\tArial");
        for (const int detail : {2, 3, 4, 5, 7, 8, 9})
            EXPECT_EQ(text.GetParam(detail)->IsEnabled(), shown);
    }
}

TEST_F(Framework, TheTreeStaysWholeUnderEdits)
{
    TKVMixerRow& outer = aTimeline.AddMixer();
    TKVMixerRow& inner = aTimeline.AddMixer(&outer);
    TKVSourceRow& first = AddPattern({5, 5}, &inner);
    TKVSourceRow& second = AddPattern({5, 5}, &outer);
    // Moves first out of inner and puts it in front of second, as the order of outer's sources
    // then shows.
    first.AttachParent(&outer, &second);
    EXPECT_THAT(outer.GetSources(), testing::ElementsAre(&inner, &first, &second));
    EXPECT_THAT(inner.GetSources(), testing::IsEmpty());
    // Inner already sits in outer, so this would close a loop in the tree. It has to end in an
    // assertion.
    EXPECT_THAT(AssertionsOf([&] { outer.AttachParent(&inner, nullptr); }), testing::HasSubstr("its own sources"));

    const TKVFilterRow& filter = AddFilter(L"resize", first);
    aTimeline.Delete(first);
    // Deleting a source detaches its filter without deleting it, so the filter can still be asked
    // for its parent. A deleted mixer lets go of its sources in the same way.
    EXPECT_EQ(filter.GetParent(), nullptr);
    EXPECT_THAT(outer.GetSources(), testing::ElementsAre(&inner, &second));
    aTimeline.Delete(outer);
    EXPECT_EQ(second.GetParent(), nullptr);
}

TEST_F(Framework, AMarkedStreamIsDrawnThoughNobodyWantsIt)
{
    TKVSourceRow& source = AddPattern({9, 7});
    TKVFilterRow& crop = AddFilter(L"cropping", source, {{L"Right", 0}});
    EXPECT_EQ(Render(source).GetOutput(), nullptr);
    Set(crop, {{L"Right", 100}});
    // The source is not drawn in this pass, yet its noise is on show. Its pixels must come from
    // the pass before, which had no output.
    EXPECT_FALSE(Render(source).WasDrawn(source));
    EXPECT_TRUE(Shows(Image(), Noise()));
}

TEST_F(Framework, ASourceSwappedWhileAFilterPassesThroughIsNoticed)
{
    TKVSourceRow& second = AddPattern({9, 7}, nullptr, {{L"Seed", 2}});
    Render(second); // So that its stamp is older than the filter's.
    TKVSourceRow& first = AddPattern({9, 7});
    TKVFilterRow& filter = AddFilter(L"Brightness Contrast", first);
    Render(first);

    // While it is off, the filter passes its source through, and that source changes. Once on
    // again it must redraw from second, although second was drawn earlier than the filter. Looking
    // only for a newer stamp would leave the noise of seed 0 on show.
    filter.SwitchOn(false);
    filter.AttachParent(&second, nullptr);
    Render(second);
    filter.SwitchOn(true);
    Render(second);
    EXPECT_TRUE(Shows(Image(), Noise(2)));
}

TEST_F(Framework, ThePassAfterAnExceptionIsRight)
{
    aFrame = {9, 7};
    TKVMixerRow& mixer = aTimeline.AddMixer();
    TKVSourceRow& source = AddPattern(aFrame, &mixer);
    AddFilter(L"Brightness Contrast", source);
    // The place doubles as the seed, 2 and then 1, so each round changes the pattern and gives the
    // stream a reason to be updated.
    for (const TFailure place : {failIN_UPDATE, failIN_CONTEXT})
    {
        Render(mixer);
        Set(source, {{L"Seed", place}});
        FailOnce(place);
        EXPECT_THROW(Render(mixer), std::bad_alloc);
        Render(mixer);
        EXPECT_TRUE(Shows(Image(), Noise(place)));
        // Nothing was edited since the last pass, so the mixer must not be drawn again. Otherwise
        // the failed pass would have left a change that never settles.
        EXPECT_FALSE(Render(mixer).WasDrawn(mixer));
    }
}

TEST_F(Framework, TheSettingsPanelEditsTheSetups)
{
    const auto frame = std::make_unique<wxFrame>(nullptr, wxID_ANY, wxString());
    // The frame owns this window, so releasing the frame also destroys the window and its
    // controls.
    auto* window = new wxScrolledWindow(frame.get());
    TKVSourceRow& shape = aTimeline.AddSource(L"Shape");
    Set(shape, {{L"Anti-aliasing", 1}});
    EXPECT_EQ(shape.GetDisplayInfo(), nullptr);
    IKVStreamDisplayInfo* const panel = aModule.GetFactory(L"Shape").BuildDialogPanel(window);
    EXPECT_EQ(shape.GetDisplayInfo(), panel);
    panel->Edit(shape);

    const auto findBox = [&](const char* pLabel) {
        return wxStaticCast(wxWindow::FindWindowByLabel(pLabel, window), wxCheckBox);
    };
    // In wxWidgets, setting these controls from code sends no event, so the test sends it by hand
    // after each change.
    const auto notify = [](wxWindow* pControl, wxEventType pType) {
        wxCommandEvent event(pType, pControl->GetId());
        pControl->ProcessWindowEvent(event);
    };
    EXPECT_TRUE(findBox("Anti-aliasing")->GetValue());
    wxCheckBox* const keep = findBox("Keep proportion");
    keep->SetValue(true);
    notify(keep, wxEVT_CHECKBOX);
    // The setup changes the name that the parameter shows, while FindParam goes on finding it as
    // "Shape width".
    EXPECT_EQ(FindParam(shape, L"Shape width").GetName(), "Shape size");

    auto* const kind = wxStaticCast(wxWindow::FindWindowByName(wxChoiceNameStr, window), wxChoice);
    EXPECT_TRUE(kind->SetStringSelection("Ellipse"));
    notify(kind, wxEVT_CHOICE);
    EXPECT_EQ(shape.GetSetup(0), 1);

    aTimeline.Delete(shape);
    notify(keep, wxEVT_CHECKBOX); // The panel outlives its row, and the factory outlives the window.
}

TEST_F(Framework, ASettingsPanelRefusesARowOfAnotherType)
{
    const auto frame = std::make_unique<wxFrame>(nullptr, wxID_ANY, wxString());
    IKVStreamDisplayInfo* const panel =
        aModule.GetFactory(L"resize").BuildDialogPanel(new wxScrolledWindow(frame.get()));
    TKVMixerRow& mixer = aTimeline.AddMixer(); // It has one setup, as a resize has.
    // The mixer's setup is on, so a ticked box at the end would mean that the panel had taken
    // values from the refused row.
    Set(mixer, {{L"Keep proportion", 1}});
    EXPECT_THAT(AssertionsOf([&] { panel->Edit(mixer); }), testing::HasSubstr("SettingsPanel.cpp Edit"));
    EXPECT_FALSE(wxStaticCast(wxWindow::FindWindowByLabel("Keep proportion", frame.get()), wxCheckBox)->GetValue());
}
