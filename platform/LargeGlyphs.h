// Draws glyphs without leaving a bitmap of them, at their size, in Cairo's cache.
#pragma once

#include <pango/pangocairo.h>

/// As pango_cairo_show_layout, for a layout of one line, in the same places and with the same weight.
/// Throws std::bad_alloc, or leaves the failure in the context's status.
void DrawLargeGlyphs(cairo_t* pCairo, PangoLayout* pLayout);
