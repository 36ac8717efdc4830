#pragma once
// Writing generated files only when their bytes change.

#include <filesystem>
#include <string>
#include <string_view>

namespace artgen {

// Writes `bytes` to `path` (making its folders) unless the file already holds
// exactly them. Returns true when it wrote. Throws std::runtime_error naming the file.
bool writeIfChanged(const std::filesystem::path& path, std::string_view bytes);

// The whole file as bytes; throws std::runtime_error naming the file.
std::string readFile(const std::filesystem::path& path);

}  // namespace artgen
