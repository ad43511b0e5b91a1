/*
 * Renders the scene at steps of 250 up to its duration, and checks that each output is opaque,
 * fills the odd-sized frame and reuses the first pass's pixel memory.
 */
#include "host/app/Scene.h"
#include "tests/support/EffectTest.h"

using Scene = TEffectTest;

TEST_F(Scene, FillsTheFrameAndDrawsInPlace)
{
    const TScene scene(aModule, {321, 181});
    const TPixel* const pixels = scene.Render(0).GetOutput()->GetBitmap()->aPixels;
    for (int time = 0; time <= TScene::theDuration; time += 250)
    {
        const IKVVideoStream* const output = scene.Render(time).GetOutput();
        EXPECT_EQ(output->GetSize(), wxSize(321, 181));
        EXPECT_TRUE(output->IsOpaque());
        EXPECT_EQ(output->GetBitmap()->aPixels, pixels);
    }
}
