// Saving a character as the library does it — the check whether the name is
// taken, the record, the name list and the counter in one store transaction,
// then the icon through the durable file writer — taking turns (bench/
// paired.h) with the bare durable writes of the same bytes: the same three
// values in one SQLite transaction set up as the store is, and the icon's
// bytes written over its file and synced with its folder. The data folder
// holds 300 other characters' icons, as a player's does. Encoding the icon is
// timed on its own.

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "bare_store.h"
#include "data/manager/manejador_datos.h"
#include "data/xml/helper.h"
#include "media/jpeg.h"
#include "media/picture_files.h"
#include "paired.h"
#include "platform/services/durable_file.h"
#include "platform/services/log.h"
#include "platform/store/sqlite_store.h"

namespace {

namespace fs = std::filesystem;

fs::path freshFolder(const std::string& name) {
  fs::path dir = fs::path(LF_BENCH_TMP_ROOT) / "save" / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// A dressed character: a part in each of the 23 categories, two colours each.
lf::Personaje dressedCharacter(const std::string& name) {
  static const char* kCategories[] = {"cuerpo",  "cabeza",     "ojos",   "cejas",  "boca",     "nariz",
                                      "pelo",    "flequillo",  "orejas", "cola",   "camiseta", "sueter",
                                      "vestido", "pantalones", "falda",  "medias", "zapatos",  "gorro",
                                      "lentes",  "accesorio",  "alas",   "bolsa",  "manos"};
  lf::Personaje p;
  p.Name = name;
  p.Edad = "12";
  p.Gustos = "fresas y gatos";
  p.Disgustos = "la lluvia";
  p.Resumen = "Una gata curiosa que colecciona lazos.";
  p.Elementos.emplace();
  p.OrdenPartes.emplace();
  int n = 0;
  for (const char* category : kCategories) {
    p.Elementos->emplace_back(
        std::string(category) + "_" + std::to_string(n % 7),
        std::vector<lf::Color>{lf::Color::fromBytes(240, 180 - n, 200), lf::Color::fromBytes(90 + n, 60, 120, 230)},
        category, n % 5 == 0, lf::Vector3{0.125f * n, -0.5f + 0.03125f * n, 0});
    p.OrdenPartes->push_back(std::string(category));
    ++n;
  }
  return p;
}

// An icon-sized picture (a quarter of a 1080-pixel-wide screen) with soft
// shapes, so its JPEG is about the size of a real icon's.
lf::PixelImage iconPicture() {
  lf::PixelImage image;
  image.width = image.height = 270;
  image.rgba.resize(std::size_t(image.width) * image.height * 4);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      std::uint8_t* px = &image.rgba[(std::size_t(y) * image.width + x) * 4];
      double d = std::hypot(x - 135.0, y - 120.0);
      bool face = d<70, ear = std::abs(x - 135)> 30 && std::abs(x - 135) < 70 && y > 30 && y < 70;
      px[0] = static_cast<std::uint8_t>(face || ear ? 250 : 200 + 40 * std::sin(y * 0.05));
      px[1] = static_cast<std::uint8_t>(face ? 214 : ear ? 170 : 170 + 30 * std::cos(x * 0.07));
      px[2] = static_cast<std::uint8_t>(face ? 220 : 230);
      px[3] = 255;
    }
  }
  return image;
}

const std::vector<std::uint8_t>& iconBytes() {
  static const std::vector<std::uint8_t> bytes = *lf::media::encodeJpeg(iconPicture());
  return bytes;
}

void addOtherIcons(const fs::path& folder) {
  for (int i = 0; i < 300; ++i) lf::writeFileDurably(folder / ("Otra" + std::to_string(i) + ".JPG"), "x");
}

constexpr int kNames = 8;

using BareIconWrite = void (*)(const std::filesystem::path&, std::span<const std::uint8_t>);

// The game's save beside the bare writes, the icon written by `bareIcon`.
void pairedSave(benchmark::State& state, BareIconWrite bareIcon) {
  lf::log::setStderr(false);
  const fs::path ours = freshFolder("ours");
  const fs::path bare = freshFolder("bare");
  addOtherIcons(ours);
  addOtherIcons(bare);
  lf::SqliteStore store(ours / lf::kStoreFileName);
  lf::ManejadorDatos datos(store);
  lf::bench::BareStore bareStore(bare / "bare.sqlite3");

  std::vector<lf::Personaje> looks;
  std::vector<std::string> names;
  for (int i = 0; i < kNames; ++i) {
    names.push_back("Mia" + std::to_string(i));
    looks.push_back(dressedCharacter(names.back()));
    datos.guardar(looks.back(), names.back());  // re-saves from here on, as when a look is changed
  }
  // The texts the store holds after a save, for the bare side.
  std::vector<std::string> records;
  for (const auto& look : looks) records.push_back(lf::Helper::Serialize(look));
  const std::string list = lf::Helper::Serialize(names);

  int next = 0, bareNext = 0, counter = kNames;
  lf::bench::runPaired(
      state,
      [&] {
        const std::string& name = names[next];
        benchmark::DoNotOptimize(datos.Cargar(name).has_value());
        datos.guardar(looks[next], name);
        if (!lf::writeFileDurably(*lf::media::iconFile(ours, name), iconBytes())) throw std::runtime_error("icon");
        next = (next + 1) % kNames;
      },
      [&] {
        bareStore.write({{"n_personajes_creados", lf::Helper::Serialize(++counter)},
                         {names[bareNext], records[bareNext]},
                         {"personajes", list}});
        bareIcon(bare / (names[bareNext] + ".JPG"), iconBytes());
        bareNext = (bareNext + 1) % kNames;
      },
      {.rounds = 61, .batchSeconds = 0.02});
  state.counters["icon_bytes"] = static_cast<double>(iconBytes().size());
  state.counters["record_bytes"] = static_cast<double>(records[0].size());
}

// The icon written over its file in place (a crash may leave it cut).
void BM_PairedSaveAgainstBareWrites(benchmark::State& state) { pairedSave(state, lf::bench::bareDurableFileWrite); }
BENCHMARK(BM_PairedSaveAgainstBareWrites)->Iterations(1)->Unit(benchmark::kMillisecond);

// The icon replaced whole, as the game's writer does: a new file renamed
// over the old one, which on ext4 costs a fresh inode each time.
void BM_PairedSaveAgainstBareReplace(benchmark::State& state) { pairedSave(state, lf::bench::bareDurableReplace); }
BENCHMARK(BM_PairedSaveAgainstBareReplace)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_EncodeIcon(benchmark::State& state) {
  const lf::PixelImage picture = iconPicture();
  for (auto _ : state) benchmark::DoNotOptimize(lf::media::encodeJpeg(picture)->size());
}
BENCHMARK(BM_EncodeIcon)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
