// The exact stored text: the three reference texts, and how absent, empty,
// nil and marked values are written.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/catalog/catalog_defaults.h"
#include "data/xml/helper.h"

namespace lf {
namespace {

// The declaration says utf-16 although the strings in memory hold UTF-8 bytes. It is part of the
// exact stored text, so "correcting" it would break the comparisons below.
const std::string kDecl = R"(<?xml version="1.0" encoding="utf-16"?>)";
// The leading space lets this follow a root name directly. Lists and records carry it, and their
// xsi:nil and xsi:type attributes depend on the xsi prefix declared here; a lone int, boolean or
// string is written without it.
const std::string kNs =
    R"( xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema")";

// The line feed goes in front of a part once something has been written, so it separates lines and
// does not end the last one. The emptiness test relies on the first part not being empty, which
// holds because the calls here start with kDecl.
std::string lines(std::initializer_list<std::string> parts) {
  std::string out;
  for (const auto& part : parts) {
    if (!out.empty()) out += '\n';
    out += part;
  }
  return out;
}

// Children are indented by two spaces per level, and the root's closing tag returns to the margin.
TEST(XmlWriterExamples, TwoTexts) {
  std::vector<std::string> names = {"Ana", "Bea"};
  EXPECT_EQ(Helper::Serialize(names), lines({kDecl, "<ArrayOfString" + kNs + ">", "  <string>Ana</string>",
                                             "  <string>Bea</string>", "</ArrayOfString>"}));
}

TEST(XmlWriterExamples, SingleInt) {
  EXPECT_EQ(Helper::Serialize(4), lines({kDecl, "<int>4</int>"}));
}

// This covers nesting four levels deep, with two list fields that name their entries differently:
// Elementos holds Elemento, while OrdenPartes holds string. X and Y were not set but are written
// as 0, because plain numbers have no absent state.
TEST(XmlWriterExamples, CharacterWithOnePart) {
  Personaje mia("Mia");
  mia.Elementos = std::vector<Elemento>{
      Elemento("boca_0", {Color{1, 0.5f, 0.25f, 1}}, "boca", false, Vector3{12.5f, -3, 0})};
  mia.OrdenPartes = TextArray{"cuerpo", "boca"};
  EXPECT_EQ(Helper::Serialize(mia), lines({kDecl,
                                           "<Personaje" + kNs + ">",
                                           "  <X>0</X>",
                                           "  <Y>0</Y>",
                                           "  <Name>Mia</Name>",
                                           "  <Elementos>",
                                           "    <Elemento>",
                                           "      <Nombre>boca_0</Nombre>",
                                           "      <Color>",
                                           "        <Color>",
                                           "          <r>1</r>",
                                           "          <g>0.5</g>",
                                           "          <b>0.25</b>",
                                           "          <a>1</a>",
                                           "        </Color>",
                                           "      </Color>",
                                           "      <Categoria>boca</Categoria>",
                                           "      <Rotado>false</Rotado>",
                                           "      <Posicion>",
                                           "        <x>12.5</x>",
                                           "        <y>-3</y>",
                                           "        <z>0</z>",
                                           "      </Posicion>",
                                           "    </Elemento>",
                                           "  </Elementos>",
                                           "  <OrdenPartes>",
                                           "    <string>cuerpo</string>",
                                           "    <string>boca</string>",
                                           "  </OrdenPartes>",
                                           "</Personaje>"}));
}

struct WriteCase {
  // The lambda at the end of the case list turns this into the test's name, so it may hold just
  // letters, digits and underscores and must differ from the other cases.
  const char* name;
  // The text is produced while the case is being built, before the test body runs. An exception
  // thrown by Serialize would therefore surface outside WritesExactly.
  std::string written;
  std::string expected;
};

// GoogleTest prints a parameter through this operator when a test fails; without it the output
// would be a dump of the struct's bytes. It has to stay in the namespace of WriteCase to be found.
std::ostream& operator<<(std::ostream& out, const WriteCase& c) { return out << c.name; }

class XmlWriterForms : public ::testing::TestWithParam<WriteCase> {};

TEST_P(XmlWriterForms, WritesExactly) { EXPECT_EQ(GetParam().written, GetParam().expected); }

// Taking an OptionalText lets a case choose between no name at all and an empty one, which are
// written differently: std::nullopt leaves the element out, "" gives <Name />.
Personaje withName(OptionalText name) {
  Personaje p;
  p.Name = std::move(name);
  return p;
}

// The cases fix the forms a reader depends on. Empty content closes in the opening tag with a
// blank before the slash. Quotes in text stay as they are, while &, < and > are escaped. A
// carriage return becomes &#xD;, since a parser would drop a literal one before a line feed. A nil
// entry keeps its place in the list and differs from an empty one. Derived stickers keep the base
// tag and name their kind in xsi:type. Floats take as few digits as suffice in 0.1, but nine for a
// third: 0.333333343.
INSTANTIATE_TEST_SUITE_P(
    Values, XmlWriterForms,
    ::testing::Values(
        WriteCase{"BoolTrueHasNoNamespaces", Helper::Serialize(true), lines({kDecl, "<boolean>true</boolean>"})},
        WriteCase{"BoolFalse", Helper::Serialize(false), lines({kDecl, "<boolean>false</boolean>"})},
        WriteCase{"NegativeInt", Helper::Serialize(-2147483647 - 1), lines({kDecl, "<int>-2147483648</int>"})},
        WriteCase{"Text", Helper::Serialize("PastelGoth"), lines({kDecl, "<string>PastelGoth</string>"})},
        WriteCase{"EmptyText", Helper::Serialize(std::string()), lines({kDecl, "<string />"})},
        WriteCase{"EscapedText", Helper::Serialize("a&b<c>d\"e'f"),
                  lines({kDecl, "<string>a&amp;b&lt;c&gt;d\"e'f</string>"})},
        WriteCase{"CarriageReturnKept", Helper::Serialize("a\r\nb"), lines({kDecl, "<string>a&#xD;\nb</string>"})},
        WriteCase{"EmptyListOfTexts", Helper::Serialize(std::vector<std::string>{}),
                  lines({kDecl, "<ArrayOfString" + kNs + " />"})},
        WriteCase{"NilEntry", Helper::Serialize(TextArray{"a", std::nullopt, ""}),
                  lines({kDecl, "<ArrayOfString" + kNs + ">", "  <string>a</string>",
                         "  <string xsi:nil=\"true\" />", "  <string />", "</ArrayOfString>"})},
        WriteCase{"AbsentNameLeftOut", Helper::Serialize(withName(std::nullopt)),
                  lines({kDecl, "<Personaje" + kNs + ">", "  <X>0</X>", "  <Y>0</Y>", "</Personaje>"})},
        WriteCase{"EmptyNameAndEmptyLists",
                  [] {
                    Personaje p = withName("");
                    // Assigning an empty list makes the field present, which gives <Elementos />.
                    // Without this line and the next one, both elements would be missing, as in
                    // the case before.
                    p.Elementos = std::vector<Elemento>{};
                    p.OrdenPartes = TextArray{};
                    return Helper::Serialize(p);
                  }(),
                  lines({kDecl, "<Personaje" + kNs + ">", "  <X>0</X>", "  <Y>0</Y>", "  <Name />",
                         "  <Elementos />", "  <OrdenPartes />", "</Personaje>"})},
        WriteCase{"TwoColourPartWithoutCategory",
                  [] {
                    Personaje p;
                    // No category is given, so Categoria is left out and Rotado follows Color
                    // directly. The two colours come out as two Color entries inside one Color
                    // field, in the order given.
                    p.Elementos = std::vector<Elemento>{Elemento("ojos_3", {Color{1, 1, 1, 1}, Color{0, 0, 0, 0.5f}})};
                    // front() is valid here because the line above has just given the list its one
                    // element. Rotado then differs from the false seen in the reference text.
                    p.Elementos->front().Rotado = true;
                    return Helper::Serialize(p);
                  }(),
                  lines({kDecl, "<Personaje" + kNs + ">", "  <X>0</X>", "  <Y>0</Y>", "  <Elementos>",
                         "    <Elemento>", "      <Nombre>ojos_3</Nombre>", "      <Color>", "        <Color>",
                         "          <r>1</r>", "          <g>1</g>", "          <b>1</b>", "          <a>1</a>",
                         "        </Color>", "        <Color>", "          <r>0</r>", "          <g>0</g>",
                         "          <b>0</b>", "          <a>0.5</a>", "        </Color>", "      </Color>",
                         "      <Rotado>true</Rotado>", "      <Posicion>", "        <x>0</x>",
                         "        <y>0</y>", "        <z>0</z>", "      </Posicion>", "    </Elemento>",
                         "  </Elementos>", "</Personaje>"})},
        WriteCase{"Stickers",
                  Helper::Serialize(std::vector<Sticker>{ObjetoDragable(1.5f, -2, "estrella_1"),
                                                         ObjetoDragableLetra(0, 3, "Letra(Clone)", "cuadro_2", "hola")}),
                  lines({kDecl, "<ArrayOfObjetoDragable" + kNs + ">", "  <ObjetoDragable>", "    <X>1.5</X>",
                         "    <Y>-2</Y>", "    <Name>estrella_1</Name>", "  </ObjetoDragable>",
                         "  <ObjetoDragable xsi:type=\"ObjetoDragableLetra\">", "    <X>0</X>", "    <Y>3</Y>",
                         "    <Name>Letra(Clone)</Name>", "    <TipoCuadro>cuadro_2</TipoCuadro>",
                         "    <Texto>hola</Texto>", "  </ObjetoDragable>", "</ArrayOfObjetoDragable>"})},
        WriteCase{"CatalogueItem",
                  Helper::Serialize(std::vector<ItemIndividual>{
                      ItemIndividual(0, "zapatosCompra_0", "zapatos", 100, false, "PastelGoth")}),
                  lines({kDecl, "<ArrayOfItemIndividual" + kNs + ">", "  <ItemIndividual>", "    <Indice>0</Indice>",
                         "    <Nombre>zapatosCompra_0</Nombre>", "    <Categoria>zapatos</Categoria>",
                         "    <Precio>100</Precio>", "    <Disponible>false</Disponible>", "    <PorAd>false</PorAd>",
                         "    <Paquete>PastelGoth</Paquete>", "  </ItemIndividual>", "</ArrayOfItemIndividual>"})},
        WriteCase{"Pack",
                  Helper::Serialize(std::vector<Paquete>{Paquete("paquete_ojosqv", true, 2),
                                                         Paquete("p", false, 0.1, TextArray{"x"}, 6, "Dress")}),
                  lines({kDecl, "<ArrayOfPaquete" + kNs + ">", "  <Paquete>",
                         "    <IdCompraGooglePlay>paquete_ojosqv</IdCompraGooglePlay>", "    <Comprado>true</Comprado>",
                         "    <Precio>2</Precio>", "    <Indice>0</Indice>", "  </Paquete>", "  <Paquete>",
                         "    <IdCompraGooglePlay>p</IdCompraGooglePlay>", "    <Comprado>false</Comprado>",
                         "    <Precio>0.1</Precio>", "    <ListaItemsIndividuales>", "      <string>x</string>",
                         "    </ListaItemsIndividuales>", "    <Indice>6</Indice>", "    <Nombre>Dress</Nombre>",
                         "  </Paquete>", "</ArrayOfPaquete>"})},
        WriteCase{"World", Helper::Serialize(std::vector<Mundo>{Mundo("PastelGoth", 70, 0)}),
                  lines({kDecl, "<ArrayOfMundo" + kNs + ">", "  <Mundo>", "    <Nombre>PastelGoth</Nombre>",
                         "    <Indice>0</Indice>", "    <TotalItems>70</TotalItems>",
                         "    <ItemsDesbloqueados>0</ItemsDesbloqueados>", "    <Desbloqueado>false</Desbloqueado>",
                         "  </Mundo>", "</ArrayOfMundo>"})},
        WriteCase{"GiftCounter", Helper::Serialize(std::vector<RegalosDesbloqueados>{RegalosDesbloqueados("Asian", 3)}),
                  lines({kDecl, "<ArrayOfRegalosDesbloqueados" + kNs + ">", "  <RegalosDesbloqueados>",
                         "    <CantidadRegalosDesbloqueados>3</CantidadRegalosDesbloqueados>",
                         "    <MundoPerteneciente>Asian</MundoPerteneciente>", "  </RegalosDesbloqueados>",
                         "</ArrayOfRegalosDesbloqueados>"})},
        WriteCase{"MergeBoard", Helper::Serialize(std::vector<GatoMerge>{GatoMerge(2, 7)}),
                  lines({kDecl, "<ArrayOfGatoMerge" + kNs + ">", "  <GatoMerge>", "    <NumeroGato>2</NumeroGato>",
                         "    <PosicionGato>7</PosicionGato>", "  </GatoMerge>", "</ArrayOfGatoMerge>"})},
        WriteCase{"Positions", Helper::Serialize(std::vector<Vector3>{{1, 2.5f, -0.0f}}),
                  lines({kDecl, "<ArrayOfVector3" + kNs + ">", "  <Vector3>", "    <x>1</x>", "    <y>2.5</y>",
                         "    <z>-0</z>", "  </Vector3>", "</ArrayOfVector3>"})},
        WriteCase{"Colours", Helper::Serialize(std::vector<Color>{{1.0f / 3, 0.1f, 0, 1}}),
                  lines({kDecl, "<ArrayOfColor" + kNs + ">", "  <Color>", "    <r>0.333333343</r>",
                         "    <g>0.1</g>", "    <b>0</b>", "    <a>1</a>", "  </Color>", "</ArrayOfColor>"})},
        WriteCase{"EmptyRecordList", Helper::Serialize(std::vector<GatoMerge>{}),
                  lines({kDecl, "<ArrayOfGatoMerge" + kNs + " />"})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(XmlWriterForms, NoLineFeedAtTheEnd) {
  for (const std::string& text : {Helper::Serialize(4), Helper::Serialize(std::vector<Mundo>{Mundo("A", 1, 0)})}) {
    // Calling back() on an empty string is undefined, so this check has to stop the test first.
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text.back(), '\n');
    // Lines are parted by a plain line feed on any platform. A carriage return inside a value
    // would not show up here either, as it is written as a character reference.
    EXPECT_EQ(text.find('\r'), std::string::npos);
  }
}

// The writer refuses what XML cannot hold instead of writing a text that
// would not read back; tab, line feed and carriage return are kept.
TEST(XmlWriterRefusal, TextsXmlCannotHold) {
  // The first text needs its explicit length of 4: built from the literal alone it would end at
  // the zero byte and become the valid "Mi". The others are a control character, a lead byte with
  // nothing after it, the noncharacter U+FFFF and a surrogate encoded as UTF-8.
  for (std::string bad : {std::string("Mi\0a", 4), std::string("a\x1b"), std::string("\xC3"), std::string("\xEF\xBF\xBF"),
                          std::string("\xED\xA0\x80")}) {
    SCOPED_TRACE(bad);
    // One bad entry makes the whole call throw, so a caller does not receive a partly written
    // list.
    EXPECT_THROW(Helper::Serialize(std::vector<std::string>{bad}), XmlError);
  }
  std::string kept = "tab\tline\nreturn\r";
  // These three control characters are legal in XML. The trailing carriage return comes back
  // because it is stored as a reference and not as a raw byte.
  EXPECT_EQ(Helper::Deserialize<std::vector<std::string>>(Helper::Serialize(std::vector<std::string>{kept})),
            std::vector<std::string>{kept});
}

// An unlock writes one item's lines into the catalogue's text: after every
// change, in any item, of any length, the text is the whole list written again.
TEST(XmlWriterPlaces, OneEntryWrittenInPlaceIsTheWholeListWrittenAgain) {
  // The changes below use indexes up to 202, so the default catalogue has to hold at least 203
  // items.
  std::vector<ItemIndividual> items = defaultCatalog();
  ListText text = Helper::SerializeWithPlaces(items);
  ASSERT_EQ(text.text, Helper::Serialize(items));
  // There is one end position per item. These positions are what later lets an entry be found in
  // the text without parsing it.
  ASSERT_EQ(text.ends.size(), items.size());
  struct Change {
    const char* what;
    std::size_t index;
    void (*apply)(ItemIndividual&);
  };
  const std::size_t last = items.size() - 1;
  // The changes build on one another and their order matters. "false" is one character longer than
  // "true", so even a flipped flag moves the text behind it. Items 201 and 202 then grow and
  // shrink, after which the last item is written at a shifted place and item 200 is written once
  // more in front of them. A stale position would corrupt one of these steps.
  const std::vector<Change> changes = {
      {"first unlocked", 0, [](ItemIndividual& i) { i.Disponible = true; }},
      {"first locked", 0, [](ItemIndividual& i) { i.Disponible = false; }},
      {"last unlocked", last, [](ItemIndividual& i) { i.Disponible = !i.Disponible; }},
      {"middle by advert", 200, [](ItemIndividual& i) { i.PorAd = true; }},
      {"longer name and text to escape", 201, [](ItemIndividual& i) { i.Nombre = "gorro <grande> & \"rosa\""; }},
      {"pack dropped (a line fewer)", 202, [](ItemIndividual& i) { i.Paquete.reset(); }},
      {"empty category", last, [](ItemIndividual& i) { i.Categoria = ""; }},
      {"the one before again", 200, [](ItemIndividual& i) { i.Precio = -1234567; }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    // The record changes first, because SerializeEntry writes its current state. List and text
    // have to be updated together, or the comparison below would fail.
    change.apply(items[change.index]);
    text.replaceEntry(change.index, Helper::SerializeEntry(items[change.index]));
    // An assertion that stops the test is used here because later steps start from this text, so
    // one wrong replacement would make the rest fail as well.
    ASSERT_EQ(text.text, Helper::Serialize(items));
    // Reading back shows that the patched text still parses and that the entry sits at its index;
    // at() throws if the list came back too short. For item 201 it also proves that the escaped
    // brackets, ampersand and quotes return as typed.
    EXPECT_EQ(Helper::Deserialize<std::vector<ItemIndividual>>(text.text).at(change.index).Nombre,
              items[change.index].Nombre);
  }

  // A sole entry is first and last at once: it starts right after the root's opening line and ends
  // right before the closing tag, so both boundary cases meet in one replacement.
  std::vector<ItemIndividual> one = {ItemIndividual(0, "alasCompra_0", "alas", 100, false, "Mundo1")};
  ListText single = Helper::SerializeWithPlaces(one);
  one[0].Disponible = true;
  single.replaceEntry(0, Helper::SerializeEntry(one[0]));
  EXPECT_EQ(single.text, Helper::Serialize(one));
  // An empty list has no entries to place, and is written as ever.
  ListText none = Helper::SerializeWithPlaces({});
  // An empty list is written as a self-closing root, which has no inside where an entry could be
  // placed. knowsPlaces() reports this, and the text still matches what Serialize gives.
  EXPECT_FALSE(none.knowsPlaces());
  EXPECT_EQ(none.text, Helper::Serialize(std::vector<ItemIndividual>{}));
}

}  // namespace
}  // namespace lf
