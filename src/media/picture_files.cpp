#include "media/picture_files.h"

#include <fstream>

#include "platform/services/devices.h"

namespace lf::media {

namespace {

void setError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

}  // namespace

std::optional<std::filesystem::path> iconFile(const std::filesystem::path& folder, const std::string& nombre) {
  if (nombre.empty() || nombre.front() == '.' || nombre.find('\\') != std::string::npos) return std::nullopt;
  std::string file = nombre + ".JPG";
  if (!isPlainFileName(file)) return std::nullopt;
  return folder / file;
}

std::optional<std::vector<std::uint8_t>> readWholeFile(const std::filesystem::path& file, std::string* error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    setError(error, "cannot open " + file.string());
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    setError(error, "cannot read " + file.string());
    return std::nullopt;
  }
  return bytes;
}

}  // namespace lf::media
