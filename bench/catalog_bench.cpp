// Unlocking one catalogue item end to end (read the stored catalogue, change
// one item, store it back durably) beside the bare durable SQLite write of a
// text of the same size, in the same kind of file.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "data/catalog/catalog_defaults.h"
#include "data/manager/manejador_datos.h"
#include "data/xml/helper.h"
#include "platform/services/log.h"
#include "platform/store/sqlite_store.h"

namespace {

namespace fs = std::filesystem;

fs::path freshFolder(const std::string& name) {
  fs::path dir = fs::path(LF_BENCH_TMP_ROOT) / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// The stored catalogue with one item locked and unlocked: the two texts an
// unlock and its undo write (they differ in length, "true" against "false", so
// SQLite rewrites the whole value each time, as it does for a real unlock).
std::array<std::string, 2> alternatingTexts() {
  auto items = lf::defaultCatalog();
  std::array<std::string, 2> texts;
  for (bool available : {false, true}) {
    for (auto& item : items) {
      if (item.Nombre == "vestidoCompra_3") item.Disponible = available;
    }
    texts[available ? 1 : 0] = lf::Helper::Serialize(items);
  }
  return texts;
}

void BM_UnlockCatalogueItem(benchmark::State& state) {
  lf::log::setStderr(false);
  fs::path dir = freshFolder("unlock");
  lf::SqliteStore store(dir / "prefs.sqlite3");
  lf::ManejadorDatos datos(store);
  datos.obtenerItemsCompra();  // stores the catalogue on first use
  bool unlock = true;
  for (auto _ : state) {
    datos.actualizarItemCompra("vestidoCompra_3", unlock);
    unlock = !unlock;
  }
  state.counters["bytes"] = static_cast<double>(store.getText("itemsCompra")->size());
}
BENCHMARK(BM_UnlockCatalogueItem)->Unit(benchmark::kMicrosecond);

// The two halves of an unlock, to show where its time goes: reading the stored
// catalogue, and the store's own durable write of the same text.
void BM_ReadStoredCatalogue(benchmark::State& state) {
  fs::path dir = freshFolder("read");
  lf::SqliteStore store(dir / "prefs.sqlite3");
  lf::ManejadorDatos datos(store);
  datos.obtenerItemsCompra();
  for (auto _ : state) {
    auto items = datos.obtenerItemsCompra();
    benchmark::DoNotOptimize(items.data());
  }
}
BENCHMARK(BM_ReadStoredCatalogue)->Unit(benchmark::kMicrosecond);

void BM_StoreDurableWrite(benchmark::State& state) {
  fs::path dir = freshFolder("store");
  lf::SqliteStore store(dir / "prefs.sqlite3");
  const auto texts = alternatingTexts();
  std::size_t next = 0;
  for (auto _ : state) {
    store.setText("itemsCompra", texts[next]);
    next ^= 1;
  }
}
BENCHMARK(BM_StoreDurableWrite)->Unit(benchmark::kMicrosecond);

// Baseline: one prepared upsert of a text as long as the stored catalogue, in a
// database set up like the save store (same table shape, synchronous = FULL).
void BM_BareDurableWrite(benchmark::State& state) {
  fs::path dir = freshFolder("bare");
  sqlite3* db = nullptr;
  if (sqlite3_open((dir / "bare.sqlite3").c_str(), &db) != SQLITE_OK) throw std::runtime_error("cannot open");
  sqlite3_exec(db, "PRAGMA synchronous = FULL; CREATE TABLE prefs (key TEXT PRIMARY KEY, value)", nullptr,
               nullptr, nullptr);
  sqlite3_stmt* upsert = nullptr;
  sqlite3_prepare_v2(db,
                     "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                     "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                     -1, &upsert, nullptr);
  const auto texts = alternatingTexts();
  std::size_t next = 0;
  for (auto _ : state) {
    const std::string& text = texts[next];
    next ^= 1;
    sqlite3_bind_text(upsert, 1, "itemsCompra", -1, SQLITE_STATIC);
    sqlite3_bind_text(upsert, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    if (sqlite3_step(upsert) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db));
    sqlite3_reset(upsert);
  }
  state.counters["bytes"] = static_cast<double>(texts[0].size());
  sqlite3_finalize(upsert);
  sqlite3_close(db);
}
BENCHMARK(BM_BareDurableWrite)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
