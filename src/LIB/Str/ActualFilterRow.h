// The rows of the five filters: crop, offset, resize, brightness and contrast, transparency.
#pragma once

#include "DLL/Row/FilterRow.h"
#include "LIB/Str/EffectRow.h"

// Declarations are enough here, because the rows only name these classes in their TStream aliases.
class TKVAlphaFilterStream;
class TKVBriConFilterStream;
class TKVCropFilterStream;
class TKVOffsetVideoStream;
class TKVResizeVideoStream;

// Percentages whose range is only a suggestion.
extern const TVariantDesc TheOffsetDesc;
extern const TVariantDesc TheRatioDesc;

/// A filter's row is named after TRow::theDisplayName.
template <class TRow>
class TFilterEffectRow : public TEffectRow<TRow, TKVVideoFilterRow>
{
public:
    // The name is translated once, when the row is set up, and is stored as the row's own name
    // from then on. The "this->" is needed because the base class depends on the template
    // parameter, so a plain Rename would not be looked up there.
    void InitNewRow() override { this->Rename(wxGetTranslation(TRow::theDisplayName)); }
};

/// Keeps a rectangle of its source. The two setups choose a mode, which decides what the parameters mean.
class TKVCropFilterRow final : public TFilterEffectRow<TKVCropFilterRow>
{
public:
    using TStream = TKVCropFilterStream;

    // These values are the column numbers of theLabels and theIcons, and the size handle takes all
    // four in sequence. Reordering them means reordering both tables.
    enum
    {
        paramLEFT,
        paramRIGHT,
        paramTOP,
        paramBOTTOM,
        paramTOTAL
    };
    enum
    {
        setupKEEP_PROPORTION,
        setupKEEP_SYMMETRY,
        setupTOTAL
    };
    // These values are the row numbers of theLabels and theIcons, so a new mode needs a row in
    // each, at the same position.
    enum
    {
        modeFREE,
        modePROPORTION,
        modeSYMMETRY,
        modeBOTH,
        modeTOTAL
    };

    // A wxString needs construction at load time, unlike theDisplayName, which is a compile-time
    // constant and can be read at any moment.
    static wxString theTypeName;
    static constexpr const wchar_t* theDisplayName = L"Cropping";

    static const wxIcon* GetTypeIcon() { return GetCropIcon(); }
    static const TParamInfo* GetParamInfoTable();
    // Static, so the mode can be worked out from two flags without a row. The table is indexed by
    // symmetry first, the reverse of the argument order: GetMode(true, false) reads
    // theModes[0][1], which is modePROPORTION.
    static int GetMode(bool pKeepProportion, bool pKeepSymmetry) { return theModes[pKeepSymmetry][pKeepProportion]; }

    const wxIcon* GetParamTypeIcon(int pParam) override;
    void OnSetupUpdate(int pIndex) override;
    ISizeHandleFactory* GetSizeHandleFactory(int& pFirstParam, T32BoolArray& pParams) const override;

private:
    static constexpr int theModes[2][2] = {{modeFREE, modePROPORTION}, {modeSYMMETRY, modeBOTH}};
    // By mode and parameter. The same slot changes its meaning with the mode: paramRIGHT is an
    // edge in modeFREE but a horizontal offset in modePROPORTION. A nullptr stands where the mode
    // gives the parameter no meaning, and theIcons has its gaps at the same places.
    static constexpr const wchar_t* theLabels[modeTOTAL][paramTOTAL] = {
        {L"Left", L"Right", L"Top", L"Bottom"},
        {L"Crop Size", L"Horizontal Offset", nullptr, L"Vertical Offset"},
        {L"Width", nullptr, L"Height", nullptr},
        {L"Crop Size", nullptr, nullptr, nullptr},
    };
    static constexpr TIconGetter theIcons[modeTOTAL][paramTOTAL] = {
        {GetLeftIcon, GetRightIcon, GetTopIcon, GetBottomIcon},
        {GetSizeIcon, GetOffsetXIcon, nullptr, GetOffsetYIcon},
        {GetWidthIcon, nullptr, GetHeightIcon, nullptr},
        {GetSizeIcon, nullptr, nullptr, nullptr},
    };

    // Follows the two setups, but only as of the last OnSetupUpdate. It starts at the mode whose
    // labels GetParamInfoTable uses, and the two must stay in agreement.
    int aMode = modeFREE;
};

/// Moves its source. 100 % puts it just outside the frame.
class TKVOffsetFilterRow final : public TFilterEffectRow<TKVOffsetFilterRow>
{
public:
    using TStream = TKVOffsetVideoStream;

    enum
    {
        paramHORI,
        paramVERT,
        paramTOTAL
    };
    // There are no setups, so setupTOTAL is 0 and the class has no OnSetupUpdate of its own.
    enum
    {
        setupTOTAL
    };

    static wxString theTypeName;
    static constexpr const wchar_t* theDisplayName = L"Offset";

    static const wxIcon* GetTypeIcon() { return GetOffsetFilterIcon(); }
    static const TParamInfo* GetParamInfoTable();

    const wxIcon* GetParamTypeIcon(int pParam) override;
    ISizeHandleFactory* GetSizeHandleFactory(int& pFirstParam, T32BoolArray& pParams) const override;
    // The image leaves its place, so what is seen at a point of the result comes from another
    // point of the source. The crop, brightness and transparency rows keep the inherited answer.
    bool KeepsSourcePosition() const override { return false; }

private:
    static constexpr TIconGetter theIcons[paramTOTAL] = {GetOffsetXIcon, GetOffsetYIcon};
};

/// Scales its source, and the source's distance from the frame's centre.
class TKVResizeFilterRow final : public TFilterEffectRow<TKVResizeFilterRow>
{
public:
    using TStream = TKVResizeVideoStream;

    enum
    {
        paramHORI,
        paramVERT,
        paramTOTAL
    };
    enum
    {
        setupKEEP_PROPORTION,
        setupTOTAL
    };

    static wxString theTypeName;
    static constexpr const wchar_t* theDisplayName = L"Resize";

    static const wxIcon* GetTypeIcon() { return GetResizeIcon(); }
    static const TParamInfo* GetParamInfoTable();

    const wxIcon* GetParamTypeIcon(int pParam) override;
    void OnSetupUpdate(int pIndex) override;
    ISizeHandleFactory* GetSizeHandleFactory(int& pFirstParam, T32BoolArray& pParams) const override;
    // Scaling about the frame's centre also shifts a source that lies off the centre.
    bool KeepsSourcePosition() const override { return false; }

private:
    // By "Keep proportion".
    static constexpr const wchar_t* theLabels[2] = {L"Horizontal Ratio", L"Image Ratio"};
    // By "Keep proportion" and parameter. When it is on, the horizontal ratio serves both
    // directions and the vertical one has no icon.
    static constexpr TIconGetter theIcons[2][paramTOTAL] = {{GetResizeXIcon, GetResizeYIcon}, {GetResizeIcon, nullptr}};
};

/// Changes contrast and light: of all three colours alike, or of each on its own.
class TKVBriConFilterRow final : public TFilterEffectRow<TKVBriConFilterRow>
{
public:
    using TStream = TKVBriConFilterStream;

    // The first pair serves two purposes: it applies to all colours, or to red alone when
    // adjusting by colour. The pairs follow in the order red, green, blue, contrast before light,
    // so a colour's contrast is at twice its position: blue, at position 2, has paramBLUE_CONTRAST
    // = 4.
    enum
    {
        paramCONTRAST,
        paramLIGHT,
        paramGREEN_CONTRAST,
        paramGREEN_LIGHT,
        paramBLUE_CONTRAST,
        paramBLUE_LIGHT,
        paramTOTAL
    };
    enum
    {
        setupBY_COLOR,
        setupTOTAL
    };

    static wxString theTypeName;
    static constexpr const wchar_t* theDisplayName = L"Brightness Contrast";

    static const wxIcon* GetTypeIcon() { return GetColorWheelIcon(); }
    static const TParamInfo* GetParamInfoTable();

    const wxIcon* GetParamTypeIcon(int pParam) override;
    void OnSetupUpdate(int pIndex) override;

private:
    // By "Adjust by colour".
    static constexpr const wchar_t* theLabels[2][paramTOTAL] = {
        {L"Contrast", L"Light", nullptr, nullptr, nullptr, nullptr},
        {L"Red Contrast", L"Red Light", L"Green Contrast", L"Green Light", L"Blue Contrast", L"Blue Light"},
    };
    // Only the first two columns differ between the rows, because only those parameters change
    // their meaning. The other four have icons in both rows, although theLabels leaves them empty
    // in row 0.
    static constexpr TIconGetter theIcons[2][paramTOTAL] = {
        {GetBrightnessIcon, GetContrastIcon, GetColorGreenIcon, GetContrastGreenIcon, GetColorBlueIcon,
         GetContrastBlueIcon},
        {GetColorRedIcon, GetContrastRedIcon, GetColorGreenIcon, GetContrastGreenIcon, GetColorBlueIcon,
         GetContrastBlueIcon},
    };

    // A copy of setupBY_COLOR as of the last OnSetupUpdate, used as the row index into theLabels
    // and theIcons. It starts false, like the state that the parameter table describes.
    bool aByColor = false;
};

/// Makes its source more transparent.
class TKVAlphaFilterRow final : public TFilterEffectRow<TKVAlphaFilterRow>
{
public:
    using TStream = TKVAlphaFilterStream;

    enum
    {
        paramOPACITY,
        paramTOTAL
    };
    enum
    {
        setupTOTAL
    };

    static wxString theTypeName;
    static constexpr const wchar_t* theDisplayName = L"Transparency";

    static const wxIcon* GetTypeIcon() { return GetContrastAlphaIcon(); }
    static const TParamInfo* GetParamInfoTable();

    const wxIcon* GetParamTypeIcon(int pParam) override;

private:
    static constexpr TIconGetter theIcons[paramTOTAL] = {GetAlphaIcon};
};
