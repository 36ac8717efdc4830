/*
 * Sends a log line to up to three places: stderr, the open log file and the live captures. They
 * share one State, and write() holds its mutex throughout the output, so lines from different
 * threads do not mix. A Capture registers its own address when built and removes it when
 * destroyed, and write() appends to its lines directly.
 */
#include "platform/services/log.h"

#include <fstream>
#include <iostream>
#include <mutex>

namespace lf::log {
namespace {

struct State {
  // Lines may come from helper threads of device services.
  std::mutex mutex;
  std::ofstream file;
  bool toStderr = true;
  std::vector<Capture*> captures;
};

State& state() {
  static State s;
  return s;
}

const char* label(Level level) {
  switch (level) {
    case Level::Debug: return "debug";
    case Level::Info: return "info";
    case Level::Warning: return "warning";
    case Level::Error: return "error";
  }
  return "?";
}

}  // namespace

void write(Level level, std::string_view text) {
  State& s = state();
  std::string line = std::string(label(level)) + ": " + std::string(text);
  std::lock_guard lock(s.mutex);
  if (s.toStderr) std::cerr << line << '\n';
  // Flushed line by line, so the file is up to date if the game crashes.
  if (s.file.is_open()) s.file << line << '\n' << std::flush;
  for (Capture* c : s.captures) c->lines_.push_back(line);
}

std::string oneLine(std::string_view text) {
  std::string out;
  // Unsigned, so UTF-8 bytes from 0x80 up pass through; as negative values they would count as
  // below 0x20.
  for (unsigned char c : text) {
    if (c == '\n') out += "\\n";
    else if (c < 0x20 || c == 0x7f) {
      const char* hex = "0123456789abcdef";
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 15];
    } else out += char(c);
  }
  return out;
}

void openFile(const std::filesystem::path& dataDir) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  // A stream that is already open cannot be opened again, so it is closed first.
  s.file.close();
  s.file.open(dataDir / "lanternfay.log", std::ios::app);
  // Printed directly, since write() would wait for the mutex held here.
  if (!s.file) std::cerr << "warning: cannot write " << (dataDir / "lanternfay.log").string() << '\n';
}

void closeFile() {
  std::lock_guard lock(state().mutex);
  state().file.close();
}

void setStderr(bool enabled) {
  std::lock_guard lock(state().mutex);
  state().toStderr = enabled;
}

Capture::Capture() {
  std::lock_guard lock(state().mutex);
  state().captures.push_back(this);
}

Capture::~Capture() {
  std::lock_guard lock(state().mutex);
  std::erase(state().captures, this);
}

bool Capture::contains(std::string_view fragment) const {
  for (const auto& l : lines_)
    if (l.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace lf::log
