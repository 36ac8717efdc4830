// Helper::Serialize for every stored shape.

#include <string_view>

#include "data/xml/helper.h"
#include "data/xml/xml_writer.h"

namespace lf {
namespace {

// An absent text property is left out; an empty one is written as <name />.
void optionalText(XmlWriter& w, std::string_view name, const OptionalText& value) {
  // The test is on presence, not on length, so an empty string still gets its element and reads
  // back as empty rather than absent.
  if (value) w.text(name, *value);
}

// Array entries can't be dropped the way optional fields are, because an entry's position is its
// only identity. An absent one therefore becomes a nil element: "a", absent, "b" gives three
// string elements, and "b" stays at index 2.
void textEntries(XmlWriter& w, const TextArray& entries) {
  for (const auto& entry : entries) {
    if (entry) {
      w.text("string", *entry);
    } else {
      // On reading, readOptionalText turns this mark back into an absent value, while readText
      // throws on it.
      w.nil("string");
    }
  }
}

void optionalTextArray(XmlWriter& w, std::string_view name, const std::optional<TextArray>& value) {
  // An absent array writes no element at all, whereas a present but empty one still writes its
  // wrapper, so the two states stay distinct in the text.
  if (!value) return;
  w.start(name);
  textEntries(w, *value);
  w.end();
}

// The caller gives the element name because the same three fields serve both as a named field
// (Posicion) and as a list entry (Vector3).
void vector3(XmlWriter& w, std::string_view name, const Vector3& v) {
  w.start(name);
  w.number("x", v.x);
  w.number("y", v.y);
  w.number("z", v.z);
  w.end();
}

void color(XmlWriter& w, std::string_view name, const Color& c) {
  w.start(name);
  w.number("r", c.r);
  w.number("g", c.g);
  w.number("b", c.b);
  w.number("a", c.a);
  w.end();
}

void elemento(XmlWriter& w, const Elemento& e) {
  w.start("Elemento");
  optionalText(w, "Nombre", e.Nombre);
  // The wrapper and its entries are both named Color, so two colors give one outer Color holding
  // two inner ones. Code that looks up Color by name has to keep track of the level it is on.
  if (e.Color) {
    w.start("Color");
    for (const auto& c : *e.Color) color(w, "Color", c);
    w.end();
  }
  optionalText(w, "Categoria", e.Categoria);
  w.boolean("Rotado", e.Rotado);
  vector3(w, "Posicion", e.Posicion);
  w.end();
}

void itemIndividual(XmlWriter& w, const ItemIndividual& item) {
  w.start("ItemIndividual");
  w.number("Indice", item.Indice);
  optionalText(w, "Nombre", item.Nombre);
  optionalText(w, "Categoria", item.Categoria);
  w.number("Precio", item.Precio);
  w.boolean("Disponible", item.Disponible);
  w.boolean("PorAd", item.PorAd);
  optionalText(w, "Paquete", item.Paquete);
  w.end();
}

void paquete(XmlWriter& w, const Paquete& p) {
  w.start("Paquete");
  optionalText(w, "IdCompraGooglePlay", p.IdCompraGooglePlay);
  w.boolean("Comprado", p.Comprado);
  w.number("Precio", p.Precio);
  optionalTextArray(w, "ListaItemsIndividuales", p.ListaItemsIndividuales);
  w.number("Indice", p.Indice);
  optionalText(w, "Nombre", p.Nombre);
  optionalText(w, "Descripcion", p.Descripcion);
  w.end();
}

void mundo(XmlWriter& w, const Mundo& m) {
  w.start("Mundo");
  optionalText(w, "Nombre", m.Nombre);
  w.number("Indice", m.Indice);
  w.number("TotalItems", m.TotalItems);
  w.number("ItemsDesbloqueados", m.ItemsDesbloqueados);
  w.boolean("Desbloqueado", m.Desbloqueado);
  w.end();
}

void regalos(XmlWriter& w, const RegalosDesbloqueados& r) {
  w.start("RegalosDesbloqueados");
  w.number("CantidadRegalosDesbloqueados", r.CantidadRegalosDesbloqueados);
  optionalText(w, "MundoPerteneciente", r.MundoPerteneciente);
  w.end();
}

void gatoMerge(XmlWriter& w, const GatoMerge& g) {
  w.start("GatoMerge");
  w.number("NumeroGato", g.NumeroGato);
  w.number("PosicionGato", g.PosicionGato);
  w.end();
}

// Takes the base type so that both kinds of sticker share one field order, with the base fields
// ahead of those only a letter has.
void stickerBaseFields(XmlWriter& w, const ObjetoDragable& s) {
  w.number("X", s.X);
  w.number("Y", s.Y);
  optionalText(w, "Name", s.Name);
}

void sticker(XmlWriter& w, const Sticker& entry) {
  // get_if gives null when the variant holds another alternative, which sends plain stickers to
  // the else branch.
  if (const auto* letra = std::get_if<ObjetoDragableLetra>(&entry)) {
    // Both kinds use the same element name, so xsi:type is what marks a letter. The xsi prefix
    // relies on the declarations startRoot puts on the root, and the string begins with a space to
    // separate it from the element name.
    w.start("ObjetoDragable", R"( xsi:type="ObjetoDragableLetra")");
    stickerBaseFields(w, *letra);
    optionalText(w, "TipoCuadro", letra->TipoCuadro);
    optionalText(w, "Texto", letra->Texto);
  } else {
    w.start("ObjetoDragable");
    // std::get throws if the variant holds neither kind, so a new alternative needs a branch of
    // its own above.
    stickerBaseFields(w, std::get<ObjetoDragable>(entry));
  }
  w.end();
}

// A whole list: the root with the namespace declarations, one entry each.
// With `places`, where each entry's lines are in the text.
template <typename T, typename WriteEntry>
std::string list(std::string_view root, const std::vector<T>& entries, std::size_t entrySize, WriteEntry writeEntry,
                 ListText* places = nullptr) {
  // A size estimate that grows with the list: 10 entries at 280 each give 160 + 2800 = 2960. Long
  // texts can exceed it.
  XmlWriter w(160 + entries.size() * entrySize);
  w.startRoot(root);
  if (places) {
    // Cleared first so that a reused ListText ends up with exactly one end per entry.
    places->ends.clear();
    places->ends.reserve(entries.size());
    // Taken before any entry is written. An empty list leaves firstStart untouched, so check that
    // ends is not empty before using it.
    if (!entries.empty()) places->firstStart = w.childStart();
  }
  for (const auto& entry : entries) {
    writeEntry(w, entry);
    // The text size just after this entry, so the values rise with the index and the last one
    // comes before the root's closing tag.
    if (places) places->ends.push_back(w.size());
  }
  w.end();
  return w.take();
}

// Shared by the whole-list and single-entry writers of ItemIndividual, so their estimates stay in
// step.
constexpr std::size_t kItemSize = 280;

}  // namespace

template <>
std::string Helper::Serialize<int>(const int& value) {
  XmlWriter w;
  w.number("int", value);
  return w.take();
}

template <>
std::string Helper::Serialize<bool>(const bool& value) {
  XmlWriter w;
  w.boolean("boolean", value);
  return w.take();
}

template <>
std::string Helper::Serialize<std::string>(const std::string& value) {
  XmlWriter w(64 + value.size());
  w.text("string", value);
  return w.take();
}

template <>
std::string Helper::Serialize<Personaje>(const Personaje& p) {
  XmlWriter w(1024);
  // Only the outermost element uses startRoot; everything nested below, the Elemento entries
  // included, uses plain start.
  w.startRoot("Personaje");
  w.number("X", p.X);
  w.number("Y", p.Y);
  optionalText(w, "Name", p.Name);
  optionalText(w, "Edad", p.Edad);
  optionalText(w, "Gustos", p.Gustos);
  optionalText(w, "Disgustos", p.Disgustos);
  optionalText(w, "Resumen", p.Resumen);
  if (p.Elementos) {
    w.start("Elementos");
    for (const auto& e : *p.Elementos) elemento(w, e);
    w.end();
  }
  optionalTextArray(w, "OrdenPartes", p.OrdenPartes);
  w.end();
  return w.take();
}

template <>
std::string Helper::Serialize<TextArray>(const TextArray& entries) {
  XmlWriter w(160 + entries.size() * 32);
  w.startRoot("ArrayOfString");
  textEntries(w, entries);
  w.end();
  return w.take();
}

// Shares the root name ArrayOfString with the TextArray form, but its entries are plain strings,
// so this one never writes a nil entry.
template <>
std::string Helper::Serialize<std::vector<std::string>>(const std::vector<std::string>& entries) {
  return list("ArrayOfString", entries, 32,
              [](XmlWriter& w, const std::string& s) { w.text("string", s); });
}

template <>
std::string Helper::Serialize<std::vector<Vector3>>(const std::vector<Vector3>& entries) {
  // The lambda supplies the element name, since list calls its entry writer with just the writer
  // and the entry.
  return list("ArrayOfVector3", entries, 80,
              [](XmlWriter& w, const Vector3& v) { vector3(w, "Vector3", v); });
}

template <>
std::string Helper::Serialize<std::vector<Color>>(const std::vector<Color>& entries) {
  return list("ArrayOfColor", entries, 96,
              [](XmlWriter& w, const Color& c) { color(w, "Color", c); });
}

template <>
std::string Helper::Serialize<std::vector<ItemIndividual>>(const std::vector<ItemIndividual>& entries) {
  return list("ArrayOfItemIndividual", entries, kItemSize, itemIndividual);
}

ListText Helper::SerializeWithPlaces(const std::vector<ItemIndividual>& items) {
  ListText out;
  // list fills the positions in out while it runs, and the finished text is then assigned to a
  // different member, so neither overwrites the other.
  out.text = list("ArrayOfItemIndividual", items, kItemSize, itemIndividual, &out);
  return out;
}

// Uses the same entry writer as the full list, so a field added to itemIndividual shows up in
// both. No startRoot is called, so the result is one entry and not a document parseRoot would
// accept as ArrayOfItemIndividual.
std::string Helper::SerializeEntry(const ItemIndividual& item) {
  XmlWriter w = XmlWriter::part(1, kItemSize);
  itemIndividual(w, item);
  return w.take();
}

template <>
std::string Helper::Serialize<std::vector<Paquete>>(const std::vector<Paquete>& entries) {
  return list("ArrayOfPaquete", entries, 240, paquete);
}

template <>
std::string Helper::Serialize<std::vector<Mundo>>(const std::vector<Mundo>& entries) {
  return list("ArrayOfMundo", entries, 200, mundo);
}

template <>
std::string Helper::Serialize<std::vector<RegalosDesbloqueados>>(
    const std::vector<RegalosDesbloqueados>& entries) {
  return list("ArrayOfRegalosDesbloqueados", entries, 160, regalos);
}

template <>
std::string Helper::Serialize<std::vector<GatoMerge>>(const std::vector<GatoMerge>& entries) {
  return list("ArrayOfGatoMerge", entries, 100, gatoMerge);
}

template <>
std::string Helper::Serialize<std::vector<Sticker>>(const std::vector<Sticker>& entries) {
  // The root and the entries carry the base name ObjetoDragable even when the list holds letters.
  return list("ArrayOfObjetoDragable", entries, 160, sticker);
}

}  // namespace lf
