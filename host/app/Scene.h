// The built-in scene: a short animation that uses all eight effects, and drags each kind of size handle once.
#pragma once

#include "host/KVAVRow/RenderPass.h"
#include "host/app/Timeline.h"

class TScene
{
public:
    static constexpr int theDuration = 1000;

    TScene(const TKVModule& pModule, const wxSize& pFrameSize);

    TKVRenderPass Render(int pTime) const { return {aRoot, aFrameSize, pTime}; }

private:
    void AddTitle();
    void AddProgressBar();
    void AddCard();
    void AddSun();
    void AddBackground();

    TKVSourceRow& AddRectangle(TKVMixerRow& pMixer, int pColor, double pWidth, double pHeight);

    /// Drags a grip, at the given time, to a place given in frame widths and heights from the centre.
    void Drag(TKVStreamRow& pRow, THandleID pGrip, int pTime, double pX, double pY) const;

    wxSize aFrameSize;
    TTimeline aTimeline;
    TKVMixerRow& aRoot;
};
