#pragma once
// Reading side of the stored XML form, over pugixml: finding the root,
// reading simple values with the stored number forms, the xsi marks, and
// errors that name the element where reading failed.

#include <pugixml.hpp>

#include <string>
#include <string_view>

#include "data/records/text.h"
#include "data/xml/node_steps.h"

namespace lf::xmlread {

// Where the text of an element goes in the parsed tree: in a text child, as
// pugixml usually keeps it (for code that walks the tree itself), or as the
// element's own value when it comes before any child, which halves the nodes
// of a stored list (a field and its text become one node). The readers below
// take either.
enum class ElementText { AsChild, InElement };

// Parses `text` into `doc` and returns its root element, which must be named
// `rootName`. Throws XmlError for empty text, text that is not well-formed
// XML, more than one root or stray text beside it, or another root name.
pugi::xml_node parseRoot(pugi::xml_document& doc, std::string_view text, std::string_view rootName,
                         ElementText elementText = ElementText::AsChild);

// The root element's name, or empty when `text` is not one well-formed element.
std::string rootNameOf(std::string_view text);

// "/ArrayOfMundo/Mundo[2]/Indice" for error messages.
std::string nodePath(pugi::xml_node node);
[[noreturn]] void fail(pugi::xml_node node, std::string_view problem);

// The element carries xsi:nil="true".
bool isNil(pugi::xml_node node);
// The value of the element's xsi:type, or empty.
std::string_view xsiType(pugi::xml_node node);

// Simple values. Each throws XmlError naming the element when its text is
// not of the value's form.
std::string readText(pugi::xml_node node);
OptionalText readOptionalText(pugi::xml_node node);  // xsi:nil gives nothing
int readInt(pugi::xml_node node);
bool readBool(pugi::xml_node node);
float readFloat(pugi::xml_node node);
double readDouble(pugi::xml_node node);

// Whether the C string `name` (an element's name) is `expected`, compared
// without measuring it first: most names differ at their first letter.
// Text nodes have the empty name, so they match no element name.
inline bool isName(const char* name, std::string_view expected) {
  for (char c : expected) {
    if (*name++ != c) return false;
  }
  return *name == '\0';
}

}  // namespace lf::xmlread
