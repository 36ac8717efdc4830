// Composing a character: items put on by name (sheets of one and two
// pictures, hands under sleeves, catalogue paths, names that do not fit),
// reading the character back, applying stored records in editor and scene
// mode, the default and example looks, and XML round trips.

#include "editor/control_juego.h"
#include "shell/ui_manager_dress_up.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "data/xml/helper.h"
#include "editor/partes_ref.h"
#include "support/editor_scene.h"

namespace lf {
namespace {

using Pictures = std::vector<std::pair<std::string, std::string>>;  // layer, picture

// One row of the table below. The items in antes go on in order, then nombre goes on as an item of
// categoria, and the layers named in esperado are compared. Layers left out of esperado are not
// checked, so a row must list each layer it cares about.
struct PonerCase {
  const char* caso;
  Pictures antes;  // items put on first (category, item)
  const char* categoria;
  const char* nombre;
  // Keyed by layer, not by category: one category can reach several layers. Putting on a sweater,
  // for example, is checked on sueter, sueter_0 and manos.
  Pictures esperado;
  // Left at nullptr, the log is not looked at for the row.
  const char* registro = nullptr;  // a fragment the log must hold
};

// The two halves of a pair go to opposite places in the two families. For the body, cuerpo_12_0
// lands on cuerpo and cuerpo_12_1 on cuerpo_1; for the sweater, sueter_12_0 lands on sueter_0 and
// sueter_12_1 on sueter. A sweater of one picture fills sueter_0 and leaves sueter as mascara, the
// empty picture. The hands follow the sweater: ManosMedias with two pictures, ManosSimples with
// one or none.
const PonerCase kPoner[] = {
    {"body of two pictures", {}, "cuerpo", "cuerpo_12", {{"cuerpo", "cuerpo_12_0"}, {"cuerpo_1", "cuerpo_12_1"}}},
    {"body of one picture", {{"cuerpo", "cuerpo_12"}}, "cuerpo", "cuerpo_11",
     {{"cuerpo", "cuerpo_11"}, {"cuerpo_1", "mascara"}}},
    {"sweater of one picture", {}, "sueter", "sueter_10",
     {{"sueter", "mascara"}, {"sueter_0", "sueter_10"}, {"manos", "ManosSimples"}}},
    {"sweater with sleeves", {}, "sueter", "sueter_12",
     {{"sueter", "sueter_12_1"}, {"sueter_0", "sueter_12_0"}, {"manos", "ManosMedias"}}},
    {"catalogue sweater 0", {}, "sueter", "sueterCompra_0",
     {{"sueter", "sueterCompra_0_1"}, {"sueter_0", "sueterCompra_0_0"}, {"manos", "ManosMedias"}}},
    {"catalogue wings", {}, "alas", "alasCompra_3", {{"alas", "alasCompra_3"}}},
    {"category named with its family", {}, "alasCompra", "alasCompra_3", {{"alas", "alasCompra_3"}}},
    {"nothing on a sweater", {{"sueter", "sueter_12"}}, "sueter", "mascara",
     {{"sueter", "mascara"}, {"sueter_0", "mascara"}, {"manos", "ManosSimples"}}},
    {"nothing on a body keeps its tail", {{"cuerpo", "cuerpo_12"}}, "cuerpo", "mascara",
     {{"cuerpo", "mascara"}, {"cuerpo_1", "cuerpo_12_1"}}},
    {"base hands mean nothing", {{"gorro", "gorro_1"}}, "gorro", "manosBASE", {{"gorro", "mascara"}}},
    {"base hands inside a name", {{"gorro", "gorro_1"}}, "gorro", "xmanosBASE_2", {{"gorro", "mascara"}}},
    {"misspelt item", {{"zapatos", "zapatos_15"}}, "zapatos", "zapatoz_3", {{"zapatos", "mascara"}},
     "\"zapatoz_3\" is not an item name of \"zapatos\""},
    {"missing picture", {{"gorro", "gorro_1"}}, "gorro", "gorro_999", {{"gorro", "mascara"}},
     "No picture \"Sprites/gorro/gorro_999\""},
    {"missing sweater empties its parts", {{"sueter", "sueter_12"}}, "sueter", "sueter_999",
     {{"sueter", "mascara"}, {"sueter_0", "mascara"}, {"manos", "ManosSimples"}}, "sueter_999"},
    {"glasses have no free items", {}, "lentes", "lentes_0", {{"lentes", "mascara"}},
     "No picture \"Sprites/lentes/lentes_0\""},
    {"no such layer", {}, "capa", "capa_1", {{"gorro", "mascara"}}, "there is no layer \"capa\""},
};

// Each row gets a scene of its own, so neither the pictures nor the log of one row can satisfy the
// next.
TEST(ControlJuegoPonerItem, PicturesByItemName) {
  for (const PonerCase& c : kPoner) {
    SCOPED_TRACE(c.caso);
    test::EditorScene s;
    // The last argument chooses the target: false dresses the edited character, true a copy in the
    // scene.
    for (const auto& [categoria, item] : c.antes) s.control->ponerItem(categoria, item, false);
    s.control->ponerItem(c.categoria, c.nombre, false);
    for (const auto& [layer, picture] : c.esperado) EXPECT_EQ(s.picture(layer), picture) << layer;
    if (c.registro) {
      EXPECT_TRUE(s.log.contains(c.registro)) << c.registro;
    }
  }
}

// Changing the picture must touch nothing else on the layer, since the player may have coloured,
// moved or mirrored it before choosing another item.
TEST(ControlJuegoPonerItem, LeavesColourPositionAndRotation) {
  test::EditorScene s;
  GameObject& gorro = s.capa("gorro");
  gorro.getComponent<Image>()->setColor({0.2f, 0.4f, 0.6f, 0.8f});
  gorro.setLocalPosition({12, -3, 0});
  // A half turn about the y axis, which is how a mirrored layer is stored. It is the same value a
  // record with its mirrored flag set produces when loaded.
  gorro.setLocalRotation({0, -1, 0, 0});
  s.control->ponerItem("gorro", "gorro_2", false);
  EXPECT_EQ(s.picture("gorro"), "gorro_2");
  EXPECT_EQ(s.color("gorro"), (Color{0.2f, 0.4f, 0.6f, 0.8f}));
  EXPECT_EQ(gorro.localPosition(), (Vector3{12, -3, 0}));
  EXPECT_EQ(gorro.localRotation(), (Quaternion{0, -1, 0, 0}));
}

// Release runs one change late. With gorro_2 on, gorro_1 is unused but still loaded; putting on
// boca_3, a change to another layer, is what lets it go, while gorro_2 stays because the hat still
// shows it.
TEST(ControlJuegoPonerItem, ReleasesPicturesNothingShowsAnyMore) {
  test::EditorScene s;
  Resources& resources = s.engine.resources();
  s.control->ponerItem("gorro", "gorro_1", false);
  s.control->ponerItem("gorro", "gorro_2", false);
  EXPECT_TRUE(resources.isLoaded("Sprites/gorro/gorro_1"));  // released only by the next change
  s.control->ponerItem("boca", "boca_3", false);
  EXPECT_FALSE(resources.isLoaded("Sprites/gorro/gorro_1"));
  EXPECT_TRUE(resources.isLoaded("Sprites/gorro/gorro_2"));
}

// With the last argument true, the target is the scene copy whose name equals the name in
// control->personaje, so that record has to be set before the call.
TEST(ControlJuegoPonerItem, SceneCopyNamedLikeTheCurrentRecord) {
  test::EditorScene s;
  s.mostrarEscena(true);
  GameObject& ana = s.copiaEnEscena("Ana");
  s.control->personaje = Personaje("Ana");
  s.control->ponerItem("sueter", "sueter_12", true);
  // In the copy, sueter_0 is a child of sueter, hence the path. The hands are changed on the copy
  // too, just as they are on the edited character.
  EXPECT_EQ(s.picture(*ana.findChild("sueter/sueter_0")), "sueter_12_0");
  EXPECT_EQ(s.picture(*ana.findChild("manos")), "ManosMedias");
  EXPECT_EQ(s.picture("sueter_0"), "mascara");
  // With no copy of that name the call logs a message and returns without throwing.
  s.control->personaje = Personaje("Nadie");
  s.control->ponerItem("gorro", "gorro_1", true);
  EXPECT_TRUE(s.log.contains("no scene character named \"Nadie\""));
}

// The empty picture normally comes from the shared PartesRef. With that reference cleared, taking
// the hat off has to load Sprites/mascara itself.
TEST(ControlJuegoPonerItem, EmptyPictureWithoutTheSharedPicturesIsTheRealOne) {
  test::EditorScene s;
  s.control->ponerItem("gorro", "gorro_1", false);
  PartesRef::current()->mascara = nullptr;
  s.control->ponerItem("gorro", "mascara", false);
  Image* gorro = s.capa("gorro").getComponent<Image>();
  // Stops here when there is no picture, because the next checks read through the pointer.
  ASSERT_TRUE(gorro->sprite);
  EXPECT_EQ(gorro->sprite->name, "mascara");
  // The name alone would not tell the loaded picture from a placeholder, so the flag is checked as
  // well.
  EXPECT_FALSE(gorro->sprite->placeholder) << "a stand-in was shown instead of the empty picture";
  EXPECT_TRUE(s.engine.resources().isLoaded("Sprites/mascara"));
  EXPECT_FALSE(s.log.contains("\"mascara\"")) << "nothing is missing";
}

// The length of the answer depends on the family, not on how many pictures the item has. Body and
// sweater items give two entries, with mascara filling the second when there is one picture:
// cuerpo 11 gives cuerpo_11 and mascara. Wings and eyes give one entry. A number with no picture
// gives an empty list, with no placeholder in it.
TEST(ControlJuegoSprites, OneOrTwoPictures) {
  test::EditorScene s;
  struct Case {
    const char* tema;
    int indice;
    std::vector<std::string> nombres;
  };
  const Case cases[] = {
      {"cuerpo", 12, {"cuerpo_12_0", "cuerpo_12_1"}},
      {"cuerpo", 11, {"cuerpo_11", "mascara"}},
      {"sueterCompra", 12, {"sueterCompra_12", "mascara"}},
      {"alasCompra", 3, {"alasCompra_3"}},
      {"ojos", 86, {"ojos_86"}},
      {"gorro", 999, {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> got;
    for (const SpritePtr& p : s.control->obtenerSprite(c.tema, c.indice)) got.push_back(p->name);
    EXPECT_EQ(got, c.nombres) << c.tema << " " << c.indice;
  }
}

// A picture handle with only a name, for read-back cases no sheet holds.
SpritePtr named(const std::string& name) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = name;
  return sprite;
}

// Returns a reference into the character's own list, so it is good only until the character is
// rebuilt or destroyed. Elementos must be set before the call, as it is read unchecked;
// construirPersonaje sets it. The first part of the category wins.
const Elemento& parte(const Personaje& p, const std::string& categoria) {
  for (const Elemento& e : *p.Elementos)
    if (e.Categoria == categoria) return e;
  // There is no part to refer to, so throwing ends the running test as a failure.
  throw std::runtime_error("no part " + categoria);
}

// The final _0 is dropped only when it marks the first of two pictures, that is, when a number
// stands before it. So sueter_12_0 reads back as sueter_12 and sueterCompra_0_0 as sueterCompra_0,
// while sueter_0 and cuerpo_0 are already whole item names. In cuerpo_10 the last 0 belongs to the
// number and stays. The sweater's name is read from sueter_0, the layer that is filled with one
// picture or two.
TEST(ControlJuegoConstruir, PictureNamesReadBackAsItemNames) {
  struct Case {
    const char* layer;
    const char* picture;
    const char* categoria;
    const char* nombre;
  };
  const Case cases[] = {
      {"sueter_0", "sueter_0", "sueter", "sueter_0"},
      {"sueter_0", "sueter_12_0", "sueter", "sueter_12"},
      {"sueter_0", "sueterCompra_0_0", "sueter", "sueterCompra_0"},
      {"sueter_0", "mascara", "sueter", "mascara"},
      {"cuerpo", "cuerpo_3_0", "cuerpo", "cuerpo_3"},
      {"cuerpo", "cuerpo_0_0", "cuerpo", "cuerpo_0"},
      {"cuerpo", "cuerpo_10", "cuerpo", "cuerpo_10"},
      {"cuerpo", "cuerpo_0", "cuerpo", "cuerpo_0"},
      {"gorro", "gorro_10", "gorro", "gorro_10"},
      {"camiseta", "camisetaCompra_20", "camiseta", "camisetaCompra_20"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    test::EditorScene s;
    // Set directly on the image, past ponerItem, so that names can be tried without a picture file
    // behind them.
    s.capa(c.layer).getComponent<Image>()->setSprite(named(c.picture));
    s.control->construirPersonaje();
    EXPECT_EQ(parte(s.control->personaje, c.categoria).Nombre, c.nombre);
  }
}

// Reading back gives one part per entry of categorias::edicion(), in that order, whether or not
// the part was touched. Only the sweater carries two colours; the body has one although it also
// has two layers.
TEST(ControlJuegoConstruir, OnePartPerCategoryWithColoursPlaceAndMirroring) {
  test::EditorScene s;
  s.control->ponerItem("sueter", "sueter_12", false);
  s.capa("sueter").getComponent<Image>()->setColor({0.1f, 0.2f, 0.3f, 1});
  s.capa("sueter_0").getComponent<Image>()->setColor({0.4f, 0.5f, 0.6f, 1});
  s.capa("gorro").setLocalPosition({12.5f, -3, 0});
  s.control->rotarObjetoActivo("lentes");
  s.control->construirPersonaje();
  const Personaje& p = s.control->personaje;
  ASSERT_TRUE(p.Elementos);
  // Must hold before the loop, which indexes both lists with the same i.
  ASSERT_EQ(p.Elementos->size(), categorias::edicion().size());
  for (std::size_t i = 0; i < p.Elementos->size(); ++i) {
    const Elemento& e = (*p.Elementos)[i];
    EXPECT_EQ(e.Categoria, categorias::edicion()[i]);
    EXPECT_EQ(e.Rotado, e.Categoria == "lentes") << *e.Categoria;
    EXPECT_EQ(e.Color->size(), e.Categoria == "sueter" ? 2u : 1u);
  }
  const Elemento& sueter = parte(p, "sueter");
  EXPECT_EQ(sueter.Nombre, "sueter_12");
  EXPECT_EQ((*sueter.Color)[0], (Color{0.4f, 0.5f, 0.6f, 1}));  // the front picture first
  EXPECT_EQ((*sueter.Color)[1], (Color{0.1f, 0.2f, 0.3f, 1}));
  EXPECT_EQ(parte(p, "gorro").Posicion, (Vector3{12.5f, -3, 0}));
  // Layers left alone are read as well: the ears still show the picture the scene starts with, and
  // empty wings are saved as mascara and not left out.
  EXPECT_EQ(parte(p, "orejas").Nombre, "orejas_0");
  EXPECT_EQ(parte(p, "alas").Nombre, "mascara");
  ASSERT_TRUE(p.OrdenPartes);
  // The saved order lists layers from back to front, one per sibling index from 0 to 23, and the
  // hands have an entry of their own in it.
  EXPECT_EQ(p.OrdenPartes->size(), 24u);
  EXPECT_EQ((*p.OrdenPartes)[12], "manos");
}

// Puts category before name for easy reading; the Elemento constructor takes them the other way
// round. Left out, colores is an empty list, which loading treats as no colour to apply.
Elemento part(const std::string& categoria, const std::string& nombre, std::vector<Color> colores = {},
              Vector3 posicion = {}, bool rotado = false) {
  return Elemento(nombre, std::move(colores), categoria, rotado, posicion);
}

// A record named Ana with no layer order, so loading it falls back to the default order unless the
// caller fills in OrdenPartes.
Personaje registro(std::vector<Elemento> partes) {
  Personaje p("Ana");
  p.Elementos = std::move(partes);
  return p;
}

// Four zeros count as no colour, so the layer keeps the one it had, as it does with an empty list.
// With two colours the first goes to sueter_0 and the second to sueter: for {rosa, azul}, sueter_0
// turns rosa and sueter azul. A body colour is copied to the hands.
TEST(ControlJuegoColocar, ColoursOfARecord) {
  // previo is a grey that no case stores, so a layer left alone can be told from one that was
  // reset to white.
  const Color rosa{1, 0.5f, 0.75f, 1}, azul{0.2f, 0.3f, 1, 1}, previo{0.3f, 0.3f, 0.3f, 1};
  struct Case {
    const char* caso;
    Elemento e;
    std::vector<std::pair<std::string, Color>> esperado;
  };
  const Case cases[] = {
      {"no colour stored", part("cejas", "cejas_3", {{0, 0, 0, 0}}), {{"cejas", previo}}},
      {"one colour", part("cejas", "cejas_3", {rosa}), {{"cejas", rosa}}},
      {"body colours the hands", part("cuerpo", "cuerpo_3", {rosa}), {{"cuerpo", rosa}, {"manos", rosa}}},
      {"sweater front and back", part("sueter", "sueter_12", {rosa, azul}), {{"sueter", azul}, {"sueter_0", rosa}}},
      {"no colour list", part("cejas", "cejas_3"), {{"cejas", previo}}},
      // Stored as written; only drawing clamps.
      {"above one", part("cejas", "cejas_3", {{255, 255, 255, 1}}), {{"cejas", {255, 255, 255, 1}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caso);
    test::EditorScene s;
    for (const char* layer : {"cejas", "cuerpo", "manos", "sueter", "sueter_0"})
      s.capa(layer).getComponent<Image>()->setColor(previo);
    s.control->colocarPersonaje(registro({c.e}));
    for (const auto& [layer, color] : c.esperado) EXPECT_EQ(s.color(layer), color) << layer;
  }
}

// The same stored place means different things in the two modes. In the editor (0, 0, 0) reads as
// no place stored and the mouth stays at (5, 5, 0); on a scene copy it is a real place and moves
// the mouth to the origin.
TEST(ControlJuegoColocar, PositionsInEditorAndSceneMode) {
  const Vector3 previo{5, 5, 0};
  struct Case {
    bool escena;
    Vector3 guardada, esperada;
  };
  const Case cases[] = {
      {false, {0, 0, 0}, previo},       // the editor keeps a layer where it is for (0, 0, 0)
      {false, {10, -3, 0}, {10, -3, 0}},
      {true, {0, 0, 0}, {0, 0, 0}},     // a scene copy takes every stored place
      {true, {10, -3, 0}, {10, -3, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.escena ? "scene" : "editor") + " " + std::to_string(c.guardada.x));
    test::EditorScene s;
    GameObject* raiz = s.personaje;
    // For scene mode the copy must exist and control->personaje must carry its name, because that
    // is how colocarPersonaje finds its target. The checks then look at the copy's mouth in place
    // of the edited one.
    if (c.escena) {
      s.mostrarEscena(true);
      raiz = &s.copiaEnEscena("Ana");
      s.control->personaje = Personaje("Ana");
    }
    GameObject* boca = raiz->findChild("boca");
    boca->setLocalPosition(previo);
    s.control->colocarPersonaje(registro({part("boca", "boca_3", {}, c.guardada)}));
    EXPECT_EQ(boca->localPosition(), c.esperada);
    EXPECT_EQ(s.picture(*boca), "boca_3");
    if (c.escena) {
      EXPECT_EQ(s.picture("boca"), "boca_0");  // the edited character is left alone
    }
  }
}

// Of a background part only the picture is used: the stored red and the place (7, 7, 0) are
// dropped, leaving white at the origin. A base part is passed over entirely even though it names a
// real body picture, and the parts after it still load.
TEST(ControlJuegoColocar, BaseAndBackgroundParts) {
  test::EditorScene s;
  GameObject* fondo = s.capas->obtenerItem("fondo");
  s.control->colocarPersonaje(registro({part("base", "cuerpo_3", {{1, 0, 0, 1}}, {4, 4, 0}),
                                        part("fondo", "fondo_3", {{1, 0, 0, 1}}, {7, 7, 0}),
                                        part("boca", "boca_3")}));
  EXPECT_EQ(s.picture(*fondo), "fondo_3");
  EXPECT_EQ(fondo->getComponent<Image>()->color, (Color{1, 1, 1, 1}));
  EXPECT_EQ(fondo->localPosition(), (Vector3{}));
  EXPECT_EQ(s.picture("cuerpo"), "cuerpo_0");  // "base" puts nothing on
  EXPECT_EQ(s.picture("boca"), "boca_3");
}

// Loading turns back layers mirrored earlier, both where the record lists the part unmirrored
// (cejas) and where it does not mention it (boca, alas). Without that, mirroring from the last
// character would be saved into the next one.
TEST(ControlJuegoColocar, MirroringComesFromTheRecordOnly) {
  test::EditorScene s;
  // Mirrored before the load: the record says otherwise (or nothing) for these.
  for (const char* c : {"cejas", "boca", "alas"}) s.control->rotarObjetoActivo(c);
  s.control->colocarPersonaje(registro({part("gorro", "gorro_1", {}, {}, true), part("cejas", "cejas_3")}));
  EXPECT_EQ(s.capa("gorro").localRotation(), (Quaternion{0, -1, 0, 0}));
  for (const char* c : {"cejas", "boca", "alas"}) EXPECT_EQ(s.capa(c).localRotation(), Quaternion::identity()) << c;
  // Read back, only the part the record mirrored is saved mirrored.
  s.control->construirPersonaje();
  for (const Elemento& e : *s.control->personaje.Elementos) EXPECT_EQ(e.Rotado, e.Categoria == "gorro") << *e.Categoria;
}

TEST(ControlJuegoColocar, LayerOrderSavedOrDefault) {
  test::EditorScene s;
  Personaje p = registro({part("gorro", "gorro_1")});
  // Position in this list is sibling index: by default the wings are at 0, the back, and the hat
  // at 23, the front. Swapping the two ends makes a saved order that cannot be mistaken for the
  // default.
  TextArray orden = s.capas->ObtenerOrdenCapas();
  std::swap(orden[0], orden[23]);  // hat at the back, wings in front
  p.OrdenPartes = orden;
  s.control->colocarPersonaje(p);
  EXPECT_EQ(s.capa("gorro").siblingIndex(), 0);
  EXPECT_EQ(s.capa("alas").siblingIndex(), 23);
  // Without a saved order the default is put back, so the hat returns from 0 to 23; the order of
  // the previous record does not linger.
  p.OrdenPartes.reset();
  s.control->colocarPersonaje(p);
  EXPECT_EQ(s.capa("gorro").siblingIndex(), 23);
}

// The hat appears twice on purpose. gorro_999 fails and empties the layer, then gorro_1 is
// applied, so an earlier failure does not block a later part of the same category. The unknown
// layer and the part with an empty name are passed over as well.
TEST(ControlJuegoColocar, PartsThatDoNotFitAreSkippedAndTheRestLoads) {
  test::EditorScene s;
  s.control->colocarPersonaje(registro({part("zapatos", "zapatoz_3"), part("gorro", "gorro_999"),
                                        part("capa", "capa_1"), part("", ""), part("ojos", "ojos_86"),
                                        part("gorro", "gorro_1", {{0.5f, 0.5f, 1, 1}})}));
  EXPECT_EQ(s.picture("zapatos"), "mascara");
  EXPECT_EQ(s.picture("ojos"), "ojos_86");
  EXPECT_EQ(s.picture("gorro"), "gorro_1");
  EXPECT_EQ(s.color("gorro"), (Color{0.5f, 0.5f, 1, 1}));
  EXPECT_TRUE(s.log.contains("zapatoz_3"));
  EXPECT_TRUE(s.log.contains("gorro_999"));
}

// What is shown and what is saved may differ. A part whose item has no picture shows mascara, but
// its stored name is kept aside and written back, so loading and saving a record does not lose it.
TEST(ControlJuegoColocar, ItemsTheGameCannotShowKeepTheirNamesUntilThePartIsChanged) {
  test::EditorScene s;
  // Reads the name that saving would write now. Each call rebuilds control->personaje, so it
  // changes the record as well as reading it. A missing category gives (none), which cannot be
  // confused with a part that has no name.
  auto guardado = [&](const char* c) {
    s.control->construirPersonaje();
    for (const Elemento& e : *s.control->personaje.Elementos)
      if (e.Categoria == c) return e.Nombre.value_or("");
    return std::string("(none)");
  };
  // A newer game's hat, a removed sweater and an item outside the naming scheme.
  s.control->colocarPersonaje(registro({part("gorro", "gorroCompra_900"), part("sueter", "sueter_999"),
                                        part("zapatos", "zapatoz_3"), part("ojos", "ojos_86")}));
  EXPECT_EQ(s.picture("gorro"), "mascara");
  EXPECT_EQ(guardado("gorro"), "gorroCompra_900");
  EXPECT_EQ(guardado("sueter"), "sueter_999");
  EXPECT_EQ(guardado("zapatos"), "zapatoz_3");
  EXPECT_EQ(guardado("ojos"), "ojos_86");
  // The player puts something on a part (even nothing): that part is theirs now.
  s.control->ponerItem("gorro", "gorro_1", false);
  s.control->ponerItem("sueter", "mascara", false);
  EXPECT_EQ(guardado("gorro"), "gorro_1");
  // Choosing nothing counts as a change, so the sweater is now saved as mascara and not as
  // sueter_999. The shoes were not touched and keep their stored name.
  EXPECT_EQ(guardado("sueter"), "mascara");
  EXPECT_EQ(guardado("zapatos"), "zapatoz_3");
  // Another record, or a new look, forgets what the last one kept.
  s.control->colocarPersonaje(registro({part("ojos", "ojos_12")}));
  EXPECT_EQ(guardado("zapatos"), "mascara");
  s.control->colocarPersonaje(registro({part("zapatos", "zapatos_999")}));
  s.control->reestablecerPersonaje();
  EXPECT_EQ(guardado("zapatos"), "mascara");
  // A scene copy keeps nothing for the edited character.
  s.control->personaje.Name = "Ana";
  s.copiaEnEscena("Ana");
  s.mostrarEscena(true);
  s.control->colocarPersonaje(registro({part("gorro", "gorroCompra_900")}));
  s.mostrarEscena(false);
  EXPECT_EQ(guardado("gorro"), "mascara");
}

// The initial places are taken once, when the scene starts, from where the template's layers stand
// then. The callback given to EditorScene prepares objects ahead of that start, which is why the
// hat is moved to (3, 4, 0) inside it.
TEST(ControlJuegoInicio, StartStepsAndInitialPositions) {
  registerBehaviour<UIManagerDressUp>();
  GameObject* menu = nullptr;
  test::EditorScene s([&menu](Engine& engine) {
    // The dress-up screen's manager opens its main menu at the editor's start.
    auto* screens = engine.createObject("UIManagerDressUp")->addComponent<UIManagerDressUp>();
    menu = engine.createObject("PanelStart");
    // Closed beforehand, so finding it active later shows that the start opened it.
    menu->setActive(false);
    screens->_panelStart = menu;
    // The template as laid out when the scene starts gives the initial places.
    buscarEnEscena(engine, "Personaje")->findChild("gorro")->setLocalPosition({3, 4, 0});
  });
  EXPECT_TRUE(menu->activeSelf());
  EXPECT_EQ(s.control->categorias, categorias::edicion());
  // pInicial is static and outlives the scene; an exact size shows that entries from scenes built
  // earlier do not pile up in it.
  EXPECT_EQ(ControlJuego::pInicial.size(), categorias::edicion().size());
  EXPECT_EQ(s.control->obtenerPosicionInicial("gorro"), (Vector3{3, 4, 0}));
  EXPECT_EQ(s.control->obtenerPosicionInicial("boca"), (Vector3{}));
  // At the start the list of parts is present but empty, which is not equal to a character without
  // a list.
  EXPECT_EQ(s.control->personaje, [] {
    Personaje p;
    p.Elementos.emplace();
    return p;
  }());
  // Later moves do not change them.
  s.capa("gorro").setLocalPosition({9, 9, 0});
  EXPECT_EQ(s.control->obtenerPosicionInicial("gorro"), (Vector3{3, 4, 0}));
}

// The picture on each layer after a reset, keyed by layer. Ears and horns have no entry because a
// reset does not change them. The example look starts from this same table and replaces ten of its
// entries.
const Pictures kDefecto = {
    {"cuerpo", "cuerpo_0"}, {"cuerpo_1", "mascara"}, {"ojos", "ojos_87"}, {"boca", "boca_0"},
    {"cachetes", "cachetes_20"}, {"cejas", "cejas_36"}, {"cabelloFrente", "cabelloFrente_0"},
    {"cabelloAtras", "mascara"}, {"colitas", "mascara"}, {"collar", "mascara"}, {"aretes", "mascara"},
    {"lentes", "mascara"}, {"gorro", "mascara"}, {"camiseta", "mascara"}, {"falda", "mascara"},
    {"pantalones", "mascara"}, {"vestido", "mascara"}, {"sueter", "mascara"}, {"sueter_0", "mascara"},
    {"manos", "ManosSimples"}, {"calcetines", "mascara"}, {"zapatos", "mascara"}, {"alas", "mascara"},
    {"bolsa", "mascara"}};

// Dresses the edited character in everything, moved, mirrored, coloured and re-ordered.
void disfrazar(test::EditorScene& s) {
  // Includes a body and a sweater of two pictures, so that cuerpo_1 and manos also differ from the
  // default look and have to be put back.
  for (const auto& [c, item] : Pictures{{"cuerpo", "cuerpo_12"}, {"sueter", "sueter_12"}, {"gorro", "gorro_1"},
                                        {"alas", "alasCompra_3"}, {"orejas", "orejas_5"},
                                        {"cuernos", "cuernosCompra_2"}, {"ojos", "ojos_12"}, {"vestido", "vestido_5"}})
    s.control->ponerItem(c, item, false);
  s.capa("gorro").setLocalPosition({20, 30, 0});
  s.capa("ojos").setLocalPosition({-4, 6, 0});
  s.control->rotarObjetoActivo("cabelloFrente");
  for (const char* c : {"cuerpo", "manos", "sueter", "sueter_0", "camiseta", "cejas"})
    s.capa(c).getComponent<Image>()->setColor({0.5f, 0.25f, 0.75f, 0.5f});
  // Moves the wings from the back to the front; the default look must return them to index 0.
  s.capa("alas").setAsLastSibling();
  s.control->personaje.Name = "Ana";
  s.control->personaje.Gustos = "fresas";
}

TEST(ControlJuegoLooks, DefaultLook) {
  test::EditorScene s;
  disfrazar(s);
  s.control->reestablecerPersonaje();
  for (const auto& [layer, picture] : kDefecto) EXPECT_EQ(s.picture(layer), picture) << layer;
  // Ears and horns keep what they showed; nothing stays mirrored.
  EXPECT_EQ(s.picture("orejas"), "orejas_5");
  EXPECT_EQ(s.picture("cuernos"), "cuernosCompra_2");
  EXPECT_EQ(s.capa("cabelloFrente").localRotation(), Quaternion::identity());
  EXPECT_EQ(s.capa("gorro").localPosition(), (Vector3{}));
  EXPECT_EQ(s.capa("ojos").localPosition(), (Vector3{}));
  EXPECT_EQ(s.capa("alas").siblingIndex(), 0);
  // Two whites that draw alike but compare as different: a reset stores 255 per channel on
  // camiseta, cejas and sueter_0, and 1 on cuerpo, manos and sueter. They are saved as stored, so
  // swapping one for the other would change the written record.
  const Color guardado{255, 255, 255, 1}, blanco{1, 1, 1, 1};
  for (const char* c : {"camiseta", "cejas", "sueter_0"}) EXPECT_EQ(s.color(c), guardado) << c;
  for (const char* c : {"cuerpo", "manos", "sueter"}) EXPECT_EQ(s.color(c), blanco) << c;
  const Personaje& p = s.control->personaje;
  // The text fields must be absent, not merely empty, while the list of parts stays present with
  // nothing in it.
  EXPECT_FALSE(p.Name || p.Gustos || p.Disgustos || p.Edad || p.Resumen);
  ASSERT_TRUE(p.Elementos);
  EXPECT_TRUE(p.Elementos->empty());
}

// Starting from a fully dressed character shows that the example clears what was on before: layers
// it does not dress must match the default table, not the disguise.
TEST(ControlJuegoLooks, ExampleLook) {
  test::EditorScene s;
  disfrazar(s);
  s.control->colocarLaila();
  Pictures esperado = kDefecto;
  for (const auto& [c, item] : Pictures{{"cabelloFrente", "cabelloFrente_20"}, {"colitas", "colitas_4"},
                                        {"ojos", "ojos_86"}, {"collar", "collar_3"}, {"aretes", "aretes_6"},
                                        {"gorro", "gorro_1"}, {"camiseta", "camiseta_0"}, {"falda", "falda_22"},
                                        {"calcetines", "calcetines_27"}, {"zapatos", "zapatos_15"}})
    for (auto& [layer, picture] : esperado)
      if (layer == c) picture = item;
  for (const auto& [layer, picture] : esperado) EXPECT_EQ(s.picture(layer), picture) << layer;
  const Color piel = Color::fromBytes(253, 237, 223), rosa = Color::fromBytes(255, 133, 208);
  // The sueter layer takes the skin colour along with body and hands even though it shows the
  // empty picture here.
  for (const char* c : {"cuerpo", "manos", "sueter"}) EXPECT_EQ(s.color(c), piel) << c;
  for (const char* c : {"cabelloFrente", "colitas"}) EXPECT_EQ(s.color(c), rosa) << c;
  EXPECT_EQ(s.color("camiseta"), (Color{255, 255, 255, 1}));
  EXPECT_EQ(s.capa("cabelloFrente").localRotation(), Quaternion::identity());
  EXPECT_FALSE(s.control->personaje.Name);
}

// Reads the character, resets it, applies the reading and reads again.
std::pair<std::string, std::string> idaYVuelta(test::EditorScene& s) {
  // The reset comes between the two readings so that the second one is built from the record and
  // not from what was still on screen. It also empties control->personaje, which is why the parsed
  // copy is made first and assigned back before it is applied; that restores the name and the
  // other text fields.
  s.control->construirPersonaje();
  std::string antes = Helper::Serialize(s.control->personaje);
  Personaje leido = Helper::Deserialize<Personaje>(antes);
  s.control->reestablecerPersonaje();
  s.control->personaje = leido;
  s.control->colocarPersonaje(leido);
  s.control->construirPersonaje();
  return {antes, Helper::Serialize(s.control->personaje)};
}

// Takes the records stored in the preview scene, from the first VistaPreviaEditor component found.
// Objects without components are skipped, and with no such component the list is empty, which the
// caller's size check turns into a failure.
std::vector<std::string> registrosDeLaVistaPrevia() {
  std::ifstream in(test::assetRoot() + "/scenes/editor_preview.json");
  nlohmann::json scene = nlohmann::json::parse(in);
  for (const auto& o : scene["objects"])
    for (const auto& c : o.value("components", nlohmann::json::array()))
      if (c["type"] == "VistaPreviaEditor") return c["registros"].get<std::vector<std::string>>();
  return {};
}

TEST(ControlJuegoLooks, XmlRoundTripsGiveTheSameText) {
  struct Case {
    std::string caso;
    std::function<void(test::EditorScene&)> vestir;
  };
  std::vector<Case> cases = {
      {"example", [](test::EditorScene& s) { s.control->colocarLaila(); }},
      {"default", [](test::EditorScene& s) { s.control->reestablecerPersonaje(); }},
      {"dressed, moved, mirrored and re-ordered", disfrazar},
  };
  auto registros = registrosDeLaVistaPrevia();
  ASSERT_EQ(registros.size(), 3u);
  // Each closure copies its own text, and the label keeps only the first 80 characters so that a
  // failure stays readable.
  for (const std::string& xml : registros)
    cases.push_back({"record " + xml.substr(0, 80), [xml](test::EditorScene& s) {
                       Personaje p = Helper::Deserialize<Personaje>(xml);
                       s.control->personaje = p;
                       s.control->colocarPersonaje(p);
                     }});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caso);
    test::EditorScene s;
    c.vestir(s);
    auto [antes, despues] = idaYVuelta(s);
    EXPECT_EQ(antes, despues);
    // Two texts that both lacked the layer order would also be equal, so its presence is checked
    // separately.
    EXPECT_NE(antes.find("<OrdenPartes>"), std::string::npos);
  }
}

// Guards the 255 white across reading and writing: it must not be clamped or scaled to 1 on the
// way to the XML, where it appears as 255.
TEST(ControlJuegoLooks, StoredWhiteIsWrittenAsItWasSet) {
  test::EditorScene s;
  s.control->reestablecerPersonaje();
  s.control->construirPersonaje();
  const Elemento& camiseta = parte(s.control->personaje, "camiseta");
  EXPECT_EQ((*camiseta.Color)[0], (Color{255, 255, 255, 1}));
  std::string xml = Helper::Serialize(s.control->personaje);
  EXPECT_NE(xml.find("<r>255</r>"), std::string::npos);
}

TEST(ControlJuegoColocar, SceneCopyGetsTheRecordAndTheEditedCharacterNothing) {
  test::EditorScene s;
  s.control->colocarLaila();
  s.control->construirPersonaje();
  // Copied by value before the reset, which empties control->personaje. The name is added by hand
  // because the example look leaves it unset.
  Personaje laila = s.control->personaje;
  laila.Name = "Laila";
  s.control->reestablecerPersonaje();
  s.mostrarEscena(true);
  GameObject& copia = s.copiaEnEscena("Laila");
  s.control->personaje = laila;
  s.control->colocarPersonaje(laila);
  EXPECT_EQ(s.picture(*copia.findChild("cabelloFrente")), "cabelloFrente_20");
  EXPECT_EQ(copia.findChild("cabelloFrente")->getComponent<Image>()->color, Color::fromBytes(255, 133, 208));
  // The edited character still shows the default hair from the reset above, not the example's
  // cabelloFrente_20.
  EXPECT_EQ(s.picture("cabelloFrente"), "cabelloFrente_0");
  // The record passed in is still named Laila and a copy of that name exists, yet nothing is
  // found: the target is chosen by control->personaje alone.
  s.control->personaje = Personaje("Nadie");
  s.control->colocarPersonaje(laila);
  EXPECT_TRUE(s.log.contains("no scene character named \"Nadie\""));
}

}  // namespace
}  // namespace lf
