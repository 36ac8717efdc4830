// The small picture operations bound to buttons.

#include "tools/opcion_seleccionada.h"

#include <gtest/gtest.h>

#include "platform/services/log.h"
#include "platform/ui/event_system.h"
#include "tools/registro_tools.h"

namespace lf {
namespace {

TEST(OpcionSeleccionadaTest, PutsThePressedChoiceOnTheNamedObject) {
  log::setStderr(false);
  log::Capture log;
  Engine engine;
  // Refers to the engine, so it is declared after it and destroyed before it.
  EventSystem events{engine};
  // Points the engine at the test pictures, so that the background check below can demand a real
  // sprite and not a placeholder.
  engine.resources().setRoot(LF_TEST_ASSET_ROOT);
  registerToolsBehaviours();
  auto* o = engine.createObject("OpcionSeleccionada")->addComponent<OpcionSeleccionada>();
  Image* gorro = engine.createObject("gorro")->addComponent<Image>();
  Image* fondo = engine.createObject("Fondo")->addComponent<Image>();
  engine.frame(0.02f);

  o->CambiarItem("gorro");  // nothing pressed yet: nothing changes
  EXPECT_EQ(gorro->sprite, nullptr);
  // The selected object's name chooses the picture, while the argument of CambiarItem() names the
  // object that receives it: "gorro" gets the sprite "gorro_3".
  events.setSelected(engine.createObject("gorro_3"));
  o->CambiarItem("gorro");
  ASSERT_TRUE(gorro->sprite);
  EXPECT_EQ(gorro->sprite->name, "gorro_3");
  o->CambiarItem("nadie");  // no such object: logged
  EXPECT_TRUE(log.contains("nadie"));

  o->CambiarFondo("cualquiera");
  ASSERT_TRUE(fondo->sprite);
  EXPECT_FALSE(fondo->sprite->placeholder);
  // The name of the chosen background must appear in the log.
  EXPECT_TRUE(log.contains(fondo->sprite->name));
}

}  // namespace
}  // namespace lf
