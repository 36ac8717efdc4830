#pragma once
// The commands of lanternfay-save, each over the store in one data folder.
// They write results to `out`, problems to `err`, and return the program's
// exit code (0 on success).

#include <filesystem>
#include <iosfwd>
#include <string>

namespace lf::savetool {

struct Context {
  std::filesystem::path dataDir;
  std::ostream& out;
  std::ostream& err;
  // Ends printed values with a line feed (when the output is a terminal).
  bool endLines = false;
};

int list(const Context& ctx);
int get(const Context& ctx, const std::string& key);
// Refuses a value that the game could not read under a fixed key or as a
// listed character, unless `force`.
int set(const Context& ctx, const std::string& key, const std::string& value, bool asInt, bool force);
int remove(const Context& ctx, const std::string& key);
int exportTo(const Context& ctx, const std::filesystem::path& file);
// Replaces the whole store with the file's contents, after checking every
// value and name as the game reads them; on any problem nothing is written,
// unless `force`. Commands that write refuse while the game runs on the
// data folder.
int importFrom(const Context& ctx, const std::filesystem::path& file, bool force = false);
int check(const Context& ctx);
// Prints the character code of the character saved as `name`.
int code(const Context& ctx, const std::string& name);
// Stores the character a code carries as the new character `name`. The
// game's name rule applies and a name a character or key already has is
// refused; on any failure nothing is written.
int fromCode(const Context& ctx, const std::string& code, const std::string& name);
// Reads stdin as the XML shape `type` and writes its canonical text.
int normalize(const std::string& type, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace lf::savetool
