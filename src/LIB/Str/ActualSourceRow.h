// The rows of the two sources: shape and text.
#pragma once

#include "DLL/Row/SourceRow.h"
#include "LIB/Str/EffectRow.h"

class TKVShapeStream;
class TKVTextSourceStream;

enum TShapeKind : int
{
    shapeRECTANGLE,
    shapeELLIPSE,
};

extern const TVariantDesc TheShapeKindDesc;

/// A rectangle or an ellipse of one colour, whose size is a percentage of the frame's.
class TKVShapeSourceRow final : public TEffectRow<TKVShapeSourceRow, TKVSimpleSourceRow>
{
public:
    using TStream = TKVShapeStream;

    enum
    {
        paramCOLOR,
        paramCOLOR_COMPONENT1,
        paramCOLOR_COMPONENT2,
        paramCOLOR_COMPONENT3,
        paramWIDTH,
        paramHEIGHT,
        paramTOTAL
    };
    enum
    {
        setupSHAPE,
        setupSHOW_COLOR,
        setupKEEP_PROPORTION,
        setupANTI_ALIASING,
        setupTOTAL
    };

    static wxString theTypeName;

    static const wxIcon* GetTypeIcon() { return GetShapeIcon(); }
    static const TParamInfo* GetParamInfoTable();

    const wxIcon* GetParamTypeIcon(int pParam) override;
    void OnSetupUpdate(int pIndex) override;
    ISizeHandleFactory* GetSizeHandleFactory(int& pFirstParam, T32BoolArray& pParams) const override;

private:
    /// By "Keep proportion".
    static constexpr const wchar_t* theLabels[2] = {L"Shape width", L"Shape size"};

    /// Of the width and the height. The first follows the last change of "Keep proportion" in any shape row.
    static inline TIconGetter theIcons[2] = {GetWidthIcon, GetHeightIcon};
};

/// Centred lines of text, wrapped at a percentage of the frame's width or not at all.
class TKVTextSourceRow final : public TEffectRow<TKVTextSourceRow, TKVSimpleSourceRow>
{
public:
    using TStream = TKVTextSourceStream;

    enum
    {
        paramTEXT,
        paramFONT,
        paramFONT_FACE,
        paramFONT_SIZE,
        paramFONT_FLAG1,
        paramFONT_FLAG2,
        paramCOLOR,
        paramCOLOR_COMPONENT1,
        paramCOLOR_COMPONENT2,
        paramCOLOR_COMPONENT3,
        paramWIDTH,
        paramTOTAL
    };
    enum
    {
        setupSHOW_FONT,
        setupSHOW_COLOR,
        setupWRAP_TEXT,
        setupTOTAL
    };

    static wxString theTypeName;

    static const wxIcon* GetTypeIcon() { return GetTextIcon(); }
    static const TParamInfo* GetParamInfoTable();

    const wxIcon* GetIcon() const override { return GetFontIcon(); }
    const wxIcon* GetParamTypeIcon(int pParam) override;
    void OnSetupUpdate(int pIndex) override;

private:
    static constexpr int theSetupToSuperParamIndex[] = {paramFONT, paramCOLOR};
};
