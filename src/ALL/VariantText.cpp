#include "ALL/VariantText.h"

#include <bit>
#include <cmath>

// An image is the pattern in digits of six bits, the most significant first, without the zeros at its end. Bit 0 has no
// digit: an odd pattern is written as the even one above it, with a flag in the first digit.
namespace
{
constexpr int TheLastDigit = 10;
constexpr unsigned TheOddFlag = 0x20;
constexpr wchar_t TheZeroDigit = L'?';
constexpr wchar_t TheHighestDigit = L'~';
} // namespace

wxString IEEE754Image(double pValue)
{
    auto bits = std::bit_cast<std::uint64_t>(pValue);
    const bool odd = bits & 1;
    bits += odd;

    wchar_t image[TheLastDigit + 2] = {};
    bool Started = false;
    for (int i = TheLastDigit; i >= 0; --i)
    {
        const int width = i == TheLastDigit ? 5 : 6;
        const auto digit = static_cast<wchar_t>(bits & ((1U << width) - 1));
        bits >>= width;
        Started = Started || digit != 0;
        if (Started)
            image[i] = TheZeroDigit + digit;
    }
    if (odd)
    {
        wxASSERT(Started); // The pattern of all ones wraps around to zero.
        image[0] += TheOddFlag;
    }
    return image;
}

bool GetIEEE754Value(const wxString& pImage, double* pValue)
{
    wxASSERT(pValue != NULL); // NOLINT(modernize-use-nullptr): it is the text of the report
    if (!pValue)
        return false;

    std::uint64_t bits = 0;
    bool odd = false;
    std::size_t count = 0;
    for (const wchar_t character : pImage)
    {
        if (character < TheZeroDigit || character > TheHighestDigit)
            return false;
        const unsigned digit = character - TheZeroDigit;
        if (count == 0)
            odd = digit & TheOddFlag;
        bits = bits << (count == TheLastDigit ? 5 : 6) | digit;
        ++count;
    }
    if (count > 0 && count <= TheLastDigit)
        bits <<= 6 * (TheLastDigit - count) + 5;
    *pValue = std::bit_cast<double>(bits - odd);
    return true;
}

wxString ToImage(const TVariant& pValue)
{
    if (pValue.IsNumber())
        return IEEE754Image(pValue.Number);
    return pValue.IsText() ? *pValue.OwnedText : wxString();
}

bool SetFromImage(TVariant& pValue, int pType, const wxString& pImage)
{
    double number = 0;
    const bool isNumber = pType != typeTEXT && GetIEEE754Value(pImage, &number);
    if (!isNumber && (pType == typeTEXT || pType == typeFONT))
    {
        pValue.SetText(pImage);
        return true;
    }
    pValue.Clear();
    if (!isNumber || !TVariant::CanHold(number))
        return false;
    pValue.SetNumber(number);
    return true;
}

wxString FormatLong(long pValue)
{
    return wxString::Format(L"%ld", pValue);
}

wxString FormatDouble(double pValue)
{
    return wxString::Format(L"%g", pValue);
}

wxString ToDisplayText(const TVariant& pValue, int pType)
{
    if (pType == typeREAL || pType == typeREAL2)
        return FormatDouble(pValue.Number);
    if (pValue.IsText() && (pType == typeTEXT || pType == typeFONT))
        return *pValue.OwnedText;
    return pType == typeTEXT ? wxString() : FormatLong(std::lround(pValue.Number));
}
