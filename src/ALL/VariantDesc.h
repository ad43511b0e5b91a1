// The type of a parameter or setup: its kind of value, its default and its range.
#pragma once

#include "ALL/Variant.h"

enum TVariantType : int
{
    typeREAL,
    typeREAL2,
    typeINTEGER,
    typeBOOLEAN,
    typeCHOICE,
    typeCOLOR,
    typeFONT,
    typeTEXT,
};

struct TVariantDesc
{
    explicit TVariantDesc(int pType);
    TVariantDesc(int pType, const TVariant& pDefault);

    /// Takes the members as they are, without the type's defaults.
    TVariantDesc(int pType, bool pRound, bool pClamp, const TVariant& pDefault = {}, const TVariant& pMin = {},
                 const TVariant& pMax = {});

    void SetTypeDefaults();
    void SetRoundFromType();

    /// The default for an undefined value; a number clamped, then rounded, as the flags say; a text as it is.
    TVariant Normalize(const TVariant& pValue) const;

    std::int32_t Type;
    bool Round = false;
    bool Clamp = false;
    TVariant Default;
    TVariant Min; ///< For typeCHOICE, the labels, one to a line.
    TVariant Max; ///< For typeCHOICE, the number of the last choice.
    double Extra = 0.0;
};

// The host reads descriptors inside the description tables.
static_assert(sizeof(TVariantDesc) == 40);
static_assert(offsetof(TVariantDesc, Type) == 0 && offsetof(TVariantDesc, Round) == 4 &&
              offsetof(TVariantDesc, Clamp) == 5 && offsetof(TVariantDesc, Default) == 8 &&
              offsetof(TVariantDesc, Min) == 16 && offsetof(TVariantDesc, Max) == 24 &&
              offsetof(TVariantDesc, Extra) == 32);
