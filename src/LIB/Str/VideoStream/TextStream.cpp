#include "LIB/Str/VideoStream/TextStream.h"

#include "ALL/Rounding.h"
#include "ALL/SharedDesc.h"
#include "LIB/Str/ActualSourceRow.h"
#include "LIB/Str/VideoStream/ReadContext.h"

#include <wx/dcmemory.h>

namespace
{

/// Surfaces have even widths.
constexpr int TheMaxWidth = wxDIB::theMaxSide & ~1;

int RoundUpToEven(int pWidth)
{
    return (pWidth + 1) & ~1;
}

bool FitsASurface(const wxSize& pSize)
{
    return pSize.x <= TheMaxWidth && pSize.y <= wxDIB::theMaxSide &&
           TAllocBitmap::CanHold(RoundUpToEven(pSize.x), pSize.y);
}

TRenderResult GetResultFor(const wxSize& pMeasured)
{
    if (!FitsASurface(pMeasured))
        return renderINVALID;
    return pMeasured.x == 0 || pMeasured.y == 0 ? renderEMPTY : renderVALID;
}

/// Large enough, and not so much larger that it holds on to the memory of a size that the text once had.
bool CanReuse(const wxBitmap& pSurface, const wxSize& pSize)
{
    constexpr std::int64_t sparePixels = 3840 * 2160;
    return pSurface.IsOk() && pSurface.GetWidth() >= pSize.x && pSurface.GetHeight() >= pSize.y &&
           std::int64_t{pSurface.GetWidth()} * pSurface.GetHeight() <= std::int64_t{pSize.x} * pSize.y + sparePixels;
}

wxBitmap MakeSurface(const wxSize& pSize)
{
    return wxBitmap(RoundUpToEven(pSize.x), pSize.y, 32);
}

} // namespace

TRenderResult TKVTextSourceStream::SetRenderContext(IKVRenderContext* pContext)
{
    using TRow = TKVTextSourceRow;
    wxASSERT(pContext->GetParamCount() == TKVTextSourceRow::paramTOTAL);
    wxASSERT(pContext->GetSetupCount() == TKVTextSourceRow::setupTOTAL);

    const TVariant text = GetParamValue(pContext, TRow::paramTEXT, TheTextDesc);
    if (text.IsUndefined())
        return renderINVALID;
    aOutdated |= TKVFontParamRow::UpdateFontValueAtCurTime(pContext, TRow::paramFONT, aFont);
    if (!aFont.IsOk())
        return renderINVALID;
    const auto color = GetParamColor(pContext, TRow::paramCOLOR, TheColorDesc);
    if (!color)
        return renderINVALID;

    const bool wrap = IsSetupOn(pContext, TRow::setupWRAP_TEXT);
    int wrapWidth = 0;
    if (wrap)
    {
        const auto percent = GetParamNumber(pContext, TRow::paramWIDTH, ThePercent100Desc);
        if (!percent)
            return renderINVALID;
        wrapWidth = SaturateToInt(pContext->GetWidth() * *percent * 0.01);
        if (wrapWidth <= 0)
            return renderEMPTY;
    }
    if (!text.IsText() || text.OwnedText->empty())
        return renderEMPTY;

    aOutdated |= *text.OwnedText != aText || *color != aColor || wrapWidth != aWrapWidth;
    if (!aOutdated)
        return GetResultFor(aSize);
    aText = *text.OwnedText;
    aColor = *color;
    aWrapWidth = wrapWidth;

    Measure(pContext->GetWidth());
    aOutdated = false;
    const TRenderResult result = GetResultFor(aSize);
    if (result == renderVALID)
        MarkChanged(pContext);
    return result;
}

void TKVTextSourceStream::Measure(int pFrameWidth)
{
    if (!aSurface.IsOk())
    {
        // Measuring needs a surface of any size. This is a guess at one that drawing can keep.
        const wxSize guess(std::max(aWrapWidth != 0 ? aWrapWidth : pFrameWidth, 1), aFont.GetPointSize());
        aSurface = MakeSurface(FitsASurface(guess) ? guess : wxSize(1, 1));
    }
    wxMemoryDC dc(aSurface);
    dc.SetFont(aFont);
    aExtent.SizeText(dc, aText, aWrapWidth);
    aSize = {aExtent.Width, aExtent.Height};
}

void TKVTextSourceStream::Update(IKVRenderContext*)
{
    aBitmap.Empty(); // What it views is about to go.
    if (!CanReuse(aSurface, aSize))
        aSurface = MakeSurface(aSize);
    aDib = std::make_unique<wxDIB>();
    if (!aDib->Create(aSurface))
    {
        aSurface = wxBitmap();
        throw std::bad_alloc();
    }
    aBitmap.LoadDIB(aDib->GetData(), aDib->GetWidth(), aDib->GetHeight());
    aBitmap.MapSubBmp(aBitmap, 0, 0, aSize.x, aSize.y);

    // A large glyph's edges are rounded differently according to where it is cut off. That must be at the edge of the
    // image, since the size of the surface depends on earlier texts.
    wxMemoryDC dc(aSurface);
    dc.SetClippingRegion(wxRect(aSize));
    dc.SetFont(aFont);

    // White on nothing leaves each pixel's coverage as its alpha.
    aBitmap.FillRectangle(aSize.x, aSize.y, 0, false);
    aExtent.DrawText(dc, 0, 0);
    aBitmap.SubstNonTransparent(0, 0, aSize.x, aSize.y, aColor);
}
