// The generated resource root holds every picture the game can ask for: each
// free item and its panel sheet, each catalogue item and its thumbnail sheet
// (indexed by item number), body and sweater sheets of one or two pictures
// named so an item's name can be read back, the fixed pictures, and every
// picture the scene and template data names.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "data/catalog/catalog_defaults.h"
#include "platform/core/resources.h"

namespace lf::test {
namespace {

// Numbered pictures per family, "Sprites/F/F_n" with the panel sheet "Sprites/F/F":
// the free items of the wardrobe and the scene's backgrounds, floors, text boxes
// and stickers. At least this many, numbered from 0.
struct FreeCategory {
  std::string category;
  int atLeast;
};
const std::vector<FreeCategory> kFreeItems = {
    {"cuerpo", 13},      {"ojos", 88},       {"cejas", 37},     {"calcetines", 28}, {"falda", 23},
    {"cachetes", 21},    {"cabelloFrente", 21}, {"boca", 18},   {"cabelloAtras", 18}, {"colitas", 18},
    {"camiseta", 18},    {"vestido", 18},    {"pantalones", 18}, {"aretes", 18},    {"gorro", 18},
    {"collar", 18},      {"sueter", 18},     {"zapatos", 18},   {"orejas", 6},
    {"fondo", 8},        {"piso", 6},        {"texto", 6},      {"sticker", 12},    {"extra", 12},
    {"muebles", 12},     {"ventana", 12},    {"estantes", 12},  {"comida", 12},
};

// Sheets with a fixed path: at least this many pictures, and named pictures
// the scene data refers to.
struct FixedSheet {
  std::string path;
  int atLeast;
  std::vector<std::string> names;
};
const std::vector<FixedSheet> kFixedSheets = {
    {"Sprites/mascara", 1, {"mascara"}},
    {"Sprites/manos/ManosSimples", 1, {"ManosSimples"}},
    {"Sprites/manos/ManosMedias", 1, {"ManosMedias"}},
    {"Sprites/botones/categoria", 39, {}},
    {"Sprites/botones/categoriaSeleccion", 39, {}},
    {"Sprites/botones/botones", 54, {"botones_12"}},
    {"Sprites/ui/adImage", 1, {}},
    {"Sprites/fondo1", 1, {}},
    {"Sprites/mundos", 5, {"mundos_0", "mundos_4"}},
};

class GeneratedRoot : public ::testing::Test {
 protected:
  GeneratedRoot() { resources.setRoot(LF_TEST_ASSET_ROOT); }

  // The names of the sheet's pictures in order; empty when the sheet is absent.
  std::vector<std::string> namesIn(const std::string& path) {
    std::vector<std::string> names;
    if (!resources.exists(path)) return names;
    for (const SpritePtr& sprite : resources.loadSheet(path)) {
      if (!sprite->placeholder) names.push_back(sprite->name);
    }
    return names;
  }

  // Records a fault; the report lists them all at once, so one run shows
  // everything that is missing.
  void fault(std::string text) { faults.push_back(std::move(text)); }
  // Records item number n of the picture family `prefix` ("Sprites/gorro/gorro_") as missing;
  // the report gives each family's missing numbers as ranges.
  void missingItem(const std::string& prefix, int n) { missing[prefix].push_back(n); }
  void expectNoFaults() {
    for (const auto& [prefix, numbers] : missing) {
      std::string ranges;
      for (size_t i = 0; i < numbers.size();) {
        size_t j = i;
        while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1) ++j;
        if (!ranges.empty()) ranges += ", ";
        ranges += std::to_string(numbers[i]);
        if (j > i) ranges.append(1, '-').append(std::to_string(numbers[j]));
        i = j + 1;
      }
      fault("no picture " + prefix + "N for N = " + ranges);
    }
    missing.clear();
    std::string report;
    for (size_t i = 0; i < faults.size() && i < 40; ++i) report += "\n  " + faults[i];
    if (faults.size() > 40) report += "\n  ... and " + std::to_string(faults.size() - 40) + " more";
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults in " << LF_TEST_ASSET_ROOT << ":" << report;
  }

  Resources resources;
  std::vector<std::string> faults;
  std::map<std::string, std::vector<int>> missing;
};

TEST_F(GeneratedRoot, EveryNumberedPictureAndItsPanelSheet) {
  for (const auto& [category, atLeast] : kFreeItems) {
    for (int n = 0; n < atLeast; ++n) {
      const std::string item = category + "_" + std::to_string(n);
      if (!resources.exists("Sprites/" + category + "/" + item)) missingItem("Sprites/" + category + "/" + category + "_", n);
    }
    // The panel sheet holds one picture per free item, in item order.
    const std::string panel = "Sprites/" + category + "/" + category;
    const std::vector<std::string> names = namesIn(panel);
    if (static_cast<int>(names.size()) < atLeast) {
      fault(panel + " holds " + std::to_string(names.size()) + " pictures, wanted " + std::to_string(atLeast));
    }
    for (size_t i = 0; i < names.size(); ++i) {
      const std::string item = category + "_" + std::to_string(i);
      if (names[i] != item) fault(panel + " picture " + std::to_string(i) + " is " + names[i] + ", not " + item);
      if (!resources.exists("Sprites/" + category + "/" + item)) fault(panel + " shows " + item + " that has no picture");
    }
  }
  expectNoFaults();
}

TEST_F(GeneratedRoot, EveryCatalogueItemAndItsThumbnailByNumber) {
  std::map<std::string, std::vector<std::string>> thumbnails;
  for (const ItemIndividual& item : defaultCatalog()) {
    const std::string& category = *item.Categoria;
    const std::string& name = *item.Nombre;
    if (!resources.exists("Sprites/" + category + "/" + name)) missingItem("Sprites/" + category + "/" + category + "Compra_", item.Indice);
    const std::string sheet = "Sprites/" + category + "/" + category + "Compra";
    if (!thumbnails.count(sheet)) thumbnails[sheet] = namesIn(sheet);
    const std::vector<std::string>& names = thumbnails[sheet];
    if (item.Indice >= static_cast<int>(names.size())) {
      missingItem(sheet + " thumbnail ", item.Indice);
    } else if (names[static_cast<size_t>(item.Indice)] != name) {
      fault(sheet + " thumbnail " + std::to_string(item.Indice) + " is " + names[static_cast<size_t>(item.Indice)] +
            ", not " + name);
    }
  }
  expectNoFaults();
}

// What reading a worn body or sweater back makes of its first picture's name.
std::string removeEvery(std::string text, const std::string& part) {
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
  return text;
}
std::string bodyNameFrom(const std::string& picture) {
  return picture.find("cuerpo") != std::string::npos && picture.size() >= 10 ? removeEvery(picture, "_0") : picture;
}

TEST_F(GeneratedRoot, BodyAndSweaterSheetsHoldOneOrTwoPicturesNamedAfterTheSheet) {
  struct Family {
    std::string category, item;  // item prefix: "cuerpo_", "sueterCompra_"
  };
  for (const auto& [category, prefix] : std::vector<Family>{{"cuerpo", "cuerpo_"}, {"sueter", "sueter_"},
                                                           {"sueter", "sueterCompra_"}}) {
    for (int n = 0;; ++n) {
      const std::string item = prefix + std::to_string(n);
      const std::string path = "Sprites/" + category + "/" + item;
      if (!resources.exists(path)) break;
      const std::vector<std::string> names = namesIn(path);
      if (names.size() == 2) {
        if (names[0] != item + "_0" || names[1] != item + "_1") {
          fault(path + " holds " + names[0] + ", " + names[1] + ", wanted " + item + "_0, " + item + "_1");
        }
      } else if (names.size() == 1) {
        if (names[0] != item && names[0] != item + "_0") fault(path + " holds " + names[0] + ", wanted " + item);
      } else {
        fault(path + " holds " + std::to_string(names.size()) + " pictures, wanted one or two");
      }
      if (category == "cuerpo" && !names.empty() && bodyNameFrom(names[0]) != item) {
        fault(path + ": a worn " + names[0] + " reads back as " + bodyNameFrom(names[0]));
      }
    }
  }
  // The first-start body is a single picture.
  EXPECT_EQ(namesIn("Sprites/cuerpo/cuerpo_0"), std::vector<std::string>{"cuerpo_0"});
  expectNoFaults();
}

TEST_F(GeneratedRoot, FixedPicturesAndSheets) {
  for (const FixedSheet& fixed : kFixedSheets) {
    const std::vector<std::string> names = namesIn(fixed.path);
    if (static_cast<int>(names.size()) < fixed.atLeast) {
      fault(fixed.path + " holds " + std::to_string(names.size()) + " pictures, wanted " +
            std::to_string(fixed.atLeast));
    }
    for (const std::string& name : fixed.names) {
      if (std::find(names.begin(), names.end(), name) == names.end()) fault(fixed.path + " has no picture " + name);
    }
  }
  // The empty picture shows nothing at all.
  if (resources.exists("Sprites/mascara")) {
    const SpritePtr mascara = resources.load("Sprites/mascara");
    EXPECT_TRUE(mascara->empty()) << "mascara has visible pixels";
  }
  expectNoFaults();
}

// Every text in a JSON document that names a picture ("Sprites/..." or "Sprites/...#NAME").
void pictureReferences(const nlohmann::json& value, std::vector<std::string>& found) {
  if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    if (text.starts_with("Sprites/")) found.push_back(text);
  } else if (value.is_structured()) {
    for (const auto& item : value) pictureReferences(item, found);
  }
}

TEST_F(GeneratedRoot, EveryPictureTheSceneDataNames) {
  const std::filesystem::path data = std::filesystem::path(LF_TEST_SOURCE_ROOT) / "assets";
  std::vector<std::filesystem::path> files;
  for (const char* folder : {"scenes", "Prefabs"}) {
    if (!std::filesystem::is_directory(data / folder)) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data / folder)) {
      if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    std::ifstream in(file);
    const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    if (document.is_discarded()) {
      fault(file.filename().string() + " is not readable JSON");
      continue;
    }
    std::vector<std::string> references;
    pictureReferences(document, references);
    for (const std::string& reference : references) {
      const size_t hash = reference.find('#');
      const std::string path = reference.substr(0, hash);
      if (!resources.exists(path)) {
        fault(std::filesystem::relative(file, data).string() + " names " + reference + ": no such sheet");
      } else if (hash != std::string::npos) {
        const std::vector<std::string> names = namesIn(path);
        if (std::find(names.begin(), names.end(), reference.substr(hash + 1)) == names.end()) {
          fault(std::filesystem::relative(file, data).string() + " names " + reference + ": no such picture");
        }
      }
    }
  }
  expectNoFaults();
}

}  // namespace
}  // namespace lf::test
