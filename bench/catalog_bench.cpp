// Unlocking one catalogue item end to end (read the stored catalogue, change
// one item, store it back durably) beside the bare durable SQLite write of
// the same texts, in a file set up as the store's (write-ahead log,
// synchronous = FULL, one transaction a write). The Paired benchmark takes
// turns with the baseline in one run (bench/paired.h).

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "data/catalog/catalog_defaults.h"
#include "data/manager/manejador_datos.h"
#include "data/xml/helper.h"
#include "paired.h"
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

// Baseline: one prepared upsert of the stored catalogue's text, each in its
// own immediate transaction, in a database set up like the save store (same
// table shape, write-ahead log, synchronous = FULL).
class BareDurableWriter {
 public:
  explicit BareDurableWriter(const fs::path& file) {
    if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) throw std::runtime_error("cannot open");
    exec("PRAGMA journal_mode = WAL");
    exec("PRAGMA synchronous = FULL");
    exec("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)");
    sqlite3_prepare_v2(db_,
                       "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                       "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                       -1, &upsert_, nullptr);
  }
  ~BareDurableWriter() {
    sqlite3_finalize(upsert_);
    sqlite3_close(db_);
  }
  void write(const std::string& key, const std::string& text) {
    exec("BEGIN IMMEDIATE");
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_text(upsert_, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    if (sqlite3_step(upsert_) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
    sqlite3_reset(upsert_);
    exec("COMMIT");
  }

 private:
  void exec(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db_));
  }
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
};

void BM_BareDurableWrite(benchmark::State& state) {
  BareDurableWriter bare(freshFolder("bare") / "bare.sqlite3");
  const auto texts = alternatingTexts();
  std::size_t next = 0;
  for (auto _ : state) {
    bare.write("itemsCompra", texts[next]);
    next ^= 1;
  }
  state.counters["bytes"] = static_cast<double>(texts[0].size());
}
BENCHMARK(BM_BareDurableWrite)->Unit(benchmark::kMicrosecond);

// An unlock and its undo, taking turns with the bare writes of the same two
// texts.
void BM_PairedUnlockAgainstBareWrite(benchmark::State& state) {
  lf::log::setStderr(false);
  lf::SqliteStore store(freshFolder("paired-unlock") / "prefs.sqlite3");
  lf::ManejadorDatos datos(store);
  datos.obtenerItemsCompra();
  BareDurableWriter bare(freshFolder("paired-bare") / "bare.sqlite3");
  const auto texts = alternatingTexts();
  bool unlock = true;
  std::size_t next = 0;
  lf::bench::runPaired(
      state,
      [&] {
        datos.actualizarItemCompra("vestidoCompra_3", unlock);
        unlock = !unlock;
      },
      [&] {
        bare.write("itemsCompra", texts[next]);
        next ^= 1;
      },
      {.rounds = 31, .batchSeconds = 0.05});
}
BENCHMARK(BM_PairedUnlockAgainstBareWrite)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
