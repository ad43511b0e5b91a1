// Down-casts that report their failure as an assertion, and go on with a null result.
#pragma once

#include <wx/debug.h>

/// Reports pMessage if pSource is not null but pResult is. Returns pResult.
inline void* CheckCast(const wchar_t* pFile, int pLine, const char* pFunction, const wchar_t* pMessage, void* pResult,
                       const void* pSource)
{
    if (pSource && !pResult && wxTheAssertHandler)
        wxOnAssert(pFile, pLine, pFunction, pMessage);
    return pResult;
}

/// Casts Pointer to Class*. A null result is a failure unless Source is null too.
// NOLINTBEGIN(bugprone-macro-parentheses): Class is a type
#define CHECK_CAST_FROM(Class, Pointer, Source)                                                                        \
    static_cast<Class*>(CheckCast(L"" __FILE__, __LINE__, __func__,                                                    \
                                  L"dynamic_cast<" #Class "*>(" #Pointer ") returned NULL",                            \
                                  dynamic_cast<Class*>(Pointer), Source))
// NOLINTEND(bugprone-macro-parentheses)

/// The same for an object that has to be there: every null result is a failure.
#define CHECK_CAST(Class, Pointer) CHECK_CAST_FROM(Class, Pointer, "")
