// Unlocking one catalogue item end to end (read the stored catalogue, change
// one item, store it back durably) beside the bare durable SQLite write of a
// text of the same size, in the same kind of file.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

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
  std::string text = lf::Helper::Serialize(lf::defaultCatalog());
  char flip = 'a';
  for (auto _ : state) {
    text[text.size() / 2] = flip;
    flip = flip == 'a' ? 'b' : 'a';
    store.setText("itemsCompra", text);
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
  std::string text = lf::Helper::Serialize(lf::defaultCatalog());
  char flip = 'a';
  for (auto _ : state) {
    text[text.size() / 2] = flip;  // a changed value each time, as an unlock makes
    flip = flip == 'a' ? 'b' : 'a';
    sqlite3_bind_text(upsert, 1, "itemsCompra", -1, SQLITE_STATIC);
    sqlite3_bind_text(upsert, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    if (sqlite3_step(upsert) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db));
    sqlite3_reset(upsert);
  }
  state.counters["bytes"] = static_cast<double>(text.size());
  sqlite3_finalize(upsert);
  sqlite3_close(db);
}
BENCHMARK(BM_BareDurableWrite)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
