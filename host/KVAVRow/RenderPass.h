// One render pass over a tree of rows.
#pragma once

#include "DLL/Row/SourceRow.h"

/// Streams skip work by their change stamps. They rely on a pass for this:
///
///  - A stream reads its context once, when it is first asked about, and draws at most once. What nobody asks about
///    costs nothing.
///  - A stream that is marked is also drawn, whether anybody wants its image or not; if an exception prevents that,
///    in the next pass that it takes part in.
///  - A consumer gets a valid stream itself, the source of one that passes through, and null for any other.
///  - A source is "unchanged" if it is the one of the last pass in which its consumer was marked.
///
/// Hence a frame depends on the timeline and the time, and never on the frames that were rendered before it.
///
/// What a pass answers holds until the tree is edited, or rendered again.
class TKVRenderPass
{
public:
    /// Renders pRoot with its filters.
    TKVRenderPass(TKVSourceRow& pRoot, const wxSize& pFrameSize, int pTime);
    ~TKVRenderPass();

    /// Null if there is nothing to show.
    const IKVVideoStream* GetOutput() const { return aOutput; }

    /// None for a row that nobody asked about.
    std::optional<TRenderResult> GetResult(const TKVStreamRow& pRow) const;
    bool WasDrawn(const TKVStreamRow& pRow) const;

    /// Null if the row has no handle, or no geometry in this pass.
    std::unique_ptr<TSizeData> FillSizeHandle(const TKVStreamRow& pRow) const;

    /// Drops a grip of the row's handle at a place, and edits the parameters to match: an animated one gets a key at
    /// the time of this pass. False if there is no such grip to drag.
    bool Drag(TKVStreamRow& pRow, THandleID pGrip, const wxPoint& pDrop) const;

private:
    class TContext;

    TContext* FindContext(const TKVStreamRow& pRow) const;

    wxSize aFrameSize;
    int aTime;
    std::uint32_t aNumber;
    std::vector<std::unique_ptr<TContext>> aContexts; ///< Of the rows that were asked about.
    const IKVVideoStream* aOutput = nullptr;
};
