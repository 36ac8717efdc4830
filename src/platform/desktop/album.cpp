/*
 * Stores pictures in one folder and lists them again. save() checks the name, makes the folder,
 * clears leftover temporaries and then writes, and each step that fails ends the call with a
 * message. The same name rule filters pictures(), so files with other names in the folder are not
 * listed.
 */
#include "platform/desktop/album.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include "platform/services/durable_file.h"
#include "platform/services/log.h"

namespace lf::desktop {
namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool pictureExtension(std::string_view ext) {
  std::string e = lower(ext);
  return e == ".png" || e == ".jpg" || e == ".jpeg" || e == ".gif";
}

}  // namespace

bool plainPictureName(std::string_view name) {
  if (name.empty() || name.size() > 120 || name.front() == '.') return false;
  for (unsigned char c : name)
    if (!std::isalnum(c) && c != '-' && c != '_' && c != '.') return false;
  // The last dot decides, so "a.b.png" is a picture and "a.png.txt" is not.
  size_t dot = name.rfind('.');
  return dot != std::string_view::npos && dot > 0 && pictureExtension(name.substr(dot));
}

// Nothing is reserved: two calls without a save between them return the same name. Gaps are
// filled, so with 1 and 3 taken the answer is 2.
std::string Album::freeName(std::string_view stem, std::string_view ext) const {
  std::error_code ec;
  for (int n = 1;; ++n) {
    std::string name = std::string(stem) + std::to_string(n) + std::string(ext);
    // If the check itself fails, exists() returns false and the loop ends with that name.
    if (!std::filesystem::exists(dir_ / name, ec)) return name;
  }
}

std::optional<std::filesystem::path> Album::save(std::string_view name, const std::vector<std::uint8_t>& bytes,
                                                 std::string* error) {
  // Logs the message, hands it to the caller if a string was given, and returns the empty result,
  // so a failure is a single return statement.
  auto fail = [&](std::string message) -> std::optional<std::filesystem::path> {
    log::error("gallery: ", message);
    if (error) *error = std::move(message);
    return std::nullopt;
  };
  // Checked before the disk is touched, so a refused name does not even create the folder.
  if (!plainPictureName(name)) return fail("refusing picture name \"" + std::string(name) + "\"");
  std::error_code ec;
  std::filesystem::create_directories(dir_, ec);
  if (ec) return fail("cannot make the album folder " + dir_.string() + ": " + ec.message());
  // A picture write the game was killed in leaves a hidden temporary
  // under another picture's name: each save sweeps the whole album.
  removeStaleTemporaries(dir_);
  std::filesystem::path target = dir_ / std::string(name);
  std::string why;
  if (!writeFileDurably(target, bytes, &why)) return fail(why);
  log::info("gallery: saved ", target.string());
  return target;
}

std::vector<std::filesystem::path> Album::pictures() const {
  std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> found;
  std::error_code ec;
  // A missing or unreadable folder sets ec at once and gives an empty list instead of an
  // exception.
  for (auto it = std::filesystem::directory_iterator(dir_, ec); !ec && it != std::filesystem::directory_iterator();
       it.increment(ec)) {
    std::string fname = it->path().filename().string();
    if (it->is_regular_file(ec) && plainPictureName(fname)) found.push_back({it->last_write_time(ec), it->path()});
  }
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    // Equal times fall back to the path, which keeps the order the same from call to call.
    return a.first != b.first ? a.first > b.first : a.second < b.second;
  });
  std::vector<std::filesystem::path> out;
  for (auto& [t, p] : found) out.push_back(p);
  return out;
}

}  // namespace lf::desktop
