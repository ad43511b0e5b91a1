/*
 * Stores a value in an XML element and reads it back, with the undefined value marked by an
 * attribute that outranks the content. Writing only adds, so it suits a fresh element; exchanging
 * also clears away what would be read in place of the new value. Reading empties the target first
 * and leaves the image to SetFromImage.
 */
#include "ALL/VariantXml.h"

#include "ALL/VariantText.h"

#include <wx/xml/xml.h>

namespace
{

constexpr const wchar_t* TheUndefinedAttribute = L"undef";

/// The child that GetNodeContent reads.
wxXmlNode* FindContent(const wxXmlNode* pElement)
{
    wxXmlNode* child = pElement->GetChildren();
    while (child && child->GetType() != wxXML_TEXT_NODE && child->GetType() != wxXML_CDATA_SECTION_NODE)
        child = child->GetNext();
    return child;
}

void AddContent(wxXmlNode* pElement, const wxString& pContent)
{
    new wxXmlNode(pElement, wxXML_TEXT_NODE, wxString(), pContent); // The element owns it.
}

void ReplaceContent(wxXmlNode* pChild, const wxString& pContent)
{
    // A CDATA section escapes nothing: the one would end it, and the other be read back as part of a line end.
    if (pContent.Contains(L"]]>") || pContent.Contains(L'\r'))
        pChild->SetType(wxXML_TEXT_NODE);
    pChild->SetContent(pContent);
}

} // namespace

void WriteXml(const TVariant& pValue, wxXmlNode* pElement)
{
    // A zero needs no child: the empty content reads back as the empty image, which stands for
    // 0.0.
    if (pValue.IsUndefined())
        pElement->AddAttribute(TheUndefinedAttribute, wxString());
    else if (pValue.IsText() || pValue.Number != 0.0)
        AddContent(pElement, ToImage(pValue));
}

bool ReadXml(TVariant& pValue, int pType, const wxXmlNode* pElement)
{
    pValue.Clear();
    return pElement->HasAttribute(TheUndefinedAttribute) || SetFromImage(pValue, pType, pElement->GetNodeContent());
}

bool ReadXmlAttribute(TVariant& pValue, int pType, const wxXmlNode* pElement, const wxString& pName)
{
    pValue.Clear();
    wxString image;
    return !pElement->GetAttribute(pName, &image) || SetFromImage(pValue, pType, image);
}

bool ExchangeXml(TVariant& pValue, int pType, wxXmlNode* pElement)
{
    wxXmlNode* const content = FindContent(pElement);
    if (pElement->HasAttribute(TheUndefinedAttribute))
    {
        if (pValue.IsUndefined())
            return true;
        pElement->DeleteAttribute(TheUndefinedAttribute);
        if (content) // The attribute hid it; left alone, it would now be read in place of the value.
            ReplaceContent(content, ToImage(pValue));
        else
            WriteXml(pValue, pElement);
        pValue.Clear();
        return true;
    }
    if (!pElement->GetChildren())
    {
        WriteXml(pValue, pElement);
        // An element without children holds a zero. It is assigned, since SetNumber would leave a
        // text in place.
        pValue = 0.0;
        return true;
    }

    // Copied before the element is overwritten, since it becomes the value at the end.
    const wxString held = pElement->GetNodeContent();
    if (pValue.IsUndefined())
    {
        // RemoveChild only detaches the node, so it is deleted here.
        if (content && pElement->RemoveChild(content))
            delete content;
        WriteXml(pValue, pElement);
    }
    else if (content)
        ReplaceContent(content, ToImage(pValue));
    else
        AddContent(pElement, ToImage(pValue));
    // The element has its new content by now, so a malformed old image costs only the value, which
    // ends up undefined.
    return SetFromImage(pValue, pType, held);
}

bool ReadLongAttribute(const wxXmlNode* pElement, const wxString& pName, long* pValue)
{
    wxString text;
    // Base 10 is fixed, so 010 reads as ten and 0x10 fails.
    return pElement->GetAttribute(pName, &text) && text.ToLong(pValue, 10);
}

bool ReadImageAttribute(const wxXmlNode* pElement, const wxString& pName, double* pValue)
{
    *pValue = 0.0;
    wxString image;
    // GetIEEE754Value leaves its target alone on failure, so the 0.0 stands.
    return pElement->GetAttribute(pName, &image) && GetIEEE754Value(image, pValue);
}
