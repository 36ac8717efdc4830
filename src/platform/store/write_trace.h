#pragma once
// The game's trace of its own writes (lanternfay --trace-writes): one log
// line before every store change or file write starts and one once it is
// durable, each naming the key or file and a hash of what it holds. Read
// back after a crash, the durable lines are the writes the game counted on;
// the store and the files must hold each one's value or a later one it had
// started.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/store/save_store.h"

namespace lf::writetrace {

enum class Target { Key, File };

struct Event {
  Target target = Target::Key;
  bool durable = false;  // false: started; true: durable
  std::string hash;      // of the value or the bytes; "absent" for a removed key
  std::string name;      // the key, or the file relative to the data folder
};

// A short hash (FNV-1a, 64 bits, in hex) of a stored value, or "absent".
std::string hashOf(const std::optional<StoreValue>& value);
std::string hashOf(std::span<const std::uint8_t> bytes);

// The text of a log line (without its level), and the event of a log line
// (with or without its level); nothing for any other line.
std::string text(const Event& event);
std::optional<Event> parse(std::string_view line);

// Logs every file write of writeFileDurably from now on, naming the files
// under `dataFolder` relative to it.
void traceFileWrites(const std::filesystem::path& dataFolder);

}  // namespace lf::writetrace
