// The two text forms of a value: the exact image, and the display text.
#pragma once

#include "ALL/VariantDesc.h"

/// The 64 bits of a double in at most 11 characters from '?' to '~', none of which XML escapes.
wxString IEEE754Image(double pValue);

/// False, with the target untouched, if the text is not an image.
bool GetIEEE754Value(const wxString& pImage, double* pValue);

/// The image of a number, a text itself, or the empty text for the undefined value.
wxString ToImage(const TVariant& pValue);

/// Under typeTEXT the image is the value's text, as it is under typeFONT when it is not a number's image.
/// False, with the value undefined, if the image is malformed or stands for a NaN that a value cannot hold.
bool SetFromImage(TVariant& pValue, int pType, const wxString& pImage);

wxString FormatLong(long pValue);
wxString FormatDouble(double pValue);
wxString ToDisplayText(const TVariant& pValue, int pType);
