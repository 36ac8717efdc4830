/*
 * Draws one saved character to a PNG file, going from cheap checks to costly work. The scale and
 * the paths are checked first, then the record is read from a read-only store, and only then is an
 * engine set up to draw it. The picture is complete in memory before the target file is touched,
 * so a failure up to that point leaves an existing file as it was. Messages, the one for success
 * included, go to the stream the caller passes.
 */
#include "app/export_character.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <memory>

#include "data/xml/helper.h"
#include "editor/showcase/character_export.h"
#include "media/png.h"
#include "platform/core/engine.h"
#include "platform/scenedata/scene_loader.h"
#include "platform/services/durable_file.h"
#include "platform/store/sqlite_store.h"

namespace lf::app {

namespace {

std::string lowerExtension(const std::filesystem::path& file) {
  std::string ext = file.extension().string();
  // The cast matters: tolower is undefined for a negative char, which a non-ASCII byte in a file
  // name can be.
  for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
  return ext;
}

// A missing key and a value of another type both come back as nullopt, so callers treat them
// alike.
std::optional<std::string> textOf(SaveStore& store, std::string_view key) {
  auto value = store.get(key);
  if (!value || !std::holds_alternative<std::string>(*value)) return std::nullopt;
  return std::get<std::string>(*value);
}

}  // namespace

int exportCharacter(const std::filesystem::path& assets, const std::filesystem::path& data, const std::string& name,
                    const std::filesystem::path& file, float scale, std::ostream& err) {
  const std::string prefix = "lanternfay: --export-character: ";
  // Written as a negation so that NaN, which fails every comparison, is refused too.
  if (!(scale > 0) || scale > kMaxExportScale) {
    err << prefix << "--scale wants a number above 0 and at most 8, not " << scale << "\n";
    return 2;
  }
  if (lowerExtension(file) != ".png") {
    err << prefix << "the picture is a PNG: give a file name ending in .png, not \"" << file.string() << "\"\n";
    return 2;
  }
  std::error_code ec;
  // A bare "cat.png" has an empty parent path; made absolute first, it gives the current folder.
  const std::filesystem::path folder = std::filesystem::absolute(file, ec).parent_path();
  if (ec || !std::filesystem::is_directory(folder, ec)) {
    err << prefix << "the folder of \"" << file.string() << "\" does not exist; nothing is written\n";
    return 1;
  }
  if (std::filesystem::is_directory(file, ec)) {
    err << prefix << "\"" << file.string() << "\" is a folder; give a file name\n";
    return 1;
  }

  const std::filesystem::path storeFile = data / kStoreFileName;
  if (!std::filesystem::exists(storeFile, ec)) {
    err << prefix << "there are no saved characters in \"" << data.string() << "\" (no " << kStoreFileName << ")\n";
    return 1;
  }
  Personaje record;
  try {
    SqliteStore store(storeFile, SqliteStore::Access::ReadOnly);
    std::vector<std::string> names;
    if (auto list = textOf(store, "personajes")) names = Helper::Deserialize<std::vector<std::string>>(*list);
    // The name must be in the list, not just be a key: the store also holds other values, such as
    // "personajes" itself. A missing list leaves names empty, so any name is refused here.
    if (std::find(names.begin(), names.end(), name) == names.end()) {
      err << prefix << "there is no saved character named \"" << name << "\"";
      if (!names.empty()) {
        err << "; the saved characters are:";
        for (const std::string& n : names) err << " \"" << n << "\"";
      }
      err << "\n";
      return 1;
    }
    auto text = textOf(store, name);
    if (!text) {
      err << prefix << "the saved character \"" << name << "\" has no record in the store\n";
      return 1;
    }
    // The inner try separates a damaged record from failures to open the store or read the name
    // list, which the outer catch reports.
    try {
      record = Helper::Deserialize<Personaje>(*text);
    } catch (const std::exception& e) {
      err << prefix << "the saved record of \"" << name << "\" is damaged (" << e.what() << "); nothing is written\n";
      return 1;
    }
  } catch (const std::exception& e) {
    err << prefix << e.what() << "\n";
    return 1;
  }

  Engine engine;
  engine.resources().setRoot(assets);
  engine.resources().setPixelLoader(media::atlasPixelLoader());
  scenedata::SceneLoader loader({assets});
  std::string why;
  auto bytes = characterPng(engine, loader, record, scale, &why);
  if (!bytes) {
    err << prefix << "\"" << name << "\" cannot be drawn: " << why << "; nothing is written\n";
    return 1;
  }
  if (!writeFileDurably(file, *bytes, &why)) {
    err << prefix << why << "\n";
    return 1;
  }
  err << "lanternfay: \"" << name << "\" exported to " << file.string() << "\n";
  return 0;
}

}  // namespace lf::app
