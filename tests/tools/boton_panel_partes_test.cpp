// The category panel opener and the mirror button on a hand-built scene,
// and the category button pictures.

#include "tools/boton_panel_partes.h"

#include <gtest/gtest.h>

#include "platform/services/log.h"
#include "platform/ui/event_system.h"
#include "tools/boton_seleccion.h"
#include "tools/registro_tools.h"

namespace lf {
namespace {

// Presses category buttons on a small scene and checks which panel opens, which picture each
// button wears and what is remembered for the next press; then turns the open part, and checks the
// category pictures. MostrarPanel learns which button was pressed from the event system's selected
// object, so press() selects before it calls. rotarObjetoActivo instead finds its part through an
// object tagged "panel". The botonSeleccion tests at the end need no fixture and build their own
// engine.
constexpr Quaternion kGirado{0, -1, 0, 0};

class BotonPanelPartesTest : public ::testing::Test {
 protected:
  Engine engine;
  EventSystem events{engine};
  log::Capture log;
  BotonPanelPartes* b = nullptr;
  GameObject* opciones = nullptr;
  GameObject* color = nullptr;
  GameObject* info = nullptr;
  GameObject* girar = nullptr;

  void SetUp() override {
    log::setStderr(false);
    registerToolsBehaviours();
    // "alas" is a defined category that gets no panel below; the missing-panel check depends on
    // that gap.
    NameSets::define("category", {"ojos", "boca", "gorro", "alas"});
    engine.resources().setRoot(LF_TEST_ASSET_ROOT);
    Engine::BuildScope scope(engine);
    b = engine.createObject("BotonPanelPartes")->addComponent<BotonPanelPartes>();
    color = engine.createObject("BtnColor");
    info = engine.createObject("BtnInfoColor");
    girar = engine.createObject("BtnGirar");
    // Hidden at the start, so finding it shown after a press proves that MostrarPanel did it.
    girar->setActive(false);
    b->btnColor = color;
    b->btninfoColor = info;
    b->btngirar = girar;
    b->audioClick = engine.createObject("Click")->addComponent<AudioSource>();
    opciones = engine.createObject("PanelOpciones");
    for (const char* c : {"ojos", "boca", "gorro"}) {
      GameObject* p = engine.createObject(std::string("ScrollRectOpciones") + c, opciones);
      p->setActive(false);
    }
  }

  // The Image starts without a sprite, so picture() gives "" until the code under test assigns
  // one; an empty result means the button was left alone.
  GameObject* boton(const std::string& name) {
    GameObject* o = engine.createObject(name);
    o->addComponent<Image>();
    return o;
  }
  std::string picture(GameObject* o) {
    Image* i = o->getComponent<Image>();
    return i && i->sprite ? i->sprite->name : "";
  }
  void press(GameObject* o, const std::string& categoria) {
    // Must come before the call, since MostrarPanel treats the selected object as the pressed
    // button; with nothing selected it remembers neither button nor panel.
    events.setSelected(o);
    b->MostrarPanel(categoria);
  }
  GameObject* panel(const std::string& c) { return opciones->findChild("ScrollRectOpciones" + c); }
};

TEST_F(BotonPanelPartesTest, OpensThePanelHighlightsTheButtonAndPutsThePreviousBack) {
  engine.frame(0.02f);
  GameObject* ojos = boton("Btnojos");
  GameObject* boca = boton("Btnboca");
  press(ojos, "ojos");
  EXPECT_TRUE(panel("ojos")->activeSelf());
  EXPECT_EQ(picture(ojos), "fondo_3");
  EXPECT_TRUE(girar->activeSelf());
  EXPECT_TRUE(color->activeSelf());
  press(boca, "boca");
  EXPECT_FALSE(panel("ojos")->activeSelf());
  EXPECT_TRUE(panel("boca")->activeSelf());
  // Btnojos had no picture before its press, so putting it back means giving it the fixed resting
  // picture, not restoring an earlier one.
  EXPECT_EQ(picture(ojos), "botones_53");
  EXPECT_EQ(picture(boca), "fondo_3");
  // "boca" takes no colour: the colour button and its hint go.
  EXPECT_FALSE(color->activeSelf());
  EXPECT_FALSE(info->activeSelf());
  EXPECT_EQ(b->nombreBotonAnterior, "Btnboca");
}

TEST_F(BotonPanelPartesTest, BuyButtonsNeverStayHighlightedAndConfirmIsNeverReset) {
  engine.frame(0.02f);
  GameObject* comprar = boton("BtnComprarojos");
  press(comprar, "ojos");
  EXPECT_EQ(picture(comprar), "");
  // The buy button is not remembered, yet its panel is, so the next press can still close that
  // panel.
  EXPECT_FALSE(b->nombreBotonAnterior.has_value());
  EXPECT_EQ(b->panelAnterior.get(), panel("ojos"));

  GameObject* confirmar = boton("btnConfirmar");
  press(confirmar, "gorro");
  EXPECT_EQ(picture(confirmar), "");
  // Unlike the buy button this one is remembered, but the next press must not give it the resting
  // picture: it stays empty.
  EXPECT_EQ(b->nombreBotonAnterior, "btnConfirmar");
  press(boton("Btnboca"), "boca");
  EXPECT_EQ(picture(confirmar), "");
}

TEST_F(BotonPanelPartesTest, WithoutAPressedObjectThePanelOpensAndNothingIsRemembered) {
  engine.frame(0.02f);
  press(boton("Btnojos"), "ojos");
  events.setSelected(nullptr);
  b->MostrarPanel("gorro");
  EXPECT_TRUE(panel("gorro")->activeSelf());
  // The open panel is closed even though no button was pressed; only the remembering is skipped.
  EXPECT_FALSE(panel("ojos")->activeSelf());
  EXPECT_EQ(b->panelAnterior.get(), nullptr);
  EXPECT_FALSE(b->nombreBotonAnterior.has_value());
  // A category without a panel is logged, not a failure.
  b->MostrarPanel("alas");
  EXPECT_TRUE(log.contains("ScrollRectOpcionesalas"));
}

TEST_F(BotonPanelPartesTest, MirrorTogglesTheOpenPartAndDoesNothingWithoutAPanel) {
  engine.frame(0.02f);
  GameObject* parte = engine.createObject("ojos");
  b->rotarObjetoActivo();  // no open panel yet
  EXPECT_EQ(parte->localRotation(), Quaternion{});
  EXPECT_TRUE(log.contains("no part panel is open"));

  // The holder carries the tag and is named PANEL plus the part's name, here "PANELojos" for
  // "ojos". The part itself is a separate object.
  GameObject* holder = engine.createObject("PANELojos");
  holder->setTag("panel");
  b->rotarObjetoActivo();
  EXPECT_EQ(parte->localRotation(), kGirado);
  b->rotarObjetoActivo();
  EXPECT_EQ(parte->localRotation(), Quaternion{});
}

TEST_F(BotonPanelPartesTest, HeldObjectSwapsSidesAndTurnsByAThird) {
  engine.frame(0.02f);
  GameObject* held = engine.createObject("sostener");
  held->setLocalPosition({3, 2, 5});
  engine.createObject("PANELsostener")->setTag("panel");
  // Reads the turn about z in degrees, brought into 0 to 360. For 240 degrees z is 0.866 and w is
  // -0.5: atan2 gives 120, doubled 240. With both signs flipped it gives -60, doubled -120, and
  // adding 360 gives 240 again, so either form of the same rotation reads alike.
  auto angulo = [&] {
    Quaternion q = held->localRotation();
    float deg = 2.0f * std::atan2(q.z, q.w) * 180.0f / 3.14159265f;
    while (deg < 0) deg += 360;
    while (deg >= 360) deg -= 360;
    return deg;
  };
  b->rotarObjetoActivo();
  // x changes sign on each press, y stays, and z drops from 5 to 0 at the first press and remains
  // there.
  EXPECT_EQ(held->localPosition(), (Vector3{-3, 2, 0}));
  EXPECT_NEAR(angulo(), 120, 0.01);
  b->rotarObjetoActivo();  // 120 is at most 121: on by another third
  EXPECT_NEAR(angulo(), 240, 0.01);
  EXPECT_EQ(held->localPosition(), (Vector3{3, 2, 0}));
  b->rotarObjetoActivo();  // past 121: back by a third
  // The angle goes 0, 120, 240, 120, so it does not come back to 0 within these presses.
  EXPECT_NEAR(angulo(), 120, 0.01);
}

TEST(botonSeleccionTest, CategoryPictureIndex) {
  // Whole names count: "falda" and "faldaLarga" differ, and "Ojos" or "ojo" is not "ojos". An
  // unmatched name gives 0, the same index as "alas", so 0 alone does not tell a known category
  // from an unknown one.
  const std::pair<const char*, int> cases[] = {
      {"alas", 0},        {"ojos", 1},     {"colitas", 2},  {"cabelloFrente", 4}, {"cejas", 8},
      {"falda", 10},      {"faldaLarga", 9}, {"boca", 11},  {"sueter", 20},       {"camiseta", 22},
      {"bolsa", 25},      {"fondo", 29},   {"cuerpo", 31},  {"piso", 34},         {"personaje", 35},
      {"ventana", 37},    {"cuernos", 38}, {"Ojos", 0},     {"", 0},              {"ojo", 0},
      {"desconocido", 0}};
  for (auto [c, i] : cases) EXPECT_EQ(botonSeleccion::categoriaR(c), i) << c;
}

TEST(botonSeleccionTest, HandsOutNormalAndSelectedPictures) {
  log::setStderr(false);
  Engine engine;
  engine.resources().setRoot(LF_TEST_ASSET_ROOT);
  registerToolsBehaviours();
  botonSeleccion* s = engine.createObject("botonSeleccion")->addComponent<botonSeleccion>();
  engine.frame(0.02f);
  // The indexes run from 0 to 38, hence 39 pictures in each list. ASSERT stops the test here,
  // before the lines below dereference a picture from a short list.
  ASSERT_EQ(s->botonesNormales.size(), 39u);
  ASSERT_EQ(s->botonesSeleccionados.size(), 39u);
  EXPECT_EQ(s->devolverBotonSeleccionado("ojos", false)->name, "categoria_1");
  EXPECT_EQ(s->devolverBotonSeleccionado("ojos", true)->name, "categoriaSeleccion_1");
  EXPECT_EQ(s->devolverBotonSeleccionado("cuernos", true)->name, "categoriaSeleccion_38");
  EXPECT_EQ(botonSeleccion::Instance(), s);
  // A second copy goes; the first stays the instance.
  GameObject* copia = engine.createObject("botonSeleccion2");
  copia->addComponent<botonSeleccion>();
  engine.frame(0.02f);
  EXPECT_EQ(botonSeleccion::Instance(), s);
}

}  // namespace
}  // namespace lf
