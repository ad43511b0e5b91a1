// The row of the sizable mixer.
#pragma once

#include "DLL/Row/SourceRow.h"
#include "LIB/Str/EffectRow.h"

/// Combines its sources into an image whose size is a percentage of the frame's.
class TKVSizableVideoMixerRow final : public TEffectRow<TKVSizableVideoMixerRow, TKVMixerRow>
{
public:
    enum
    {
        paramWIDTH,
        paramHEIGHT,
        paramTOTAL
    };
    enum
    {
        setupKEEP_PROPORTION,
        setupTOTAL
    };

    static wxString theTypeName;

    static const wxIcon* GetTypeIcon() { return GetSizeVideoMixerIcon(); }
    static const TParamInfo* GetParamInfoTable();

    const wxIcon* GetParamTypeIcon(int pParam) override;
    const wxIcon* GetSrcRoleIcon(const TKVSourceRow*) const override { return GetSourceMixIcon(); }
    void OnSetupUpdate(int pIndex) override;
    ISizeHandleFactory* GetSizeHandleFactory(int& pFirstParam, T32BoolArray& pParams) const override;

    /// Makes the stream, which for every other effect the factory does.
    void InitNewRow() override;

private:
    // By "Keep proportion".
    static constexpr const wchar_t* theLabels[2] = {L"Image Width", L"Image Size"};
    static constexpr TIconGetter theIcons[2][paramTOTAL] = {{GetWidthIcon, GetHeightIcon}, {GetSizeIcon, nullptr}};
};
