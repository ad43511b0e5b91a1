// The row of one parameter, with its value over time; and the colour and the font, which have details.
#pragma once

#include "DLL/Bas/RenderContext.h"
#include "DLL/Row/BaseRow.h"
#include "DLL/Row/ParamInfo.h"

#include <map>
#include <vector>

class wxFont;

/// Real numbers and integers run straight from one key to the next. Anything else holds until the next key.
class TKeyList final : public IKVValueProvider
{
public:
    explicit TKeyList(int pType) : aInterpolates(pType <= typeINTEGER) {}

    /// Undefined without keys.
    TVariant GetValueAt(double pTime) const override;

    std::map<double, TVariant> Keys; ///< By time.

private:
    bool aInterpolates;
};

class TKVParamRow : public TKVBaseRow
{
public:
    /// Starts with the descriptor's default.
    TKVParamRow(TKVStreamRow& pOwner, const TParamInfo& pInfo);

    const wxString& GetTypeName() const override { return aInfo.Name; }
    TKVStreamRow* GetStreamRow() override { return &aOwner; }
    const wxIcon* GetIcon() const override { return aIcon; }
    int GetRowKind() const override { return rowPARAM; }

    const TVariantDesc& GetDesc() const { return aInfo.Desc; }
    bool IsEnabled() const { return aEnabled; }
    void ChangeName(const wxString& pName);

    /// Asks the owner's GetParamTypeIcon again.
    void RefreshIcon() const;

    /// Gives the parameter one value for all time.
    void SetValue(const TVariant& pValue);

    /// The first key replaces a value given for all time.
    void SetKey(int pTime, const TVariant& pValue);
    bool IsAnimated() const { return aAnimated; }

    /// With pCombined, a colour or a font takes in the details that it shows.
    const IKVValueProvider* const& GetProvider(bool pCombined) const { return pCombined ? aCombined : aOwn; }
    TVariant GetValueAt(double pTime) const { return aCombined->GetValueAt(pTime); }

protected:
    TKVStreamRow& aOwner;
    TKeyList aKeys;
    const IKVValueProvider* const aOwn = &aKeys;
    const IKVValueProvider* aCombined = &aKeys;

private:
    friend class TKVStreamRow;

    const TParamInfo& aInfo;
    bool aEnabled;
    bool aAnimated = false;
    mutable const wxIcon* aIcon = nullptr;
};

/// While its details are shown, each of them that has a value replaces that part of the parameter's own. Details start
/// without one, so showing them changes nothing until they are edited.
class TKVSuperParamRow : public TKVParamRow
{
public:
    using TKVParamRow::TKVParamRow;

    /// Shows or hides the details, as the owner's setup of this number says.
    void OnSetupUpdate(int pIndex);

    /// Names the next detail, and takes its value away.
    void AddDetail(TKVParamRow& pDetail);

protected:
    /// All values are normalised, but for the details that are undefined.
    virtual TVariant Combine(const TVariant& pOwn, const std::vector<TVariant>& pDetails) const = 0;
    virtual const wchar_t* GetDetailLabel(std::size_t pDetail) const = 0;

private:
    struct TCombiner final : IKVValueProvider
    {
        explicit TCombiner(const TKVSuperParamRow& pRow) : Row(pRow) {}
        TVariant GetValueAt(double pTime) const override;

        const TKVSuperParamRow& Row;
    };

    TCombiner aCombiner{*this};
    std::vector<TKVParamRow*> aDetails;
};

/// Details: red, green, blue.
class TKVColorParamRow : public TKVSuperParamRow
{
public:
    using TKVSuperParamRow::TKVSuperParamRow;

protected:
    TVariant Combine(const TVariant& pOwn, const std::vector<TVariant>& pDetails) const override;
    const wchar_t* GetDetailLabel(std::size_t pDetail) const override;
};

/// Details: face, size, bold, italic. The value is a description such as "ib12\t0\tArial": 'i' for italic, 'b' for
/// bold, the size in points; a character set, which makes no difference here; the face.
class TKVFontParamRow : public TKVSuperParamRow
{
public:
    using TKVSuperParamRow::TKVSuperParamRow;

    /// Makes pFont the font of the parameter in this pass, or an unusable one if the description is malformed or its
    /// size is not from 1 to 8192. True if that changed it.
    static bool UpdateFontValueAtCurTime(const IKVRenderContext* pContext, int pIndex, wxFont& pFont);

protected:
    TVariant Combine(const TVariant& pOwn, const std::vector<TVariant>& pDetails) const override;
    const wchar_t* GetDetailLabel(std::size_t pDetail) const override;
};
