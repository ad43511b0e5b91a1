// An assertion fails the test that it happens in, unless the test is waiting for it.
#pragma once

#include <wx/string.h>

#include <functional>
#include <ostream>
#include <string>

/// Or a failed test would show a text as a list of numbers.
inline void PrintTo(const wxString& pText, std::ostream* pOut)
{
    *pOut << '"' << pText.utf8_str() << '"';
}

void OnAssertion(const wxString& pFile, int pLine, const wxString& pFunction, const wxString& pCondition,
                 const wxString& pMessage);

/// Runs the action, and gives its reports as "file function: condition", a line for each.
std::string AssertionsOf(const std::function<void()>& pAction);
