// The part-button groups and tool panels on a hand-built scene: the screen
// shape rules at their boundaries, the group tabs and the cycle through all
// groups and back, and the tool panels' triggers.

#include "tools/orden_botones_controller.h"

#include <gtest/gtest.h>

#include "platform/services/log.h"
#include "platform/ui/event_system.h"
#include "tools/registro_tools.h"

namespace lf {
namespace {

using O = OrdenBotonesController;

class OrdenBotonesTest : public ::testing::Test {
 protected:
  Engine engine;
  EventSystem events{engine};
  log::Capture log;
  O* c = nullptr;
  GameObject* personaje = nullptr;
  ScrollRect* scroll = nullptr;
  GridLayoutGroup* partes = nullptr;
  GridLayoutGroup* elementos = nullptr;
  std::vector<std::vector<GameObject*>> grupos;
  std::vector<Animator*> tabs;
  std::vector<Animator*> tools;
  std::vector<GameObject*> toolPanels;

  // A scene with two buttons per group, tab and tool animations, on a
  // window of the given size; its first frame runs the start step.
  void build(WindowSize window = {540, 960}) {
    log::setStderr(false);
    registerToolsBehaviours();
    events.setWindow(window);
    Engine::BuildScope scope(engine);
    GameObject* root = engine.createObject("Chrome");
    c = root->addComponent<O>();
    personaje = engine.createObject("Personaje");
    c->personaje = personaje;
    GameObject* opciones = engine.createObject("Opciones");
    scroll = opciones->addComponent<ScrollRect>();
    c->scrolOpciones = scroll;
    elementos = engine.createObject("PANEL", opciones)->addComponent<GridLayoutGroup>();
    c->panelElementos = elementos;
    partes = engine.createObject("Partes")->addComponent<GridLayoutGroup>();
    c->panelPartes = partes;
    std::vector<Ref<GameObject>>* campos[] = {&c->cabeza, &c->cabello, &c->adornoCabeza, &c->adornoMedioCuerpo,
                                              &c->adornoCuerpo};
    grupos.assign(5, {});
    for (int g = 0; g < 5; ++g) {
      for (int b = 0; b < 2; ++b) {
        GameObject* boton = engine.createObject("Btn" + std::to_string(g) + "_" + std::to_string(b));
        boton->setActive(g == 0);
        grupos[std::size_t(g)].push_back(boton);
        campos[g]->emplace_back(boton);
      }
    }
    // One tab per group, as the scene has (the "all" tab has one too).
    for (int g = 0; g < 6; ++g) {
      Animator* a = engine.createObject("Tab" + std::to_string(g))->addComponent<Animator>();
      tabs.push_back(a);
      c->botones.emplace_back(a);
    }
    for (int t = 0; t < 5; ++t) {
      GameObject* p = engine.createObject("Tool" + std::to_string(t));
      toolPanels.push_back(p);
      tools.push_back(p->addComponent<Animator>());
      c->botonesConfiObj.emplace_back(p);
      c->botonesConfi.emplace_back(tools.back());
    }
  }
  void start() { engine.frame(0.02f); }

  // The tabs that look raised: the last trigger each was given is "abrir".
  std::vector<int> raised() const {
    std::vector<int> out;
    for (int g = 0; g < int(tabs.size()); ++g)
      if (tabs[std::size_t(g)]->lastTrigger() == "abrir") out.push_back(g);
    return out;
  }

  // Which groups have their buttons shown (all of a group's buttons alike).
  std::vector<bool> shown() const {
    std::vector<bool> out;
    for (const auto& g : grupos) {
      bool a = g[0]->activeSelf();
      EXPECT_EQ(a, g[1]->activeSelf());
      out.push_back(a);
    }
    return out;
  }
};

struct ShapeCase {
  WindowSize window;
  int tamIdeal;
  bool phone;
};

class ScreenShape : public OrdenBotonesTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ScreenShape, SetsGridAndScrollingAtStart) {
  const ShapeCase& p = GetParam();
  build(p.window);
  start();
  EXPECT_EQ(c->tamIdeal, p.tamIdeal);
  EXPECT_EQ(scroll->vertical, p.phone);
  EXPECT_EQ(scroll->horizontal, !p.phone);
  if (p.phone) {
    EXPECT_EQ(elementos->constraint, GridConstraint::FixedColumnCount);
    EXPECT_EQ(elementos->constraintCount, 5);
    EXPECT_EQ(personaje->localScale().x, 1.0f);
  } else {
    EXPECT_EQ(elementos->constraint, GridConstraint::FixedRowCount);
    EXPECT_EQ(elementos->constraintCount, 1);
    EXPECT_FLOAT_EQ(personaje->localScale().x, 0.6f);
    EXPECT_FLOAT_EQ(personaje->localScale().z, 0.6f);
  }
  EXPECT_EQ(partes->constraintCount, 23);
  EXPECT_EQ(tabs[0]->lastTrigger(), "abrir");
  EXPECT_EQ(c->tamanoCategoria(O::CABEZA), p.tamIdeal + 10);
}

INSTANTIATE_TEST_SUITE_P(Ratios, ScreenShape,
                         ::testing::Values(ShapeCase{{1000, 1700}, -1, true},   // exactly 1.7: a phone
                                           ShapeCase{{1000, 1699}, 0, false},   // just below: a tablet
                                           ShapeCase{{500, 1000}, -1, true},    // exactly 2.0
                                           ShapeCase{{100, 201}, -2, true},     // 2.01
                                           ShapeCase{{768, 1024}, 0, false},    // 4:3 tablet
                                           ShapeCase{{540, 960}, -1, true}));   // 16:9 phone

TEST_F(OrdenBotonesTest, GridCountsPerGroup) {
  build({100, 201});
  start();
  const std::pair<int, int> cases[] = {{O::CABEZA, 8}, {O::CABELLO, 8}, {O::ADORNO_CABEZA, 8},
                                       {O::ADORNO_MEDIO_CUERPO, 14}, {O::ADORNO_CUERPO, 12}, {O::ALL, 23},
                                       {9, 23}, {-1, 23}};
  for (auto [theme, count] : cases) EXPECT_EQ(c->tamanoCategoria(theme), count) << "group " << theme;
}

TEST_F(OrdenBotonesTest, CycleShowsEachGroupThenAllThenOnlyTheFirst) {
  build();
  start();
  using V = std::vector<bool>;
  const struct {
    int theme;
    V shown;
    int count;
  } steps[] = {
      {1, V{false, true, false, false, false}, 9},
      {2, V{false, false, true, false, false}, 9},
      {3, V{false, false, false, true, false}, 14},
      {4, V{false, false, false, false, true}, 12},
      {5, V{true, true, true, true, true}, 23},
      {0, V{true, false, false, false, false}, 9},
      {1, V{false, true, false, false, false}, 9},
  };
  int n = 0;
  for (const auto& s : steps) {
    c->cambiarBotonesSiguiente();
    EXPECT_EQ(c->CURRENT_THEME, s.theme) << "step " << n;
    EXPECT_EQ(shown(), s.shown) << "step " << n;
    EXPECT_EQ(partes->constraintCount, s.count) << "step " << n;
    // Exactly the shown group's tab is raised ("all" has its own tab).
    EXPECT_EQ(raised(), std::vector<int>{s.theme}) << "step " << n;
    ++n;
  }
}

TEST_F(OrdenBotonesTest, TabSwitchesGroupsClosesTheOpenPanelAndAnimatesTabs) {
  build();
  GameObject* panel = engine.createObject("ScrollRectOpcionesojos");
  panel->setTag("pnlElemento");
  start();
  c->cambiarBotones(3);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, true, false}));
  EXPECT_EQ(tabs[3]->lastTrigger(), "abrir");
  EXPECT_EQ(tabs[0]->lastTrigger(), "cerrar");
  EXPECT_EQ(partes->constraintCount, 14);
  c->cambiarBotones(4);
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, false, true}));
  EXPECT_EQ(tabs[3]->lastTrigger(), "cerrar");
  // The same tab again keeps its group and fires nothing new.
  tabs[4]->setTrigger("x");
  c->cambiarBotones(4);
  EXPECT_EQ(tabs[4]->lastTrigger(), "x");
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, false, true}));
}

TEST_F(OrdenBotonesTest, TabAfterTheCycleReachedAllShowsThatGroupOnly) {
  build();
  start();
  for (int i = 0; i < 5; ++i) c->cambiarBotonesSiguiente();
  ASSERT_EQ(c->CURRENT_THEME, O::ALL);
  EXPECT_EQ(raised(), std::vector<int>{O::ALL});
  c->cambiarBotones(1);
  EXPECT_EQ(c->CURRENT_THEME, 1);
  EXPECT_EQ(shown(), (std::vector<bool>{false, true, false, false, false}));
  // The "all" tab goes down as group 1's goes up.
  EXPECT_EQ(tabs[1]->lastTrigger(), "abrir");
  EXPECT_EQ(tabs[5]->lastTrigger(), "cerrar");
  EXPECT_EQ(raised(), std::vector<int>{1});
  EXPECT_EQ(partes->constraintCount, 9);
  // And the next tab press works as usual.
  c->cambiarBotones(2);
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, true, false, false}));
  EXPECT_EQ(tabs[1]->lastTrigger(), "cerrar");
  EXPECT_EQ(raised(), std::vector<int>{2});
}

TEST_F(OrdenBotonesTest, TabsAreRaisedAgainWhenTheBarIsShownAgain) {
  build();
  start();
  c->cambiarBotones(3);
  // Hidden, the tabs go back to rest; shown, the shown group's tab rises again.
  GameObject& barra = c->gameObject();
  barra.setActive(false);
  for (Animator* t : tabs) t->setTrigger("rest");
  barra.setActive(true);
  engine.frame(0.02f);
  EXPECT_EQ(raised(), std::vector<int>{3});
  EXPECT_EQ(tabs[0]->lastTrigger(), "rest");  // no tab that was down is lowered again
}

TEST_F(OrdenBotonesTest, AllTabShowsEveryGroup) {
  build();
  start();
  c->cambiarBotones(O::ALL);
  EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, true, true}));
  EXPECT_EQ(partes->constraintCount, 23);
  c->cambiarBotones(O::CABEZA);
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, false, false}));
}

TEST_F(OrdenBotonesTest, TabWithoutAnAnimationChangesGroupsAnyway) {
  build();
  c->botones.resize(2);
  start();
  c->cambiarBotones(4);
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, false, true}));
}

TEST_F(OrdenBotonesTest, ColourToolTogglesTheMainBarWithoutTouchingTheOpenTool) {
  build();
  GameObject* barra = engine.createObject("Botones");
  GameObject* colores = engine.createObject("Colores");
  GameObject* capas = engine.createObject("ColoresLayers");
  colores->setActive(false);
  capas->setActive(false);
  c->objBotones = barra;
  c->objColores = colores;
  c->objColoresLayers = capas;
  start();
  c->CURRENT_BUTTON = 3;
  c->mostrarPanel(1);
  EXPECT_FALSE(barra->activeSelf());
  EXPECT_TRUE(colores->activeSelf());
  EXPECT_TRUE(capas->activeSelf());
  EXPECT_EQ(tools[0]->lastTrigger(), "cerrar");
  EXPECT_EQ(tools[1]->lastTrigger(), "abrirColor");
  c->mostrarPanel(1);
  EXPECT_TRUE(barra->activeSelf());
  EXPECT_FALSE(capas->activeSelf());
  EXPECT_EQ(tools[0]->lastTrigger(), "abrir");
  EXPECT_EQ(tools[1]->lastTrigger(), "cerrarColor");
  EXPECT_EQ(c->CURRENT_BUTTON, 3);
}

TEST_F(OrdenBotonesTest, SwitchingAndReopeningTools) {
  build();
  start();
  c->mostrarPanel(4);
  EXPECT_EQ(tools[4]->lastTrigger(), "abrirPos");
  EXPECT_EQ(c->CURRENT_BUTTON, 4);
  c->mostrarPanel(3);
  EXPECT_EQ(tools[3]->lastTrigger(), "abrirOpacidad");
  EXPECT_EQ(tools[4]->lastTrigger(), "cerrarPos");
  EXPECT_EQ(c->CURRENT_BUTTON, 3);
  // The open tool again closes it while shown, opens it while hidden.
  c->mostrarPanel(3);
  EXPECT_EQ(tools[3]->lastTrigger(), "cerrarOpacidad");
  toolPanels[3]->setActive(false);
  c->mostrarPanel(3);
  EXPECT_EQ(tools[3]->lastTrigger(), "abrirOpacidad");
  // A hidden old panel is not closed again.
  tools[3]->setTrigger("kept");
  c->mostrarPanel(2);
  EXPECT_EQ(tools[2]->lastTrigger(), "abrirLayers");
  EXPECT_EQ(tools[3]->lastTrigger(), "kept");
  c->cerrarPanelPos();
  EXPECT_EQ(tools[4]->lastTrigger(), "cerrarPos");
  // A number past the tools fires nothing and fails nothing.
  c->mostrarPanel(7);
  EXPECT_EQ(c->CURRENT_BUTTON, 7);
  EXPECT_EQ(tools[2]->lastTrigger(), "cerrarLayers");
  EXPECT_TRUE(log.contains("BOTONES ACTIVOS"));
}

}  // namespace
}  // namespace lf
