/*
 * Tests the variant, which holds a number, a text of its own or nothing, and the descriptor that
 * fits a value to a type and its limits. The states are told apart by the same 64 bits that hold a
 * number, so no number may pass for a text. GetLiveTexts, compared before and after, shows whether
 * the texts were given back.
 */
#include "ALL/SharedDesc.h"
#include "tests/support/LiveTexts.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <thread>

TEST(Variant, OwnsItsTextAloneAndGivesItBack)
{
    const auto before = GetLiveTexts();
    {
        TVariant source(wxString("one"));
        TVariant copy(source);
        const wxString* const object = &*copy.OwnedText;
        copy.SetText("two");
        // Setting a text from itself must not clear it before it is copied. The string object
        // stays the same throughout.
        copy.SetText(*copy.OwnedText);
        EXPECT_EQ(&*copy.OwnedText, object);
        EXPECT_EQ(*source.OwnedText, "one");

        copy = std::as_const(copy);
        // SetNumber does not replace an owned text, whose bits read as NaN. Assignment, as used on
        // source below, does replace it and frees it.
        copy.SetNumber(5);
        EXPECT_EQ(*copy.OwnedText, "two");
        EXPECT_TRUE(std::isnan(copy.Number));

        source = 7.0;
        EXPECT_TRUE(source.IsNumber());
        EXPECT_EQ(GetLiveTexts().size(), before.size() + 1);
        EXPECT_TRUE(TVariant(wxString()).IsText());
    }
    EXPECT_EQ(GetLiveTexts(), before);
    EXPECT_EQ(TVariant().Bits, 0xFFFFFFFF00000000);
    EXPECT_TRUE(TheUndefinedValue.IsUndefined());
}

TEST(Variant, NoDoubleForgesATextReference)
{
    const TVariant victim(wxString("secret"));
    // These are a live reference to a text, the undefined value and a pattern of ones. Kept as it
    // is, the first would make two variants claim one text, so both the setter and the constructor
    // have to turn such a double into an ordinary NaN.
    for (const std::uint64_t bits : {victim.Bits, TVariant().Bits, ~std::uint64_t{0}})
    {
        TVariant set;
        set.SetNumber(std::bit_cast<double>(bits));
        for (const TVariant& value : {set, TVariant(std::bit_cast<double>(bits))})
            EXPECT_TRUE(value.IsNumber() && std::isnan(value.Number));
    }
}

TEST(Variant, ThreadsShareTheTableOfTexts)
{
    const auto before = GetLiveTexts();
    const auto churn = [](const wxString& pText) {
        // Each round makes one variant from the text and fifty copies of it, which is 10200 texts
        // for each thread, and frees them while the other threads do the same.
        for (int round = 0; round < 200; ++round)
            for (const TVariant& value : std::vector<TVariant>(50, pText))
                ASSERT_EQ(*value.OwnedText, pText);
    };
    {
        const std::jthread first(churn, "first"), second(churn, "second"), third(churn, "third");
    }
    EXPECT_EQ(GetLiveTexts(), before);
}

TEST(VariantDesc, NormalizesNumbers)
{
    const TVariantDesc choice(typeCHOICE, true, true, 0, wxString("a\nb"), 1);
    const TVariantDesc unbounded(typeREAL, false, true);
    // The upper limit wins over a lower one that exceeds it: 7 becomes 5, not 10.
    const TVariantDesc crossed(typeREAL, false, true, 0, 10, 5);
    // The default replaces an undefined value as it is, neither rounded nor limited.
    const TVariantDesc wildDefault(typeINTEGER, true, true, 200.5, 0, 100);
    // Rounding follows limiting: 20 is cut to 9.5 and then becomes 10.
    const TVariantDesc negativeType(-3, true, true, 0, 0, 9.5);
    const TVariantDesc flaggedFont(typeFONT, true, true, 0, 0, 1);
    const struct
    {
        const TVariantDesc& Desc;
        TVariant Value;
        double Expected;
    } cases[] = {
        {TheClampedPercent0Desc, {}, 0},
        {TheClampedPercent50Desc, {}, 50},
        {TheClampedPercent100Desc, {}, 100},
        {ThePercent0Desc, {}, 0},
        {ThePercent50Desc, {}, 50},
        {TheWhiteColorDesc, {}, 0xFFFFFF},
        {ThePercent100Desc, 150, 150},
        {ThePercent100Desc, -20, -20},
        {TheClampedPercent100Desc, 150, 100},
        {TheClampedPercent100Desc, -20, 0},
        {TheClampedPercent0Desc, 42.7, 42.7},
        {TheIntegerPercentDesc, 150.4, 150},
        {TheBooleanDesc, 0.4, 0},
        {TheBooleanDesc, 0.5, 1},
        {TheBooleanDesc, -2.5, -3},
        {TheColorDesc, 0x1000000, 0xFFFFFF},
        {TheColorDesc, -1, 0},
        {TheColorDesc, 255.5, 256},
        {TheTextDesc, 2.5, 2.5},
        {choice, -1, 0},
        {choice, 3, 1},
        {unbounded, 1e9, 1e9},
        {unbounded, -1, 0},
        {crossed, 7, 5},
        {wildDefault, {}, 200.5},
        {negativeType, 20, 10},
        {flaggedFont, 7.5, 7.5},
    };
    for (const auto& test : cases)
        EXPECT_EQ(test.Desc.Normalize(test.Value).Number, test.Expected) << "case " << &test - cases;
}

TEST(VariantDesc, LeavesWhatIsNoNumber)
{
    // This descriptor puts no default in place of an undefined value, unlike TheWhiteColorDesc.
    EXPECT_TRUE(TheColorDesc.Normalize({}).IsUndefined());
    EXPECT_TRUE(std::isnan(TheColorDesc.Normalize(NAN).Number));
    EXPECT_EQ(*TheColorDesc.Normalize(wxString("red")).OwnedText, "red");
    EXPECT_EQ(*TheFontDesc.Normalize({}).OwnedText, "ib12\t0\tArial");
    EXPECT_EQ(*TheTextDesc.Normalize({}).OwnedText, "Text");
    for (const int unknownType : {-1, 9})
        EXPECT_TRUE(TVariantDesc(unknownType).Round && TVariantDesc(unknownType).Default.Number == 0);
}
