// The random look: what it never touches, the rule of the dress top, and
// over a few thousand seeded draws how often each optional part is kept,
// how evenly item numbers fall, and that the last palette entries are never
// drawn.

#include <gtest/gtest.h>

#include <map>

#include "editor/library/paletas.h"
#include "platform/core/random.h"
#include "../support/editor_scene.h"

namespace lf {
namespace {

// The item number a layer shows ("cejas_12" -> 12), or -1 for none.
int numeroDe(const std::string& picture) {
  auto at = picture.find_last_of('_');
  if (picture == "mascara" || at == std::string::npos) return -1;
  // Two-picture sheets end in "_0" after the number.
  std::string head = picture.substr(0, at);
  if (picture.substr(at) == "_0" && head.find('_') != std::string::npos) return numeroDe(head);
  return std::stoi(picture.substr(at + 1));
}

TEST(BibliotecaAzar, NeverTheBodyNorTheHornsAndBothTopsWithADress) {
  test::EditorScene s;
  Random random(7);
  ScopedRandom scoped(random);
  s.control->ponerItem("cuernos", "cuernosCompra_2", false);
  int conVestido = 0;
  for (int i = 0; i < 60; ++i) {
    s.control->generadorRandomDos();
    EXPECT_EQ(s.picture("cuerpo"), "cuerpo_0");
    EXPECT_EQ(s.picture("cuernos"), "cuernosCompra_2");
    for (const char* nunca : {"lentes", "bolsa", "alas", "falda"}) EXPECT_EQ(s.picture(nunca), "mascara") << nunca;
    for (const char* siempre : {"boca", "cejas", "cachetes", "cabelloFrente", "cabelloAtras", "ojos", "camiseta",
                                "pantalones", "aretes", "zapatos"})
      EXPECT_NE(s.picture(siempre), "mascara") << siempre;
    if (s.picture("vestido") != "mascara") {
      ++conVestido;
      EXPECT_NE(s.picture("camiseta"), "mascara");
    }
  }
  EXPECT_GT(conVestido, 0);
}

TEST(BibliotecaAzar, HowOftenEachPartIsDrawn) {
  test::EditorScene s;
  Random random(20240601);
  ScopedRandom scoped(random);
  constexpr int kVeces = 2000;
  std::map<std::string, int> dibujado;
  std::map<int, int> cejas;
  std::map<std::uint32_t, int> pelos, pieles;
  auto clave = [](Color c) {
    return (std::uint32_t(c.r * 255 + 0.5f) << 16) | (std::uint32_t(c.g * 255 + 0.5f) << 8) |
           std::uint32_t(c.b * 255 + 0.5f);
  };
  for (int i = 0; i < kVeces; ++i) {
    s.control->generadorRandomDos();
    for (const char* c : {"gorro", "colitas", "collar", "vestido", "calcetines"})
      dibujado[c] += s.picture(c) != "mascara";
    dibujado["sueter"] += s.picture("sueter_0") != "mascara";
    int n = numeroDe(s.picture("cejas"));
    ASSERT_GE(n, 0);
    ASSERT_LE(n, 17);
    ++cejas[n];
    ++pelos[clave(s.color("cabelloFrente"))];
    ++pieles[clave(s.color("cuerpo"))];
    // One hair colour on every hair layer, one skin colour on the body and hands.
    EXPECT_EQ(s.color("cabelloAtras"), s.color("cabelloFrente"));
    EXPECT_EQ(s.color("manos"), s.color("cuerpo"));
  }
  // Kept with chance 49 in 99, so drawn with 50 in 99; a dress with one in
  // two; socks unless the skirt and trousers pair came up (one in eight).
  const std::pair<const char*, double> kEsperado[] = {{"gorro", 50.0 / 99}, {"colitas", 50.0 / 99},
                                                       {"sueter", 50.0 / 99}, {"collar", 50.0 / 99},
                                                       {"vestido", 0.5},      {"calcetines", 7.0 / 8}};
  for (const auto& [c, p] : kEsperado) EXPECT_NEAR(double(dibujado[c]) / kVeces, p, 0.05) << c;

  // Item numbers 0..17 evenly: chi-squared with 17 degrees of freedom well
  // under its 0.1% point (40.8).
  double chi = 0, esperado = double(kVeces) / 18;
  for (int n = 0; n < 18; ++n) chi += (cejas[n] - esperado) * (cejas[n] - esperado) / esperado;
  EXPECT_LT(chi, 40.8);

  // Every palette entry but the last comes up; the last never does.
  const auto& completos = ColorList::coloresCompletos;
  for (std::size_t k = 0; k + 1 < completos.size(); ++k) EXPECT_GT(pelos[clave(completos[k])], 0) << k;
  EXPECT_EQ(pelos.count(clave(completos.back())), 0u);
  EXPECT_EQ(pelos.size(), completos.size() - 1);
  const auto& piel = ColorList::coloresPiel;
  EXPECT_EQ(pieles.count(clave(piel.back())), 0u);
  EXPECT_EQ(pieles.size(), piel.size() - 1);
}

TEST(BibliotecaAzar, TheSameSeedGivesTheSameLook) {
  test::EditorScene s;
  auto look = [&](std::uint64_t seed) {
    Random random(seed);
    ScopedRandom scoped(random);
    s.control->generadorRandomDos();
    std::vector<std::string> out;
    for (const std::string& c : categorias::edicion()) out.push_back(s.picture(c));
    return out;
  };
  EXPECT_EQ(look(99), look(99));
  EXPECT_NE(look(99), look(100));
}

}  // namespace
}  // namespace lf
