// Composing the edited character against loading its pictures alone.
//
// ponerItem of every category, and colocarPersonaje of a full 23-part record,
// each beside a baseline that loads the very same pictures through the
// resource loader (releasing the unused ones first, as ponerItem does) and
// keeps one handle per layer. Items alternate between two looks, so every
// step reads a sheet that the step before released.

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "data/records/personaje.h"
#include "editor/categorias.h"
#include "editor/control_juego.h"
#include "editor/mover_capa.h"
#include "editor/registro.h"
#include "platform/core/core.h"
#include "platform/scenedata/scene_loader.h"
#include "platform/services/log.h"

namespace {

using namespace lf;

// Two looks, one item per editing category each, in the order of a saved record.
const std::pair<const char*, const char*> kLooks[][23] = {
    {{"cuerpo", "cuerpo_12"}, {"boca", "boca_3"}, {"cejas", "cejas_10"}, {"cachetes", "cachetes_3"},
     {"cabelloFrente", "cabelloFrente_7"}, {"cabelloAtras", "cabelloAtras_4"}, {"colitas", "colitas_2"},
     {"ojos", "ojos_12"}, {"orejas", "orejas_2"}, {"camiseta", "camiseta_3"}, {"vestido", "vestido_5"},
     {"falda", "falda_10"}, {"pantalones", "pantalones_4"}, {"aretes", "aretes_4"}, {"lentes", "lentesCompra_1"},
     {"gorro", "gorro_3"}, {"collar", "collar_3"}, {"sueter", "sueter_12"}, {"calcetines", "calcetines_3"},
     {"zapatos", "zapatos_4"}, {"bolsa", "bolsaCompra_0"}, {"alas", "alasCompra_3"}, {"cuernos", "cuernosCompra_2"}},
    {{"cuerpo", "cuerpo_11"}, {"boca", "boca_9"}, {"cejas", "cejas_20"}, {"cachetes", "cachetes_12"},
     {"cabelloFrente", "cabelloFrente_12"}, {"cabelloAtras", "cabelloAtras_9"}, {"colitas", "colitas_4"},
     {"ojos", "ojosCompra_4"}, {"orejas", "orejas_5"}, {"camiseta", "camisetaCompra_5"},
     {"vestido", "vestidoCompra_2"}, {"falda", "faldaCompra_3"}, {"pantalones", "pantalonesCompra_4"},
     {"aretes", "aretes_6"}, {"lentes", "lentesCompra_2"}, {"gorro", "gorroCompra_7"}, {"collar", "collarCompra_1"},
     {"sueter", "sueterCompra_3"}, {"calcetines", "calcetinesCompra_2"}, {"zapatos", "zapatosCompra_2"},
     {"bolsa", "bolsaCompra_1"}, {"alas", "alasCompra_4"}, {"cuernos", "cuernosCompra_3"}},
};

constexpr const char* kScene = R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}],
  "children": [{"name": "Estudio", "prefab": "Prefabs/Editor/EditorStage"}]}]})";

struct Stage {
  Engine engine;
  scenedata::SceneLoader loader{{LF_BENCH_ASSET_ROOT}};
  ControlJuego* control = nullptr;

  Stage() {
    log::setStderr(false);
    registerEditorBehaviours();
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

// The picture paths an item needs and whether it is a two-picture sheet.
std::pair<std::string, bool> rutaDe(const std::string& categoria, const std::string& item) {
  bool compra = item.find("Compra") != std::string::npos;
  std::string prefijo = categoria + (compra ? "Compra_" : "_");
  int n = *numeroDeItem(item, prefijo);
  return {rutaDeItem(categoria + (compra ? "Compra" : ""), n), categoria == "cuerpo" || categoria == "sueter"};
}

Personaje registroDe(int look) {
  Personaje p("Bench");
  p.Elementos.emplace();
  for (const auto& [c, item] : kLooks[look])
    p.Elementos->emplace_back(item, std::vector<Color>{{0.9f, 0.8f, 0.7f, 1}}, c, false, Vector3{});
  return p;
}

// Loads what one item shows, the way the editor does, into the layer's slot.
void cargar(Resources& resources, std::vector<SpritePtr>& slot, const std::string& categoria, const std::string& item) {
  resources.unloadUnused();
  auto [ruta, hoja] = rutaDe(categoria, item);
  if (!resources.exists(ruta)) return;
  if (hoja) slot = resources.loadSheet(ruta);
  else slot = {resources.load(ruta)};
}

void BM_PonerItemEveryCategory(benchmark::State& state) {
  Stage stage;
  int look = 0;
  for (auto _ : state) {
    look ^= 1;
    for (const auto& [c, item] : kLooks[look]) stage.control->ponerItem(c, item, false);
  }
  state.counters["items"] = benchmark::Counter(23.0 * state.iterations(), benchmark::Counter::kIsRate);
}

void BM_LoadSamePicturesAlone(benchmark::State& state) {
  Stage stage;
  Resources& resources = stage.engine.resources();
  std::vector<std::vector<SpritePtr>> slots(23);
  int look = 0;
  for (auto _ : state) {
    look ^= 1;
    for (int i = 0; i < 23; ++i) cargar(resources, slots[i], kLooks[look][i].first, kLooks[look][i].second);
  }
  state.counters["items"] = benchmark::Counter(23.0 * state.iterations(), benchmark::Counter::kIsRate);
}

void BM_ColocarPersonajeFullRecord(benchmark::State& state) {
  Stage stage;
  const Personaje looks[] = {registroDe(0), registroDe(1)};
  int look = 0;
  for (auto _ : state) {
    look ^= 1;
    stage.control->personaje = looks[look];
    stage.control->colocarPersonaje(looks[look]);
  }
}

void BM_LoadRecordPicturesAlone(benchmark::State& state) {
  Stage stage;
  Resources& resources = stage.engine.resources();
  std::vector<std::vector<SpritePtr>> slots(23);
  const Personaje looks[] = {registroDe(0), registroDe(1)};
  int look = 0;
  for (auto _ : state) {
    look ^= 1;
    const auto& partes = *looks[look].Elementos;
    for (std::size_t i = 0; i < partes.size(); ++i) cargar(resources, slots[i], *partes[i].Categoria, *partes[i].Nombre);
  }
}

BENCHMARK(BM_PonerItemEveryCategory)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadSamePicturesAlone)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ColocarPersonajeFullRecord)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadRecordPicturesAlone)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
