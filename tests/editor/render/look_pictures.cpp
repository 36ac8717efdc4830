// The edited character drawn by the real renderer (offscreen window): the
// first-start look stays inside its art box and on screen, colours above 1
// draw as white, a tint reaches the screen, and a saved layer order changes
// what covers what. Every frame is also kept in build/screens/.

#include <gtest/gtest.h>

#include "data/xml/helper.h"
#include "editor/control_juego.h"
#include "editor/mover_capa.h"
#include "editor/registro.h"
#include "platform/scenedata/scene_loader.h"
#include "platform/ui/layout.h"
#include "platform/services/log.h"
#include "scene_fixture.h"

namespace lf {
namespace {

using sdl::testing::Box;
using sdl::testing::Rgba;
using sdl::RgbaImage;

const Rgba kFondo{239, 230, 246, 255};
constexpr const char* kScene = R"({"objects": [
  {"name": "Camara", "components": [{"type": "Camera", "backgroundColor": "#efe6f6"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}],
   "children": [{"name": "Estudio", "prefab": "Prefabs/Editor/EditorStage"}]}]})";
// The art box of the edited character in canvas units (lower-left x, y, size):
// 1000 x 1400 centred 240 units above the character's root.
Rect cajaDe(const GameObject& personaje) {
  const Vector3 p = personaje.localPosition();
  return {p.x - 500, p.y + 240 - 700, 1000, 1400};
}

class LookPictures : public sdl::testing::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    log::setStderr(false);
    registerEditorBehaviours();
    engine().resources().setRoot(LF_TEST_ASSET_ROOT);
    loader_.installTemplateLoader(engine());
    {
      Engine::BuildScope build(engine());
      for (const auto& e : loader_.loadText(engine(), kScene, "look-pictures.json")) ADD_FAILURE() << e.text();
    }
    engine().frame(0.02f);
    control = ControlJuego::instance();
    capas = moverCapa::Instance();
    ASSERT_TRUE(control && capas);
    // The editor hangs her small from the top edge; these pictures look at
    // the art itself, at full size in the middle of the canvas.
    RectSpec centred = specOf(*capas->personaje->rect());
    centred.anchorMin = centred.anchorMax = {0.5f, 0.5f};
    centred.anchoredPosition = {17, -158};
    applyRectSpec(*capas->personaje, centred);
    capas->personaje->setLocalScale({1, 1, 1});
    engine().frame(0.02f);
  }
  Rgba middleOf(const RgbaImage& frame, Rect r) {
    Box b = pixelsOf(r);
    return sdl::testing::meanColor(frame, b);
  }
  void colorear(const std::string& layer, Color c) { capas->obtenerItem(layer)->getComponent<Image>()->setColor(c); }

  scenedata::SceneLoader loader_{{LF_TEST_ASSET_ROOT}};
  ControlJuego* control = nullptr;
  moverCapa* capas = nullptr;
};

TEST_F(LookPictures, FirstStartLookIsLargeAndWhole) {
  RgbaImage frame = draw();
  sdl::testing::saveToScreens(frame, "editor_first_start");
  Box screen{0, 0, frame.width, frame.height};
  Box ink = sdl::testing::differingBounds(frame, screen, kFondo);
  Box caja = pixelsOf(cajaDe(*capas->personaje));
  EXPECT_GE(ink.x, caja.x);
  EXPECT_GE(ink.y, caja.y);
  EXPECT_LE(ink.x + ink.w, caja.x + caja.w);
  EXPECT_LE(ink.y + ink.h, caja.y + caja.h);
  // Clear of the screen's edges, and most of the screen's height.
  EXPECT_GT(ink.x, 0);
  EXPECT_GT(ink.y, 0);
  EXPECT_LT(ink.x + ink.w, frame.width);
  EXPECT_LT(ink.y + ink.h, frame.height);
  EXPECT_GT(ink.h, frame.height * 6 / 10);
}

TEST_F(LookPictures, StoredWhiteAboveOneDrawsAsWhite) {
  control->colocarLaila();
  for (const char* c : {"cuerpo", "manos", "camiseta", "cabelloFrente"}) colorear(c, {1, 1, 1, 1});
  RgbaImage uno = draw();
  for (const char* c : {"cuerpo", "manos", "camiseta", "cabelloFrente"}) colorear(c, {255, 255, 255, 1});
  RgbaImage guardado = draw();
  sdl::testing::saveToScreens(guardado, "editor_white_255");
  Box screen{0, 0, uno.width, uno.height};
  EXPECT_EQ(sdl::testing::differingPixels(guardado, screen, kFondo, 0),
            sdl::testing::differingPixels(uno, screen, kFondo, 0));
  EXPECT_EQ(guardado.pixels, uno.pixels);
}

TEST_F(LookPictures, TintAndLayerOrderReachTheScreen) {
  // The belly and the face, in canvas units.
  const Rect panza{-20, 120, 40, 60}, cara{-30, 470, 60, 40};
  RgbaImage antes = draw();
  Rgba piel = middleOf(antes, panza);
  colorear("cuerpo", {0.3f, 0.6f, 1, 1});
  RgbaImage azul = draw();
  Rgba tenida = middleOf(azul, panza);
  EXPECT_LT(tenida.r, piel.r - 60);
  EXPECT_GT(tenida.b, tenida.r + 60);

  // Long back hair, dark, then drawn on top of everything: it covers the face.
  colorear("cuerpo", {1, 1, 1, 1});
  control->ponerItem("cabelloAtras", "cabelloAtras_4", false);
  colorear("cabelloAtras", {0.2f, 0.15f, 0.3f, 1});
  RgbaImage detras = draw();
  Personaje p = Personaje("Orden");
  TextArray orden = capas->ObtenerOrdenCapas();
  std::rotate(orden.begin(), orden.begin() + 2, orden.end());  // cabelloAtras goes last
  ASSERT_EQ(orden.back(), "cabelloAtras");
  p.OrdenPartes = orden;
  p.Elementos.emplace();
  control->colocarPersonaje(p);
  RgbaImage encima = draw();
  sdl::testing::saveToScreens(encima, "editor_back_hair_on_top");
  Rgba caraDetras = middleOf(detras, cara), caraEncima = middleOf(encima, cara);
  EXPECT_GT(caraDetras.r, 180);
  EXPECT_LT(caraEncima.r, 120);
}

}  // namespace
}  // namespace lf
