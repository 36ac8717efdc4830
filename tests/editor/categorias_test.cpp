// The dress-up vocabulary: category lists with substring membership, item
// names to numbers and paths, and picture names back to item names.

#include "editor/categorias.h"

#include <gtest/gtest.h>

namespace lf {
namespace {

struct Membership {
  const char* categoria;
  bool cara, color, porComprar;
};

// Every editing category with its membership of the three lists that hold
// any of them; none belongs to the other four.
const Membership kCategorias[] = {
    {"cuerpo", false, true, false},      {"boca", true, false, false},        {"cejas", true, true, false},
    {"cachetes", true, false, false},    {"cabelloFrente", true, true, false}, {"cabelloAtras", false, true, false},
    {"colitas", false, true, false},     {"ojos", true, false, true},         {"orejas", true, false, false},
    {"camiseta", false, false, false},   {"vestido", false, false, false},    {"falda", false, false, false},
    {"pantalones", false, false, false}, {"aretes", true, false, false},      {"lentes", true, false, false},
    {"gorro", true, false, false},       {"collar", true, false, false},      {"sueter", false, false, false},
    {"calcetines", false, false, false}, {"zapatos", false, false, false},    {"bolsa", false, false, true},
    {"alas", false, true, true},         {"cuernos", true, true, true},
};

TEST(Categorias, EditingOrderAndListMembership) {
  const auto& order = categorias::edicion();
  ASSERT_EQ(order.size(), std::size(kCategorias));
  const ListaCategorias color{categorias::kItemsColor}, porComprar{categorias::kItemsPorComprar};
  for (std::size_t i = 0; i < order.size(); ++i) {
    const Membership& m = kCategorias[i];
    SCOPED_TRACE(m.categoria);
    EXPECT_EQ(order[i], m.categoria);
    EXPECT_EQ(categorias::itemsCara.contiene(m.categoria), m.cara);
    EXPECT_EQ(color.contiene(m.categoria), m.color);
    EXPECT_EQ(porComprar.contiene(m.categoria), m.porComprar);
    EXPECT_FALSE(categorias::itemsNoP.contiene(m.categoria));
    EXPECT_FALSE(categorias::categoriasEspecial.contiene(m.categoria));
    EXPECT_FALSE(categorias::categoriasConLados.contiene(m.categoria));
    EXPECT_FALSE(categorias::itemsDrag.contiene(m.categoria));
  }
}

TEST(Categorias, MembershipIsASubstringTest) {
  struct Case {
    ListaCategorias lista;
    const char* nombre;
    bool miembro;
  };
  const Case cases[] = {
      {categorias::itemsCara, "ojo", true},         // part of "ojos"
      {categorias::itemsCara, "cabello", true},     // part of "cabelloFrente"
      {categorias::itemsCara, "s_bo", true},        // across two names
      {categorias::itemsNoP, "manoD", true},
      {categorias::itemsNoP, "mano", true},
      {categorias::categoriasEspecial, "ojoI", true},
      {categorias::categoriasEspecial, "ojos", false},
      {categorias::itemsDrag, "texto", true},
      {categorias::itemsDrag, "fondo", false},
      {categorias::itemsCara, "Ojos", false},       // case matters
  };
  for (const Case& c : cases) EXPECT_EQ(c.lista.contiene(c.nombre), c.miembro) << c.nombre << " in " << c.lista.texto;
}

TEST(Categorias, ItemPaths) {
  struct Case {
    const char* tema;
    int indice;
    const char* ruta;
  };
  const Case cases[] = {
      {"cuerpo", 12, "Sprites/cuerpo/cuerpo_12"},
      {"alasCompra", 3, "Sprites/alas/alasCompra_3"},
      {"cabelloFrente", 20, "Sprites/cabelloFrente/cabelloFrente_20"},
      {"sueterCompra", 0, "Sprites/sueter/sueterCompra_0"},
  };
  for (const Case& c : cases) EXPECT_EQ(rutaDeItem(c.tema, c.indice), c.ruta);
}

TEST(Categorias, ItemNumbers) {
  struct Case {
    const char* nombre;
    const char* prefijo;
    std::optional<int> numero;
  };
  const Case cases[] = {
      {"cabelloFrente_20", "cabelloFrente_", 20},
      {"alasCompra_3", "alasCompra_", 3},
      {"cuerpo_0", "cuerpo_", 0},
      {"ojos_007", "ojos_", 7},
      {"zapatoz_3", "zapatos_", std::nullopt},     // another category's name
      {"alasCompra_3", "alas_", std::nullopt},      // the catalogue family needs its suffix
      {"gorro_", "gorro_", std::nullopt},           // no number
      {"gorro_1a", "gorro_", std::nullopt},         // trailing letters
      {"gorro_-1", "gorro_", std::nullopt},
      {"gorro_ 1", "gorro_", std::nullopt},
      {"gorro_1234567890", "gorro_", std::nullopt}, // too long for a number of the game
      {"", "gorro_", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(numeroDeItem(c.nombre, c.prefijo), c.numero) << c.nombre;
}

TEST(Categorias, PictureNamesBackToItemNames) {
  struct Case {
    const char* imagen;
    const char* item;
  };
  const Case cases[] = {
      {"sueter_12_0", "sueter_12"},
      {"cuerpo_3_0", "cuerpo_3"},
      // Item 0 of a two-picture sheet keeps its own number.
      {"cuerpo_0_0", "cuerpo_0"},
      {"sueterCompra_0_0", "sueterCompra_0"},
      {"sueterCompra_10_0", "sueterCompra_10"},
      // Names that are already item names stay as they are.
      {"cuerpo_10", "cuerpo_10"},
      {"sueter_0", "sueter_0"},
      {"cuerpo_0", "cuerpo_0"},
      {"mascara", "mascara"},
      {"sueter_12_1", "sueter_12_1"},
      // Only a final "_0" after "_" and digits goes.
      {"_0", "_0"},
      {"12_0", "12_0"},
      {"a__0", "a__0"},
      {"sueter_x_0", "sueter_x_0"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(sinSufijoDeHoja(c.imagen), c.item) << c.imagen;
}

TEST(Categorias, RemovingEveryOccurrence) {
  EXPECT_EQ(quitarTodo("alasCompra", "Compra"), "alas");
  EXPECT_EQ(quitarTodo("CompraCompraX", "Compra"), "X");
  EXPECT_EQ(quitarTodo("cuerpo_0_0", "_0"), "cuerpo");
  EXPECT_EQ(quitarTodo("gorro", ""), "gorro");
}

}  // namespace
}  // namespace lf
