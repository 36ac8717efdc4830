// Decoders side by side on the pictures the item panels draw: the free and
// catalogue sheet of every editing category, read into memory first so that
// only decoding is timed. Each iteration decodes every sheet once to
// straight RGBA.
//
//   Decode/libpng   libpng's simplified reader, the baseline: the same pixels
//                   stored as PNG (encoded once before timing)
//   Decode/spng     libspng, the same PNG bytes
//   Decode/qoi      the game's reader on the QOI atlases the game ships
// "MB/s" is decoded pixels a second. Run with
// --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true so the
// three alternate.

#include <benchmark/benchmark.h>
#include <png.h>
#include <spng.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/image/qoi_codec.h"

namespace {

namespace fs = std::filesystem;

struct Picture {
  std::vector<unsigned char> png;
  std::vector<unsigned char> qoi;
  std::size_t pixels = 0;  // width * height
};

bool decodeLibpng(const Picture& p, std::vector<unsigned char>& out) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, p.png.data(), p.png.size())) return false;
  image.format = PNG_FORMAT_RGBA;
  out.resize(PNG_IMAGE_SIZE(image));
  return png_image_finish_read(&image, nullptr, out.data(), 0, nullptr) != 0;
}

bool decodeSpng(const Picture& p, std::vector<unsigned char>& out) {
  spng_ctx* ctx = spng_ctx_new(0);
  if (!ctx) return false;
  std::size_t size = 0;
  bool ok = spng_set_png_buffer(ctx, p.png.data(), p.png.size()) == 0 &&
            spng_decoded_image_size(ctx, SPNG_FMT_RGBA8, &size) == 0;
  if (ok) {
    out.resize(size);
    ok = spng_decode_image(ctx, out.data(), size, SPNG_FMT_RGBA8, 0) == 0;
  }
  spng_ctx_free(ctx);
  return ok;
}

const std::vector<Picture>& pictures() {
  static const std::vector<Picture> all = [] {
    std::vector<Picture> out;
    const fs::path sprites = fs::path(LF_BENCH_ASSET_ROOT) / "Sprites";
    for (const char* c :
         {"ojos",          "cejas",        "boca",     "cachetes", "orejas",  "cuernos", "cuerpo",     "colitas",
          "cabelloFrente", "cabelloAtras", "camiseta", "sueter",   "vestido", "falda",   "pantalones", "calcetines",
          "zapatos",       "gorro",        "lentes",   "aretes",   "collar",  "bolsa",   "alas"})
      for (const std::string& name : {std::string(c), std::string(c) + "Compra"}) {
        std::ifstream in(sprites / c / (name + ".qoi"), std::ios::binary);
        if (!in) continue;
        Picture p;
        p.qoi.assign(std::istreambuf_iterator<char>(in), {});
        lf::qoi::Decoded decoded;
        if (!lf::qoi::decode(p.qoi, decoded)) continue;
        png_image image;
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
        image.width = png_uint_32(decoded.width), image.height = png_uint_32(decoded.height);
        image.format = PNG_FORMAT_RGBA;
        png_alloc_size_t size = 0;
        if (!png_image_write_to_memory(&image, nullptr, &size, 0, decoded.rgba.data(), 0, nullptr)) continue;
        p.png.resize(size);
        if (!png_image_write_to_memory(&image, p.png.data(), &size, 0, decoded.rgba.data(), 0, nullptr)) continue;
        p.png.resize(size);
        p.pixels = std::size_t(decoded.width) * std::size_t(decoded.height);
        out.push_back(std::move(p));
      }
    return out;
  }();
  return all;
}

template <typename Decode>
void decodeAll(benchmark::State& state, Decode decode) {
  const auto& all = pictures();
  if (all.empty()) return state.SkipWithError("no sheets under the asset root");
  std::vector<unsigned char> out;
  std::size_t pixels = 0, bytes = 0, qoiBytes = 0;
  for (const Picture& p : all) pixels += p.pixels, bytes += p.png.size(), qoiBytes += p.qoi.size();
  for (auto _ : state)
    for (const Picture& p : all)
      if (!decode(p, out)) return state.SkipWithError("a sheet did not decode");
  state.counters["sheets"] = double(all.size());
  state.counters["MB/s"] =
      benchmark::Counter(double(pixels) * 4 / 1e6 * double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["png_MB"] = double(bytes) / 1e6;
  state.counters["qoi_MB"] = double(qoiBytes) / 1e6;
}

void BM_Decode_libpng(benchmark::State& state) { decodeAll(state, decodeLibpng); }
void BM_Decode_spng(benchmark::State& state) { decodeAll(state, decodeSpng); }
void BM_Decode_qoi(benchmark::State& state) {
  decodeAll(state, [](const Picture& p, std::vector<unsigned char>& out) {
    lf::qoi::Decoded decoded;
    if (!lf::qoi::decode(p.qoi, decoded)) return false;
    out = std::move(decoded.rgba);
    return true;
  });
}

BENCHMARK(BM_Decode_libpng)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Decode_spng)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Decode_qoi)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
