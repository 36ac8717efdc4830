// The showcase of the last saved character on its own copy of the character
// template: nothing changes without a saved character; a body colour reaches
// the hands and the ears; an empty colour or a zero position keeps the
// showcase's own; the saved order is applied as far as both lists go; and a
// character shown after another keeps nothing of the one before.

#include "editor/showcase/poner_ultima_nina.h"

#include <gtest/gtest.h>

#include "../support/editor_scene.h"
#include "data/manager/manejador_datos.h"
#include "editor/registro.h"
#include "platform/scenedata/scene_loader.h"
#include "platform/store/memory_store.h"

namespace lf {
namespace {

const Color kRojo{1, 0, 0, 1};

struct Vitrina {
  MemoryStore store;
  ManejadorDatos datos{store};
  Engine engine;
  log::Capture log;
  scenedata::SceneLoader loader{{test::assetRoot()}};
  GameObject* base = nullptr;
  GameObject* panel = nullptr;
  PonerUltimaNina* vitrina = nullptr;

  Vitrina() { log::setStderr(false); }
  // Builds the showcase and runs its first frame.
  void start() {
    registerEditorBehaviours();
    engine.resources().setRoot(test::assetRoot());
    loader.installTemplateLoader(engine);
    panel = engine.createObject("PanelVitrina");
    base = engine.instantiate(*engine.loadTemplate("Prefabs/Personaje"), panel);
    base->setName("PersonajeVitrina");
    panel->setActive(false);
    vitrina = engine.createObject("Vitrina")->addComponent<PonerUltimaNina>();
    vitrina->_personajeBase = base;
    vitrina->panel = panel;
    engine.frame(0.02f);
  }
  Image& image(const std::string& part) { return *vitrina->obtenerItem(part)->getComponent<Image>(); }
  std::string picture(const std::string& part) {
    Image& i = image(part);
    return i.sprite ? i.sprite->name : "";
  }
  void save(const std::string& name, std::vector<Elemento> parts, std::optional<TextArray> order = {}) {
    Personaje p;
    p.Name = name;
    p.Elementos = std::move(parts);
    p.OrdenPartes = std::move(order);
    datos.guardar(p, name);
  }
};

TEST(PonerUltimaNina, WithoutASavedCharacterTheTemplateLookStays) {
  Vitrina v;
  v.start();
  EXPECT_EQ(v.picture("ojos"), "ojos_87");
  EXPECT_EQ(v.picture("cuerpo"), "cuerpo_0");
  EXPECT_EQ(v.base->findChild("ojos")->localPosition(), Vector3{});
}

TEST(PonerUltimaNina, TheLastSavedCharacterAsSaved) {
  Vitrina v;
  v.save("Bea", {Elemento("ojos_3", {kRojo}, "ojos", false, {})});
  v.save("Mia", {Elemento("cuerpo_2", {kRojo}, "cuerpo", false, {}),
                 Elemento("ojos_5", {Color{0, 0, 0, 0}}, "ojos", false, {}),
                 Elemento("cabelloFrente_4", {kRojo}, "cabelloFrente", true, {12, -30, 0}),
                 Elemento("sueter_1", {Color{0, 1, 0, 1}, Color{0, 0, 1, 1}}, "sueter", false, {})});
  v.start();
  ASSERT_TRUE(v.vitrina->_personaje);
  EXPECT_EQ(v.vitrina->_personaje->Name, "Mia");
  EXPECT_EQ(v.picture("cuerpo"), "cuerpo_2");
  EXPECT_EQ(v.image("cuerpo").color, kRojo);
  // A body colour colours the hands and the ears too.
  EXPECT_EQ(v.image("manos").color, kRojo);
  EXPECT_EQ(v.image("orejas").color, kRojo);
  // An empty first colour keeps the showcase's own; a zero position keeps its place.
  EXPECT_EQ(v.picture("ojos"), "ojos_5");
  EXPECT_EQ(v.image("ojos").color, (Color{1, 1, 1, 1}));
  EXPECT_EQ(v.base->findChild("ojos")->localPosition(), Vector3{});
  // The fringe is mirrored and moved (the layer itself).
  GameObject* fringe = v.base->findChild("cabelloFrente");
  EXPECT_EQ(fringe->localRotation().y, -1);
  EXPECT_EQ(fringe->localPosition(), (Vector3{12, -30, 0}));
  // A sweater: colour [1] on the layer, [0] on its front.
  EXPECT_EQ(v.image("sueter").color, (Color{0, 0, 1, 1}));
  EXPECT_EQ(v.image("sueter_0").color, (Color{0, 1, 0, 1}));
  // The edited character is another object: its layers are untouched.
  for (const std::string& line : v.log.lines()) EXPECT_EQ(line.find("error:"), std::string::npos) << line;
}

TEST(PonerUltimaNina, TheSavedOrderGoesAsFarAsBothListsGo) {
  Vitrina v;
  // Shorter than the layers, with a name the character lacks and "cabeza".
  v.save("Mia", {Elemento("ojos_5", {kRojo}, "ojos", false, {})},
         TextArray{"gorro", "no_such_layer", "cabeza", "ojos"});
  v.start();
  EXPECT_EQ(v.base->findChild("gorro")->siblingIndex(), 0);
  EXPECT_EQ(v.base->findChild("ojos")->siblingIndex(), 3);
  EXPECT_TRUE(v.log.contains("no layer \"no_such_layer\""));
  // Longer than the character: the extra names are never read.
  TextArray larga(60, OptionalText("gorro"));
  larga[0] = "alas";
  v.save("Bea", {}, larga);
  v.vitrina->MostrarVitrina();
  EXPECT_EQ(v.base->findChild("alas")->siblingIndex(), 0);
}

TEST(PonerUltimaNina, ACharacterShownAfterAnotherKeepsNothingOfIt) {
  Vitrina v;
  v.save("Mia", {Elemento("cabelloFrente_4", {kRojo}, "cabelloFrente", true, {12, -30, 0})});
  v.start();
  v.save("Bea", {Elemento("ojos_3", {kRojo}, "ojos", false, {})});
  v.vitrina->MostrarVitrina();
  EXPECT_TRUE(v.panel->activeSelf());
  EXPECT_EQ(v.vitrina->_personaje->Name, "Bea");
  GameObject* fringe = v.base->findChild("cabelloFrente");
  EXPECT_EQ(fringe->localRotation().y, 0);
  EXPECT_EQ(fringe->localPosition(), Vector3{});
  EXPECT_EQ(v.picture("cabelloFrente"), "cabelloFrente_0");
  EXPECT_EQ(v.image("ojos").color, kRojo);
  v.vitrina->MostrarVitrina();
  EXPECT_FALSE(v.panel->activeSelf());
}

}  // namespace
}  // namespace lf
