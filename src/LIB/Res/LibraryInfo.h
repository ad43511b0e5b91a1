// The module's only two exports.
#pragma once

#include <wx/string.h>

const wxString& GetLibraryVERSION();
const wxString& GetLibraryDATE();
