/*
 * Measures a text with GDI and later draws it from the text, size and wrap mode kept in the
 * object, so SizeText has to run before DrawText.
 */
#include "LIB/Str/TextExtend.h"

#include "platform/TextOutput.h"

namespace
{

// Measuring and drawing share these flags, since other flags in one of them could break the lines
// differently.
unsigned GetFormat(bool pWrap)
{
    return DT_NOPREFIX | DT_NOCLIP | DT_EXPANDTABS | DT_CENTER | (pWrap ? DT_WORDBREAK : 0);
}

} // namespace

void TTextExtend::SizeText(wxDC& pDC, const wxString& pText, int pWrapWidth)
{
    Wrap = pWrapWidth != 0;
    Text = pText;
    RECT rect{0, 0, pWrapWidth, 0};
    const int Result = DrawTextExW(GetHDC(pDC), Text.wc_str(), static_cast<int>(Text.length()), &rect,
                                   GetFormat(Wrap) | DT_CALCRECT, nullptr);
    wxASSERT(Result != 0);
    Width = rect.right;
    Height = rect.bottom;
}

void TTextExtend::DrawText(wxDC& pDC, int pX, int pY) const
{
    RECT rect{pX, pY, pX + Width, pY + Height};
    HDC dc = GetHDC(pDC);
    SetTextColor(dc, 0xFFFFFF);
    SetBkMode(dc, TRANSPARENT);
    // DrawTextW needs this alignment mode on the context.
    SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    const int Result = DrawTextW(dc, Text.wc_str(), static_cast<int>(Text.length()), &rect, GetFormat(Wrap));
    wxASSERT(Result != 0);
}
