/*
 * Loads picture sheets from the assets folder beside the executable and hands out their sprites. A
 * sheet is a JSON index plus an atlas image: the index is parsed on first request and cached by
 * path, while the atlas is decoded only when pixelsOf needs it. Sprites are handed out as pointers
 * that share ownership of their sheet, and unloadUnused relies on that count. A sheet that cannot
 * be read becomes a placeholder with one checkered picture, so callers get something to draw
 * instead of an error.
 */
#include "platform/core/resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "platform/services/log.h"

namespace lf {

std::filesystem::path executableDirectory() {
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  // Without a readable /proc link, the working directory stands in for the executable's folder.
  if (ec) return std::filesystem::current_path();
  return self.parent_path();
}

Resources::Resources() : root_(executableDirectory() / "assets") {}

std::filesystem::path Resources::pathOf(std::string_view relative) const { return root_ / std::string(relative); }

namespace {
float number(const nlohmann::json& v, const char* what) {
  if (!v.is_number()) throw std::runtime_error(std::string("\"") + what + "\" is not a number");
  return v.get<float>();
}

// A missing optional key leaves `a` and `b` untouched, so whatever the caller put there serves as
// the default. A key that is present but malformed throws, optional or not.
void readPair(const nlohmann::json& entry, const char* key, float& a, float& b, bool required) {
  if (!entry.contains(key)) {
    if (required) throw std::runtime_error(std::string("a picture has no \"") + key + "\"");
    return;
  }
  const auto& v = entry[key];
  if (!v.is_array() || v.size() != 2) throw std::runtime_error(std::string("\"") + key + "\" must be [a, b]");
  a = number(v[0], key);
  b = number(v[1], key);
}

// Sheet paths never leave the resource root.
bool safeRelative(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  std::filesystem::path p{std::string(path)};
  // Compared part by part, so "a..b" passes while "a/../b" does not.
  for (auto& part : p)
    if (part == "..") return false;
  return true;
}
}  // namespace

// Throws std::runtime_error with a readable reason at the first bad entry, so no half-read sheet
// comes out. An empty "pictures" list is accepted here; readSheet is what turns it into a
// placeholder.
Sheet parseSheetIndex(const std::string& jsonText, const std::string& path) {
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(jsonText);
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(std::string("not valid JSON: ") + e.what());
  }
  if (!doc.is_object()) throw std::runtime_error("the index is not a JSON object");
  Sheet sheet;
  sheet.path = path;
  if (doc.contains("atlas")) {
    if (!doc["atlas"].is_string()) throw std::runtime_error("\"atlas\" is not a file name");
    sheet.atlasFile = doc["atlas"].get<std::string>();
    // The atlas lies beside its index, never elsewhere.
    if (sheet.atlasFile.empty() || sheet.atlasFile.find('/') != std::string::npos ||
        sheet.atlasFile.find('\\') != std::string::npos || sheet.atlasFile == "..")
      throw std::runtime_error("\"atlas\" must be a file name beside the index, not \"" + sheet.atlasFile + "\"");
  }
  if (doc.contains("atlasSize")) {
    float w = 0, h = 0;
    readPair(doc, "atlasSize", w, h, false);
    sheet.atlasWidth = int(w);
    sheet.atlasHeight = int(h);
  }
  if (doc.contains("pixelsPerUnit")) sheet.pixelsPerUnit = number(doc["pixelsPerUnit"], "pixelsPerUnit");
  // Checked before the pictures are read, because their default box is divided by it.
  if (!(sheet.pixelsPerUnit > 0)) throw std::runtime_error("\"pixelsPerUnit\" must be above 0");
  if (!doc.contains("pictures") || !doc["pictures"].is_array())
    throw std::runtime_error("the index has no \"pictures\" list");
  for (const auto& entry : doc["pictures"]) {
    if (!entry.is_object()) throw std::runtime_error("a picture entry is not an object");
    Sprite s;
    if (!entry.contains("name") || !entry["name"].is_string()) throw std::runtime_error("a picture has no name");
    s.name = entry["name"].get<std::string>();
    // A missing rect becomes a JSON null, which the array test below rejects with the same message
    // as a malformed one.
    const auto& rect = entry.contains("rect") ? entry["rect"] : nlohmann::json();
    if (!rect.is_array() || rect.size() != 4) throw std::runtime_error("picture \"" + s.name + "\" has no rect [x, y, w, h]");
    s.rect = {number(rect[0], "rect"), number(rect[1], "rect"), number(rect[2], "rect"), number(rect[3], "rect")};
    if (s.rect.width < 0 || s.rect.height < 0) throw std::runtime_error("picture \"" + s.name + "\" has a negative size");
    readPair(entry, "offset", s.offset.x, s.offset.y, false);
    // The default box is the rect in units: 200 x 100 pixels at 100 pixels per unit give 2 x 1. An
    // explicit "box" then replaces it.
    s.box = {s.rect.width / sheet.pixelsPerUnit, s.rect.height / sheet.pixelsPerUnit};
    readPair(entry, "box", s.box.x, s.box.y, false);
    readPair(entry, "pivot", s.pivot.x, s.pivot.y, false);
    if (entry.contains("border")) {
      const auto& b = entry["border"];
      if (!b.is_array() || b.size() != 4) throw std::runtime_error("picture \"" + s.name + "\": border must have 4 numbers");
      for (int i = 0; i < 4; ++i) s.border[std::size_t(i)] = number(b[std::size_t(i)], "border");
    }
    s.pixelsPerUnit = sheet.pixelsPerUnit;
    // Taken before the push, so it equals the sprite's position in the list.
    s.indexInSheet = int(sheet.sprites.size());
    sheet.sprites.push_back(std::move(s));
  }
  return sheet;
}

// Does not return null: a bad path, a missing file, an empty sheet or a damaged index is logged
// and answered with a placeholder sheet. Every sheet from here therefore holds at least one
// sprite, which load() depends on.
std::shared_ptr<Sheet> Resources::readSheet(const std::string& path) const {
  auto placeholderSheet = [&](const std::string& why) {
    log::error("Picture resource \"", path, "\": ", why);
    auto sheet = std::make_shared<Sheet>();
    sheet->path = path;
    sheet->placeholder = true;
    Sprite s = *placeholder(path);
    sheet->sprites.push_back(std::move(s));
    return sheet;
  };
  if (!safeRelative(path)) return placeholderSheet("not a resource path");
  auto indexFile = pathOf(path + ".json");
  std::ifstream in(indexFile, std::ios::binary);
  if (!in) return placeholderSheet("missing (no " + indexFile.string() + ")");
  std::stringstream text;
  text << in.rdbuf();
  try {
    auto sheet = std::make_shared<Sheet>(parseSheetIndex(text.str(), path));
    if (sheet->sprites.empty()) return placeholderSheet("the sheet holds no pictures");
    auto base = indexFile.parent_path();
    // With no "atlas" key the image shares the index's name: "ui/icons.json" goes with
    // "ui/icons.png".
    std::string atlas = sheet->atlasFile.empty() ? indexFile.stem().string() + ".png" : sheet->atlasFile;
    // From here on atlasFile is a full path instead of a bare name; the pixel loader and
    // expectSoon use it in that form.
    sheet->atlasFile = (base / atlas).string();
    return sheet;
  } catch (const std::exception& e) {
    return placeholderSheet(std::string("damaged index: ") + e.what());
  }
}

// Placeholder sheets are cached like good ones, so a broken resource is read and logged once, not
// on each request, until unloadUnused drops it.
std::shared_ptr<const Sheet> Resources::sheet(std::string_view path) {
  auto it = sheets_.find(path);
  if (it != sheets_.end()) return it->second;
  std::shared_ptr<Sheet> loaded = readSheet(std::string(path));
  // Set once the sprite list is complete and the sheet has its final address. The link is a plain
  // pointer: a Sprite copied out by value does not keep its sheet alive.
  for (auto& s : loaded->sprites) s.sheet = loaded.get();
  std::shared_ptr<const Sheet> result = loaded;
  sheets_.emplace(std::string(path), result);
  return result;
}

SpritePtr Resources::load(std::string_view path) {
  auto s = sheet(path);
  // Points at the sprite but shares ownership of the sheet, so holding one picture keeps the whole
  // sheet and its atlas in memory.
  return SpritePtr(s, &s->sprites.front());
}

std::vector<SpritePtr> Resources::loadSheet(std::string_view path) {
  auto s = sheet(path);
  std::vector<SpritePtr> out;
  out.reserve(s->sprites.size());
  for (auto& sprite : s->sprites) out.emplace_back(s, &sprite);
  return out;
}

// Splits at the first '#': "ui/icons#star" looks for "star" in the sheet "ui/icons". Without a '#'
// the sheet's first picture is meant, and among pictures of the same name the first wins.
SpritePtr Resources::loadReference(std::string_view reference) {
  std::size_t hash = reference.find('#');
  if (hash == std::string_view::npos) return load(reference);
  std::string_view path = reference.substr(0, hash);
  std::string_view name = reference.substr(hash + 1);
  auto s = sheet(path);
  for (auto& sprite : s->sprites)
    if (sprite.name == name) return SpritePtr(s, &sprite);
  // A placeholder sheet was already logged when it was read, so the missing name is not reported
  // on top.
  if (!s->placeholder) log::error("Picture resource \"", path, "\" has no picture named \"", name, "\"");
  return placeholder(std::string(reference));
}

bool Resources::exists(std::string_view path) const {
  if (!safeRelative(path)) return false;
  std::error_code ec;
  // Only the index file is looked for; neither its content nor the atlas is checked. The error
  // code form answers false on a file system error instead of throwing.
  return std::filesystem::is_regular_file(pathOf(std::string(path) + ".json"), ec);
}

std::vector<std::shared_ptr<const Sheet>> Resources::loadedSheets() const {
  std::vector<std::shared_ptr<const Sheet>> out;
  out.reserve(sheets_.size());
  for (const auto& [path, sheet] : sheets_) out.push_back(sheet);
  return out;
}

// Notes the atlas file of a sheet that will be wanted, without decoding it. A sheet not loaded yet
// has its index read just for the file name and is not put in the cache, so a later sheet() reads
// it again.
void Resources::expectSoon(std::string_view path) {
  if (auto it = sheets_.find(path); it != sheets_.end()) {
    expectedFiles_.push_back(it->second->atlasFile);
    return;
  }
  // Asked first because readSheet would log a missing sheet as an error.
  if (!exists(path)) return;
  try {
    std::shared_ptr<Sheet> sheet = readSheet(std::string(path));
    if (sheet && !sheet->placeholder && !sheet->atlasFile.empty()) expectedFiles_.push_back(sheet->atlasFile);
  } catch (const std::exception&) {
    // A damaged index is reported when the sheet is loaded for drawing.
  }
}

void Resources::unloadUnused() {
  // A count of 1 means the cache is the sole owner. Any SpritePtr from load, loadSheet or a found
  // reference raises it, and so does a list from loadedSheets that is still held.
  std::erase_if(sheets_, [](auto& entry) { return entry.second.use_count() == 1; });
}

bool Resources::isLoaded(std::string_view path) const { return sheets_.find(path) != sheets_.end(); }

SpritePtr Resources::placeholder(std::string name) {
  // Built on first use and shared by every placeholder; only the small Sprite around it is new
  // each time.
  static const std::shared_ptr<const PixelImage> checker = [] {
    auto img = std::make_shared<PixelImage>();
    img->width = img->height = 64;
    img->rgba.resize(64 * 64 * 4);
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        // Squares of 8 pixels: at (0, 0) the sum is 0, so magenta; at (8, 0) it is 1, so black.
        bool light = ((x / 8) + (y / 8)) % 2 == 0;
        std::uint8_t* p = &img->rgba[std::size_t((y * 64 + x) * 4)];
        p[0] = light ? 255 : 0;
        p[1] = 0;
        p[2] = light ? 255 : 0;
        p[3] = 255;
      }
    return img;
  }();
  auto s = std::make_shared<Sprite>();
  s->name = std::move(name);
  s->rect = {0, 0, 64, 64};
  s->box = {64, 64};
  s->placeholder = true;
  // With pixels of its own the sprite needs no sheet, and pixelsOf returns them at once.
  s->pixels = checker;
  return s;
}

// Tries the sprite's own pixels first, then cuts its rect out of the sheet's atlas. Callers must
// expect null when there is no sheet, no loader, an unreadable atlas or a rect outside it; a
// sprite that reports itself empty gives an empty image instead.
std::shared_ptr<const PixelImage> Resources::pixelsOf(const Sprite& sprite) {
  if (sprite.pixels) return sprite.pixels;
  if (sprite.empty()) return std::make_shared<PixelImage>();
  const Sheet* sheet = sprite.sheet;
  if (!sheet) return nullptr;
  if (!sheet->atlasPixels) {
    if (!pixelLoader_) {
      log::error("Pixels of \"", sheet->path, "\" are not available: nothing decodes pictures in this run");
      return nullptr;
    }
    std::string error;
    auto atlas = pixelLoader_(sheet->atlasFile, error);
    if (!atlas) {
      log::error("Picture resource \"", sheet->path, "\": cannot read ", sheet->atlasFile,
                 error.empty() ? std::string() : ": " + error);
      return nullptr;
    }
    // Kept on the sheet, so its other sprites reuse the decoded atlas. A failed read stores
    // nothing, and the next call tries again.
    sheet->atlasPixels = std::move(atlas);
  }
  const PixelImage& atlas = *sheet->atlasPixels;
  int x0 = int(sprite.rect.x), y0 = int(sprite.rect.y);
  int w = int(sprite.rect.width), h = int(sprite.rect.height);
  // Guards the row copies below, which index the atlas without further checks.
  if (x0 < 0 || y0 < 0 || x0 + w > atlas.width || y0 + h > atlas.height) {
    log::error("Picture \"", sprite.name, "\" of \"", sheet->path, "\" lies outside its atlas");
    return nullptr;
  }
  auto out = std::make_shared<PixelImage>();
  out->width = w;
  out->height = h;
  out->rgba.resize(std::size_t(w) * std::size_t(h) * 4);
  // Copies row by row, since atlas rows are wider than the cutout's: in an atlas 256 pixels wide,
  // a rect at (10, 2) starts at byte (2 * 256 + 10) * 4 = 2088.
  for (int y = 0; y < h; ++y)
    std::copy_n(&atlas.rgba[(std::size_t(y0 + y) * std::size_t(atlas.width) + std::size_t(x0)) * 4], std::size_t(w) * 4,
                &out->rgba[std::size_t(y) * std::size_t(w) * 4]);
  return out;
}

SpritePtr makeSprite(std::string name, std::shared_ptr<const PixelImage> pixels, float pixelsPerUnit, Vector2 pivot) {
  auto s = std::make_shared<Sprite>();
  s->name = std::move(name);
  // Written as a negated test so that NaN falls back to 1 along with zero and negative values; the
  // box is divided by it.
  if (!(pixelsPerUnit > 0)) pixelsPerUnit = 1;
  s->pixelsPerUnit = pixelsPerUnit;
  if (pixels) {
    s->rect = {0, 0, float(pixels->width), float(pixels->height)};
    s->box = {pixels->width / pixelsPerUnit, pixels->height / pixelsPerUnit};
  }
  s->pivot = pivot;
  // Moved last because the size is read from `pixels` above. Null pixels are accepted and leave
  // rect and box at their defaults.
  s->pixels = std::move(pixels);
  return s;
}

}  // namespace lf
