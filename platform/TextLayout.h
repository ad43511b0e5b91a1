// Breaks a text into lines, and measures and draws them with Pango.
#pragma once

#include "platform/Owned.h"

#include <pango/pangocairo.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Pango shapes each line, but the lines are broken here, by the very measure that gives the size. A text laid out
/// again at its own measured width has the same lines, which is how drawing agrees with measuring.
class TTextLayout
{
public:
    /// A word that is wider than pWrapWidth takes its place as the width to wrap at.
    TTextLayout(const PangoFontDescription& pFont, std::wstring_view pText, std::optional<int> pWrapWidth);

    /// In pixels. Of a text that is far too large for any surface, only so much is measured as shows that.
    int GetWidth() const { return aWidth; }
    int GetHeight() const { return aBottom - aTop; }

    /// Draws from the origin down, each line at the left or centred in the given width.
    void Draw(cairo_t* pCairo, std::optional<int> pCenterIn);

private:
    struct TLine
    {
        std::wstring_view Text;
        PangoDirection Direction;
        int Y = 0;
        PangoRectangle Box{}; ///< Around both the advance and the ink, from the line's origin.
        int Advance = 0;      ///< Down to the next line.
    };

    void BreakText(std::wstring_view pText, std::optional<int> pWrapWidth);
    void BreakParagraph(std::wstring_view pParagraph, std::optional<int> pWrapWidth);
    void AddLine(TLine pLine);
    bool IsTooLarge() const;

    /// Cached glyphs are the fastest to draw. The answer depends on the text and its font alone, as the image must.
    bool MayCacheGlyphs() const;

    TLine Measure(std::wstring_view pText, PangoDirection pDirection);
    void Shape(std::wstring_view pText, PangoDirection pDirection);

    TOwned<PangoContext, g_object_unref> aContext;
    TOwned<PangoLayout, g_object_unref> aLayout;
    std::size_t aSafeLength; ///< So many characters cannot overflow Pango's 32-bit coordinates.
    std::vector<TLine> aLines;
    int aWidth = 0;
    int aTop = 0;
    int aBottom = 0;
};
