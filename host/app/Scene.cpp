#include "host/app/Scene.h"

namespace
{

void Animate(TKVStreamRow& pRow, const wxString& pLabel, std::initializer_list<std::pair<int, double>> pKeys)
{
    for (const auto& [time, value] : pKeys)
        FindParam(pRow, pLabel).SetKey(time, value);
}

} // namespace

TScene::TScene(const TKVModule& pModule, const wxSize& pFrameSize)
    : aFrameSize(pFrameSize), aTimeline(pModule), aRoot(aTimeline.AddMixer())
{
    // From the front to the back.
    AddTitle();
    AddProgressBar();
    AddCard();
    AddSun();
    AddBackground();
}

void TScene::AddTitle()
{
    const int points = std::max(1, std::min(aFrameSize.x / 32, aFrameSize.y / 18));
    TKVSourceRow& title = aTimeline.AddSource(L"text-source", &aRoot);
    Set(title, {{L"Text", wxString(L"KVStream: eight effects & every frame right")},
                {L"Text font", wxString::Format(L"ib%d\t0\tArial", points)},
                {L"Text colour", 0xF2601F},
                {L"Wrap Text", 1},
                {L"Text Width", 60}});
    Set(aTimeline.AddFilter(L"Offset", title), {{L"Vertical Offset", -56}});
    Animate(aTimeline.AddFilter(L"Transparency", title), L"Opacity factor", {{0, 30}, {300, 100}});
}

void TScene::AddProgressBar()
{
    TKVMixerRow& track = aTimeline.AddMixer(&aRoot);
    Set(track, {{L"Image Width", 90}, {L"Image Height", 1.5}});
    Set(aTimeline.AddFilter(L"Offset", track), {{L"Vertical Offset", 88}});

    // From just outside the track to right over it. The offset's 100 % is half of the frame and the bar together.
    TKVSourceRow& bar = AddRectangle(track, 0xF2601F, 100, 2);
    Animate(aTimeline.AddFilter(L"Offset", bar), L"Horizontal Offset", {{0, -95}, {theDuration, -5}});
    AddRectangle(track, 0x8894A8, 100, 2);
}

void TScene::AddCard()
{
    TKVMixerRow& card = aTimeline.AddMixer(&aRoot);
    Set(card, {{L"Keep proportion", 1}, {L"Image Width", 70}});
    TKVSourceRow& spot = AddRectangle(card, 0xFFFFFF, 18, 32);
    Set(spot, {{L"Shape", 1}, {L"Anti-aliasing", 1}});
    Set(aTimeline.AddFilter(L"Transparency", spot), {{L"Opacity factor", 70}});
    double place = -54;
    for (const int color : {0xC0C0C0, 0xC0C020, 0x20C0C0, 0x20C020, 0xC020C0, 0xC02020, 0x2020C0})
    {
        Set(aTimeline.AddFilter(L"Offset", AddRectangle(card, color, 10.4, 72)), {{L"Horizontal Offset", place}});
        place += 18;
    }

    TKVFilterRow& crop = aTimeline.AddFilter(L"cropping", card);
    // Before the resize: more contrast afterwards would turn the blend of two bars into a light seam.
    TKVFilterRow& light = aTimeline.AddFilter(L"Brightness Contrast", card);
    TKVFilterRow& resize = aTimeline.AddFilter(L"resize", card);
    TKVFilterRow& offset = aTimeline.AddFilter(L"Offset", card);
    Animate(light, L"Light", {{0, 30}, {500, 52}});
    Animate(light, L"Contrast", {{0, 30}, {500, 58}});

    // Each drag sets a second key, and the card travels to it from the first.
    Animate(crop, L"Right", {{0, 100}});
    Drag(crop, handleRIGHT, 500, 0.15, 0);
    Set(resize, {{L"Keep proportion", 1}});
    Animate(resize, L"Horizontal Ratio", {{0, 40}});
    Drag(resize, handleBOTTOM, 750, 0, 0.24);
    Animate(offset, L"Horizontal Offset", {{0, -40}});
    Animate(offset, L"Vertical Offset", {{0, 20}});
    Drag(offset, handleCENTER, theDuration, -0.1, 0.11);
}

void TScene::AddSun()
{
    TKVSourceRow& sun = AddRectangle(aRoot, 0xFFC233, 22.5, 40);
    Set(sun, {{L"Shape", 1}, {L"Anti-aliasing", 1}});
    TKVFilterRow& path = aTimeline.AddFilter(L"Offset", sun);
    Animate(path, L"Horizontal Offset", {{0, 55}, {theDuration, 25}});
    Animate(path, L"Vertical Offset", {{0, 60}, {theDuration, 5}});
}

/// Light on the left and dark on the right, so that any fringe on an edge would show against one of them.
void TScene::AddBackground()
{
    Set(aTimeline.AddFilter(L"Offset", AddRectangle(aRoot, 0xF4F1EA, 100, 101)), {{L"Horizontal Offset", -50}});
    AddRectangle(aRoot, 0x141C2E, 101, 101);
}

TKVSourceRow& TScene::AddRectangle(TKVMixerRow& pMixer, int pColor, double pWidth, double pHeight)
{
    TKVSourceRow& shape = aTimeline.AddSource(L"Shape", &pMixer);
    Set(shape, {{L"Shape colour", pColor}, {L"Shape width", pWidth}, {L"Shape height", pHeight}});
    return shape;
}

void TScene::Drag(TKVStreamRow& pRow, THandleID pGrip, int pTime, double pX, double pY) const
{
    // In a frame of a few pixels there may be nothing to take hold of, and then the card just keeps still.
    Render(pTime).Drag(pRow, pGrip, wxPoint(wxRound(pX * aFrameSize.x), wxRound(pY * aFrameSize.y)));
}
