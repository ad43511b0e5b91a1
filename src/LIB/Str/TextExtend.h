// A text together with its measured size, so that it is drawn just as it was measured.
#pragma once

#include <wx/string.h>

#include <cstdint>

class wxDC;

struct TTextExtend
{
    /// Measures with the context's font, wrapping at words unless pWrapWidth is 0. A longer word widens the result.
    void SizeText(wxDC& pDC, const wxString& pText, int pWrapWidth);

    /// Draws in white, each line centred in the measured width.
    void DrawText(wxDC& pDC, int pX, int pY) const;

    wxString Text;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    bool Wrap = false;
};
