/*
 * Loads the merge scene from its assets and plays it by hand for the tests. SetUp joins the engine
 * to a memory store, silent audio and the registered scenes; openBoard must then run before slots,
 * cats or labels are used, because they are reached through the board's singleton. Slot numbers
 * turn into objects through the spawn manager, and drags call the handlers directly with canvas
 * positions.
 */
#include "merge/support/merge_scene.h"

#include "platform/ui/layout.h"
#include "scenes/scene_list.h"
#include "shell/registro_shell.h"

namespace lf::test {
namespace {
const std::filesystem::path kAssets = LF_TEST_ASSET_ROOT;
}

MergeScene::MergeScene() : loader({kAssets, [] { return 1920.0f / 1080.0f; }}) {}

void MergeScene::SetUp() {
  log::setStderr(false);
  datos = prepareGameData(store, kAssets);
  auto backend = std::make_unique<SilentAudioBackend>();
  audio = backend.get();
  engine.setAudio(std::move(backend));
  engine.resources().setRoot(kAssets);
  scenes::registerTypes();
  scenes::registerScenes(engine, loader);
}

void MergeScene::TearDown() {
  // rfind from position 0 matches only at the start of the line, so "error" further along does not
  // fail the test.
  for (const std::string& line : captured.lines()) EXPECT_EQ(line.rfind("error", 0), std::string::npos) << line;
}

void MergeScene::openBoard() {
  ASSERT_TRUE(engine.scenes().loadNow(kMergeScene));
  engine.frame(kStep);
  layoutScene(engine);
  // Discards the clips started while opening, so a test hears only its own.
  soundsSince();
  ASSERT_NE(GameManagerMerge::Instance(), nullptr);
  ASSERT_NE(UIManagerMerge::Instance(), nullptr);
  ASSERT_NE(GameManagerMerge::Instance()->_spawnCatManager.get(), nullptr);
}

void MergeScene::run(float seconds) {
  // Half a step is taken off so float drift cannot add a frame: 0.1 seconds runs five, at t = 0 to
  // 0.08.
  for (float t = 0; t < seconds - kStep / 2; t += kStep) engine.frame(kStep);
}

SpawnCatManager& MergeScene::spawner() { return *board()._spawnCatManager; }

GameObject& MergeScene::slot(int number) {
  GameObject* s = spawner().Espacio(number);
  if (!s) throw std::out_of_range("no slot " + std::to_string(number));
  return *s;
}

MergeCat* MergeScene::cat(int number) { return spawner().GatoEn(slot(number)); }

int MergeScene::levelAt(int number) {
  MergeCat* c = cat(number);
  return c ? c->Nivel() : -1;
}

std::string MergeScene::label(int number) { return slot(number).child(0)->getComponent<Text>()->text; }

MergeCat& MergeScene::place(int number, int level) {
  // at() throws for a level without a picture, negative ones included, since the cast makes them
  // huge.
  MergeCat* c = spawner().CrearGato(slot(number), board()._listaSpritesAnimales.at(std::size_t(level)));
  if (!c) throw std::runtime_error("no cat made");
  return *c;
}

Vector2 MergeScene::centreOf(const GameObject& o) {
  layoutScene(engine);
  Rect r = canvasRectOf(o);
  return {r.x + r.width / 2, r.y + r.height / 2};
}

void MergeScene::dragTo(int from, Vector2 canvas) {
  MergeCat* c = cat(from);
  ASSERT_NE(c, nullptr) << "no cat on slot " << from;
  PointerEventData e;
  // The cat's centre is measured before the drag begins, while it still rests on its slot.
  e.position = e.pressPosition = centreOf(c->gameObject());
  c->onBeginDrag(e);
  e.position = canvas;
  c->gameObject().getComponent<DragAndDrop>()->onDrag(e);
  c->onEndDrag(e);
  engine.frame(kStep);
}

void MergeScene::dragOnto(int from, const GameObject& target) { dragTo(from, centreOf(target)); }

GameObject& MergeScene::bin() { return *engine.findWithTag("BotonBorrarGatoMerge"); }

bool MergeScene::itemAvailable(const std::string& id) {
  for (const ItemIndividual& item : datos->obtenerItemsCompra())
    if (item.Nombre == id) return item.Disponible;
  ADD_FAILURE() << "no catalogue item " << id;
  return false;
}

std::vector<std::string> MergeScene::soundsSince() {
  const auto& all = audio->played();
  // Copies only the clips past the mark: with 3 seen and 5 played, two come back, and a repeated
  // call returns none.
  std::vector<std::string> out(all.begin() + std::ptrdiff_t(soundsSeen_), all.end());
  soundsSeen_ = all.size();
  return out;
}

GameObject& MergeScene::object(const std::string& name) {
  for (GameObject* o : engine.allObjects(true))
    if (o->name() == name) return *o;
  throw std::runtime_error("no object " + name);
}

std::string MergeScene::text(const std::string& name) { return object(name).getComponent<Text>()->text; }

}  // namespace lf::test
