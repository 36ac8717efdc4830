#pragma once
// lanternfay --export-character NAME FILE.png [--scale S]: a saved
// character drawn alone, without a window, on a transparent PNG cut to her.

#include <filesystem>
#include <ostream>
#include <string>

namespace lf::app {

// 0 once FILE is written. An unknown name, a damaged record, a file that is
// not a .png or cannot be written, or a scale outside (0, 8] is reported on
// `err` and gives 1 (2 for a bad argument); nothing is written then, and
// the save store is only read.
int exportCharacter(const std::filesystem::path& assets, const std::filesystem::path& data, const std::string& name,
                    const std::filesystem::path& file, float scale, std::ostream& err);

}  // namespace lf::app
