// In place of a DIB section: direct access to the very pixels that a memory device context draws on.
#pragma once

#include <wx/bitmap.h>

#include <cstdint>
#include <memory>

class wxDIB
{
public:
    /// The most pixels that a surface can have in either direction.
    static constexpr int theMaxSide = 32767;

    /// Shares the pixels of a 32-bit bitmap, and keeps them alive. False if it has none.
    bool Create(const wxBitmap& pBitmap);

    int GetWidth() const;
    int GetHeight() const;

    /// B, G, R, A; top row first, without padding.
    std::uint32_t* GetData() const;

private:
    std::shared_ptr<struct _cairo_surface> aSurface; // NOLINT(bugprone-reserved-identifier): Cairo's name
};
