#include "data/xml/xml_reader.h"

#include <cstring>
#include <optional>
#include <vector>

#include "data/xml/number_text.h"
#include "data/xml/xml_chars.h"
#include "data/xml/xml_error.h"

namespace lf::xmlread {
namespace {

constexpr std::string_view kSchemaInstance = "http://www.w3.org/2001/XMLSchema-instance";

// Default options plus: keep a value that is only blanks, and keep text
// outside the root so stray text can be refused.
constexpr unsigned kParseOptions =
    pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_fragment;

bool isBlankText(std::string_view text) {
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return false;
  }
  return true;
}

std::string position(std::string_view text, std::ptrdiff_t offset) {
  int line = 1, column = 1;
  for (std::ptrdiff_t i = 0; i < offset && i < static_cast<std::ptrdiff_t>(text.size()); ++i) {
    if (text[static_cast<std::size_t>(i)] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Loads the text and returns its single root element, or the reason it has none.
pugi::xml_node loadSingleRoot(pugi::xml_document& doc, std::string_view text, std::string& problem,
                              ElementText elementText = ElementText::AsChild) {
  if (isBlankText(text)) {
    problem = "the text is empty";
    return {};
  }
  if (auto bad = xmlchars::documentProblem(text)) {
    problem = *bad;
    return {};
  }
  pugi::xml_parse_result result = doc.load_buffer(
      text.data(), text.size(), kParseOptions | (elementText == ElementText::InElement ? pugi::parse_embed_pcdata : 0),
      pugi::encoding_utf8);
  if (!result) {
    problem = std::string("not well-formed XML (") + result.description() + ") at " +
              position(text, result.offset);
    return {};
  }
  pugi::xml_node root;
  bool strayText = false;
  for (pugi::xml_node child : doc.children()) {
    if (child.type() == pugi::node_element) {
      if (root) {
        problem = std::string("more than one root element (<") + root.name() + "> and <" +
                  child.name() + ">)";
        return {};
      }
      root = child;
    } else if ((child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) &&
               !isBlankText(child.value())) {
      strayText = true;
    }
  }
  if (!root) {
    problem = "no root element";
  } else if (strayText) {
    problem = "text outside the root element";
    root = {};
  }
  return root;
}

// Whether `prefix` names the schema-instance namespace at `node`: bound so by
// a declaration in scope, or the usual "xsi" with no declaration at all.
bool isSchemaInstancePrefix(pugi::xml_node node, std::string_view prefix) {
  std::string declaration = "xmlns:" + std::string(prefix);
  for (pugi::xml_node at = node; at; at = at.parent()) {
    if (pugi::xml_attribute bound = at.attribute(declaration.c_str())) {
      return bound.value() == kSchemaInstance;
    }
  }
  return prefix == "xsi";
}

// The value of the schema-instance attribute `localName`, if present.
std::optional<std::string_view> schemaInstanceAttribute(pugi::xml_node node,
                                                        std::string_view localName) {
  for (pugi::xml_attribute attribute : node.attributes()) {
    std::string_view name = attribute.name();
    auto colon = name.find(':');
    if (colon == std::string_view::npos || name.substr(colon + 1) != localName) continue;
    if (isSchemaInstancePrefix(node, name.substr(0, colon))) return std::string_view(attribute.value());
  }
  return std::nullopt;
}

// A value element's text when it is a single piece, the usual case: the
// element's own value (its text kept in the element) with no children, or
// its only child's text. Null when it has no text, text in more than one
// piece, an element, or an empty section.
const char* loneText(pugi::xml_node node) {
  pugi::xml_node first = firstChild(node);
  const char* own = valueOf(node);
  if (isEmpty(first)) return *own != '\0' ? own : nullptr;
  if (*own != '\0' || *nameOf(first) != '\0') return nullptr;
  const char* text = valueOf(first);
  return *text != '\0' && isEmpty(nextSibling(first)) ? text : nullptr;
}

// The element's character content. A value holds no elements.
std::string_view contentOf(pugi::xml_node node, std::string& joined) {
  if (const char* lone = loneText(node)) return lone;
  if (isEmpty(firstChild(node))) return {};
  // Text kept in the element comes before every child.
  joined = valueOf(node);
  for (pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
      joined += child.value();
    } else if (child.type() == pugi::node_element) {
      fail(node, std::string("holds the element <") + child.name() + "> where a value belongs");
    }
  }
  return joined;
}

template <typename T>
T parsed(pugi::xml_node node, std::optional<T> (*parse)(std::string_view), const char* kind) {
  std::string joined;
  std::string_view text = contentOf(node, joined);
  std::optional<T> value = parse(text);
  if (!value) fail(node, "'" + std::string(text) + "' is not " + kind);
  return *value;
}

}  // namespace

pugi::xml_node parseRoot(pugi::xml_document& doc, std::string_view text, std::string_view rootName,
                         ElementText elementText) {
  useDirectSteps();
  std::string problem;
  pugi::xml_node root = loadSingleRoot(doc, text, problem, elementText);
  if (!root) throw XmlError("cannot read " + std::string(rootName) + ": " + problem);
  if (rootName != root.name()) {
    throw XmlError("cannot read " + std::string(rootName) + ": the root element is <" +
                   root.name() + ">, expected <" + std::string(rootName) + ">");
  }
  return root;
}

std::string rootNameOf(std::string_view text) {
  pugi::xml_document doc;
  std::string problem;
  pugi::xml_node root = loadSingleRoot(doc, text, problem);
  return root ? root.name() : "";
}

std::string nodePath(pugi::xml_node node) {
  std::vector<pugi::xml_node> steps;
  for (pugi::xml_node at = node; at && at.type() == pugi::node_element; at = at.parent()) {
    steps.push_back(at);
  }
  std::string path;
  for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
    const char* name = it->name();
    path += '/';
    path += name;
    int index = 1;
    for (pugi::xml_node s = it->previous_sibling(name); s; s = s.previous_sibling(name)) ++index;
    if (index > 1 || it->next_sibling(name)) {
      path += '[';
      path += std::to_string(index);
      path += ']';
    }
  }
  return path;
}

void fail(pugi::xml_node node, std::string_view problem) {
  throw XmlError(nodePath(node) + ": " + std::string(problem));
}

bool isNil(pugi::xml_node node) {
  if (!hasAttributes(node)) return false;
  auto value = schemaInstanceAttribute(node, "nil");
  if (!value) return false;
  std::optional<bool> nil = xmltext::parseBool(*value);
  if (!nil) fail(node, "xsi:nil is '" + std::string(*value) + "', not true or false");
  return *nil;
}

std::string_view xsiType(pugi::xml_node node) {
  if (!hasAttributes(node)) return {};
  return schemaInstanceAttribute(node, "type").value_or(std::string_view());
}

// A text read is one the writer can store again (or the next save of the
// value would fail): parseRoot refused any document holding a character or
// a character reference XML cannot hold, so every text in it is storable.
std::string readText(pugi::xml_node node) {
  if (isNil(node)) fail(node, "the text is absent (xsi:nil) where a text is required");
  std::string joined;
  return std::string(contentOf(node, joined));
}

OptionalText readOptionalText(pugi::xml_node node) {
  if (isNil(node)) return std::nullopt;
  std::string joined;
  return OptionalText(std::in_place, contentOf(node, joined));
}

int readInt(pugi::xml_node node) {
  // The written form, up to nine digits after an optional '-', read in
  // place; anything else (blanks, '+', ten digits) by the general parser.
  if (const char* text = loneText(node)) {
    const char* at = text + (*text == '-');
    int value = 0, digits = 0;
    for (; *at >= '0' && *at <= '9' && digits < 9; ++at, ++digits) value = value * 10 + (*at - '0');
    if (*at == '\0' && digits > 0) return *text == '-' ? -value : value;
  }
  return parsed<int>(node, xmltext::parseInt, "a 32-bit integer");
}

bool readBool(pugi::xml_node node) {
  if (const char* text = loneText(node)) {
    if (isName(text, "false")) return false;
    if (isName(text, "true")) return true;
  }
  return parsed<bool>(node, xmltext::parseBool, "a bool (true, false, 1 or 0)");
}

float readFloat(pugi::xml_node node) {
  return parsed<float>(node, xmltext::parseFloat, "a float");
}

double readDouble(pugi::xml_node node) {
  return parsed<double>(node, xmltext::parseDouble, "a double");
}

}  // namespace lf::xmlread
