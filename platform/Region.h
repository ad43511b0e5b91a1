// A region that runs out of memory reads as empty from then on, and wxRegion does not say so.
#pragma once

#include <wx/region.h>

/// Throws std::bad_alloc if this, or anything done to the region before, has run out of memory.
void SubtractFrom(wxRegion& pRegion, const wxRect& pRect);
