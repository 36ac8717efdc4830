// Helper::Deserialize for every stored shape. Each record starts from its
// parameterless constructor; each child element that names a property sets
// it, in any order; other elements are skipped.

#include <string_view>

#include "data/xml/helper.h"
#include "data/xml/xml_reader.h"

namespace lf {
namespace {

using namespace xmlread;
using pugi::xml_node;

// Calls `entry` for each child element named `entryName` (text beside the
// entries has the empty name and is passed over); an absent (xsi:nil)
// record entry cannot be held in a list of values.
template <typename Entry>
void forEachEntry(xml_node list, std::string_view entryName, Entry entry) {
  // Only direct children are visited, so an element of the same name deeper down is not taken for
  // an entry. An empty list makes no call, and an exception from `entry` ends the walk.
  for (xml_node child = firstChild(list); !isEmpty(child); child = nextSibling(child)) {
    if (isName(nameOf(child), entryName)) entry(child);
  }
}

// Builds the vector in two passes: the first counts the matching children so that the second fills
// storage reserved once. The element type comes from what `read` returns. Three matching children
// beside two others reserve room for 3 and give 3 values, in document order.
template <typename Read>
auto recordEntries(xml_node list, std::string_view entryName, Read read) {
  std::vector<decltype(read(list))> out;
  std::size_t count = 0;
  forEachEntry(list, entryName, [&](xml_node) { ++count; });
  out.reserve(count);
  forEachEntry(list, entryName, [&](xml_node child) {
    // The test comes before the read: a nil record element without children would otherwise turn
    // into a record holding its constructor's values and pass for real data.
    if (isNil(child)) fail(child, "an absent entry (xsi:nil) where a value is required");
    out.push_back(read(child));
  });
  return out;
}

// Unlike recordEntries, this keeps a nil entry as an absent text, so the other texts keep their
// positions in the array.
TextArray textEntries(xml_node list) {
  TextArray out;
  forEachEntry(list, "string", [&](xml_node child) { out.push_back(readOptionalText(child)); });
  return out;
}

// Calls `field(name, child)` for each child of a record with its name as a C
// string; a text node's name is empty and matches no property.
template <typename Field>
void forEachField(xml_node record, Field field) {
  // Fields are matched among direct children only. When a property's element occurs twice, both
  // calls assign to the same member and the later one stands.
  for (xml_node child = firstChild(record); !isEmpty(child); child = nextSibling(child)) {
    field(nameOf(child), child);
  }
}

// A component without an element keeps the value that Vector3's default constructor gave it.
Vector3 readVector3(xml_node node) {
  Vector3 v;
  forEachField(node, [&](const char* name, xml_node child) {
    if (isName(name, "x")) v.x = readFloat(child);
    else if (isName(name, "y")) v.y = readFloat(child);
    else if (isName(name, "z")) v.z = readFloat(child);
  });
  return v;
}

// A colour read without some component has it 0, as the stored form's own
// value type starts all zero.
Color readColor(xml_node node) {
  // The zeros are given explicitly and include alpha: an element holding only r = 1 reads as (1,
  // 0, 0, 0), not as an opaque colour.
  Color c{0, 0, 0, 0};
  forEachField(node, [&](const char* name, xml_node child) {
    if (isName(name, "r")) c.r = readFloat(child);
    else if (isName(name, "g")) c.g = readFloat(child);
    else if (isName(name, "b")) c.b = readFloat(child);
    else if (isName(name, "a")) c.a = readFloat(child);
  });
  return c;
}

// A list property: an absent (xsi:nil) element leaves the list absent.
template <typename T, typename Read>
void readList(std::optional<T>& target, xml_node node, Read read) {
  // The reset matters when the element is repeated, as it discards a list set earlier. If the
  // element is missing altogether, this is not called and the target stays as constructed.
  if (isNil(node)) {
    target.reset();
  } else {
    // An element without entries gives a list that is present but empty, which compares unequal to
    // an absent one. The two must stay distinct.
    target = read(node);
  }
}

// The name Color has two meanings here: the child is a list property, and the entries within it
// bear the same name. They do not collide, because forEachField stops at the outer element and
// recordEntries then walks the inner ones.
Elemento readElemento(xml_node node) {
  Elemento e;
  forEachField(node, [&](const char* name, xml_node child) {
    if (isName(name, "Nombre")) e.Nombre = readOptionalText(child);
    else if (isName(name, "Color"))
      readList(e.Color, child, [](xml_node n) { return recordEntries(n, "Color", readColor); });
    else if (isName(name, "Categoria")) e.Categoria = readOptionalText(child);
    else if (isName(name, "Rotado")) e.Rotado = readBool(child);
    else if (isName(name, "Posicion")) e.Posicion = readVector3(child);
  });
  return e;
}

// The two lists treat nil entries differently: one in Elementos makes the whole read fail, while
// one in OrdenPartes stays in place as an absent text. Neither list is checked against the other.
Personaje readPersonaje(xml_node node) {
  Personaje p;
  forEachField(node, [&](const char* name, xml_node child) {
    if (isName(name, "X")) p.X = readFloat(child);
    else if (isName(name, "Y")) p.Y = readFloat(child);
    else if (isName(name, "Name")) p.Name = readOptionalText(child);
    else if (isName(name, "Edad")) p.Edad = readOptionalText(child);
    else if (isName(name, "Gustos")) p.Gustos = readOptionalText(child);
    else if (isName(name, "Disgustos")) p.Disgustos = readOptionalText(child);
    else if (isName(name, "Resumen")) p.Resumen = readOptionalText(child);
    else if (isName(name, "Elementos"))
      readList(p.Elementos, child, [](xml_node n) { return recordEntries(n, "Elemento", readElemento); });
    else if (isName(name, "OrdenPartes")) readList(p.OrdenPartes, child, textEntries);
  });
  return p;
}

// Precio is read as an integer here but as a double in readPaquete, so the two branches are not
// interchangeable.
ItemIndividual readItemIndividual(xml_node node) {
  ItemIndividual item;
  forEachField(node, [&](const char* name, xml_node child) {
    if (isName(name, "Indice")) item.Indice = readInt(child);
    else if (isName(name, "Nombre")) item.Nombre = readOptionalText(child);
    else if (isName(name, "Categoria")) item.Categoria = readOptionalText(child);
    else if (isName(name, "Precio")) item.Precio = readInt(child);
    else if (isName(name, "Disponible")) item.Disponible = readBool(child);
    else if (isName(name, "PorAd")) item.PorAd = readBool(child);
    else if (isName(name, "Paquete")) item.Paquete = readOptionalText(child);
  });
  return item;
}

// ListaItemsIndividuales holds texts rather than nested ItemIndividual records, hence textEntries;
// its entries may be absent one by one, and the list as a whole may be absent too.
Paquete readPaquete(xml_node node) {
  Paquete p;
  forEachField(node, [&](const char* name, xml_node child) {
    if (isName(name, "IdCompraGooglePlay")) p.IdCompraGooglePlay = readOptionalText(child);
    else if (isName(name, "Comprado")) p.Comprado = readBool(child);
    else if (isName(name, "Precio")) p.Precio = readDouble(child);
    else if (isName(name, "ListaItemsIndividuales")) readList(p.ListaItemsIndividuales, child, textEntries);
    else if (isName(name, "Indice")) p.Indice = readInt(child);
    else if (isName(name, "Nombre")) p.Nombre = readOptionalText(child);
    else if (isName(name, "Descripcion")) p.Descripcion = readOptionalText(child);
  });
  return p;
}

// The counters and the Desbloqueado flag are taken as stored; nothing here compares
// ItemsDesbloqueados with TotalItems.
Mundo readMundo(xml_node node) {
  Mundo m;
  forEachField(node, [&](const char* name, xml_node child) {
    if (isName(name, "Nombre")) m.Nombre = readOptionalText(child);
    else if (isName(name, "Indice")) m.Indice = readInt(child);
    else if (isName(name, "TotalItems")) m.TotalItems = readInt(child);
    else if (isName(name, "ItemsDesbloqueados")) m.ItemsDesbloqueados = readInt(child);
    else if (isName(name, "Desbloqueado")) m.Desbloqueado = readBool(child);
  });
  return m;
}

// The element names must equal the property names exactly, as everywhere in these readers: a
// misspelt one is skipped without an error and leaves the member at its default.
RegalosDesbloqueados readRegalos(xml_node node) {
  RegalosDesbloqueados r;
  forEachField(node, [&](const char* name, xml_node child) {
    if (isName(name, "CantidadRegalosDesbloqueados")) r.CantidadRegalosDesbloqueados = readInt(child);
    else if (isName(name, "MundoPerteneciente")) r.MundoPerteneciente = readOptionalText(child);
  });
  return r;
}

// Both properties are integers, so no absent state exists for them; a missing element leaves the
// constructor's value.
GatoMerge readGatoMerge(xml_node node) {
  GatoMerge g;
  forEachField(node, [&](const char* name, xml_node child) {
    if (isName(name, "NumeroGato")) g.NumeroGato = readInt(child);
    else if (isName(name, "PosicionGato")) g.PosicionGato = readInt(child);
  });
  return g;
}

// Sets a base sticker property; false when `name` is none.
bool readStickerBaseField(ObjetoDragable& s, const char* name, xml_node child) {
  // Shared by both sticker kinds, so a property added to the base needs a branch only here. The
  // result tells the caller whether the name has been dealt with.
  if (isName(name, "X")) s.X = readFloat(child);
  else if (isName(name, "Y")) s.Y = readFloat(child);
  else if (isName(name, "Name")) s.Name = readOptionalText(child);
  else return false;
  return true;
}

// Chooses the concrete type from the xsi:type attribute, since both kinds use the same element
// name in the list. No attribute means the base type. The type has to be known before the fields
// are walked, because it decides which object receives them.
Sticker readSticker(xml_node node) {
  std::string_view type = xsiType(node);
  if (type.empty() || type == "ObjetoDragable") {
    ObjetoDragable s;
    // The result is ignored on purpose of skipping: a name that is no base property, such as
    // Texto, has nowhere to go in this type.
    forEachField(node, [&](const char* name, xml_node child) { readStickerBaseField(s, name, child); });
    return s;
  }
  if (type == "ObjetoDragableLetra") {
    ObjetoDragableLetra s;
    forEachField(node, [&](const char* name, xml_node child) {
      // Base properties are tried first, and a match ends the call for this child; only the
      // remaining names reach the two text properties.
      if (readStickerBaseField(s, name, child)) return;
      if (isName(name, "TipoCuadro")) s.TipoCuadro = readOptionalText(child);
      else if (isName(name, "Texto")) s.Texto = readOptionalText(child);
    });
    return s;
  }
  // An unknown type is refused instead of being read as a base sticker, which would silently lose
  // its extra properties. No return follows, so `fail` must not come back.
  fail(node, "unknown sticker type '" + std::string(type) + "'");
}

// Parses, checks the root name and hands the root to `read`. The document owns the nodes and is
// destroyed on return, so `read` must give back a value that holds no node or view into it.
template <typename Read>
auto readRoot(std::string_view text, std::string_view rootName, Read read) {
  pugi::xml_document doc;
  xml_node root = parseRoot(doc, text, rootName, ElementText::InElement);
  return read(root);
}

// Common path of the list shapes. The nil test on the root is needed because a nil list has no
// children and would otherwise come back as an empty list, hiding the difference.
template <typename Read>
auto readRecordList(std::string_view text, std::string_view rootName, std::string_view entryName,
                    Read read) {
  return readRoot(text, rootName, [&](xml_node root) {
    if (isNil(root)) fail(root, "the list is absent (xsi:nil)");
    return recordEntries(root, entryName, read);
  });
}

}  // namespace

// A new shape needs a specialization like this one, its declaration and XmlShape entry in the
// header, and a row in the table in normalize.cpp.
template <>
int Helper::Deserialize<int>(std::string_view text) {
  return readRoot(text, "int", readInt);
}

template <>
bool Helper::Deserialize<bool>(std::string_view text) {
  return readRoot(text, "boolean", readBool);
}

// Uses readText, as the plain std::string result has no way to express an absent text.
template <>
std::string Helper::Deserialize<std::string>(std::string_view text) {
  return readRoot(text, "string", readText);
}

// A nil root is refused here, since readPersonaje would find no children in it and return a blank
// character.
template <>
Personaje Helper::Deserialize<Personaje>(std::string_view text) {
  return readRoot(text, "Personaje", [](xml_node root) {
    if (isNil(root)) fail(root, "the character is absent (xsi:nil)");
    return readPersonaje(root);
  });
}

// Has the same root element as the next specialization but keeps nil entries; only a nil root
// fails.
template <>
TextArray Helper::Deserialize<TextArray>(std::string_view text) {
  return readRoot(text, "ArrayOfString", [](xml_node root) {
    if (isNil(root)) fail(root, "the list is absent (xsi:nil)");
    return textEntries(root);
  });
}

// Goes through recordEntries, so one nil entry fails the whole list instead of becoming an empty
// string.
template <>
std::vector<std::string> Helper::Deserialize<std::vector<std::string>>(std::string_view text) {
  return readRecordList(text, "ArrayOfString", "string", readText);
}

template <>
std::vector<Vector3> Helper::Deserialize<std::vector<Vector3>>(std::string_view text) {
  return readRecordList(text, "ArrayOfVector3", "Vector3", readVector3);
}

template <>
std::vector<Color> Helper::Deserialize<std::vector<Color>>(std::string_view text) {
  return readRecordList(text, "ArrayOfColor", "Color", readColor);
}

// If any item fails to read, the exception leaves through readRoot and the items already collected
// are dropped with it.
template <>
std::vector<ItemIndividual> Helper::Deserialize<std::vector<ItemIndividual>>(std::string_view text) {
  return readRecordList(text, "ArrayOfItemIndividual", "ItemIndividual", readItemIndividual);
}

template <>
std::vector<Paquete> Helper::Deserialize<std::vector<Paquete>>(std::string_view text) {
  return readRecordList(text, "ArrayOfPaquete", "Paquete", readPaquete);
}

template <>
std::vector<Mundo> Helper::Deserialize<std::vector<Mundo>>(std::string_view text) {
  return readRecordList(text, "ArrayOfMundo", "Mundo", readMundo);
}

template <>
std::vector<RegalosDesbloqueados> Helper::Deserialize<std::vector<RegalosDesbloqueados>>(
    std::string_view text) {
  return readRecordList(text, "ArrayOfRegalosDesbloqueados", "RegalosDesbloqueados", readRegalos);
}

template <>
std::vector<GatoMerge> Helper::Deserialize<std::vector<GatoMerge>>(std::string_view text) {
  return readRecordList(text, "ArrayOfGatoMerge", "GatoMerge", readGatoMerge);
}

// The entry name is the base type's for both kinds; readSticker sorts them out, so mixed lists
// keep their order.
template <>
std::vector<Sticker> Helper::Deserialize<std::vector<Sticker>>(std::string_view text) {
  return readRecordList(text, "ArrayOfObjetoDragable", "ObjetoDragable", readSticker);
}

}  // namespace lf
