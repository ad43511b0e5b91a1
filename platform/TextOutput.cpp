/*
 * Answers a few Windows text calls with wxWidgets, Pango and cairo. Text colour and font are state
 * of the device context, so they have to be set before a call that draws. Each such call lays the
 * text out anew, then either resizes the caller's rectangle or paints on the context's surface.
 */
#include "platform/TextOutput.h"

#include "platform/TextLayout.h"

#include <wx/fontutil.h>

void SetTextColor(HDC pDC, COLORREF pColor)
{
    // The lowest byte is red in both types: 0x0000FF gives pure red.
    pDC->SetTextForeground(wxColour(pColor));
}

bool SetBkMode(HDC, int pMode)
{
    return pMode == TRANSPARENT;
}

bool SetTextAlign(HDC, unsigned pAlign)
{
    return pAlign == (TA_LEFT | TA_TOP | TA_NOUPDATECP);
}

int DrawTextW(HDC pDC, const wchar_t* pText, int pLength, RECT* pRect, unsigned pFormat)
{
    constexpr unsigned required = DT_NOPREFIX | DT_NOCLIP | DT_EXPANDTABS;
    if ((pFormat & required) != required || pLength < 0 || !pDC->IsOk() || !pDC->GetFont().IsOk())
        return 0;

    const int width = pRect->right - pRect->left;
    TTextLayout layout(*pDC->GetFont().GetNativeFontInfo()->description, std::wstring_view(pText, pLength),
                       pFormat & DT_WORDBREAK ? std::optional(width) : std::nullopt);
    if (pFormat & DT_CALCRECT)
    {
        pRect->right = pRect->left + layout.GetWidth();
        pRect->bottom = pRect->top + layout.GetHeight();
        return layout.GetHeight();
    }

    // A context of our own on the same pixels is free of the toolkit's scaling and half-pixel shifts.
    cairo_surface_t* surface = cairo_get_target(static_cast<cairo_t*>(pDC->GetHandle()));
    // Drawing still pending has to reach the pixels before they are marked as changed.
    cairo_surface_flush(surface);
    cairo_surface_mark_dirty(surface); // The caller may have written to the pixels through a wxDIB.
    const TOwned<cairo_t, cairo_destroy> cairo(cairo_create(surface));
    // The new context does not inherit the toolkit's clip. It is set before the translation, while
    // the origin is still the surface's own.
    if (wxRect clip; pDC->GetClippingBox(clip))
    {
        cairo_rectangle(cairo.get(), clip.x, clip.y, clip.width, clip.height);
        cairo_clip(cairo.get());
    }
    const wxColour& color = pDC->GetTextForeground();
    cairo_set_source_rgb(cairo.get(), color.Red() / 255.0, color.Green() / 255.0, color.Blue() / 255.0);
    cairo_translate(cairo.get(), pRect->left, pRect->top);
    layout.Draw(cairo.get(), pFormat & DT_CENTER ? std::optional(width) : std::nullopt);
    cairo_surface_flush(surface);
    // A cairo context keeps its first error, so one check here covers the calls above.
    if (cairo_status(cairo.get()) == CAIRO_STATUS_NO_MEMORY)
        throw std::bad_alloc();
    return cairo_status(cairo.get()) == CAIRO_STATUS_SUCCESS ? layout.GetHeight() : 0;
}

int DrawTextExW(HDC pDC, const wchar_t* pText, int pLength, RECT* pRect, unsigned pFormat, std::nullptr_t)
{
    return DrawTextW(pDC, pText, pLength, pRect, pFormat);
}
