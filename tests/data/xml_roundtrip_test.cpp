// Every stored shape reads back as it was written, and writing what was
// read gives the same text again; the shape-by-name entry points agree.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "data/support/characters.h"
#include "data/xml/helper.h"
#include "data/xml/normalize.h"

namespace lf {
namespace {

using test::fullCharacter;

// StickerKindsSurvive relies on the count of five and on the kinds of the first two, so append new
// stickers at the end. The last one holds an empty text, as opposed to an absent one.
std::vector<Sticker> stickers() {
  return {ObjetoDragable(0.5f, 1, "estrella"), ObjetoDragableLetra(2, 3, "Letra", "cuadro_1", "¡hola!"),
          ObjetoDragable(), ObjetoDragableLetra(), ObjetoDragableLetra("caja", "")};
}

std::vector<ItemIndividual> items() {
  return {ItemIndividual(0, "zapatosCompra_0", "zapatos", 100, false, "PastelGoth"),
          ItemIndividual(7, "x", "y", -1, true, true), ItemIndividual("solo"), ItemIndividual()};
}

// The prices stress the double format: 0.1 + 0.2 is not the double nearest 0.3 and needs 17
// significant digits, and 1e300 is beyond the range of float. One list also holds a nil entry.
std::vector<Paquete> packs() {
  return {Paquete("paquete_ojosqv", 1, 2, "ojos"), Paquete("p", true, 0.1 + 0.2),
          Paquete("q", false, 1e300, TextArray{"a", std::nullopt}, -4, "n"), Paquete()};
}

// The comparison is passed in because == is too weak for some types. Writing the result again is a
// second check that catches differences == lets pass, such as -0 turning into 0, as the two are
// written differently.
template <typename T>
void expectRoundTrip(const T& value, bool (*same)(const T&, const T&)) {
  std::string text = Helper::Serialize(value);
  T back = Helper::Deserialize<T>(text);
  EXPECT_TRUE(same(value, back)) << text;
  EXPECT_EQ(Helper::Serialize(back), text);
}

template <typename T>
bool equal(const T& a, const T& b) {
  return a == b;
}

// ItemIndividual's == looks at the name alone, so comparing the vectors directly would accept a
// list that had lost its prices or flags. The size check comes first to keep b[i] in range.
bool sameItems(const std::vector<ItemIndividual>& a, const std::vector<ItemIndividual>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!sameProperties(a[i], b[i])) return false;
  }
  return true;
}

TEST(XmlRoundTrip, SingleValues) {
  // The smallest int has a magnitude one above the largest, so a reader that parsed the digits as
  // a positive int and then negated would overflow on it.
  for (int v : {0, 4, -1, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
    expectRoundTrip(v, equal<int>);
  }
  expectRoundTrip(true, equal<bool>);
  expectRoundTrip(false, equal<bool>);
  // Each text is easy to damage: blanks can be trimmed, markup characters need escaping, and an
  // XML parser turns a literal carriage return and line feed into a lone line feed.
  for (std::string v : {"", "PastelGoth", " a ", "<&>", "\xE7\x8C\xAB", "a\r\nb", "\n"}) {
    expectRoundTrip(v, equal<std::string>);
  }
}

TEST(XmlRoundTrip, Character) {
  expectRoundTrip(fullCharacter(), equal<Personaje>);
  expectRoundTrip(Personaje(), equal<Personaje>);
  // A present but empty name and two empty lists must stay distinct from the absent ones in
  // Personaje() above.
  Personaje empty("");
  empty.Elementos = std::vector<Elemento>{};
  empty.OrdenPartes = TextArray{};
  expectRoundTrip(empty, equal<Personaje>);
}

TEST(XmlRoundTrip, Lists) {
  expectRoundTrip(TextArray{"Ana", std::nullopt, "", "Bea"}, equal<TextArray>);
  expectRoundTrip(TextArray{}, equal<TextArray>);
  expectRoundTrip(std::vector<std::string>{"Ana", "Bea", ""}, equal<std::vector<std::string>>);
  expectRoundTrip(std::vector<Vector3>{{1, 2, 3}, {-0.0f, 1e-5f, 0.1f}, {}}, equal<std::vector<Vector3>>);
  expectRoundTrip(std::vector<Color>{{1, 1, 1, 1}, {0, 0, 0, 0}, Color::fromBytes(128, 64, 3, 17)},
                  equal<std::vector<Color>>);
  expectRoundTrip(items(), sameItems);
  expectRoundTrip(packs(), equal<std::vector<Paquete>>);
  expectRoundTrip(std::vector<Mundo>{Mundo("PastelGoth", 70, 0), Mundo("Princess", 50, 4), Mundo()},
                  equal<std::vector<Mundo>>);
  expectRoundTrip(std::vector<RegalosDesbloqueados>{RegalosDesbloqueados("Asian", 3), RegalosDesbloqueados()},
                  equal<std::vector<RegalosDesbloqueados>>);
  expectRoundTrip(std::vector<GatoMerge>{GatoMerge(1, 2), GatoMerge(-3, 40)}, equal<std::vector<GatoMerge>>);
  expectRoundTrip(stickers(), equal<std::vector<Sticker>>);
  expectRoundTrip(std::vector<Sticker>{}, equal<std::vector<Sticker>>);
}

TEST(XmlRoundTrip, StickerKindsSurvive) {
  auto back = Helper::Deserialize<std::vector<Sticker>>(Helper::Serialize(stickers()));
  // This stops the test before the indexing below if entries were lost.
  ASSERT_EQ(back.size(), 5u);
  EXPECT_TRUE(std::holds_alternative<ObjetoDragable>(back[0]));
  EXPECT_TRUE(std::holds_alternative<ObjetoDragableLetra>(back[1]));
  // std::get throws when the variant holds the other kind, whereas stickerBase reaches the shared
  // fields of either kind.
  EXPECT_EQ(std::get<ObjetoDragableLetra>(back[1]).Texto, "¡hola!");
  EXPECT_EQ(stickerBase(back[1]).Name, "Letra");
}

TEST(XmlRoundTrip, SpecialFloatsKeepTheirBits) {
  std::vector<Vector3> values = {{INFINITY, -INFINITY, NAN}, {-0.0f, std::numeric_limits<float>::denorm_min(), 0}};
  auto back = Helper::Deserialize<std::vector<Vector3>>(Helper::Serialize(values));
  ASSERT_EQ(back.size(), 2u);
  // The fields are checked one at a time because NaN is unequal to itself, and because -0 equals
  // 0, so its sign has to be asked for separately.
  EXPECT_EQ(back[0].x, INFINITY);
  EXPECT_EQ(back[0].y, -INFINITY);
  EXPECT_TRUE(std::isnan(back[0].z));
  EXPECT_TRUE(back[1].x == 0 && std::signbit(back[1].x));
  EXPECT_EQ(back[1].y, std::numeric_limits<float>::denorm_min());
}

// Every float of a wide spread of bit patterns reads back exactly.
TEST(XmlRoundTrip, FloatsAcrossTheRange) {
  std::vector<Vector3> values;
  // The walk runs from the smallest denormal up to just below infinity, 0x7f800000, in 200 steps.
  // The odd stride varies the low bits of the mantissa as well as the exponent, and f / 3 adds
  // rounded neighbours.
  for (std::uint32_t bits = 1; bits < 0x7f800000u; bits += 0x00a3d71bu) {
    float f;
    std::memcpy(&f, &bits, sizeof f);
    values.push_back({f, -f, f / 3});
  }
  auto back = Helper::Deserialize<std::vector<Vector3>>(Helper::Serialize(values));
  EXPECT_EQ(back, values);
}

TEST(XmlRoundTrip, DoublesAcrossTheRange) {
  std::vector<Paquete> values;
  // This is the same walk for doubles, with 400 patterns below infinity, carried by the pack's
  // price because that field is stored as a double.
  for (std::uint64_t bits = 1; bits < 0x7ff0000000000000ull; bits += 0x0051eb851eb851ebull) {
    double d;
    std::memcpy(&d, &bits, sizeof d);
    values.push_back(Paquete("p", false, d));
  }
  EXPECT_EQ(Helper::Deserialize<std::vector<Paquete>>(Helper::Serialize(values)), values);
}

TEST(XmlShapes, NormalizeAndDetectEveryShape) {
  struct Case {
    std::string shape;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"int", Helper::Serialize(4)},
      {"boolean", Helper::Serialize(true)},
      {"string", Helper::Serialize("x")},
      {"Personaje", Helper::Serialize(fullCharacter())},
      {"ArrayOfString", Helper::Serialize(TextArray{"a", std::nullopt})},
      {"ArrayOfVector3", Helper::Serialize(std::vector<Vector3>{{1, 2, 3}})},
      {"ArrayOfColor", Helper::Serialize(std::vector<Color>{{1, 0, 0, 1}})},
      {"ArrayOfItemIndividual", Helper::Serialize(items())},
      {"ArrayOfPaquete", Helper::Serialize(packs())},
      {"ArrayOfMundo", Helper::Serialize(std::vector<Mundo>{Mundo("A", 1, 0)})},
      {"ArrayOfRegalosDesbloqueados", Helper::Serialize(std::vector<RegalosDesbloqueados>{{"A", 1}})},
      {"ArrayOfGatoMerge", Helper::Serialize(std::vector<GatoMerge>{{1, 2}})},
      {"ArrayOfObjetoDragable", Helper::Serialize(stickers())},
  };
  std::vector<std::string> seen;
  for (const auto& c : cases) {
    // Text fresh from the writer is already in normal form, so normalizing must return it
    // unchanged.
    EXPECT_EQ(normalizeXml(c.shape, c.text), c.text) << c.shape;
    EXPECT_EQ(detectXmlShape(c.text), c.shape);
    seen.push_back(c.shape);
  }
  // The cases have to match xmlShapeNames in content and order. A shape added there without a case
  // here fails this line.
  EXPECT_EQ(seen, xmlShapeNames());
}

TEST(XmlShapes, PlainTextsAreNoShape) {
  // A bare number is not an int shape, since the root element is what counts. Even the right root
  // is not enough: <int>x</int> is turned down for its content.
  for (const char* text : {"0", "PastelGoth", "637450000000000000", "", "<html><body/></html>", "<int>x</int>"}) {
    EXPECT_EQ(detectXmlShape(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace lf
