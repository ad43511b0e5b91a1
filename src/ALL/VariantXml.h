// A value as the content of an XML element, or as an attribute. Numbers are stored as images, and so keep every bit.
// Whoever saves and loads the document has to know that:
//  - a text keeps its leading blanks only if it is loaded with wxXMLDOC_KEEP_WHITESPACE_NODES;
//  - an element that has other children must be saved with wxXML_NO_INDENTATION, or the indentation joins its value;
//  - XML cannot hold control characters other than tab, line feed and carriage return. wxXmlDocument saves a text
//    with one, and then cannot load the file.
#pragma once

#include "ALL/Variant.h"

class wxXmlNode;

/// Only adds: the attribute "undef" for the undefined value, nothing for a zero, a text child for anything else.
void WriteXml(const TVariant& pValue, wxXmlNode* pElement);

// These three read as SetFromImage does: false leaves the value undefined.

bool ReadXml(TVariant& pValue, int pType, const wxXmlNode* pElement);

/// A missing attribute is the undefined value, and no failure.
bool ReadXmlAttribute(TVariant& pValue, int pType, const wxXmlNode* pElement, const wxString& pName);

/// The element takes the value, even on failure, and the value takes what the element held.
bool ExchangeXml(TVariant& pValue, int pType, wxXmlNode* pElement);

/// False if the attribute is missing or is not a decimal integer.
bool ReadLongAttribute(const wxXmlNode* pElement, const wxString& pName, long* pValue);

/// False, with 0.0, if the attribute is missing or is not an image.
bool ReadImageAttribute(const wxXmlNode* pElement, const wxString& pName, double* pValue);
