// Sheets: every picture of a resource packed into one atlas (QOI or PNG), with a JSON
// index of names, atlas rectangles, trim offsets and boxes (docs/resources.md).

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

#include "core/art.h"
#include "core/files.h"
#include "core/pack.h"
#include "core/png.h"

namespace artgen {
namespace {

using Json = nlohmann::ordered_json;

// Units are written with at most three decimals so the text is stable and short.
double units(double value) { return std::round(value * 1000) / 1000; }

// Whole values become JSON integers, so 512.0 is written as 512 and not 512.0, and negative zero
// as 0. The 1e9 limit keeps the cast within range; larger values, infinities and NaN stay doubles.
Json numberList(std::initializer_list<double> values) {
  Json list = Json::array();
  for (double v : values) {
    if (v == std::floor(v) && std::fabs(v) < 1e9) {
      list.push_back(static_cast<long long>(v));
    } else {
      list.push_back(v);
    }
  }
  return list;
}

// A scale for messages: "0.5", "1".
std::string number(double value) {
  // std::to_string gives six decimals: 0.5 becomes "0.500000" and is cut to "0.5", while 1 becomes
  // "1.000000", then "1.", then "1". The decimal point stops the trim, so the zeros of 100
  // survive.
  std::string text = std::to_string(value);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return text;
}

}  // namespace

// Checks the pictures before encoding or writing anything, so a rejected sheet leaves the files on
// disk as they were. readSheet is the inverse and depends on the keys and units written here.
void writeSheet(const std::filesystem::path& root, const std::string& resourcePath,
                const std::vector<Picture>& pictures, AtlasFormat format) {
  if (pictures.empty()) throw std::invalid_argument("sheet " + resourcePath + " has no pictures");
  const double ppu = pictures.front().pixelsPerUnit;
  std::vector<Size> sizes;
  for (const Picture& p : pictures) {
    if (p.pixelsPerUnit != ppu) {
      // The index holds one pixelsPerUnit for the whole atlas, so every picture of a
      // sheet must be rendered at the same scale.
      throw std::invalid_argument(
          "sheet " + resourcePath + ": picture " + p.name + " is rendered at " +
          number(p.pixelsPerUnit) + " px/unit but the sheet's first picture " +
          pictures.front().name + " at " + number(ppu) +
          "; a sheet has one scale, render all of its pictures at the same pixelsPerUnit");
    }
    // The row copies below read width * height pixels of four bytes each from this buffer, so its
    // length has to match exactly. The cast makes the product size_t instead of int.
    if (p.pixels.size() != static_cast<size_t>(p.width) * p.height) {
      throw std::invalid_argument("sheet " + resourcePath + ": picture " + p.name +
                                  " has the wrong number of pixels");
    }
    // One size per picture in input order: packing.places is read with the same index further
    // down.
    sizes.push_back({p.width, p.height});
  }
  const Packing packing = pack(sizes);

  Image atlas;
  atlas.width = packing.width;
  atlas.height = packing.height;
  // Pixels no picture covers stay zero, which is fully transparent.
  atlas.pixels.assign(static_cast<size_t>(atlas.width) * atlas.height, 0);
  // The index names its atlas by file name alone, because both files share a folder: "hair/bob"
  // gives "bob.qoi". readSheet joins that name to the folder of the JSON file.
  const std::string fileName = std::filesystem::path(resourcePath).filename().string();
  Json index;
  const char* extension = format == AtlasFormat::Qoi ? ".qoi" : ".png";
  index["atlas"] = fileName + extension;
  index["atlasSize"] = numberList({double(atlas.width), double(atlas.height)});
  index["pixelsPerUnit"] = ppu;
  Json entries = Json::array();
  for (size_t i = 0; i < pictures.size(); ++i) {
    const Picture& p = pictures[i];
    const PackedRect place = packing.places[i];
    // Rows are copied one at a time because a picture's rows are adjacent in its own buffer but
    // atlas.width pixels apart in the atlas.
    for (int y = 0; y < p.height; ++y) {
      std::memcpy(&atlas.pixels[static_cast<size_t>(place.y + y) * atlas.width + place.x],
                  &p.pixels[static_cast<size_t>(y) * p.width], static_cast<size_t>(p.width) * 4);
    }
    Json entry;
    entry["name"] = p.name;
    entry["rect"] = numberList({double(place.x), double(place.y), double(p.width), double(p.height)});
    // Offsets go from pixels to units here, and readSheet multiplies by the scale and rounds back.
    // At 3 px/unit an offset of 1 px is stored as 0.333, read as 0.999 and rounded to 1. Three
    // decimals restore the exact pixel as long as the scale stays below 1000.
    entry["offset"] = numberList({units(p.offsetX / ppu), units(p.offsetY / ppu)});
    entry["box"] = numberList({units(p.boxWidth), units(p.boxHeight)});
    // A border of any other length is left out of the index without an error.
    if (p.border.size() == 4) {
      entry["border"] = numberList({units(p.border[0]), units(p.border[1]), units(p.border[2]),
                                    units(p.border[3])});
    }
    entries.push_back(std::move(entry));
  }
  index["pictures"] = std::move(entries);

  const std::filesystem::path base = root / resourcePath;
  // Appending with += keeps dots in a resource name: "v1.2" becomes "v1.2.qoi", where
  // replace_extension would give "v1.qoi".
  std::filesystem::path atlasFile = base, other = base, json = base;
  atlasFile += extension;
  other += format == AtlasFormat::Qoi ? ".png" : ".qoi";
  json += ".json";
  // The atlas goes before the index, so an exception while encoding or writing it leaves the
  // previous index untouched.
  writeIfChanged(atlasFile, format == AtlasFormat::Qoi ? encodeQoi(atlas) : encodePng(atlas));
  writeIfChanged(json, index.dump(1) + "\n");
  // Removes the atlas of the other format, so switching formats does not leave an outdated copy
  // beside the new one. With the error_code overload a missing file or a failed removal does not
  // throw.
  std::error_code ignored;
  std::filesystem::remove(other, ignored);
}

std::vector<Picture> readSheet(const std::filesystem::path& root, const std::string& resourcePath) {
  std::filesystem::path jsonPath = root / resourcePath;
  jsonPath += ".json";
  Json index;
  try {
    index = Json::parse(readFile(jsonPath));
  } catch (const Json::exception& e) {
    throw std::runtime_error(jsonPath.string() + " is not a readable sheet index: " + e.what());
  }
  // JSON exceptions do not derive from std::runtime_error, so each handler below sees its own
  // kind: missing keys or wrong types go to the first, atlas and bounds errors to the second. Both
  // put the index path into the message.
  try {
    const std::filesystem::path atlasPath = jsonPath.parent_path() / index.at("atlas").get<std::string>();
    const std::string bytes = readFile(atlasPath);
    // The decoder is chosen by the file's leading bytes, not by its extension.
    const Image atlas =
        bytes.starts_with("qoif") ? decodeQoi(bytes, atlasPath.string()) : decodePng(bytes, atlasPath.string());
    const double ppu = index.at("pixelsPerUnit").get<double>();
    std::vector<Picture> pictures;
    for (const Json& entry : index.at("pictures")) {
      Picture p;
      p.name = entry.at("name").get<std::string>();
      p.pixelsPerUnit = ppu;
      const auto rect = entry.at("rect").get<std::vector<int>>();
      const auto offset = entry.at("offset").get<std::vector<double>>();
      const auto box = entry.at("box").get<std::vector<double>>();
      // The length tests come first, so short-circuiting keeps the later terms from indexing past
      // a short list. The bounds tests protect the row copies below.
      if (rect.size() != 4 || offset.size() != 2 || box.size() != 2 || rect[0] < 0 || rect[1] < 0 ||
          rect[2] < 0 || rect[3] < 0 || rect[0] + rect[2] > atlas.width ||
          rect[1] + rect[3] > atlas.height) {
        throw std::runtime_error("picture " + p.name + " lies outside the atlas");
      }
      p.boxWidth = box[0];
      p.boxHeight = box[1];
      p.offsetX = static_cast<int>(std::lround(offset[0] * ppu));
      p.offsetY = static_cast<int>(std::lround(offset[1] * ppu));
      p.width = rect[2];
      p.height = rect[3];
      p.pixels.resize(static_cast<size_t>(p.width) * p.height);
      for (int y = 0; y < p.height; ++y) {
        std::memcpy(&p.pixels[static_cast<size_t>(y) * p.width],
                    &atlas.pixels[static_cast<size_t>(rect[1] + y) * atlas.width + rect[0]],
                    static_cast<size_t>(p.width) * 4);
      }
      // The key is optional, since writeSheet adds it only for four-value borders.
      if (entry.contains("border")) p.border = entry.at("border").get<std::vector<double>>();
      pictures.push_back(std::move(p));
    }
    return pictures;
  } catch (const Json::exception& e) {
    throw std::runtime_error(jsonPath.string() + " is not a readable sheet index: " + e.what());
  } catch (const std::runtime_error& e) {
    throw std::runtime_error(jsonPath.string() + ": " + e.what());
  }
}

}  // namespace artgen
