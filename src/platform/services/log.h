#pragma once
// The game's log: every line goes to stderr and to lanternfay.log in the data
// folder (once that is known). Tests capture what was logged.

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace lf::log {

enum class Level { Debug, Info, Warning, Error };

// Write one line. Safe to call before init(): it then goes to stderr only.
void write(Level level, std::string_view text);

// Also append every line to DIR/lanternfay.log from now on.
void openFile(const std::filesystem::path& dataDir);
void closeFile();

// Turn stderr output off (tests keep the log quiet unless they fail).
void setStderr(bool enabled);

// Keeps every line logged while it lives; tests read them back.
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;
  const std::vector<std::string>& lines() const { return lines_; }
  bool contains(std::string_view fragment) const;
  void clear() { lines_.clear(); }

 private:
  friend void write(Level, std::string_view);
  std::vector<std::string> lines_;
};

// `text` made safe for one log line: line breaks and other control
// characters written as \n, \xHH (a name from outside, such as a picked
// file's path, can never start a line of its own that looks like the game's).
std::string oneLine(std::string_view text);

namespace detail {
template <typename... Args>
std::string join(const Args&... args) {
  std::ostringstream out;
  (out << ... << args);
  return out.str();
}
}  // namespace detail

template <typename... Args>
void debug(const Args&... args) { write(Level::Debug, detail::join(args...)); }
template <typename... Args>
void info(const Args&... args) { write(Level::Info, detail::join(args...)); }
template <typename... Args>
void warn(const Args&... args) { write(Level::Warning, detail::join(args...)); }
template <typename... Args>
void error(const Args&... args) { write(Level::Error, detail::join(args...)); }

}  // namespace lf::log
