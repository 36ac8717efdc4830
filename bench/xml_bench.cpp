// The stored XML form of the full 484-item catalogue: our Serialize and
// Deserialize, each beside pugixml doing the nearest bare job on the same
// text (printing the same document, parsing the same text). The Paired
// benchmarks take turns with their baseline in one run (bench/paired.h); the
// others time each side alone, for profiling.

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <string>
#include <vector>

#include "data/catalog/catalog_defaults.h"
#include "data/xml/helper.h"
#include "paired.h"

namespace {

const std::vector<lf::ItemIndividual>& catalogue() {
  static const std::vector<lf::ItemIndividual> items = lf::defaultCatalog();
  return items;
}

const std::string& catalogueText() {
  static const std::string text = lf::Helper::Serialize(catalogue());
  return text;
}

struct StringWriter : pugi::xml_writer {
  std::string out;
  void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
};

void BM_SerializeCatalogue(benchmark::State& state) {
  for (auto _ : state) {
    std::string text = lf::Helper::Serialize(catalogue());
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * catalogueText().size()));
  state.counters["items"] = static_cast<double>(catalogue().size());
}
BENCHMARK(BM_SerializeCatalogue);

// Baseline: pugixml printing the already-built document of the same text.
void BM_PugixmlPrintCatalogue(benchmark::State& state) {
  pugi::xml_document doc;
  doc.load_buffer(catalogueText().data(), catalogueText().size());
  for (auto _ : state) {
    StringWriter writer;
    writer.out.reserve(catalogueText().size() + 64);
    doc.save(writer, "  ", pugi::format_indent, pugi::encoding_utf8);
    benchmark::DoNotOptimize(writer.out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * catalogueText().size()));
}
BENCHMARK(BM_PugixmlPrintCatalogue);

void BM_DeserializeCatalogue(benchmark::State& state) {
  for (auto _ : state) {
    auto items = lf::Helper::Deserialize<std::vector<lf::ItemIndividual>>(catalogueText());
    benchmark::DoNotOptimize(items.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * catalogueText().size()));
}
BENCHMARK(BM_DeserializeCatalogue);

// Baseline: pugixml parsing the same text into its document.
void BM_PugixmlParseCatalogue(benchmark::State& state) {
  for (auto _ : state) {
    pugi::xml_document doc;
    pugi::xml_parse_result result = doc.load_buffer(catalogueText().data(), catalogueText().size());
    benchmark::DoNotOptimize(result.status);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * catalogueText().size()));
}
BENCHMARK(BM_PugixmlParseCatalogue);

void BM_PairedDeserializeAgainstParse(benchmark::State& state) {
  lf::bench::runPaired(
      state,
      [] {
        auto items = lf::Helper::Deserialize<std::vector<lf::ItemIndividual>>(catalogueText());
        benchmark::DoNotOptimize(items.data());
      },
      [] {
        pugi::xml_document doc;
        pugi::xml_parse_result result = doc.load_buffer(catalogueText().data(), catalogueText().size());
        benchmark::DoNotOptimize(result.status);
      });
}
BENCHMARK(BM_PairedDeserializeAgainstParse)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same beside pugixml parsing with the reader's own options (a field's
// text kept in its element, blank-only texts kept, text outside the root
// kept): what the reader adds to the parse it asks for, its character check
// and its walk.
void BM_PairedDeserializeAgainstSameParse(benchmark::State& state) {
  constexpr unsigned kReaderOptions =
      pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_fragment | pugi::parse_embed_pcdata;
  lf::bench::runPaired(
      state,
      [] {
        auto items = lf::Helper::Deserialize<std::vector<lf::ItemIndividual>>(catalogueText());
        benchmark::DoNotOptimize(items.data());
      },
      [] {
        pugi::xml_document doc;
        pugi::xml_parse_result result =
            doc.load_buffer(catalogueText().data(), catalogueText().size(), kReaderOptions, pugi::encoding_utf8);
        benchmark::DoNotOptimize(result.status);
      });
}
BENCHMARK(BM_PairedDeserializeAgainstSameParse)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PairedSerializeAgainstPrint(benchmark::State& state) {
  pugi::xml_document doc;
  doc.load_buffer(catalogueText().data(), catalogueText().size());
  lf::bench::runPaired(
      state,
      [] {
        std::string text = lf::Helper::Serialize(catalogue());
        benchmark::DoNotOptimize(text.data());
      },
      [&doc] {
        StringWriter writer;
        writer.out.reserve(catalogueText().size() + 64);
        doc.save(writer, "  ", pugi::format_indent, pugi::encoding_utf8);
        benchmark::DoNotOptimize(writer.out.data());
      });
}
BENCHMARK(BM_PairedSerializeAgainstPrint)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
