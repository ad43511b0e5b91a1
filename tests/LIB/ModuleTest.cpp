/*
 * Loads the module's library and checks what loading and unloading leave behind, then compares the
 * icons that are linked into the test itself. The module registers its factories when it loads and
 * must give everything back when it goes, so that a second load starts from the same state.
 */
#include "LIB/Res/Icons.h"
#include "tests/support/EffectTest.h"
#include "tests/support/LiveTexts.h"

#include <dlfcn.h>
#include <wx/icon.h>
#include <wx/image.h>

#include <set>

TEST(Module, RegistersItsEffectsInOrderEachTimeThatItLoads)
{
    for (int load = 0; load < 2; ++load)
    {
        {
            // Lives in a block of its own, so that the library is released before the check below.
            const TKVModule module(KV_MODULE_PATH);
            EXPECT_EQ(module.GetVersion(), "V0.5.0 Rev60");
            EXPECT_EQ(module.GetDate(), "2013-06-16T15:35:56");
            wxString types;
            for (const auto& factory : module.GetFactories())
            {
                types << factory->GetTypeName() << ' ' << factory->GetFactoryCode() << ", ";
                const std::unique_ptr<TKVStreamRow> row(factory->CreateRow());
                EXPECT_TRUE(factory->IsTypeEnabled() && row->IsTypeEnabled());
                // A new row holds the one reference to its stream; a mixer starts without a
                // stream.
                EXPECT_EQ(row->GetStream() ? row->GetStream()->GetRefCount() : 0, row->GetRowKind() != rowMIXER);
            }
            EXPECT_EQ(types, "Shape 120, text-source 100, Sizeable mixer 11, resize 5, Offset 10, cropping 6, "
                             "Brightness Contrast 30, Transparency 30, ");
        }
        // RTLD_NOLOAD only finds a library that is still in memory, so null proves that it was
        // really unloaded.
        EXPECT_EQ(dlopen(KV_MODULE_PATH, RTLD_NOW | RTLD_NOLOAD), nullptr);
    }
}

TEST(Module, UnloadsInTheReverseOfItsLoad)
{
    const auto before = GetLiveTexts();
    std::optional<TKVModule> module(KV_MODULE_PATH);
    module->GetFactory(L"text-source").NewRow(); // Builds a description table, which copies three texts.
    // Taken before the unload, because the ids found below are looked up in it.
    auto loaded = GetLiveTexts();
    ASSERT_EQ(loaded.size(), before.size() + 7);
    module.reset();

    // The reference that was freed last is reused first, so this lists the texts in the order that they were built.
    std::vector<wxString> texts;
    // All seven variants stay alive during the loop. If each were released before the next, they
    // would all get the same reference.
    for (TVariant reused[7]; TVariant & value : reused)
    {
        value.SetText(wxString());
        texts.push_back(loaded[value.OwnedText.Id]);
    }
    EXPECT_THAT(texts, testing::ElementsAre("ib12\t0\tArial", "Text", "Arial", "Rectangle\nEllipse", //
                                            "Text", "ib12\t0\tArial", "Arial"));
}

TEST(Icons, AreBuiltOnceAndAllDiffer)
{
    // The getters come from the icon lists, so an icon added there is tested without a change
    // here.
    const TIconGetter getters[] = {
#define ICON(Name) Get##Name##Icon,
#include "LIB/Res/IconCmnDllList.def"
#include "LIB/Res/IconList.def"
#undef ICON
    };
    std::set<std::string> pictures;
    for (const TIconGetter getter : getters)
    {
        EXPECT_EQ(getter(), getter());
        const wxImage image = getter()->ConvertToImage();
        ASSERT_EQ(image.GetSize(), wxSize(16, 16));
        // The alpha is appended to the colours, so icons that differ only in transparency count as
        // different.
        std::string picture(image.GetData(), image.GetData() + 16 * 16 * 3);
        if (image.HasAlpha())
            picture.append(image.GetAlpha(), image.GetAlpha() + 16 * 16);
        pictures.insert(picture);
    }
    EXPECT_EQ(pictures.size(), std::size(getters));
}
