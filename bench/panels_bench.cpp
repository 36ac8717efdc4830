// Opening the largest item panel against making as many bare pictures.
//
// The eyes' panel lists every free and catalogue pair (over a hundred
// entries): opening it hands out pooled cells, names them, binds their
// buttons and gives each its thumbnail from the two sheets, then lays the
// grid out. The baseline makes the same number of bare image objects under
// one parent, gives each the same thumbnail, lays them out and destroys them
// again, which is what a panel without a pool would pay each time.

#include <benchmark/benchmark.h>

#include <vector>

#include "data/manager/manejador_datos.h"
#include "editor/control_juego.h"
#include "editor/panels/objet_pooler.h"
#include "editor/registro.h"
#include "platform/core/core.h"
#include "platform/scenedata/scene_loader.h"
#include "platform/services/log.h"
#include "platform/store/memory_store.h"
#include "platform/ui/event_system.h"
#include "platform/ui/layout.h"
#include "tools/registro_tools.h"

namespace {

using namespace lf;

constexpr const char* kScene = R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}],
  "children": [{"name": "Estudio", "prefab": "Prefabs/Editor/EditorStage"},
               {"name": "Partes", "prefab": "Prefabs/Tools/PanelPartes"}]}]})";

struct Stage {
  MemoryStore store;
  ManejadorDatos datos{store};
  Engine engine;
  EventSystem events{engine};
  scenedata::SceneLoader loader{{LF_BENCH_ASSET_ROOT}};
  ControlJuego* control = nullptr;

  Stage() {
    log::setStderr(false);
    registerEditorBehaviours();
    registerToolsBehaviours();
    engine.resources().setRoot(LF_BENCH_ASSET_ROOT);
    loader.installTemplateLoader(engine);
    {
      Engine::BuildScope build(engine);
      scenedata::logErrors(loader.loadText(engine, kScene, "bench.json"));
    }
    engine.frame(0.02f);
    control = ControlJuego::instance();
  }
};

void BM_OpenLargestPanel(benchmark::State& state) {
  Stage stage;
  stage.control->ConstruirPanelCategoria("ojos");
  const std::size_t entradas = ObjetPooler::current()->pooledObjects.size();
  for (auto _ : state) {
    // Hidden, so the next opening fills it again instead of keeping it.
    stage.control->PrefabPanel->setActive(false);
    stage.control->ConstruirPanelCategoria("ojos");
    layoutScene(stage.engine);
  }
  state.counters["entries"] = double(entradas);
}

void BM_MakeSameNumberOfBarePictures(benchmark::State& state) {
  Stage stage;
  stage.control->ConstruirPanelCategoria("ojos");
  const std::size_t n = ObjetPooler::current()->pooledObjects.size();
  Resources& resources = stage.engine.resources();
  GameObject* canvas = stage.engine.find("Canvas");
  for (auto _ : state) {
    std::vector<SpritePtr> libres = resources.loadSheet("Sprites/ojos/ojos");
    std::vector<SpritePtr> compra = resources.loadSheet("Sprites/ojos/ojosCompra");
    GameObject* parent = stage.engine.createObject("Bare", canvas);
    parent->ensureRect();
    for (std::size_t i = 0; i < n; ++i) {
      GameObject* o = stage.engine.createObject("bare", parent);
      o->ensureRect().sizeDelta = {176, 176};
      Image* image = o->addComponent<Image>();
      image->setSprite(i < libres.size() ? libres[i] : compra[(i - libres.size()) % compra.size()]);
    }
    layoutScene(stage.engine);
    stage.engine.destroy(parent);
    stage.engine.flushDestroyed();
  }
  state.counters["entries"] = double(n);
}

BENCHMARK(BM_OpenLargestPanel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MakeSameNumberOfBarePictures)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
