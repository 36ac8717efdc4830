#pragma once
// Characters of every shape the stored form allows, for tests that must
// hold for any saved character: absent and empty fields, escapes, names in
// other scripts, extreme numbers, absent layer names, two-colour parts.

#include <string>
#include <utility>
#include <vector>

#include "data/records/personaje.h"

namespace lf::test {

// Every optional field set, texts that need escaping, numbers at the edges.
inline Personaje fullCharacter() {
  Personaje p("Mía & <co>");
  p.X = 1.0f / 3;
  p.Y = -1e-7f;
  p.Edad = "";
  p.Resumen = "línea\nsegunda\tcon tab";
  p.Elementos =
      std::vector<Elemento>{Elemento("boca_0", {Color{1, 0.5f, 0.25f, 1}}, "boca", false, Vector3{12.5f, -3, 0}),
                            Elemento("ojos_2", {Color{0.1f, 0.2f, 0.3f, 0.4f}, Color{2, -0.0f, 1e-5f, 1}}, "ojos", true,
                                     Vector3{-0.0f, 1e7f, 3.40282347e38f}),
                            Elemento("pelo_1"), Elemento("", "", true), Elemento()};
  p.OrdenPartes = TextArray{"cuerpo", std::nullopt, "", "  "};
  return p;
}

// A character as the editor saves one: a part in each of the 23 categories
// and the hands, two colours on the sweater, bought items, the layer order.
inline Personaje dressedCharacter(std::string name) {
  const char* categories[] = {"cuerpo",     "boca",    "cejas",  "cachetes", "cabelloFrente", "cabelloAtras",
                              "colitas",    "ojos",    "orejas", "camiseta", "vestido",       "falda",
                              "pantalones", "aretes",  "lentes", "gorro",    "collar",        "sueter",
                              "calcetines", "zapatos", "bolsa",  "alas",     "cuernos",       "manos"};
  Personaje p(std::move(name));
  p.Elementos = std::vector<Elemento>{};
  p.OrdenPartes = TextArray{};
  int n = 0;
  for (const char* c : categories) {
    std::string category = c;
    std::string picture =
        n % 5 == 0 ? category + "Compra_" + std::to_string(n) : category + "_" + std::to_string(n % 18);
    std::vector<Color> colours{Color{0.9f - 0.02f * float(n), 0.75f, 0.5f + 0.01f * float(n), 1}};
    if (category == "sueter") colours.push_back(Color{0.2f, 0.4f, 0.6f, 0.8f});
    p.Elementos->emplace_back(picture, colours, category, n % 7 == 0, Vector3{float(n) * 1.5f, -2.25f, 0});
    p.OrdenPartes->push_back(category);
    ++n;
  }
  return p;
}

struct NamedCharacter {
  const char* shape;
  Personaje record;
};

// One of each shape, named for test output.
inline std::vector<NamedCharacter> everyCharacterShape() {
  Personaje empty("");
  empty.Elementos = std::vector<Elemento>{};
  empty.OrdenPartes = TextArray{};
  Personaje likes("Luna");
  likes.Edad = "17";
  likes.Gustos = "<té> & \"galletas\"";
  likes.Disgustos = "lunes";
  likes.Elementos =
      std::vector<Elemento>{Elemento("ojos_3", {Color{0.04f, 0.78f, 0.12f, 1}}, "ojos", false, {0.5f, -1.25f, 0})};
  return {{"full", fullCharacter()},
          {"nameless", Personaje()},
          {"empty_lists", empty},
          {"texts_and_likes", likes},
          {"dressed", dressedCharacter("Sakura")},
          {"arabic_name", dressedCharacter("قطة")},
          {"japanese_name", dressedCharacter("ねこちゃん")}};
}

}  // namespace lf::test
