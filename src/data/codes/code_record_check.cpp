// What the XML of a pasted code may hold: the fields of a character and
// nothing else, within sizes no saved character comes near.

#include <pugixml.hpp>

#include <cmath>
#include <set>
#include <string>

#include "data/codes/character_code.h"
#include "data/xml/helper.h"
#include "data/xml/xml_reader.h"

namespace lf::codes {

namespace {

constexpr std::size_t kMaxParts = 64;
constexpr std::size_t kMaxColours = 8;
constexpr std::size_t kMaxLayers = 64;
constexpr std::size_t kMaxNameBytes = 64 * 4;  // 64 characters of up to four bytes
constexpr std::size_t kMaxTextBytes = 1000;    // Name, Edad, Gustos, Disgustos, Resumen

// Every broken record rule ends here and gets the same fault; the message tells them apart.
[[noreturn]] void refuse(const std::string& why) { throw CodeError(CodeFault::NotACharacter, why); }

std::string where(pugi::xml_node node) { return xmlread::nodePath(node); }

// Only the children `allowed`, each at most once (or `repeated` up to `most`
// times), no attributes but `attributes`, and no text beside the children.
void expectChildren(pugi::xml_node node, const std::set<std::string_view>& allowed, std::size_t most = 1,
                    const std::set<std::string_view>& attributes = {}) {
  for (pugi::xml_attribute a : node.attributes())
    if (!attributes.count(a.name())) refuse(where(node) + " has an attribute a character does not have: " + a.name());
  // The views point at names held by the document, which outlives this call.
  std::set<std::string_view> seen;
  std::size_t count = 0;
  for (pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
      // White space between elements is mere indentation and passes; anything else would be text
      // that belongs to no field.
      std::string_view text = child.value();
      if (text.find_first_not_of(" \t\r\n") != std::string_view::npos) refuse(where(node) + " holds stray text");
      continue;
    }
    // Comments and other nodes that are not elements are skipped and do not count.
    if (child.type() != pugi::node_element) continue;
    std::string_view name = child.name();
    if (!allowed.count(name))
      refuse(where(node) + " holds <" + std::string(name) + ">, which a character does not have");
    // With `most` at 1 each allowed name may appear once, whatever the number of names. With a
    // larger `most` a name may repeat and the total is limited instead.
    if (most == 1 && !seen.insert(name).second) refuse(where(child) + " is given twice");
    // Counts before comparing: with a limit of 64, the 64th entry passes and the 65th is refused.
    if (++count > most && most > 1) refuse(where(node) + " holds more than " + std::to_string(most) + " entries");
  }
}

// A simple value: text only, no attributes or children (an xsi:nil string where `nilAllowed`).
void expectSimple(pugi::xml_node node, bool nilAllowed = false) {
  for (pugi::xml_attribute a : node.attributes())
    if (!(nilAllowed && std::string_view(a.name()) == "xsi:nil"))
      refuse(where(node) + " has an attribute a character does not have: " + a.name());
  for (pugi::xml_node child : node.children())
    if (child.type() == pugi::node_element)
      refuse(where(node) + " holds <" + std::string(child.name()) + ">, which a character does not have");
}

// Walks the tree from the root down and refuses what is extra or repeated; a field that is absent
// passes. At each level expectChildren runs before child(), which returns the first match only, so
// by then that match is known to be the only one.
void checkShape(pugi::xml_node root) {
  expectChildren(root, {"X", "Y", "Name", "Edad", "Gustos", "Disgustos", "Resumen", "Elementos", "OrdenPartes"}, 1,
                 {"xmlns:xsi", "xmlns:xsd"});
  for (const char* simple : {"X", "Y", "Name", "Edad", "Gustos", "Disgustos", "Resumen"})
    if (pugi::xml_node n = root.child(simple)) expectSimple(n);
  if (pugi::xml_node parts = root.child("Elementos")) {
    expectChildren(parts, {"Elemento"}, kMaxParts);
    for (pugi::xml_node part : parts.children("Elemento")) {
      expectChildren(part, {"Nombre", "Color", "Categoria", "Rotado", "Posicion"});
      for (const char* simple : {"Nombre", "Categoria", "Rotado"})
        if (pugi::xml_node n = part.child(simple)) expectSimple(n);
      // Two levels share one name: the outer Color is the list, and each Color inside it is one
      // colour with its channels.
      if (pugi::xml_node colours = part.child("Color")) {
        expectChildren(colours, {"Color"}, kMaxColours);
        for (pugi::xml_node colour : colours.children("Color")) {
          expectChildren(colour, {"r", "g", "b", "a"});
          for (pugi::xml_node c : colour.children()) expectSimple(c);
        }
      }
      if (pugi::xml_node place = part.child("Posicion")) {
        expectChildren(place, {"x", "y", "z"});
        for (pugi::xml_node c : place.children()) expectSimple(c);
      }
    }
  }
  if (pugi::xml_node layers = root.child("OrdenPartes")) {
    expectChildren(layers, {"string"}, kMaxLayers);
    // Only a layer name may be marked xsi:nil; for the other simple fields that attribute is
    // refused.
    for (pugi::xml_node layer : layers.children("string")) expectSimple(layer, true);
  }
}

void checkFinite(float v, const std::string& what) {
  // NaN and both infinities fail this test.
  if (!std::isfinite(v)) refuse(what + " is not a finite number");
}

// A picture, category or layer name: the game makes resource paths and
// object look-ups of it, so nothing that could reach another folder or
// object ("../x", "a/b", "C:"), no control characters and no length.
void checkName(const OptionalText& name, const std::string& what) {
  // An absent name passes, and so does an empty one, which has no character to object to.
  if (!name) return;
  if (name->size() > kMaxNameBytes) refuse(what + " is longer than a picture or layer name can be");
  for (char c : *name) {
    // Testing single bytes is enough in UTF-8, where each byte of a longer character is 0x80 or
    // above and cannot look like one of these signs. The cast matters: where char is signed, such
    // bytes would be negative and pass for control characters.
    if (c == '/' || c == '\\' || c == ':' || c == '.' || static_cast<unsigned char>(c) < 0x20)
      refuse(what + " \"" + *name + "\" is not a picture or layer name (it holds \"" +
             (static_cast<unsigned char>(c) < 0x20 ? std::string("a control character") : std::string(1, c)) + "\")");
  }
}

void checkText(const OptionalText& text, const char* field) {
  // The limit is in bytes, so an accented letter, two bytes in UTF-8, counts twice. Absent text
  // passes.
  if (text && text->size() > kMaxTextBytes) refuse(std::string("the ") + field + " text is too long for a character");
}

// Works on the fields as read rather than on the XML text, so the rules judge the same strings and
// numbers that decodeCharacter hands out.
void checkValues(const Personaje& p) {
  checkFinite(p.X, "X");
  checkFinite(p.Y, "Y");
  checkText(p.Name, "Name");
  checkText(p.Edad, "Edad");
  checkText(p.Gustos, "Gustos");
  checkText(p.Disgustos, "Disgustos");
  checkText(p.Resumen, "Resumen");
  // Both lists are optional, and a record without them passes.
  if (p.Elementos) {
    for (std::size_t i = 0; i < p.Elementos->size(); ++i) {
      const Elemento& e = (*p.Elementos)[i];
      // Counted from 1 for the message, so index 0 is "part 1".
      const std::string part = "part " + std::to_string(i + 1);
      checkName(e.Nombre, part + "'s picture");
      checkName(e.Categoria, part + "'s category");
      if (e.Color)
        for (const Color& c : *e.Color)
          for (float v : {c.r, c.g, c.b, c.a}) checkFinite(v, part + "'s colour");
      for (float v : {e.Posicion.x, e.Posicion.y, e.Posicion.z}) checkFinite(v, part + "'s place");
    }
  }
  if (p.OrdenPartes)
    for (const OptionalText& layer : *p.OrdenPartes) checkName(layer, "the layer");
}

}  // namespace

// Runs in three stages: parse the text under the expected root, check the shape of the tree, then
// read the record and check its values. The shape comes before the reading, so the record is built
// only from a tree with known fields and limited lists.
void checkCodeRecord(std::string_view xml) {
  // `root` is only a handle into `doc`, which must therefore live as long as it is used.
  pugi::xml_document doc;
  pugi::xml_node root;
  try {
    root = xmlread::parseRoot(doc, xml, "Personaje");
  } catch (const XmlError& e) {
    // XmlError is turned into CodeError here and below, so a caller can treat unreadable XML like
    // any other broken rule.
    refuse(std::string("it is not a character record: ") + e.what());
  }
  checkShape(root);
  Personaje record;
  try {
    record = Helper::Deserialize<Personaje>(xml);
  } catch (const XmlError& e) {
    refuse(std::string("the character record cannot be read: ") + e.what());
  }
  // The record read here serves the check alone and is dropped; decodeCharacter reads its own.
  checkValues(record);
}

}  // namespace lf::codes
