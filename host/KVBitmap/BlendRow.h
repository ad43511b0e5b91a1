// The row function of Blend.
#pragma once

#include "DLL/Bmp/Bitmap.h"

/// Puts each back pixel behind its front pixel. An opaque pixel on either side gives an opaque one.
using TBlendRow = void (*)(TPixel* pFront, const TPixel* pBack, int pCount);

/// The fastest form that the processor can run. All forms give the same bytes.
TBlendRow GetBlendRow();
