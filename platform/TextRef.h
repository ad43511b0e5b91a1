// A 32-bit reference to a text on the heap, for the place in a value where a 32-bit system keeps a pointer.
#pragma once

#include <wx/string.h>

#include <cstdint>

/// Behaves as the pointer would: trivial to copy, and deleted by hand by its one owner. Safe across threads.
struct TTextRef
{
    static TTextRef New(const wxString& pText);
    void Delete() const noexcept;

    wxString& operator*() const;
    wxString* operator->() const { return &**this; }
    explicit operator bool() const { return Id != 0; }

    std::uint32_t Id; ///< 0 is the null reference.
};
