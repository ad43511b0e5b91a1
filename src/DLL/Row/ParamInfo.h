// One entry of the table in which an effect describes its parameters and setups to the host.
#pragma once

#include "ALL/VariantDesc.h"

enum TParamInfoFlags : int
{
    infoSETUP = 2,
    infoDISABLED = 4, ///< A parameter that is disabled in a new row.

    /// With infoSETUP: the setup shows or hides the details of the parameter before it. They follow it, unlabelled.
    infoSUPER_SETUP = 8,
};

struct TParamInfo
{
    /// A parameter.
    TParamInfo(int pIndex, const TVariantDesc& pDesc, const wchar_t* pLabel, bool pEnabled = true)
        : TParamInfo(pEnabled ? 0 : infoDISABLED, pIndex, pDesc, pLabel)
    {
    }

    TParamInfo(int pFlags, int pIndex, const TVariantDesc& pDesc, const wchar_t* pLabel)
        : Flags(pFlags), Index(pIndex), Desc(pDesc), Name(pLabel ? pLabel : L"")
    {
    }

    TParamInfo(const TParamInfo&) = delete;
    TParamInfo& operator=(const TParamInfo&) = delete;

    bool IsSetup() const { return Flags & infoSETUP; }

    std::int32_t Flags;
    std::int32_t Index; ///< The number of the parameter, or of the setup.
    TVariantDesc Desc;
    wxString Name; ///< Untranslated.
};

// The host reads a table as an array.
static_assert(offsetof(TParamInfo, Flags) == 0 && offsetof(TParamInfo, Index) == 4 && offsetof(TParamInfo, Desc) == 8 &&
              offsetof(TParamInfo, Name) == 48 && sizeof(TParamInfo) == 96);
