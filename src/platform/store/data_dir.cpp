/*
 * Settles the data folder from the caller's choice or, failing that, from the environment, and
 * hands it back only once it exists as a directory.
 */
#include "platform/store/data_dir.h"

#include <cstdlib>
#include <system_error>

#include "platform/store/save_store.h"
#include "platform/store/sqlite_store.h"

namespace lf {
namespace {

// An environment folder counts only when set to an absolute path.
std::optional<std::filesystem::path> absoluteFromEnv(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  std::filesystem::path path(value);
  // A relative value counts as unset, so the result never hangs on the current directory:
  // XDG_DATA_HOME=data falls through to HOME.
  if (!path.is_absolute()) return std::nullopt;
  return path;
}

std::filesystem::path defaultDataDirectory() {
  if (auto xdg = absoluteFromEnv("XDG_DATA_HOME")) return *xdg / "lanternfay";
  if (auto home = absoluteFromEnv("HOME")) return *home / ".local" / "share" / "lanternfay";
  throw StoreError("no data folder: neither XDG_DATA_HOME nor HOME is set; use --data-dir DIR");
}

}  // namespace

std::filesystem::path dataDirectory(const std::optional<std::filesystem::path>& fromOption) {
  std::filesystem::path dir = fromOption ? *fromOption : defaultDataDirectory();
  if (dir.empty()) throw StoreError("the data folder name is empty");
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // What is on disk decides, not ec, which only supplies the wording when no directory is there.
  if (!std::filesystem::is_directory(dir)) {
    std::string why = ec ? ec.message() : "a file of that name is in the way";
    throw StoreError("data folder \"" + dir.string() + "\" cannot be made: " + why);
  }
  return dir;
}

// Joins the names only; the file itself need not exist.
std::filesystem::path storeFile(const std::filesystem::path& dataDir) { return dataDir / kStoreFileName; }

}  // namespace lf
