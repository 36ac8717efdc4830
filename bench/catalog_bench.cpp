// Unlocking one catalogue item end to end (read the stored catalogue, change
// one item, store it back durably) beside the bare durable SQLite write of
// the same texts, in a file set up as the store's (write-ahead log,
// synchronous = FULL, one transaction a write). The Paired benchmark takes
// turns with the baseline in one run (bench/paired.h).

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "bare_store.h"
#include "data/catalog/catalog_defaults.h"
#include "data/manager/manejador_datos.h"
#include "data/xml/helper.h"
#include "paired.h"
#include "platform/services/log.h"
#include "platform/store/memory_store.h"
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

// Baseline: BareStore (bench/bare_store.h), one upsert a transaction.
void BM_BareDurableWrite(benchmark::State& state) {
  lf::bench::BareStore bare(freshFolder("bare") / "bare.sqlite3");
  const auto texts = alternatingTexts();
  std::size_t next = 0;
  for (auto _ : state) {
    bare.write("itemsCompra", texts[next]);
    next ^= 1;
  }
  state.counters["bytes"] = static_cast<double>(texts[0].size());
}
BENCHMARK(BM_BareDurableWrite)->Unit(benchmark::kMicrosecond);

// An unlock and its undo in `store`, taking turns with `writeBare` writing
// the same two texts.
template <typename WriteBare>
void pairedUnlock(benchmark::State& state, lf::SaveStore& store, WriteBare writeBare,
                  lf::bench::PairedOptions options) {
  lf::log::setStderr(false);
  lf::ManejadorDatos datos(store);
  datos.obtenerItemsCompra();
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
        writeBare(texts[next]);
        next ^= 1;
      },
      options);
}

// Beside the bare durable writes of the same texts.
void BM_PairedUnlockAgainstBareWrite(benchmark::State& state) {
  lf::SqliteStore store(freshFolder("paired-unlock") / "prefs.sqlite3");
  lf::bench::BareStore bare(freshFolder("paired-bare") / "bare.sqlite3");
  pairedUnlock(state, store, [&](const std::string& text) { bare.write("itemsCompra", text); },
               {.rounds = 61, .batchSeconds = 0.02});
}
BENCHMARK(BM_PairedUnlockAgainstBareWrite)->Iterations(1)->Unit(benchmark::kMillisecond);

// The unlock's own work: the same on a store held in memory, beside that
// store taking the same two texts (a copy each), so the difference is what
// the unlock adds to its write.
void BM_PairedUnlockInMemoryAgainstCopy(benchmark::State& state) {
  lf::MemoryStore store;
  lf::MemoryStore bare;
  pairedUnlock(state, store, [&](const std::string& text) { bare.setText("itemsCompra", text); }, {});
}
BENCHMARK(BM_PairedUnlockInMemoryAgainstCopy)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
