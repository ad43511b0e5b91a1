/*
 * Keeps the version and date texts in function statics, so the returned references outlive the
 * call.
 */
#include "LIB/Res/LibraryInfo.h"

const wxString& GetLibraryVERSION()
{
    // Yields "V0.5.0 Rev60".
    static const wxString TheVersion = wxString::Format(L"%s Rev%d", L"V0.5.0", 60);
    return TheVersion;
}

const wxString& GetLibraryDATE()
{
    static const wxString TheDate = L"2013-06-16T15:35:56";
    return TheDate;
}
