#include "host/app/Toolkit.h"

#include <wx/app.h>
#include <wx/imagpng.h>
#include <wx/log.h>

#include <atomic>
#include <iostream>
#include <stdexcept>

namespace
{
std::atomic<bool> TheAssertionPrinted = false;
}

TToolkit::TToolkit(wxAssertHandler_t pAssertHandler)
{
    wxSetAssertHandler(pAssertHandler);
    wxLog::EnableLogging(false);    // Failures are reported by their callers, in one line and without a dialog.
    setenv("NO_AT_BRIDGE", "1", 0); // There is no window to make accessible, and often no bus to do it over.

    wxApp::SetInstance(new wxApp);
    char name[] = "KVStream";
    char* arguments[] = {name, nullptr};
    int count = 1;
    if (!wxEntryStart(count, arguments))
        throw std::runtime_error("cannot open a display (scripts/run starts a virtual one if DISPLAY is not set)");
    wxImage::AddHandler(new wxPNGHandler);
}

TToolkit::~TToolkit()
{
    wxEntryCleanup();
}

void TToolkit::PrintAssertion(const wxString& pFile, int pLine, const wxString& pFunction, const wxString& pCondition,
                              const wxString& pMessage)
{
    TheAssertionPrinted = true;
    std::cerr << pFile.utf8_str() << ':' << pLine << ": assertion \"" << pCondition.utf8_str() << "\" failed in "
              << pFunction.utf8_str() << (pMessage.empty() ? "" : ": ") << pMessage.utf8_str() << '\n';
}

bool TToolkit::HasPrintedAssertion()
{
    return TheAssertionPrinted;
}
