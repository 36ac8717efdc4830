/*
 * Reads a file in binary into a byte vector; an empty file gives an empty vector, not nothing.
 */
#include "platform/services/file_bytes.h"

#include <fstream>
#include <iterator>

namespace lf {

std::optional<std::vector<std::uint8_t>> readWholeFile(const std::filesystem::path& file, std::string* error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot open " + file.string();
    return std::nullopt;
  }
  // The extra parentheses keep this from being parsed as a function declaration.
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    if (error) *error = "cannot read " + file.string();
    return std::nullopt;
  }
  return bytes;
}

}  // namespace lf
