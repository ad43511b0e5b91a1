// In place of Windows text output: the few calls and flags that the text source uses, on a memory device context.
#pragma once

#include <wx/dc.h>

#include <cstdint>

using HDC = wxDC*;
using COLORREF = std::uint32_t; ///< 0x00BBGGRR

struct RECT
{
    int left;
    int top;
    int right;
    int bottom;
};

constexpr unsigned DT_CENTER = 0x001;
constexpr unsigned DT_WORDBREAK = 0x010;
constexpr unsigned DT_EXPANDTABS = 0x040;
constexpr unsigned DT_NOCLIP = 0x100;
constexpr unsigned DT_CALCRECT = 0x400;
constexpr unsigned DT_NOPREFIX = 0x800;

constexpr int TRANSPARENT = 1;

constexpr unsigned TA_LEFT = 0;
constexpr unsigned TA_TOP = 0;
constexpr unsigned TA_NOUPDATECP = 0;

inline HDC GetHDC(wxDC& pDC)
{
    return &pDC;
}

void SetTextColor(HDC pDC, COLORREF pColor);

/// Text is always drawn without a background, from its top left corner: these two refuse anything else.
bool SetBkMode(HDC pDC, int pMode);
bool SetTextAlign(HDC pDC, unsigned pAlign);

/// Draws the text in the rectangle with the context's font, at 96 dots per inch whatever the screen. With DT_CALCRECT
/// it draws nothing, and moves the rectangle's right and bottom edges to fit the text, overhanging ink included.
/// The format must hold DT_NOPREFIX, DT_NOCLIP and DT_EXPANDTABS. Returns the height of the text, or 0 on failure.
/// Ink may leave the rectangle, but not the context's clipping box. Throws std::bad_alloc if memory runs out.
int DrawTextW(HDC pDC, const wchar_t* pText, int pLength, RECT* pRect, unsigned pFormat);

/// The same: there are no extra parameters.
int DrawTextExW(HDC pDC, const wchar_t* pText, int pLength, RECT* pRect, unsigned pFormat, std::nullptr_t);
