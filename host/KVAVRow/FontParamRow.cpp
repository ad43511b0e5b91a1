/*
 * Turns the text value of a font parameter into a wxFont, and merges separate values for face,
 * size, bold and italic into such a text. Both go through TFontDescription, whose Parse reads the
 * layout that Format writes: flags, size, tab, character set, tab, face. Combine may well write a
 * size or face that cannot be used; UpdateFontValueAtCurTime then clears the font instead of
 * building one.
 */
#include "DLL/Row/ParamRow.h"

#include "ALL/Rounding.h"

#include <wx/font.h>

#include <array>

namespace
{

/// A line of this many points is already a third of the highest surface.
constexpr int TheMaxPoints = 8192;

// The places of the details in the vector that Combine gets. GetDetailLabel lists its labels in
// the same order.
enum TFontDetail
{
    detailFACE,
    detailSIZE,
    detailBOLD,
    detailITALIC,
};

struct TFontDescription
{
    static std::optional<TFontDescription> Parse(const TVariant& pValue);

    /// Not by wxString::Format, which allocates in a destructor, and so ends the process when memory runs out.
    wxString Format() const
    {
        return wxString(Italic ? L"i" : L"") + (Bold ? L"b" : L"") + std::to_wstring(Points) + L'\t' +
               std::to_wstring(CharacterSet) + L'\t' + Face;
    }

    bool IsUsable() const
    {
        // Rules out control characters below the space, surrogates, and codes beyond the end of
        // Unicode.
        const auto isLetter = [](wchar_t pCode) {
            return pCode >= L' ' && pCode <= 0x10FFFF && (pCode < 0xD800 || pCode > 0xDFFF);
        };
        return Points >= 1 && Points <= TheMaxPoints && !Face.empty() &&
               std::all_of(Face.begin(), Face.end(), isLetter);
    }

    /// Not wxFont's own comparison, which measures both fonts on the screen.
    bool Describes(const wxFont& pFont) const
    {
        return pFont.IsOk() && pFont.GetPointSize() == Points && (pFont.GetStyle() == wxFONTSTYLE_ITALIC) == Italic &&
               (pFont.GetWeight() == wxFONTWEIGHT_BOLD) == Bold && pFont.GetFaceName() == Face;
    }

    bool Italic = false;
    bool Bold = false;
    int Points = 0;
    int CharacterSet = 0;
    wxString Face;
};

std::optional<TFontDescription> TFontDescription::Parse(const TVariant& pValue)
{
    if (!pValue.IsText())
        return std::nullopt;
    TFontDescription font;
    std::wstring_view rest(pValue.OwnedText->wx_str(), pValue.OwnedText->length());
    // The flags may come in either order. The loop ends at the first digit, so an "i" or "b" in
    // the face is not taken for a flag.
    for (; rest.starts_with(L'i') || rest.starts_with(L'b'); rest.remove_prefix(1))
        (rest.front() == L'i' ? font.Italic : font.Bold) = true;

    for (int* number : {&font.Points, &font.CharacterSet})
    {
        const std::size_t digits = rest.find_first_not_of(L"0123456789");
        // A number needs at least one digit and a tab behind it. In "b12\t0\tArial", with the flag
        // gone, the two rounds read 12 and 0, and leave "Arial".
        if (digits == std::wstring_view::npos || rest[digits] != L'\t' || !wxString(rest.data(), digits).ToInt(number))
            return std::nullopt;
        rest.remove_prefix(digits + 1);
    }
    // May be empty, which Parse accepts and IsUsable does not.
    font.Face.assign(rest.data(), rest.size());
    return font;
}

} // namespace

bool TKVFontParamRow::UpdateFontValueAtCurTime(const IKVRenderContext* pContext, int pIndex, wxFont& pFont)
{
    const TVariant value = pContext->GetParamProvider(pIndex, true)->GetValueAt(pContext->GetCurrentTime(true));
    const auto font = TFontDescription::Parse(pContext->GetParamDesc(pIndex).Normalize(value));
    // Reports a change only if there was a font to clear, so an unusable value that stays does not
    // count as a change each time.
    if (!font || !font->IsUsable())
        return std::exchange(pFont, wxFont()).IsOk();
    if (font->Describes(pFont))
        return false;
    pFont = wxFont(wxFontInfo(font->Points).FaceName(font->Face).Bold(font->Bold).Italic(font->Italic));
    return true;
}

TVariant TKVFontParamRow::Combine(const TVariant& pOwn, const std::vector<TVariant>& pDetails) const
{
    // An own value that does not parse is returned as it is, whatever the details say. Otherwise a
    // detail that is undefined leaves its part of the own font alone.
    auto font = TFontDescription::Parse(pOwn);
    if (!font)
        return pOwn;
    // A face that is no text and a size that is no number both come out unusable.
    if (const TVariant& face = pDetails.at(detailFACE); !face.IsUndefined())
        font->Face = face.IsText() ? *face.OwnedText : wxString();
    if (const TVariant& size = pDetails.at(detailSIZE); !size.IsUndefined())
        font->Points = SaturateToInt(size.Number);
    if (const TVariant& bold = pDetails.at(detailBOLD); !bold.IsUndefined())
        font->Bold = bold.Number != 0.0;
    if (const TVariant& italic = pDetails.at(detailITALIC); !italic.IsUndefined())
        font->Italic = italic.Number != 0.0;
    return font->Format();
}

const wchar_t* TKVFontParamRow::GetDetailLabel(std::size_t pDetail) const
{
    return std::array{L"Face", L"Size", L"Bold", L"Italic"}.at(pDetail);
}
