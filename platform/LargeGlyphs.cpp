#include "platform/LargeGlyphs.h"

#include "platform/Owned.h"

#include <cairo-ft.h>

#include <cmath>
#include <new>
#include <span>
#include <utility>

namespace
{

/// The one size, in pixels, at which a glyph without an outline is cached. No bitmap font has more detail.
constexpr double TheStencilSize = 256;

/// A colour font may have outlines too, but they are not what it shows.
bool ShowsOutlines(cairo_scaled_font_t* pFont)
{
    FT_Face face = cairo_ft_scaled_font_lock_face(pFont);
    if (!face)
        throw std::bad_alloc();
    const bool outlines = FT_IS_SCALABLE(face) && !FT_HAS_COLOR(face);
    cairo_ft_scaled_font_unlock_face(pFont);
    return outlines;
}

/// Draws the glyph at the stencil's size, and paints through that, scaled to the font's.
void PaintThroughStencil(cairo_t* pCairo, cairo_scaled_font_t* pFont, const cairo_glyph_t& pGlyph)
{
    cairo_matrix_t matrix;
    cairo_scaled_font_get_font_matrix(pFont, &matrix);
    const double size = matrix.yy;
    for (double* entry : {&matrix.xx, &matrix.xy, &matrix.yx, &matrix.yy})
        *entry = std::round(*entry / size * TheStencilSize); // The cache tells fonts apart by their last bit.

    cairo_save(pCairo);
    cairo_set_scaled_font(pCairo, pFont);
    cairo_set_font_matrix(pCairo, &matrix);
    const cairo_glyph_t glyph{pGlyph.index, 0, 0};
    cairo_text_extents_t ink;
    cairo_glyph_extents(pCairo, &glyph, 1, &ink);

    // With a clear pixel all around.
    const TOwned<cairo_surface_t, cairo_surface_destroy> stencil(
        cairo_image_surface_create(CAIRO_FORMAT_A8, static_cast<int>(ink.width) + 4, static_cast<int>(ink.height) + 4));
    cairo_surface_set_device_offset(stencil.get(), 1 - std::floor(ink.x_bearing), 1 - std::floor(ink.y_bearing));
    const TOwned<cairo_t, cairo_destroy> drawing(cairo_create(stencil.get()));
    cairo_set_scaled_font(drawing.get(), cairo_get_scaled_font(pCairo));
    cairo_show_glyphs(drawing.get(), &glyph, 1);

    cairo_translate(pCairo, pGlyph.x, pGlyph.y);
    cairo_scale(pCairo, size / TheStencilSize, size / TheStencilSize);
    cairo_mask_surface(pCairo, stencil.get(), 0, 0);
    cairo_restore(pCairo);
    if (cairo_status(drawing.get()) == CAIRO_STATUS_NO_MEMORY)
        throw std::bad_alloc();
}

/// From a point on the baseline.
void DrawRun(cairo_t* pCairo, const PangoGlyphItem& pRun, double pX, double pY)
{
    PangoFont* const font = pRun.item->analysis.font;
    cairo_scaled_font_t* const scaled = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font));
    const bool outlines = !scaled || ShowsOutlines(scaled);
    for (PangoGlyphInfo info : std::span(pRun.glyphs->glyphs, pRun.glyphs->num_glyphs))
    {
        // On a whole pixel, as a cached glyph is.
        const auto place = [](double pOrigin, int& pOffset) {
            return std::floor(pOrigin + pango_units_to_double(std::exchange(pOffset, 0)) + 0.5);
        };
        const cairo_glyph_t glyph{info.glyph, place(pX, info.geometry.x_offset), place(pY, info.geometry.y_offset)};

        // The box that stands for a missing character is Pango's own drawing, in any font.
        if (outlines || info.glyph == PANGO_GLYPH_EMPTY || info.glyph & PANGO_GLYPH_UNKNOWN_FLAG)
        {
            PangoGlyphString one{};
            one.num_glyphs = 1;
            one.glyphs = &info;
            cairo_move_to(pCairo, glyph.x, glyph.y);
            pango_cairo_glyph_string_path(pCairo, font, &one);
        }
        else
            PaintThroughStencil(pCairo, scaled, glyph);
        pX += pango_units_to_double(info.geometry.width);
    }
    cairo_fill(pCairo); // All at once, so that joined letters have no seams.
}

} // namespace

void DrawLargeGlyphs(cairo_t* pCairo, PangoLayout* pLayout)
{
    double x = 0;
    double y = 0;
    cairo_get_current_point(pCairo, &x, &y);
    y += pango_units_to_double(pango_layout_get_baseline(pLayout));
    for (const GSList* link = pango_layout_get_line_readonly(pLayout, 0)->runs; link; link = link->next)
    {
        const auto& run = *static_cast<const PangoGlyphItem*>(link->data);
        DrawRun(pCairo, run, x, y);
        x += pango_units_to_double(pango_glyph_string_get_width(run.glyphs));
    }
}
