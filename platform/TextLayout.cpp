#include "platform/TextLayout.h"

#include "platform/LargeGlyphs.h"

#include <algorithm>
#include <unordered_set>

namespace
{

constexpr double TheDotsPerInch = 96;
constexpr std::wstring_view TheBlanks = L" \t";

/// Well beyond any surface, and well within Pango's range of two million pixels.
constexpr int TheTooLarge = 1 << 17;

/// One character for each of the text's, with a replacement for those that Pango refuses.
std::string ToUtf8(std::wstring_view pText)
{
    std::string result;
    for (const wchar_t character : pText)
    {
        char bytes[6];
        const bool valid = character != 0 && g_unichar_validate(character);
        result.append(bytes, g_unichar_to_utf8(valid ? character : 0xFFFD, bytes));
    }
    return result;
}

/// That of the first letter that has one.
PangoDirection FindDirection(std::wstring_view pParagraph)
{
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS // Its successor is in a library that we would link for this call alone.
        const PangoDirection direction = pango_find_base_dir(ToUtf8(pParagraph).c_str(), -1);
    G_GNUC_END_IGNORE_DEPRECATIONS
    return direction == PANGO_DIRECTION_RTL ? direction : PANGO_DIRECTION_LTR;
}

/// The places after which a line may end, in order; the last is the paragraph's end.
std::vector<std::size_t> FindBreaks(std::wstring_view pParagraph)
{
    std::vector<PangoLogAttr> attributes(pParagraph.size() + 1);
    pango_get_log_attrs(ToUtf8(pParagraph).c_str(), -1, -1, pango_language_get_default(), attributes.data(),
                        static_cast<int>(attributes.size()));
    std::vector<std::size_t> breaks;
    const std::size_t indent = std::min(pParagraph.find_first_not_of(TheBlanks), pParagraph.size()); // It is no word.
    for (std::size_t i = indent + 1; i < pParagraph.size(); ++i)
        if (attributes[i].is_line_break)
            breaks.push_back(i);
    breaks.push_back(pParagraph.size());
    return breaks;
}

std::wstring_view WithoutTrailingBlanks(std::wstring_view pText)
{
    return pText.substr(0, pText.find_last_not_of(TheBlanks) + 1);
}

int GetPoints(const PangoFontDescription& pFont)
{
    return std::max(1, pango_font_description_get_size(&pFont) / PANGO_SCALE);
}

} // namespace

TTextLayout::TTextLayout(const PangoFontDescription& pFont, std::wstring_view pText, std::optional<int> pWrapWidth)
    : aContext(pango_font_map_create_context(pango_cairo_font_map_get_default())),
      aLayout(pango_layout_new(aContext.get())), aSafeLength(std::max(1, TheTooLarge / 2 / GetPoints(pFont)))
{
    // Nothing is taken from the desktop. Coverage must be grey, not by subpixel, to serve as alpha.
    const TOwned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_ON);
    pango_cairo_context_set_font_options(aContext.get(), options.get());
    pango_cairo_context_set_resolution(aContext.get(), TheDotsPerInch);
    pango_layout_set_font_description(aLayout.get(), &pFont);
    pango_layout_set_auto_dir(aLayout.get(), false);

    BreakText(pText, pWrapWidth);
    while (pWrapWidth && aWidth > *pWrapWidth && !IsTooLarge())
    {
        pWrapWidth = aWidth;
        BreakText(pText, pWrapWidth);
    }
}

void TTextLayout::Draw(cairo_t* pCairo, std::optional<int> pCenterIn)
{
    const auto draw = MayCacheGlyphs() ? pango_cairo_show_layout : DrawLargeGlyphs;
    for (const TLine& line : aLines)
    {
        Shape(line.Text, line.Direction);
        const int left = pCenterIn ? (*pCenterIn - line.Box.width) / 2 : 0;
        cairo_move_to(pCairo, left - line.Box.x, line.Y - aTop);
        draw(pCairo, aLayout.get());
    }
}

bool TTextLayout::MayCacheGlyphs() const
{
    // Cairo keeps a bitmap of each glyph at each size, and limits their number but not their bytes. A zoom up to this
    // size leaves behind about a byte for each different character and cubic point; five for an emoji in colour.
    constexpr std::size_t mostPoints = 96;
    constexpr std::size_t mostBytes = 16 << 20;
    constexpr wchar_t firstEmoji = 0x1F000;

    const std::size_t points = GetPoints(*pango_layout_get_font_description(aLayout.get()));
    std::unordered_set<wchar_t> seen;
    std::size_t bytes = 0;
    for (const TLine& line : aLines)
        for (const wchar_t character : line.Text)
            if (seen.insert(character).second)
                bytes += (character < firstEmoji ? 1 : 5) * points * points * points;
    return points <= mostPoints && bytes <= mostBytes;
}

void TTextLayout::BreakText(std::wstring_view pText, std::optional<int> pWrapWidth)
{
    aLines.clear();
    aWidth = aTop = aBottom = 0;
    while (!IsTooLarge())
    {
        const std::size_t end = pText.find_first_of(L"\r\n\u2028\u2029");
        BreakParagraph(pText.substr(0, end), pWrapWidth);
        if (end == std::wstring_view::npos)
            break;
        pText.remove_prefix(end + (pText.substr(end, 2) == L"\r\n" ? 2 : 1));
    }
}

void TTextLayout::BreakParagraph(std::wstring_view pParagraph, std::optional<int> pWrapWidth)
{
    const PangoDirection direction = FindDirection(pParagraph);
    if (!pWrapWidth)
        return AddLine(Measure(pParagraph, direction));

    const std::vector<std::size_t> breaks = FindBreaks(pParagraph);
    std::size_t start = 0;
    const auto lineUpTo = [&](std::size_t pEnd) {
        return Measure(WithoutTrailingBlanks(pParagraph.substr(start, pEnd - start)), direction);
    };
    const auto fits = [&](std::size_t pEnd) {
        // Whatever fits counts toward the width, kept or not, so that every test comes out the same at that width.
        // In some scripts a longer line can be narrower.
        const int width = lineUpTo(pEnd).Box.width;
        if (width > *pWrapWidth)
            return false;
        aWidth = std::max(aWidth, width);
        return true;
    };

    // A line takes one word, and as many more as fit. Doubling the stride keeps a long line from costing its square.
    for (auto last = breaks.begin(); last != breaks.end() && !IsTooLarge(); start = *last++)
    {
        std::ptrdiff_t stride = 1;
        for (; stride < breaks.end() - last && fits(last[stride]); stride *= 2)
            last += stride;
        last = std::partition_point(last + 1, last + std::min(stride, breaks.end() - last), fits) - 1;
        AddLine(lineUpTo(*last));
    }
}

void TTextLayout::AddLine(TLine pLine)
{
    pLine.Y = aLines.empty() ? 0 : aLines.back().Y + aLines.back().Advance;
    aWidth = std::max(aWidth, pLine.Box.width);
    aTop = std::min(aTop, pLine.Y + pLine.Box.y);
    aBottom = std::max(aBottom, pLine.Y + pLine.Box.y + pLine.Box.height);
    aLines.push_back(pLine);
}

bool TTextLayout::IsTooLarge() const
{
    return aWidth > TheTooLarge || GetHeight() > TheTooLarge;
}

TTextLayout::TLine TTextLayout::Measure(std::wstring_view pText, PangoDirection pDirection)
{
    if (pText.size() > aSafeLength)
    {
        // Pango's sums wrap around silently, so a long text has to show in pieces that it is not too wide for them.
        int width = 0;
        for (std::size_t start = 0; start < pText.size(); start += aSafeLength)
        {
            TLine piece = Measure(pText.substr(start, aSafeLength), pDirection);
            width += piece.Box.width;
            piece.Box.width = width;
            if (width > TheTooLarge)
                return piece;
        }
    }

    Shape(pText, pDirection);
    PangoRectangle ink;
    PangoRectangle box;
    pango_layout_get_pixel_extents(aLayout.get(), &ink, &box);
    const int advance = box.height;
    if (ink.width > 0 && ink.height > 0) // Italics and stacked accents reach beyond their advance.
    {
        const int left = std::min(box.x, ink.x);
        const int top = std::min(box.y, ink.y);
        box = {left, top, std::max(box.x + box.width, ink.x + ink.width) - left,
               std::max(box.y + box.height, ink.y + ink.height) - top};
    }
    return {.Text = pText, .Direction = pDirection, .Box = box, .Advance = advance};
}

void TTextLayout::Shape(std::wstring_view pText, PangoDirection pDirection)
{
    pango_context_set_base_dir(aContext.get(), pDirection);
    pango_layout_set_text(aLayout.get(), ToUtf8(pText).c_str(), -1);
}
