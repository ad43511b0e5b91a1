// What a module offers, as its factories and rows tell it.
#pragma once

#include "host/KVAVRow/Module.h"

#include <wx/image.h>

#include <ostream>

/// The version, the date, and each type with its parameters and setups.
void PrintCatalog(const TKVModule& pModule, std::ostream& pOut);

/// A line for each type, with every icon that it shows under any choice of its setups, enlarged.
wxImage DrawIconSheet(const TKVModule& pModule);
