#pragma once
// Reading a file whole, as bytes.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lf {

// The whole file, or nothing (with `error` set) when it cannot be read.
std::optional<std::vector<std::uint8_t>> readWholeFile(const std::filesystem::path& file,
                                                       std::string* error = nullptr);

}  // namespace lf
