/*
 * Reads whole files, and writes generated ones so that unchanged output keeps its timestamp. A
 * write compares size and then bytes with what is in place; only a difference leads to a temporary
 * file, which is renamed over the target.
 */
#include "core/files.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace artgen {

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool writeIfChanged(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code error;
  // Comparing sizes first spares reading a file that must differ. A path that doesn't exist yet
  // fails the first test and goes on to the write.
  if (std::filesystem::is_regular_file(path, error) &&
      std::filesystem::file_size(path, error) == bytes.size()) {
    std::ifstream in(path, std::ios::binary);
    std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (old == bytes) return false;
  }
  if (path.has_parent_path()) {
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) throw std::runtime_error("cannot make folder " + path.parent_path().string());
  }
  // Write beside the target and rename, so a reader never sees half a file.
  std::filesystem::path temporary = path;
  temporary += ".part";
  {
    // The inner block closes the stream before the rename, so buffered bytes have left it by then.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + path.string());
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
  }
  std::filesystem::rename(temporary, path, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    throw std::runtime_error("cannot write " + path.string());
  }
  return true;
}

}  // namespace artgen
