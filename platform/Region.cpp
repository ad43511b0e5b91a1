/*
 * Subtracts first, then turns a failed status of Cairo's region into an exception.
 */
#include "platform/Region.h"

#include <cairo.h>

#include <new>

void SubtractFrom(wxRegion& pRegion, const wxRect& pRect)
{
    pRegion.Subtract(pRect);
    if (cairo_region_status(pRegion.GetRegion()) != CAIRO_STATUS_SUCCESS)
        throw std::bad_alloc();
}
