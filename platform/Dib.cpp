/*
 * Takes hold of the Cairo surface behind a wxBitmap and reads its size and pixels directly. After
 * a failed Create, the sizes are 0 and the data is null.
 */
#include "platform/Dib.h"

#include "platform/Owned.h"

#include <cairo.h>

bool wxDIB::Create(const wxBitmap& pBitmap)
{
    aSurface.reset();
    if (!pBitmap.IsOk() || pBitmap.GetDepth() != 32)
        return false;
    const TOwned<cairo_t, cairo_destroy> cairo(pBitmap.CairoCreate());
    if (cairo_status(cairo.get()) != CAIRO_STATUS_SUCCESS)
        return false;
    // The context is destroyed on return, so the surface needs a reference of its own.
    aSurface.reset(cairo_surface_reference(cairo_get_target(cairo.get())), cairo_surface_destroy);
    cairo_surface_flush(aSurface.get());
    return true;
}

int wxDIB::GetWidth() const
{
    return aSurface ? cairo_image_surface_get_width(aSurface.get()) : 0;
}

int wxDIB::GetHeight() const
{
    return aSurface ? cairo_image_surface_get_height(aSurface.get()) : 0;
}

std::uint32_t* wxDIB::GetData() const
{
    return aSurface ? reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(aSurface.get())) : nullptr;
}
