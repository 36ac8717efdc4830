// The save store's durable writes in each journal mode SQLite offers for a
// file that must survive a crash, beside the rollback journal (DELETE, the
// store's mode before) as the baseline in the same run: a coin update (one
// small value), a character save (record, list and counter in one
// transaction) and the whole catalogue (123 kB).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "data/catalog/catalog_defaults.h"
#include "data/manager/manejador_datos.h"
#include "data/xml/helper.h"
#include "platform/store/sqlite_store.h"

namespace {

using Mode = lf::SqliteStore::JournalMode;

std::filesystem::path freshStore(const char* name) {
  auto dir = std::filesystem::path(LF_BENCH_TMP_ROOT) / "store" / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir / lf::kStoreFileName;
}

void setLabel(benchmark::State& state, Mode mode) {
  state.SetLabel(mode == Mode::Wal ? "WAL" : mode == Mode::Truncate ? "TRUNCATE" : "DELETE (baseline)");
}

void BM_CoinUpdate(benchmark::State& state) {
  auto mode = static_cast<Mode>(state.range(0));
  lf::SqliteStore store(freshStore("coins"), lf::SqliteStore::Access::ReadWrite, mode);
  lf::ManejadorDatos datos(store);
  int coins = 100;
  for (auto _ : state) datos.actualizarMondeas(++coins);
  setLabel(state, mode);
}

void BM_CharacterSave(benchmark::State& state) {
  auto mode = static_cast<Mode>(state.range(0));
  lf::SqliteStore store(freshStore("save"), lf::SqliteStore::Access::ReadWrite, mode);
  lf::ManejadorDatos datos(store);
  lf::Personaje look;
  look.Name = "Mia";
  int n = 0;
  for (auto _ : state) datos.guardar(look, "Mia" + std::to_string(n++ % 20));
  setLabel(state, mode);
}

void BM_CatalogueWrite(benchmark::State& state) {
  auto mode = static_cast<Mode>(state.range(0));
  lf::SqliteStore store(freshStore("catalogue"), lf::SqliteStore::Access::ReadWrite, mode);
  auto items = lf::defaultCatalog();
  std::string texts[2];
  texts[0] = lf::Helper::Serialize(items);
  items[0].Disponible = !items[0].Disponible;
  texts[1] = lf::Helper::Serialize(items);
  int i = 0;
  for (auto _ : state) store.setText("itemsCompra", texts[i++ % 2]);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * texts[0].size()));
  setLabel(state, mode);
}

void modes(benchmark::internal::Benchmark* b) {
  for (Mode mode : {Mode::Delete, Mode::Truncate, Mode::Wal}) b->Arg(static_cast<int>(mode));
  b->Unit(benchmark::kMicrosecond);
}

}  // namespace

BENCHMARK(BM_CoinUpdate)->Apply(modes);
BENCHMARK(BM_CharacterSave)->Apply(modes);
BENCHMARK(BM_CatalogueWrite)->Apply(modes);
BENCHMARK_MAIN();
