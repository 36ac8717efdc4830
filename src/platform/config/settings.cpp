/*
 * Turns an ini file into a flat map of text values and holds the one set that the running game
 * reads. load reads the file and passes its text to parse, which lets the ini reader call
 * keepValue for each pair. Problems are logged and never thrown from here as errors of their own;
 * the caller gets whatever was read, possibly nothing, and its fallbacks fill the gaps.
 */
#include "platform/config/settings.h"

#include <ini.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/services/log.h"

namespace lf {
namespace {

struct ParseState {
  // Points into the Settings being built in parse, so it is valid only during that call.
  std::map<std::string, std::string, std::less<>>* values;
};

int keepValue(void* user, const char* section, const char* name, const char* value) {
  auto* state = static_cast<ParseState*>(user);
  // A pair above the first section keeps its bare name; `privacy` under `[links]` becomes
  // "links.privacy". A repeated key keeps its last value.
  std::string key = section && *section ? std::string(section) + "." + name : std::string(name);
  (*state->values)[key] = value ? value : "";
  // Non-zero tells the ini reader that the pair was accepted; 0 would mark the line as an error.
  return 1;
}

Settings& currentSettings() {
  // Built on first use, so it exists however early another static object asks for it.
  static Settings settings;
  return settings;
}

}  // namespace

Settings Settings::parse(std::string_view text, const std::string& origin) {
  Settings settings;
  // The reader stops at a NUL byte and would take what follows for nothing
  // at all: such a file is no settings text.
  if (std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
    log::warn("settings ", origin, ": not a text file (a NUL byte at byte ", nul + 1, "); built-in defaults apply");
    return settings;
  }
  ParseState state{&settings.values_};
  // The reader needs a terminated C string, which a string_view does not promise.
  std::string terminated(text);
  int firstBadLine = ini_parse_string(terminated.c_str(), keepValue, &state);
  if (firstBadLine > 0) {
    log::warn("settings ", origin, ": line ", firstBadLine,
              " is not \"key = value\" or \"[section]\"; lines that could be read are used");
  }
  return settings;
}

Settings Settings::load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    // An unreadable configuration folder counts as no settings at all.
    std::error_code ec;
    bool there = std::filesystem::exists(file, ec);
    // A file that simply does not exist is normal and stays silent; one that exists but will not
    // open, or whose folder cannot be examined, is logged.
    if (there || (ec && ec != std::errc::no_such_file_or_directory)) {
      log::warn("settings ", file.string(), ": cannot be read", ec ? " (" + ec.message() + ")" : std::string(),
                "; built-in defaults apply");
    }
    return {};
  }
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return parse(text, file.string());
}

std::optional<std::string> Settings::find(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

std::string Settings::text(std::string_view key, std::string_view fallback) const {
  return find(key).value_or(std::string(fallback));
}

std::filesystem::path Settings::defaultFile() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  std::filesystem::path base;
  // A variable that is set but empty counts as unset. With neither variable the path is relative
  // to the working directory.
  if (config && *config) {
    base = config;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = std::filesystem::path(home) / ".config";
  } else {
    base = ".config";
  }
  return base / "lanternfay" / "settings.ini";
}

const Settings& Settings::current() { return currentSettings(); }
void Settings::setCurrent(Settings settings) { currentSettings() = std::move(settings); }

}  // namespace lf
