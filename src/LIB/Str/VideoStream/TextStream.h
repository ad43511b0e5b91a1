// The text source: drawn in white on a surface whose pixels its image views, and then given its colour.
#pragma once

#include "DLL/Bas/StreamBase.h"
#include "LIB/Str/TextExtend.h"
#include "platform/Dib.h"

#include <wx/bitmap.h>
#include <wx/font.h>

class TKVTextSourceStream final : public TKVVideoStreamBase
{
public:
    TRenderResult SetRenderContext(IKVRenderContext* pContext) override;
    void Update(IKVRenderContext* pContext) override;

private:
    void Measure(int pFrameWidth);

    wxString aText;
    TPixel aColor = 0;
    wxFont aFont;
    TTextExtend aExtent;
    std::int32_t aWrapWidth = 0; ///< 0 for no wrapping.
    wxBitmap aSurface;           ///< Replaced when it is too small, or far too large. The image is its top left corner.
    std::unique_ptr<wxDIB> aDib; ///< Keeps the pixels that aBitmap views.

    bool aOutdated = false; ///< A change has been taken in, but not measured yet.
};
