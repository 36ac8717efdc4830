// The extra hats: copies of the hat template go under the parent the scene
// names, each a little aside from the last, and all go at once; the first
// controller stays for the whole game, and the copy a later scene brings
// hands it that scene's template and parent, so hats never go to an object
// of a scene that is gone.

#include "editor/scene/multiple_hats_controller.h"

#include <gtest/gtest.h>

#include "editor/scene/registro_escena.h"
#include "platform/services/log.h"

namespace lf {
namespace {

struct HatScene {
  Engine engine;
  log::Capture log;
  GameObject* hat = nullptr;

  HatScene() {
    log::setStderr(false);
    registerSceneBehaviours();
    hat = engine.createTemplate("Gorro");
    hat->ensureRect();
  }
  // A scene's controller object, as a scene load makes it.
  MultipleHatsController* controller(GameObject* parent, GameObject* templ) {
    MultipleHatsController* c = nullptr;
    {
      Engine::BuildScope build(engine);
      c = engine.createObject("MultipleHatsController")->addComponent<MultipleHatsController>();
      c->gorroPrefab = templ;
      c->gorroParent = parent;
    }
    engine.frame(0.02f);
    return c;
  }
};

TEST(MultipleHatsController, CopiesGoUnderTheParentOfTheLatestScene) {
  HatScene s;
  GameObject* firstStage = s.engine.createObject("Escenario1");
  MultipleHatsController* kept = s.controller(firstStage, s.hat);
  ASSERT_EQ(MultipleHatsController::Instance(), kept);
  GameObject* a = kept->poneUnGorro();
  GameObject* b = kept->poneUnGorro();
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->name(), "Gorro1");
  EXPECT_EQ(b->name(), "Gorro2");
  EXPECT_EQ(a->parent(), firstStage);
  EXPECT_TRUE(a->activeInHierarchy());
  EXPECT_NE(a->ensureRect().anchoredPosition, b->ensureRect().anchoredPosition) << "one does not hide the other";
  EXPECT_EQ(kept->gorros().size(), 2u);
  kept->quitarGorros();
  s.engine.flushDestroyed();
  EXPECT_TRUE(kept->gorros().empty());
  EXPECT_TRUE(firstStage->children().empty());

  // The next scene: its stage replaces the first, its controller goes.
  s.engine.destroy(firstStage);
  GameObject* secondStage = s.engine.createObject("Escenario2");
  s.controller(secondStage, nullptr);
  s.engine.flushDestroyed();
  EXPECT_EQ(MultipleHatsController::Instance(), kept);
  EXPECT_EQ(s.engine.findObjectsOfType<MultipleHatsController>(true).size(), 1u);
  GameObject* c = kept->poneUnGorro();
  ASSERT_TRUE(c);
  EXPECT_EQ(c->parent(), secondStage);
  EXPECT_EQ(c->name().rfind("Gorro", 0), 0u) << "the template it had is kept when the scene names none";
}

TEST(MultipleHatsController, WithoutATemplateOrAPlaceNothingIsMade) {
  HatScene s;
  MultipleHatsController* c = s.controller(nullptr, s.hat);
  EXPECT_EQ(c->poneUnGorro(), nullptr);
  EXPECT_TRUE(s.log.contains("no place to put a hat"));
  c->gorroParent = s.engine.createObject("Escenario");
  c->gorroPrefab = nullptr;
  EXPECT_EQ(c->poneUnGorro(), nullptr);
  EXPECT_TRUE(s.log.contains("no hat template"));
}

}  // namespace
}  // namespace lf
