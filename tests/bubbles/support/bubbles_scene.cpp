/*
 * Sets up a seeded minigame over a memory store and drives it by taps and frames through the
 * script host. Construction prepares the save data and registers the scenes, but load() has to run
 * before anything that reaches the game's managers or objects. World taps are turned into canvas
 * points and join the canvas taps, while the queries read live objects afresh at each call, so
 * their pointers are best used before more frames run.
 */
#include "bubbles/support/bubbles_scene.h"

#include <gtest/gtest.h>

#include "bubbles/burbuja.h"
#include "bubbles/objetivo_juego.h"
#include "scenes/scene_list.h"
#include "shell/registro_shell.h"

namespace lf::testing {

namespace {
const std::filesystem::path kAssets = LF_TEST_ASSET_ROOT;

std::unique_ptr<Frontend> frontendFor(WindowSize size, bool window) {
  FrontendChoice choice = openFrontend({size, false, kAssets}, !window, true);
  if (window) {
    // Asking for a window can still yield a frontend that draws nothing; the note then goes into
    // the failure.
    EXPECT_TRUE(choice.frontend->drawsPixels()) << choice.note;
  }
  return std::move(choice.frontend);
}
}  // namespace

// Members are built in the order the header declares them, so the frontend has to stay declared
// before the loop that refers to it. The loader's lambda copies the size because it outlives this
// parameter.
BubblesScene::BubblesScene(std::uint64_t seed, WindowSize size, bool window)
    : random(seed),
      frontend(frontendFor(size, window)),
      loop(*frontend),
      loader({kAssets, [size] { return size.ratio(); }}) {
  log::setStderr(false);
  datos = prepareGameData(store, kAssets);
  // A returning player: the first-run walk-through has its own tests.
  datos->noMostrarTutorial();
  engine().resources().setRoot(kAssets);
  scenes::registerTypes();
  scenes::registerScenes(engine(), loader);
}

BubblesScene::~BubblesScene() = default;

void BubblesScene::load(const std::string& name) {
  ASSERT_TRUE(engine().scenes().loadNow(name));
  loop.frame();
}

void BubblesScene::run(float seconds) { host.wait(seconds); }
void BubblesScene::frames(int n) { host.frames(n); }

GameObject* BubblesScene::object(const std::string& name) {
  for (GameObject* o : engine().allObjects(true))
    if (o->name() == name) return o;
  ADD_FAILURE() << "no object " << name;
  // The failure is already recorded; a new object keeps callers that dereference the result from
  // crashing.
  return engine().createObject("missing " + name);
}

std::string BubblesScene::text(const std::string& name) {
  Text* t = object(name)->getComponent<Text>();
  return t ? t->text : "(no text)";
}

void BubblesScene::tapCanvas(Vector2 canvas) { host.tapAt(canvas); }

void BubblesScene::tapWorld(Vector2 world) {
  // The camera shows 20 world units over the canvas height, centred.
  tapCanvas(loop.events().canvas().worldToCanvas(world));
}

void BubblesScene::tap(const std::string& name) {
  script::Outcome outcome = host.tap(name);
  EXPECT_TRUE(outcome.ok) << "tap " << name << ": " << outcome.message;
}

std::vector<GameObject*> BubblesScene::bubbles() {
  std::vector<GameObject*> out;
  // A popped bubble can remain a child of the spawner for a while, so popped and dying ones are
  // left out.
  for (GameObject* b : spawner().gameObject().children())
    if (Burbuja* burbuja = b->getComponent<Burbuja>(); burbuja && !burbuja->Reventada() && !b->isDestroying())
      out.push_back(b);
  return out;
}

std::vector<GameObject*> BubblesScene::targets() {
  std::string target = juego()._objetivo->getComponent<ObjetivoJuego>()->NombreObjetivo();
  std::vector<GameObject*> out;
  for (GameObject* b : bubbles())
    if (const Sprite* s = b->getComponent<Burbuja>()->Contenido(); s && s->name == target) out.push_back(b);
  return out;
}

void BubblesScene::startGame() {
  // The middle of the play area, above the menu's buttons, where nothing takes presses.
  tapCanvas({0, 100});
  frames(2);
  ASSERT_TRUE(juego().GameplayActivo());
}

void BubblesScene::screenshot(const std::string& name) {
  // A message fails the check even when the outcome is ok.
  script::Outcome outcome = host.screenshot("screens/" + name + ".png");
  EXPECT_TRUE(outcome.ok && outcome.message.empty()) << name << ": " << outcome.message;
}

std::vector<std::string> BubblesScene::errors() const {
  std::vector<std::string> out;
  // The match is case-sensitive and covers the whole line, so "Error" alone is not counted.
  for (const std::string& line : captured.lines())
    if (line.find("error") != std::string::npos) out.push_back(line);
  return out;
}

}  // namespace lf::testing
