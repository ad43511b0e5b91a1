// Finds the texts that values own. The leak checker cannot tell a lost one, since the table still reaches it.
#pragma once

#include <wx/string.h>

#include <cstdint>
#include <map>

/// By reference number.
std::map<std::uint32_t, wxString> GetLiveTexts();
