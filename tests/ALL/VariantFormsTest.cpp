/*
 * Tests the two written forms of a variant: the compact text image, which encodes the bits of a
 * double, and the XML element or attribute that holds an image or a text. Parse and Save turn
 * markup into a document and back, so the XML tests can compare whole elements as strings. Numbers
 * are often compared by their bits, because NaN equals nothing and -0.0 equals 0.
 */
#include "ALL/VariantText.h"
#include "ALL/VariantXml.h"
#include "tests/support/Assertions.h"
#include "tests/support/LiveTexts.h"

#include <gtest/gtest.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include <bit>
#include <random>

namespace
{

// Keeps text nodes that hold nothing but white space, which the parser would otherwise drop.
// Markup that does not load fails the calling test.
wxXmlDocument Parse(const wxString& pXml)
{
    wxStringInputStream stream(pXml);
    wxXmlDocument document;
    EXPECT_TRUE(document.Load(stream, "UTF-8", wxXMLDOC_KEEP_WHITESPACE_NODES));
    return document;
}

// Cuts off the first line, which is the XML declaration, and trailing white space, so that only
// the root element is left to compare.
wxString Save(const wxXmlDocument& pDocument)
{
    wxStringOutputStream stream;
    pDocument.Save(stream, wxXML_NO_INDENTATION);
    return stream.GetString().AfterFirst('\n').Trim();
}

/// Tells the three states apart, and every bit of a number.
wxString Describe(const TVariant& pValue)
{
    return pValue.IsText() ? "text " + *pValue.OwnedText : wxString::Format("%lx", pValue.Bits);
}

} // namespace

TEST(Image, HasTheKnownTexts)
{
    const std::pair<std::uint64_t, const char*> cases[] = {
        {0, ""},
        {0x8000000000000000, "O"},
        {0x3FF0000000000000, "F~_"},
        {0xBFF0000000000000, "V~_"},
        {0x4059000000000000, "GAq"},
        {0x416FFFFFE0000000, "GJ^~~~"},
        {0x3FB999999999999A, "F|rKrKrKrKY"},
        {0x7FF0000000000000, "N~_"},
        {0x3FF0000000000001, "f~_???????A"},
        {1, "_?????????A"},
    };
    for (const auto& [bits, image] : cases)
        EXPECT_EQ(IEEE754Image(std::bit_cast<double>(bits)), image);
    // The pattern with all bits set has no image: the encoder asserts and returns a space.
    EXPECT_EQ(AssertionsOf([] { EXPECT_EQ(IEEE754Image(std::bit_cast<double>(~0ULL)), " "); }),
              "src/ALL/VariantText.cpp IEEE754Image: Started");
}

TEST(Image, KeepsEveryBitOfRandomDoubles)
{
    std::mt19937_64 random(1);
    for (int i = 0; i < 50000; ++i)
    {
        const std::uint64_t bits = (random() << i % 64) - i % 2; // Short images too, and carries through many digits.
        // The encoder refuses this pattern, and it does come up: when i is 63, the shift leaves
        // one random bit, and if that is 0, subtracting 1 sets all bits.
        if (bits == ~0ULL)
            continue;
        double read = 0;
        ASSERT_TRUE(GetIEEE754Value(IEEE754Image(std::bit_cast<double>(bits)), &read));
        ASSERT_EQ(std::bit_cast<std::uint64_t>(read), bits);
    }
}

TEST(Image, DecoderToleratesLengthButNoStrangeCharacter)
{
    const std::pair<const char*, std::uint64_t> cases[] = {
        {"?", 0}, {"GAq?", 0x4059000000000000}, {"_", ~0ULL}, {"Text", 0xACDCEA0000000000}, {"??????????@@", 65}};
    double value = 0;
    for (const auto& [image, bits] : cases)
        EXPECT_TRUE(GetIEEE754Value(image, &value) && std::bit_cast<std::uint64_t>(value) == bits) << image;

    // A mark that the failed reads have to leave in place.
    value = 5;
    // A space inside, the characters just below '?' and just above '~', and U+0141, which would
    // pass for an A if it were cut to its low byte.
    for (const wchar_t* image : {L"G A", L">", L"G\x7F", L"G\u0141"})
        EXPECT_FALSE(GetIEEE754Value(image, &value));
    EXPECT_EQ(value, 5);
    EXPECT_EQ(AssertionsOf([] { EXPECT_FALSE(GetIEEE754Value("G", nullptr)); }),
              "src/ALL/VariantText.cpp GetIEEE754Value: pValue != __null");
}

TEST(Image, NoTextMakesAValueOwnWhatItShouldNot)
{
    const auto before = GetLiveTexts();
    std::mt19937 random(2);
    for (int i = 0; i < 20000; ++i)
    {
        wxString image = std::array{"", "_", "^~~~~w", "~~~~~"}[i % 4];
        // Adds up to eight characters, about one in fifty of them from 1 to 0x300 and the others
        // from '?' to '~'.
        for (auto length = random() % 9; length > 0; --length)
            image += static_cast<wchar_t>(random() % 50 ? '?' + random() % 64 : 1 + random() % 0x300);
        // Begins as a text, so each read has to give that text back, whether it succeeds or not.
        // The comparison of live texts at the end would show a leak.
        TVariant value(wxString("old"));
        const bool read = SetFromImage(value, typeREAL, image);
        ASSERT_TRUE(read ? value.IsNumber() : value.IsUndefined()) << image;
    }
    EXPECT_EQ(GetLiveTexts(), before);
}

TEST(DisplayText, FollowsTheType)
{
    EXPECT_EQ(ToDisplayText(0.5, typeREAL2), "0.5");
    EXPECT_EQ(ToDisplayText(-2.5, typeINTEGER), "-3");
    EXPECT_EQ(ToDisplayText(0xFFFFFF, typeCOLOR), "16777215");
    EXPECT_EQ(ToDisplayText(3, typeTEXT), "");
    EXPECT_EQ(ToDisplayText(wxString("b9\t0\tArial"), typeFONT), "b9\t0\tArial");
}

TEST(Xml, ValuesSurviveADocument)
{
    const std::pair<int, TVariant> cases[] = {
        {typeREAL, 0.1},
        {typeREAL, 0},
        {typeREAL, NAN},
        {typeCOLOR, {}},
        {typeTEXT, {}},
        {typeTEXT, wxString()},
        {typeTEXT, wxString("GAq")},
        {typeTEXT, wxString(L" <a> & \"\u00E9\"\n\u0416 ")},
        {typeFONT, wxString("ib12\t0\tArial")},
        {typeFONT, 100},
    };
    for (const auto& [type, value] : cases)
    {
        const wxXmlDocument document = Parse("<v/>");
        WriteXml(value, document.GetRoot());
        TVariant read(wxString("old"));
        EXPECT_TRUE(ReadXml(read, type, Parse(Save(document)).GetRoot()));
        EXPECT_EQ(Describe(read), Describe(value));
    }
    // The element does not keep the sign of a negative zero, so this case cannot stand in the
    // table above, where bits are compared.
    const wxXmlDocument document = Parse("<v/>");
    WriteXml(-0.0, document.GetRoot());
    EXPECT_EQ(Save(document), "<v/>");
}

TEST(Xml, ReadersRefuseMalformedAndForgedImages)
{
    // The first does not decode. The decoder does accept '_', giving all bits set, and the XML
    // readers have to refuse that result.
    for (const wxString image : {"G q", "_", "^~~~~wcYIrW"})
    {
        const wxXmlDocument document = Parse("<v a='" + image + "'>" + image + "</v>");
        TVariant value = 1;
        EXPECT_FALSE(ReadXml(value, typeREAL, document.GetRoot()) || !value.IsUndefined()) << image;
        value = 1;
        EXPECT_FALSE(ReadXmlAttribute(value, typeREAL, document.GetRoot(), "a") || !value.IsUndefined()) << image;
        value = 2;
        EXPECT_FALSE(ExchangeXml(value, typeREAL, document.GetRoot()) || !value.IsUndefined()) << image;
        // The exchange has stored the given 2, whose image is G, although it refused what was
        // there before.
        EXPECT_EQ(document.GetRoot()->GetNodeContent(), "G");
    }
}

TEST(Xml, ExchangeSwapsWithTheChildThatItReads)
{
    // Given is stored in the element parsed from Before; After is the saved result, and Taken is
    // what the caller gets back. An undef attribute outweighs text beside it, and storing a
    // defined value removes it. A CDATA section is kept unless the new text contains the section's
    // own end mark or a carriage return, which a parser would not preserve there.
    const struct
    {
        const char* Before;
        int Type;
        TVariant Given;
        const char* After;
        TVariant Taken;
    } cases[] = {
        {"<v>GAq</v>", typeREAL, 2, "<v>G</v>", 100},
        {"<v>GAq</v>", typeREAL, -0.0, "<v>O</v>", 100},
        {"<v>GAq</v>", typeREAL, {}, "<v undef=\"\"/>", 100},
        {"<v undef=''/>", typeREAL, {}, "<v undef=\"\"/>", {}},
        {"<v undef=''/>", typeREAL, 2, "<v>G</v>", {}},
        {"<v undef=''>GAq</v>", typeREAL, 0, "<v></v>", {}},
        {"<v/>", typeTEXT, wxString("abc"), "<v>abc</v>", 0},
        {"<v><!--c-->GAq</v>", typeREAL, 2, "<v><!--c-->G</v>", 100},
        {"<v><!--c-->GAq</v>", typeREAL, {}, "<v undef=\"\"><!--c--></v>", 100},
        {"<v><w/></v>", typeREAL, 2, "<v>G<w/></v>", 0},
        {"<v><w/><![CDATA[a]]></v>", typeTEXT, wxString("b"), "<v><w/><![CDATA[b]]></v>", wxString("a")},
        {"<v><![CDATA[a]]></v>", typeTEXT, wxString("]]>"), "<v>]]&gt;</v>", wxString("a")},
        {"<v><![CDATA[a]]></v>", typeTEXT, wxString("a\r\nb"), "<v>a&#xD;\nb</v>", wxString("a")},
    };
    for (const auto& test : cases)
    {
        const wxXmlDocument document = Parse(test.Before);
        TVariant value = test.Given;
        EXPECT_TRUE(ExchangeXml(value, test.Type, document.GetRoot()));
        EXPECT_EQ(Save(document), test.After);
        EXPECT_EQ(Describe(value), Describe(test.Taken)) << test.Before;
    }
}

TEST(Xml, ReadsAttributes)
{
    const wxXmlDocument document = Parse("<v image='GAq' long='42' bad='x 42' empty=''/>");
    const wxXmlNode* const element = document.GetRoot();
    TVariant value = 1;
    // A missing attribute reads as undefined and counts as success, while an empty one gives 0.
    EXPECT_TRUE(ReadXmlAttribute(value, typeREAL, element, "missing") && value.IsUndefined());
    EXPECT_TRUE(ReadXmlAttribute(value, typeINTEGER, element, "empty") && value.Number == 0);
    EXPECT_TRUE(ReadXmlAttribute(value, typeTEXT, element, "image") && *value.OwnedText == "GAq");

    long whole = 0;
    double real = 0;
    EXPECT_TRUE(ReadLongAttribute(element, "long", &whole) && whole == 42);
    for (const char* name : {"bad", "missing"})
    {
        // Sets real to 100 first, so that the 0 expected next can only come from the failed read.
        EXPECT_TRUE(ReadImageAttribute(element, "image", &real) && real == 100);
        EXPECT_FALSE(ReadImageAttribute(element, name, &real) || real != 0) << name;
        EXPECT_FALSE(ReadLongAttribute(element, name, &whole)) << name;
    }
}
