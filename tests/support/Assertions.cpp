/*
 * Sorts assertions into expected and unexpected ones. While AssertionsOf runs its action,
 * OnAssertion collects the reports in a shared text. At other times it fails the current test at
 * the assertion's own file and line.
 */
#include "tests/support/Assertions.h"

#include <gtest/gtest.h>

namespace
{
bool TheWaiting = false;
wxString TheReports;
} // namespace

void OnAssertion(const wxString& pFile, int pLine, const wxString& pFunction, const wxString& pCondition,
                 const wxString& pMessage)
{
    const wxString report = pFunction + ": " + pCondition + (pMessage.empty() ? "" : " (" + pMessage + ")");
    if (TheWaiting)
        TheReports << (TheReports.empty() ? "" : "\n") << pFile << ' ' << report;
    else
        ADD_FAILURE_AT(pFile.utf8_str(), pLine) << "unexpected assertion in " << report;
}

std::string AssertionsOf(const std::function<void()>& pAction)
{
    TheWaiting = true;
    pAction();
    TheWaiting = false;
    // Taking the text also empties it, so the next call starts without old reports.
    return std::exchange(TheReports, wxString()).utf8_string();
}
