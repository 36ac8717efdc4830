// The layer registry of the edited character: which objects are layers,
// lookups by name, the stacking order (default, read, saved, moved one step)
// and a main scene loaded again after another scene.

#include "editor/mover_capa.h"

#include <gtest/gtest.h>

#include <random>

#include "editor/registro.h"
#include "support/editor_scene.h"

namespace lf {
namespace {

// Position in this list is the sibling index expected under the character's root, counted from the
// bottom: alas is 0, cuerpo 3, gorro 23. The tests below take their expected indices from it, so
// adding or moving a layer in the template means changing this list and the literal positions 3,
// 22 and 23 in the cases.
const std::vector<std::string> kOrden = {
    "alas",   "cabelloAtras", "colitas", "cuerpo",   "calcetines", "zapatos", "pantalones",    "falda",
    "camiseta", "vestido",    "sueter",  "bolsa",    "manos",      "collar",  "boca",          "cachetes",
    "ojos",   "cejas",        "orejas",  "cabelloFrente", "lentes", "aretes", "cuernos",       "gorro"};

// Turns the optional entries into plain strings so an order can be compared with kOrden. An entry
// without a value becomes "<absent>", which matches no layer name, so a gap fails the comparison
// and shows up in its output.
std::vector<std::string> nombres(const TextArray& orden) {
  std::vector<std::string> out;
  for (const auto& n : orden) out.push_back(n.value_or("<absent>"));
  return out;
}

TEST(MoverCapa, RegistersTheDirectChildrenOfTheRootInTemplateOrder) {
  test::EditorScene s;
  EXPECT_EQ(s.capas->capasActuales, kOrden);
  // The loop below indexes layers by kOrden's positions, so a size mismatch has to stop the test
  // here.
  ASSERT_EQ(s.capas->layers.size(), kOrden.size());
  for (std::size_t i = 0; i < kOrden.size(); ++i) {
    // The three members run in parallel: nombrelayer gives the index at which the same name's
    // object sits in layers, for example gorro maps to 23.
    EXPECT_EQ(s.capas->nombrelayer.at(kOrden[i]), int(i));
    EXPECT_EQ(s.capas->layers[i]->parent(), s.personaje) << kOrden[i];
  }
  EXPECT_EQ(s.personaje->name(), "Personaje");
}

TEST(MoverCapa, LooksUpLayersSubLayersAndTheSceneObjects) {
  test::EditorScene s;
  struct Case {
    const char* nombre;
    const char* objeto;  // expected object name; null: none
    const char* padre;   // expected parent name
  };
  // Not only direct layers are found: cuerpo_1 and cabeza hang under cuerpo, while fondo and piso
  // are children of Personajes, outside the character. An unknown or empty name gives null.
  const Case cases[] = {
      {"gorro", "gorro", "Personaje"},       {"manos", "manos", "Personaje"},
      {"cuerpo_1", "cuerpo_1", "cuerpo"},    {"cabeza", "cabeza", "cuerpo"},
      {"sueter_0", "sueter_0", "sueter"},    {"fondo", "fondo", "Personajes"},
      {"piso", "piso", "Personajes"},        {"cuerpo_0", nullptr, nullptr},
      {"gorro_0", nullptr, nullptr},         {"nada", nullptr, nullptr},
      {"", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nombre);
    GameObject* o = s.capas->obtenerItem(c.nombre);
    if (!c.objeto) {
      EXPECT_EQ(o, nullptr);
      continue;
    }
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->name(), c.objeto);
    EXPECT_EQ(o->parent()->name(), c.padre);
  }
}

// With a second argument the lookup searches that character, so expected objects are taken from
// the copy by path. The background is shared: fondo gives the same object for both characters.
TEST(MoverCapa, LooksUpThePartsOfAnotherCharacter) {
  test::EditorScene s;
  GameObject& copia = s.copiaEnEscena("Ana");
  struct Case {
    const char* nombre;
    GameObject* esperado;
  };
  const Case cases[] = {
      {"gorro", copia.findChild("gorro")},
      {"cuerpo_1", copia.findChild("cuerpo/cuerpo_1")},
      {"sueter_0", copia.findChild("sueter/sueter_0")},
      {"fondo", s.capas->obtenerItem("fondo")},
      // The floor and the head belong to the edited character's lookup only.
      {"piso", nullptr},
      {"cabeza", nullptr},
      {"nada", nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(s.capas->obtenerItem(c.nombre, &copia), c.esperado) << c.nombre;
  // An explicit null character finds nothing. It is not the same as leaving the argument out,
  // which searches the edited character, as the next line does.
  EXPECT_EQ(s.capas->obtenerItem("gorro", nullptr), nullptr);
  EXPECT_NE(s.capas->obtenerItem("gorro", &copia), s.capas->obtenerItem("gorro"));
}

// Stand-in for an open item panel: tagged "panel", named "PANEL" + category.
GameObject* abrirPanel(Engine& engine, const std::string& categoria) {
  GameObject* panel = engine.createObject("PANEL" + categoria);
  panel->setTag("panel");
  return panel;
}

// A move takes no argument: the layer is chosen by the open panel's category. Each case gets a
// fresh scene, so a move in one case cannot shift the starting index of the next.
TEST(MoverCapa, OneStepUpOrDownForTheOpenPanel) {
  struct Case {
    const char* categoria;
    bool arriba;
    int desde, hasta;
  };
  const Case cases[] = {
      {"cuerpo", true, 3, 4},  {"cuerpo", false, 3, 2},
      {"alas", false, 0, 0},   // the lowest layer stays
      {"gorro", true, 23, 23}, // the highest layer stays
      {"alas", true, 0, 1},    {"gorro", false, 23, 22},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.categoria) + (c.arriba ? " up" : " down"));
    test::EditorScene s;
    GameObject* panel = abrirPanel(s.engine, c.categoria);
    GameObject& layer = s.capa(c.categoria);
    ASSERT_EQ(layer.siblingIndex(), c.desde);
    c.arriba ? s.capas->moverCapaArriba() : s.capas->moverCapaAbajo();
    EXPECT_EQ(layer.siblingIndex(), c.hasta);
    // The category is expected in the log even where the layer is already at the end and its index
    // stays the same.
    EXPECT_TRUE(s.log.contains(c.categoria));
    s.engine.destroy(panel);
  }
}

TEST(MoverCapa, NoOpenPanelOrAPanelOfNoLayerMovesNothing) {
  test::EditorScene s;
  s.capas->moverCapaArriba();
  EXPECT_EQ(nombres(s.capas->ObtenerOrdenCapas()), kOrden);
  // A panel is open this time, but sticker is not a registered layer. The order must stay as it
  // was and the log must name the panel.
  abrirPanel(s.engine, "sticker");
  s.capas->moverCapaAbajo();
  EXPECT_EQ(nombres(s.capas->ObtenerOrdenCapas()), kOrden);
  EXPECT_TRUE(s.log.contains("PANELsticker"));
}

// Random steps up and down against a plain list; after each step the read
// order matches the model, and a saved order brings a moved character back.
TEST(MoverCapa, SeededStepsMatchAPlainModel) {
  // Fixed seeds make a failure repeatable: the output of std::mt19937 is set by the standard, and
  // taking the remainder avoids the library's distributions, whose results may differ between
  // implementations.
  for (unsigned seed : {1u, 7u, 2024u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    test::EditorScene s;
    std::mt19937 rng(seed);
    std::vector<std::string> model = kOrden;
    TextArray guardado;
    for (int step = 0; step < 200; ++step) {
      const std::string& categoria = kOrden[rng() % kOrden.size()];
      bool arriba = rng() % 2;
      GameObject* panel = abrirPanel(s.engine, categoria);
      arriba ? s.capas->moverCapaArriba() : s.capas->moverCapaAbajo();
      s.engine.destroy(panel);
      // The panel is flushed out before the next step opens its own, so that two objects tagged
      // "panel" do not exist side by side.
      s.engine.flushDestroyed();
      auto at = std::find(model.begin(), model.end(), categoria) - model.begin();
      // The target is clamped to the ends of the list: alas at 0 going down gives max(-1, 0) = 0,
      // and gorro at 23 going up gives min(24, 23) = 23. The swap is then of an element with
      // itself and changes nothing.
      auto to = arriba ? std::min<long>(at + 1, long(model.size()) - 1) : std::max<long>(at - 1, 0);
      std::swap(model[at], model[to]);
      ASSERT_EQ(nombres(s.capas->ObtenerOrdenCapas()), model) << "step " << step;
      // The order is kept midway, so the 79 steps that follow move the layers away from it before
      // it is applied again.
      if (step == 120) guardado = s.capas->ObtenerOrdenCapas();
    }
    s.capas->ReestablecerCapas();
    EXPECT_EQ(nombres(s.capas->ObtenerOrdenCapas()), kOrden);
    s.capas->ordenarCapas(guardado, "Personaje");
    // Compares the optional entries directly, without nombres, so the order read back must equal
    // the saved one entry by entry.
    EXPECT_EQ(s.capas->ObtenerOrdenCapas(), guardado);
  }
}

TEST(MoverCapa, SavedOrdersThatDoNotFitApplyWhatTheyCan) {
  TextArray invertido(kOrden.rbegin(), kOrden.rend());
  struct Case {
    const char* nombre;
    TextArray guardado;
    std::vector<std::string> esperado;
    const char* registro;  // a logged fragment; null: nothing expected
  };
  std::vector<std::string> invertidoNombres(kOrden.rbegin(), kOrden.rend());
  // The first three reversed, the rest as the moves leave them.
  TextArray corto(invertido.begin(), invertido.begin() + 3);
  // Placing three names at 0, 1 and 2 pushes the others up without changing their relative order,
  // so alas moves from 0 to 3.
  std::vector<std::string> cortoEsperado = {"gorro", "cuernos", "aretes"};
  for (const auto& n : kOrden)
    if (n != "gorro" && n != "cuernos" && n != "aretes") cortoEsperado.push_back(n);
  // Makes 26 entries for 24 layers. The extra two, a repeated name and an unknown one, lie past
  // the end and must not disturb the result.
  TextArray largo = invertido;
  largo.push_back("alas");
  largo.push_back("capa");
  TextArray desconocido = invertido;
  // Position 0 is skipped: gorro keeps whatever place the other moves leave it.
  desconocido[0] = "capa";
  // Names are placed in order of position. After 1 to 22 are placed, alas is still at 0 and gorro
  // at 23. Moving alas to 23 then shifts the others down by one, which leaves cuernos first, gorro
  // at 22 and alas at 23.
  std::vector<std::string> desconocidoEsperado(invertidoNombres.begin() + 1, invertidoNombres.end() - 1);
  desconocidoEsperado.push_back("gorro");
  desconocidoEsperado.push_back("alas");
  TextArray conCabeza = invertido;
  conCabeza[1] = "cabeza";
  conCabeza[5] = std::nullopt;
  const Case cases[] = {
      {"exact", invertido, invertidoNombres, nullptr},
      {"shorter", corto, cortoEsperado, "names 3 layers and the character has 24"},
      {"longer", largo, invertidoNombres, "the first 24 are applied"},
      {"unknown layer", desconocido, desconocidoEsperado, "has no layer \"capa\""},
      {"head and absent entries", conCabeza, {}, "entry 5 of the saved order is empty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nombre);
    test::EditorScene s;
    s.capas->ordenarCapas(c.guardado, "Personaje");
    // An empty esperado means the resulting order is not compared, as in the case with the head
    // and an absent entry. That case is still held to its log message and the completeness check
    // below.
    if (!c.esperado.empty()) {
      EXPECT_EQ(nombres(s.capas->ObtenerOrdenCapas()), c.esperado);
    }
    if (c.registro) {
      EXPECT_TRUE(s.log.contains(c.registro));
    }
    // Whatever was applied, every layer is still there once.
    auto leido = nombres(s.capas->ObtenerOrdenCapas());
    // Sorting both sides drops the order but keeps repeats, so a lost layer and a doubled one both
    // fail.
    std::sort(leido.begin(), leido.end());
    auto todos = kOrden;
    std::sort(todos.begin(), todos.end());
    EXPECT_EQ(leido, todos);
  }
}

TEST(MoverCapa, SavedOrderOfASceneCharacterLeavesTheEditedOneAlone) {
  test::EditorScene s;
  s.mostrarEscena(true);
  GameObject& copia = s.copiaEnEscena("Ana");
  TextArray invertido(kOrden.rbegin(), kOrden.rend());
  // The second argument picks the character by name. ObtenerOrdenCapas reads the edited one, which
  // is why the copy's order is checked through its children instead.
  s.capas->ordenarCapas(invertido, "Ana");
  EXPECT_EQ(copia.child(0)->name(), "gorro");
  EXPECT_EQ(copia.child(23)->name(), "alas");
  EXPECT_EQ(nombres(s.capas->ObtenerOrdenCapas()), kOrden);
  s.capas->ordenarCapas(invertido, "Nadie");
  EXPECT_TRUE(s.log.contains("no character named \"Nadie\""));
}

TEST(MoverCapa, MenusToggle) {
  test::EditorScene s;
  GameObject* menu = s.engine.createObject("menuCapas");
  GameObject* menuPos = s.engine.createObject("menuPosicion");
  menuPos->setActive(false);
  // These replace whatever menus the registry held. One starts shown and the other hidden, so a
  // single call to each checks both directions of the toggle.
  s.capas->menu = menu;
  s.capas->menuPos = menuPos;
  s.capas->mostrarMenu();
  s.capas->mostrarMenuPos();
  EXPECT_FALSE(menu->activeSelf());
  EXPECT_TRUE(menuPos->activeSelf());
  s.capas->mostrarMenu();
  EXPECT_TRUE(menu->activeSelf());
}

TEST(MoverCapa, TheStagesLayerMenuMovesTheOpenPanelsLayer) {
  test::EditorScene s;
  GameObject* menu = s.capas->menu.get();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->name(), "MenuCapas");
  EXPECT_FALSE(menu->activeSelf());
  s.capas->mostrarMenu();
  ASSERT_TRUE(menu->activeInHierarchy());
  abrirPanel(s.engine, "cabelloAtras");
  // Starting from index 1, two presses up give 3 and one press down gives 2. The panel stays open
  // throughout, so the three presses act on the same layer.
  menu->findChild("BotonCapaArriba")->getComponent<Button>()->press();
  menu->findChild("BotonCapaArriba")->getComponent<Button>()->press();
  EXPECT_EQ(s.capa("cabelloAtras").siblingIndex(), 3);
  menu->findChild("BotonCapaAbajo")->getComponent<Button>()->press();
  EXPECT_EQ(s.capa("cabelloAtras").siblingIndex(), 2);
}

// The registry survives scene loads; after another scene, the main scene's
// new character is the one every lookup finds, and there is still one registry.
TEST(MoverCapa, MainSceneLoadedAgainRegistersItsNewCharacter) {
  test::EditorScene s;
  moverCapa* registro = s.capas;
  // Scene 0 rebuilds the stage from JSON with the fixture's loader, so loading it creates a new
  // character. The lambda holds s by reference and must not run after s is gone.
  s.engine.scenes().add(0, "Start", [&s](Engine& e) {
    auto errors = s.loader.loadText(e, R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}],
        "children": [{"name": "Estudio", "prefab": "Prefabs/Editor/EditorStage"}]}]})", "main.json");
    for (const auto& err : errors) ADD_FAILURE() << err.text();
  });
  s.engine.scenes().add(1, "Bubbles", [](Engine& e) { e.createObject("Burbujas"); });
  ASSERT_TRUE(s.engine.scenes().loadNow(1));
  s.engine.frame(0.02f);
  EXPECT_EQ(moverCapa::Instance(), registro);
  // Scene 1 has no character. The surviving registry must answer null here and not return a layer
  // of the scene that was left.
  EXPECT_EQ(registro->obtenerItem("gorro"), nullptr);

  ASSERT_TRUE(s.engine.scenes().loadNow(0));
  s.engine.frame(0.02f);
  EXPECT_EQ(moverCapa::Instance(), registro);
  EXPECT_EQ(s.engine.findObjectsOfType<moverCapa>(true).size(), 1u);
  GameObject* nuevo = s.engine.find("Canvas/Estudio/Personaje");
  ASSERT_NE(nuevo, nullptr);
  GameObject* gorro = registro->obtenerItem("gorro");
  ASSERT_NE(gorro, nullptr);
  EXPECT_EQ(gorro->parent(), nuevo);
  // The names must be registered afresh, not added to the earlier ones: still 24 entries, not 48.
  EXPECT_EQ(registro->capasActuales, kOrden);
  // The controller of the new scene works on the new character.
  ControlJuego* control = ControlJuego::instance();
  ASSERT_NE(control, nullptr);
  control->ponerItem("gorro", "gorro_1", false);
  // Checked on the gorro found through the registry, which shows that controller and registry
  // refer to the same new character.
  EXPECT_EQ(gorro->getComponent<Image>()->sprite->name, "gorro_1");
}

}  // namespace
}  // namespace lf
