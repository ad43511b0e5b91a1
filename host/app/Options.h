// The command line of kvhost.
#pragma once

#include <wx/gdicmn.h>

#include <filesystem>
#include <span>

struct TOptions
{
    static const char* const theUsage;

    /// Throws std::runtime_error for a bad option.
    static TOptions Parse(std::span<char* const> pArguments);

    std::filesystem::path Module;
    std::filesystem::path Out = "frames";
    wxSize Size{1280, 720};
    int Frames = 25;
    bool Help = false;
};
