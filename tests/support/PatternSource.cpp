/*
 * Provides a source row whose stream paints noise and can fail on request. The row describes the
 * parameters and owns no drawing code. Its stream reads them in SetRenderContext, which settles
 * size, position and opacity, and Update then paints from those stored values. FailOnce sets a
 * shared flag, which the first stream to reach that place consumes.
 */
#include "tests/support/PatternSource.h"

#include "ALL/Rounding.h"
#include "DLL/Bas/StreamBase.h"
#include "LIB/Str/EffectRow.h"
#include "tests/support/Pixels.h"

namespace
{

// The order is also the index into the stream's array of values, so paramCOUNT must stay last.
enum
{
    paramWIDTH,
    paramHEIGHT,
    paramX,
    paramY,
    paramSEED,
    paramOPAQUE,
    paramCOUNT
};

TFailure TheFailure = failNOWHERE;

void FailIfDue(TFailure pPlace)
{
    if (TheFailure != pPlace)
        return;
    // Cleared before the throw, so that the next pass gets through.
    TheFailure = failNOWHERE;
    throw std::bad_alloc();
}

class TPatternStream final : public TKVVideoStreamBase
{
    TRenderResult SetRenderContext(IKVRenderContext* pContext) override
    {
        std::array<int, paramCOUNT> values;
        for (int i = 0; i < paramCOUNT; ++i)
            values[i] =
                SaturateToInt(pContext->GetParamProvider(i, true)->GetValueAt(pContext->GetCurrentTime(true)).Number);
        // Both early returns leave aValues alone. A pattern that goes from 9 by 7 to width 0 and
        // back is therefore not marked as changed.
        if (values[paramWIDTH] <= 0 || values[paramHEIGHT] <= 0)
            return renderEMPTY;
        if (!TAllocBitmap::CanHold(values[paramWIDTH], values[paramHEIGHT]))
            return renderINVALID;
        // Stores the new values and compares the old ones with them. aValues starts as zeros and a
        // width here is at least 1, so the first valid context counts as a change.
        if (std::exchange(aValues, values) != values)
            MarkChanged(pContext);
        aSize = {values[paramWIDTH], values[paramHEIGHT]};
        aPosition = {values[paramX], values[paramY]};
        aOpaque = values[paramOPAQUE] != 0;
        // By now the new values are stored and the change is marked, so a repeated pass finds no
        // difference in aValues. Only the earlier mark can tell it to repaint.
        FailIfDue(failIN_CONTEXT);
        return renderVALID;
    }

    void Update(IKVRenderContext*) override
    {
        aBitmap.Allocate(aSize.x, aSize.y);
        // Fails between allocating and painting, when the bitmap has its new size but not yet its
        // noise.
        FailIfDue(failIN_UPDATE);
        Paint(aBitmap, aOpaque ? OpaqueNoise(aValues[paramSEED]) : Noise(aValues[paramSEED]));
    }

    std::array<int, paramCOUNT> aValues{};
};

class TPatternRow final : public TEffectRow<TPatternRow, TKVSimpleSourceRow>
{
public:
    enum
    {
        paramTOTAL = paramCOUNT,
        setupTOTAL = 0
    };
    static inline const wxString theTypeName = L"Pattern";

    static const wxIcon* GetTypeIcon() { return nullptr; }
    static const TParamInfo* GetParamInfoTable()
    {
        static const TVariantDesc TheSizeDesc(typeINTEGER, 13);
        static const TVariantDesc TheZeroDesc(typeINTEGER);
        static const TParamInfo TheParamInfoTable[] = {
            {paramWIDTH, TheSizeDesc, L"Width"}, {paramHEIGHT, TheSizeDesc, L"Height"},
            {paramX, TheZeroDesc, L"X"},         {paramY, TheZeroDesc, L"Y"},
            {paramSEED, TheZeroDesc, L"Seed"},   {paramOPAQUE, TheZeroDesc, L"Opaque"},
        };
        return Complete(TheParamInfoTable);
    }

    const wxIcon* GetParamTypeIcon(int) override { return nullptr; }
    void InitNewRow() override { SetStream(new TPatternStream); }
};

} // namespace

std::unique_ptr<TKVStreamRow> NewPatternRow()
{
    auto row = std::make_unique<TPatternRow>();
    row->Build();
    return row;
}

void FailOnce(TFailure pPlace)
{
    TheFailure = pPlace;
}
