// wxWidgets, up and running, for a program without an event loop.
#pragma once

#include <wx/debug.h>

class TToolkit
{
public:
    /// The handler takes the place of the default one, whose dialog would wait for ever.
    /// Throws std::runtime_error if there is no display.
    explicit TToolkit(wxAssertHandler_t pAssertHandler = PrintAssertion);
    ~TToolkit();

    TToolkit(const TToolkit&) = delete;
    TToolkit& operator=(const TToolkit&) = delete;

    /// Writes one line to standard error.
    static void PrintAssertion(const wxString& pFile, int pLine, const wxString& pFunction, const wxString& pCondition,
                               const wxString& pMessage);
    static bool HasPrintedAssertion();
};
