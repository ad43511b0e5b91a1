// A frame never depends on the frames before it: a tree that has been through random edits, passes and failures
// renders just as a new copy of it does. KV_HISTORY_SEED is the first seed, and KV_HISTORY_PASSES the length of the
// run.
#include "tests/support/EffectTest.h"

#include <random>

namespace
{

constexpr int ThePassesPerTree = 100;

// A few seconds' worth.
#ifdef __SANITIZE_ADDRESS__
constexpr int TheDefaultPasses = 30000;
#else
constexpr int TheDefaultPasses = 150000;
#endif

int GetSetting(const char* pName, int pDefault)
{
    const char* const text = std::getenv(pName);
    return text ? std::stoi(text) : pDefault;
}

std::unique_ptr<TKVStreamRow> NewRow(const TKVModule& pModule, const wxString& pType)
{
    return pType == L"Pattern" ? NewPatternRow() : pModule.GetFactory(pType).NewRow();
}

/// A row that has never been rendered, with the values that pRow has at the time, and copies of all below it.
TKVStreamRow& Copy(const TKVModule& pModule, const TKVStreamRow& pRow, int pTime, TTimeline& pInto,
                   TKVStreamRow* pParent)
{
    TKVStreamRow& copy = pInto.Add(NewRow(pModule, pRow.GetTypeName()), pParent);
    for (int i = 0; i < pRow.GetSetupCount(); ++i)
        copy.SetSetup(i, pRow.GetSetup(i));
    for (int i = 0; i < pRow.GetParamCount(); ++i)
        copy.GetParam(i)->SetValue(pRow.GetParam(i)->GetProvider(false)->GetValueAt(pTime));
    if (const auto* filter = dynamic_cast<const TKVFilterRow*>(&pRow))
    {
        dynamic_cast<TKVFilterRow&>(copy).SwitchOn(filter->IsOn());
        dynamic_cast<TKVFilterRow&>(copy).SetMask(filter->GetMask());
    }
    if (const auto* mixer = dynamic_cast<const TKVMixerRow*>(&pRow))
        for (const TKVSourceRow* source : mixer->GetSources())
            Copy(pModule, *source, pTime, pInto, &copy);
    for (const TKVStreamRow* filter : *pRow.GetRowList())
        Copy(pModule, *filter, pTime, pInto, &copy);
    return copy;
}

void ExpectSameFrame(const IKVVideoStream* pActual, const IKVVideoStream* pExpected)
{
    ASSERT_EQ(pActual != nullptr, pExpected != nullptr);
    if (!pActual)
        return;
    const TBitmap& image = *pActual->GetBitmap();
    ASSERT_EQ(pActual->GetSize(), pExpected->GetSize());
    ASSERT_EQ(pActual->GetSize(), wxSize(image.aWidth, image.aHeight));
    EXPECT_EQ(pActual->GetPosition(), pExpected->GetPosition());
    EXPECT_EQ(pActual->IsOpaque(), pExpected->IsOpaque());
    const TPixel promised = pActual->IsOpaque() ? TheAlphaMask : 0;
    EXPECT_TRUE(Shows(image, [&](int pX, int pY) { return pExpected->GetBitmap()->GetRow(pY)[pX] | promised; }));
}

/// A tree, and a user who edits it at random. Each has habits of its own: with few rows, few values and few other
/// edits, the rare sequences of values come up; with many, the rare combinations of effects.
class TRandomEditor
{
public:
    TRandomEditor(const TKVModule& pModule, unsigned pSeed)
        : aModule(pModule), aTimeline(pModule), aRoot(aTimeline.AddMixer()), aRandom(pSeed),
          aMostRows(Pick({3, 3, 4, 6, 10, 16})), aOtherEditOdds(Pick({2, 3, 30})), aPercents(Pick({1, 2, 12}))
    {
        for (double& percent : aPercents)
            percent = Pick({0, 25, 50, 50, 75, 100, 101, 104, 150, -25});
        // Something in which a wrong strip or a wrong place shows.
        Set(aTimeline.Add(NewPatternRow(), &aRoot), {{L"Width", 12}, {L"Height", 9}, {L"X", Pick({0, 5, 31})}});
        while (aTimeline.GetRows().size() < aMostRows)
            AddRow();
    }

    void Edit()
    {
        using T = TRandomEditor;
        for (int edits = Pick({0, 1, 1, 1, 2, 3}); edits > 0; --edits)
        {
            const auto ofValues = Pick({&T::EditValue, &T::EditValue, &T::EditValue, &T::UndoValue, &T::ResetValues});
            const auto other = Pick({&T::EditSetup, &T::EditMask, &T::EditView, &T::AddRow, &T::MoveRow, &T::Disturb});
            (this->*(OneIn(aOtherEditOdds) ? other : ofValues))();
        }
        while (OneIn(4))
            RunOutOfMemory();
    }

    /// True if there was an image to compare.
    bool CheckPass()
    {
        // Mostly the whole tree, but a row that is rendered alone has nothing in front of it to hide a fault.
        TKVSourceRow& root = OneIn(3) ? *PickRow<TKVSourceRow>() : aRoot;
        std::optional<TKVRenderPass> pass;
        aAllocations = CountAllocations([&] { pass.emplace(root, aFrame, aTime); });
        Check(root, *pass);
        return pass->GetOutput() != nullptr;
    }

    int GetFailedPasses() const { return aFailedPasses; }

private:
    void Check(const TKVSourceRow& pRoot, const TKVRenderPass& pPass) const
    {
        TTimeline copies(aModule);
        auto& copy = dynamic_cast<TKVSourceRow&>(Copy(aModule, pRoot, aTime, copies, nullptr));
        ExpectSameFrame(pPass.GetOutput(), TKVRenderPass(copy, aFrame, aTime).GetOutput());
    }

    template <class T>
    T Pick(std::initializer_list<T> pChoices)
    {
        return pChoices.begin()[aRandom() % pChoices.size()];
    }

    bool OneIn(unsigned pCount) { return aRandom() % pCount == 0; }

    /// Null if there is none of that class.
    template <class TRow = TKVStreamRow>
    TRow* PickRow()
    {
        std::vector<TRow*> rows;
        for (const auto& row : aTimeline.GetRows())
            if (auto* match = dynamic_cast<TRow*>(row.get()))
                rows.push_back(match);
        return rows.empty() ? nullptr : rows[aRandom() % rows.size()];
    }

    TVariant PickValue(const TVariantDesc& pDesc)
    {
        if (OneIn(16))
            return Pick<TVariant>(
                {TheNaN, TheInfinity, -TheInfinity, 1e12, -1e12, -50, {}, wxString("50"), wxString('\t', 3000)});
        if (OneIn(4))
            return pDesc.Default;
        switch (pDesc.Type)
        {
        case typeTEXT:
            return wxString(Pick({L"", L"i", L"a b c", L"Serif", L"one\ntwo & three", L"\u200B"}));
        case typeFONT:
            return wxString(Pick({L"6\t0\tArial", L"b9\t0\tArial", L"i6\t0\tSerif", L"broken"}));
        case typeCOLOR:
            return Pick({0x000000, 0xFF8000, 0x2040C0});
        case typeINTEGER:
            return Pick({0, 1, 6, 12, 24, 31});
        default:
            return aPercents[aRandom() % aPercents.size()];
        }
    }

    /// Mostly the one that was edited last: stale state takes a few edits of one row to show.
    TKVStreamRow& PickRowToEdit()
    {
        if (aEdited.expired() || OneIn(5))
            aEdited = PickRow()->Watch();
        return *aEdited.lock();
    }

    void EditValue() { EditValueOf(PickRowToEdit()); }

    /// Back to the defaults, at which most filters pass through.
    void ResetValues()
    {
        const TKVStreamRow& row = PickRowToEdit();
        for (int i = 0; i < row.GetParamCount(); ++i)
            row.GetParam(i)->SetValue(row.GetParam(i)->GetDesc().Default);
    }

    void EditValueOf(TKVStreamRow& pRow)
    {
        const int index = static_cast<int>(aRandom() % pRow.GetParamCount());
        TKVParamRow& param = *pRow.GetParam(index);
        aUndo.emplace_back(pRow.Watch(), index, param.GetProvider(false)->GetValueAt(aTime));
        // No key is huge: on the way there lie sizes that are possible, but take gigabytes.
        if (const TVariant value = PickValue(param.GetDesc()); OneIn(4) && !(std::abs(value.Number) > 1000))
            param.SetKey(Pick({0, 10}), value);
        else
            param.SetValue(value);
    }

    void UndoValue()
    {
        if (aUndo.empty())
            return;
        if (const auto& [watch, index, value] = aUndo.back(); const auto row = watch.lock())
            row->GetParam(index)->SetValue(value);
        aUndo.pop_back();
    }

    void EditSetup()
    {
        if (TKVStreamRow& row = PickRowToEdit(); row.GetSetupCount() > 0)
        {
            const int index = static_cast<int>(aRandom() % row.GetSetupCount());
            row.SetSetup(index, OneIn(12) ? Pick({TheNaN, TheInfinity, 0.4, -1e12}) : Pick({0, 1}));
        }
    }

    void EditMask()
    {
        if (auto* filter = PickRow<TKVFilterRow>())
        {
            filter->SwitchOn(!OneIn(4));
            filter->SetMask(Pick<TFilterMask>({{}, {}, {{2, 3, 9, 5}}, {{-4, 6, INT_MAX, INT_MAX}}}));
        }
    }

    void EditView()
    {
        if (OneIn(2))
            aTime = Pick({0, 5, 10});
        else
            aFrame = Pick<wxSize>({{24, 18}, {24, 18}, {25, 17}, {48, 18}, {12, 36}, {1, 1}});
    }

    void AddRow()
    {
        if (TKVStreamRow* old = PickRow(); aTimeline.GetRows().size() >= aMostRows && old != &aRoot)
            aTimeline.Delete(*old);
        // Any of the module's effects, and more often what covers or moves.
        const auto& factories = aModule.GetFactories();
        const wxString type = OneIn(3) ? Pick<wxString>({L"Pattern", L"Pattern", L"Shape", L"cropping", L"Offset"})
                                       : factories[aRandom() % factories.size()]->GetTypeName();
        TKVStreamRow& row = aTimeline.Add(NewRow(aModule, type), nullptr);
        for (int i = 0; i < row.GetParamCount() / 2; ++i)
            EditValueOf(row);
        Attach(row);
    }

    void MoveRow()
    {
        TKVStreamRow& row = *PickRow();
        if (OneIn(4))
            row.Detach();
        else if (&row != &aRoot)
            Attach(row);
    }

    void Attach(TKVStreamRow& pRow)
    {
        TKVStreamRow* parent = PickRow<TKVSourceRow>();
        if (const auto* source = dynamic_cast<TKVSourceRow*>(&pRow))
        {
            auto* const mixer = PickRow<TKVMixerRow>();
            parent = mixer->MayInsertSource(source) ? mixer : &aRoot;
        }
        const TKVStreamRow* const before = PickRow();
        pRow.AttachParent(parent, before->GetParent() == parent ? before : nullptr);
    }

    /// A pass that ends in a drag, or in an exception.
    void Disturb()
    {
        FailOnce(Pick({failNOWHERE, failIN_CONTEXT, failIN_UPDATE}));
        try
        {
            TKVStreamRow& row = *PickRow();
            const THandleID edge = Pick({handleCENTER, handleLEFT, handleRIGHT, handleTOP, handleBOTTOM});
            const wxPoint drop{Pick({-9, 0, 7}), Pick({-6, 0, 11})};
            // Not the resize's: from a source that is far away, its handle makes a huge image.
            if (const TKVRenderPass pass(aRoot, aFrame, aTime); row.GetTypeName() != L"resize")
                pass.Drag(row, row.GetTypeName() == L"Offset" ? handleCENTER : edge, drop);
        }
        catch (const std::bad_alloc&)
        {
        }
        FailOnce(failNOWHERE);
    }

    /// An edit, and a pass in which any one allocation fails. Often the user then takes the edit back, and the
    /// streams find their old images beside what they had worked out for the new ones.
    void RunOutOfMemory()
    {
        const wxSize frame = aFrame;
        const bool ofView = OneIn(3);
        ofView ? EditView() : EditValue();

        std::optional<TKVRenderPass> pass;
        const int allocation = static_cast<int>(aRandom() % (aAllocations + 8)); // An edit makes for more work.
        if (FailAllocation(allocation, [&] { pass.emplace(aRoot, aFrame, aTime); }))
            ++aFailedPasses;
        else
            Check(aRoot, *pass);

        if (OneIn(3))
            return;
        aFrame = frame;
        if (!ofView)
            UndoValue();
    }

    const TKVModule& aModule;
    TTimeline aTimeline;
    TKVMixerRow& aRoot;
    std::mt19937 aRandom;
    std::size_t aMostRows;
    unsigned aOtherEditOdds;
    std::vector<double> aPercents;
    wxSize aFrame{24, 18};
    int aTime = 0;
    int aAllocations = 0; ///< Of the last pass that was checked.
    int aFailedPasses = 0;
    std::weak_ptr<TKVStreamRow> aEdited;
    std::vector<std::tuple<std::weak_ptr<TKVStreamRow>, int, TVariant>> aUndo;
};

} // namespace

using History = TEffectTest;

TEST_F(History, NeverShowsInAFrame)
{
    const int passes = GetSetting("KV_HISTORY_PASSES", TheDefaultPasses);
    int seed = GetSetting("KV_HISTORY_SEED", 1);
    int images = 0;
    int failed = 0;
    for (int done = 0; done < passes; done += ThePassesPerTree, ++seed)
    {
        // Where a sanitizer's report would end the run, the last seed on the terminal is the one to look at.
        std::fprintf(stderr, "\rseed %d ", seed);
        TRandomEditor editor(aModule, seed);
        for (int pass = 0; pass < ThePassesPerTree; ++pass)
        {
            editor.Edit();
            images += editor.CheckPass();
            ASSERT_FALSE(HasFailure()) << "in pass " << pass << " of KV_HISTORY_SEED=" << seed;
        }
        failed += editor.GetFailedPasses();
    }
    std::fprintf(stderr, "\n%d passes, %d with an image; %d more ran out of memory\n", passes, images, failed);
    EXPECT_GE(images, passes / 10) << "the trees hardly show anything";
    EXPECT_GE(failed, passes / 20) << "allocations hardly ever fail";
}
