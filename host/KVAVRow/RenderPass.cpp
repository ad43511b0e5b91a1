/*
 * Renders a tree of rows by pulling from its output. Evaluating a TContext hands it to the row's
 * stream, whose questions about sources open and evaluate their contexts in turn, so a source has
 * its result before its consumer does. Drawing happens when a consumer asks for an updated entry,
 * and a final sweep draws the marked streams that are left. What one pass must know of earlier
 * ones is in the TRenderHistory of each row. The contexts stay until the pass is destroyed, and
 * answer the later questions about results, handles and drags.
 */
#include "host/KVAVRow/RenderPass.h"

#include "DLL/Bas/StreamBase.h"
#include "DLL/Row/FilterRow.h"

#include <atomic>
#include <stdexcept>

namespace
{

/// One count for the process, since a row may move from one tree to another.
std::uint32_t TakePassNumber()
{
    // Wider than the stamp, so that the count cannot wrap to numbers that streams may still
    // remember. The first number is 1 and the last 4294967295; after that each call throws.
    static std::atomic<std::uint64_t> TheCount = 0;
    const std::uint64_t number = ++TheCount;
    if (number > std::numeric_limits<std::uint32_t>::max())
        throw std::overflow_error("out of render pass numbers");
    return static_cast<std::uint32_t>(number);
}

// Stands in for a source that does not exist, so that GetSubStreamEntry need not return null: the
// consumer gets an entry without a stream.
struct TNoSource final : IKVSubStreamEntry
{
    IKVRenderStream* GetStream() override { return nullptr; }
} TheNoSource;

} // namespace

/// One row in one pass: the context of its stream, and the entry through which its consumer reads it.
class TKVRenderPass::TContext final : public IKVRenderContext, public IKVSubStreamEntry, TKVStreamRow::ISubStreamList
{
public:
    static TContext& Open(TKVRenderPass& pPass, TKVStreamRow& pRow)
    {
        // Stored before it is evaluated, since Evaluate may append contexts of sources to the same
        // vector. The reference survives that, because the vector holds pointers.
        TContext& context = *pPass.aContexts.emplace_back(std::make_unique<TContext>(pPass, pRow));
        context.Evaluate();
        return context;
    }

    TContext(TKVRenderPass& pPass, TKVStreamRow& pRow)
        : aPass(pPass), aRow(pRow), aFilter(dynamic_cast<TKVFilterRow*>(&pRow)), aHistory(pRow.GetRenderHistory())
    {
        // Calls Add for each source, which only notes the row. Its context is opened by Pull, on
        // the first question about it.
        pRow.ListSubStream(*this);
    }

    const TKVStreamRow& GetRow() const { return aRow; }
    TRenderResult GetResult() const { return aResult; }
    bool WasDrawn() const { return aDrawn; }
    bool HasGeometry() const { return aHasGeometry; }

    void DrawIfMarked()
    {
        if (!aMarked || aDrawn)
            return;
        // Set before Update, so that the stream is not drawn twice. If Update throws, Unfinished
        // stays true, and the next pass that evaluates the row makes up for the image.
        aDrawn = true;
        aRow.GetStream()->Update(this);
        aHistory.Unfinished = false;
    }

    IKVVideoStream* GetStream() override { return aShown ? aShown->aRow.GetStream() : nullptr; }

    int GetSubStreamCount() const override { return static_cast<int>(aSources.size()); }
    int GetParamCount() const override { return aRow.GetParamCount(); }
    int GetSetupCount() const override { return aRow.GetSetupCount(); }
    int GetWidth() const override { return aPass.aFrameSize.x; }
    int GetHeight() const override { return aPass.aFrameSize.y; }
    std::uint32_t GetUpdateStamp() const override { return aPass.aNumber; }
    int GetCurrentTime(bool) const override { return aPass.aTime; }

    bool IsFilterOn() const override { return !aFilter || aFilter->IsOn(); }
    // The mask in the history is that of the last pass in which the stream was marked, not
    // necessarily of the previous pass.
    bool IsMaskUnchanged() const override { return GetMask() == aHistory.Mask; }
    const TFilterMask& GetMask() const override
    {
        static const TFilterMask TheNoMask;
        return aFilter ? aFilter->GetMask() : TheNoMask;
    }

    const TVariantDesc& GetParamDesc(int pIndex) const override { return aRow.GetParam(pIndex)->GetDesc(); }
    const IKVValueProvider* const& GetSetupProvider(int pIndex) const override { return aRow.GetSetupProvider(pIndex); }
    const IKVValueProvider* const& GetParamProvider(int pIndex, bool pCombined) const override
    {
        return aRow.GetParam(pIndex)->GetProvider(pCombined);
    }

    bool IsSubStreamUnchanged(int pIndex) override
    {
        TContext* const source = Pull(pIndex);
        // An index beyond the remembered sources counts as changed, as with a source that has just
        // been added.
        return source && pIndex < std::ssize(aHistory.Sources) && aHistory.Sources[pIndex].Get() == source->GetStream();
    }

    IKVSubStreamEntry* GetSubStreamEntry(int pIndex, bool pUpdated, int, double) override
    {
        TContext* const source = Pull(pIndex);
        if (!source)
            return &TheNoSource;
        // Draws the context whose stream is shown, which for a row that passes through is one
        // further down.
        if (pUpdated && source->aShown)
            source->aShown->DrawIfMarked();
        return source;
    }

private:
    struct TSource
    {
        TKVStreamRow* Row;
        TContext* Context = nullptr; ///< Null until it is asked about.
    };

    void Add(TKVStreamRow& pRow) override { aSources.push_back({&pRow}); }

    TContext* Pull(int pIndex)
    {
        if (pIndex < 0 || pIndex >= GetSubStreamCount())
            return nullptr;
        TSource& source = aSources[pIndex];
        if (!source.Context)
            source.Context = &Open(aPass, *source.Row);
        return source.Context;
    }

    void Evaluate()
    {
        IKVVideoStream* const stream = aRow.GetStream();
        // A filter that moves pixels has no TestMask to learn from that it is off.
        if (!IsFilterOn() && !dynamic_cast<TKVVideoFilterStream*>(stream))
            aResult = renderPASS_THROUGH;
        else if (stream)
            SetContextOf(*stream);

        // Taking over the source's aShown, not the source itself, skips a whole chain: behind
        // three filters that pass through, the consumer gets the stream of the row before them. It
        // stays null if that shows nothing.
        if (aResult == renderVALID)
            aShown = this;
        else if (const TContext* source = aResult == renderPASS_THROUGH ? Pull(filterSourceMAIN) : nullptr)
            aShown = source->aShown;
    }

    void SetContextOf(IKVVideoStream& pStream)
    {
        // Set beforehand, since an exception may come after the stream has marked itself.
        const bool owesImage = std::exchange(aHistory.Unfinished, true);
        aResult = pStream.SetRenderContext(this);
        aHasGeometry = aResult != renderNO_VALUE && aResult != renderINVALID; // These leave that of an earlier pass.
        // An earlier pass marked the stream but did not finish its image. The stream may take
        // itself for unchanged by now, so it is marked again, before IsUnchanged is asked.
        if (owesImage && aResult == renderVALID)
            dynamic_cast<TKVVideoStream&>(pStream).MarkChanged(this);

        aMarked = !pStream.IsUnchanged(this);
        // A stream that owes an image but is not marked now, perhaps for want of a valid result,
        // goes on owing it.
        aHistory.Unfinished = owesImage || aMarked;
        if (!aMarked)
            return;
        aHistory.Mask = GetMask();
        aHistory.Sources.clear();
        // Stops at the first source that nobody asked about, so that places in the history match
        // the indices of sources. If only 0 and 2 were asked about, just 0 is remembered, and 2
        // counts as changed next time.
        for (auto source = aSources.begin(); source != aSources.end() && source->Context; ++source)
            aHistory.Sources.emplace_back(source->Context->GetStream());
    }

    TKVRenderPass& aPass;
    TKVStreamRow& aRow;
    const TKVFilterRow* aFilter; ///< The row, if it is a filter.
    TKVStreamRow::TRenderHistory& aHistory;
    std::vector<TSource> aSources;
    // Stays invalid for a row without a stream.
    TRenderResult aResult = renderINVALID;
    TContext* aShown = nullptr; ///< The context whose stream the consumer gets.
    bool aHasGeometry = false;
    bool aMarked = false;
    bool aDrawn = false;
};

TKVRenderPass::TKVRenderPass(TKVSourceRow& pRoot, const wxSize& pFrameSize, int pTime)
    : aFrameSize(pFrameSize), aTime(pTime), aNumber(TakePassNumber())
{
    // Evaluates the last filter of pRoot, or pRoot itself if it has none, and thereby whatever
    // these ask about.
    aOutput = TContext::Open(*this, pRoot.GetOutputRow()).GetStream();
    // By index, since drawing may ask about more rows.
    for (std::size_t i = 0; i < aContexts.size(); ++i) // NOLINT(modernize-loop-convert)
        aContexts[i]->DrawIfMarked();
}

// Defined here because the header only declares TContext, which the vector needs complete to
// destroy its elements.
TKVRenderPass::~TKVRenderPass() = default;

std::optional<TRenderResult> TKVRenderPass::GetResult(const TKVStreamRow& pRow) const
{
    const TContext* const context = FindContext(pRow);
    return context ? std::optional(context->GetResult()) : std::nullopt;
}

bool TKVRenderPass::WasDrawn(const TKVStreamRow& pRow) const
{
    const TContext* const context = FindContext(pRow);
    return context && context->WasDrawn();
}

std::unique_ptr<TSizeData> TKVRenderPass::FillSizeHandle(const TKVStreamRow& pRow) const
{
    int firstParam = -1;
    T32BoolArray params;
    const ISizeHandleFactory* const factory = pRow.GetSizeHandleFactory(firstParam, params);
    TContext* const context = FindContext(pRow);
    if (!factory || !context || !context->HasGeometry())
        return nullptr;
    std::unique_ptr<TSizeData> data = factory->CreateSizeHandle(firstParam);
    pRow.GetStream()->FillSizeHandle(data.get(), context);
    // A filter without a source, or a frame without pixels: no drag can be measured against that.
    return data->RefSize.x > 0 && data->RefSize.y > 0 ? std::move(data) : nullptr;
}

bool TKVRenderPass::Drag(TKVStreamRow& pRow, THandleID pGrip, const wxPoint& pDrop) const
{
    const std::unique_ptr<TSizeData> data = FillSizeHandle(pRow);
    std::map<int, TVariant> values;
    // A result of 0 means that the grip changes nothing, so no parameter is touched.
    if (!data || pRow.GetStream()->ComputeUpdate({pGrip, data.get(), pDrop, &values}) == 0)
        return false;
    // Edits the rows only. Showing the new values takes another pass.
    for (const auto& [index, value] : values)
    {
        TKVParamRow& param = *pRow.GetParam(index);
        if (param.IsAnimated())
            param.SetKey(aTime, value);
        else
            param.SetValue(value);
    }
    return true;
}

TKVRenderPass::TContext* TKVRenderPass::FindContext(const TKVStreamRow& pRow) const
{
    // A row that nobody asked about has no context, hence null.
    for (const auto& context : aContexts)
        if (&context->GetRow() == &pRow)
            return context.get();
    return nullptr;
}
