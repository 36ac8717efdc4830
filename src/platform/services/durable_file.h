#pragma once
// The one way the game writes a file: whole or not at all, and durable when
// it says so. The bytes go to a temporary file with a name unique to this
// process and write, in the target's own folder (so the rename cannot cross
// file systems); the file is synced, renamed over the target and the folder
// synced, so a crash at any moment leaves either the old file or the new one.
// Temporaries that killed writers left beside the target are removed at the
// next write of it.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace lf {

// True once `bytes` are durably in `file`. False, with `error` set to a
// message naming the file, when any step fails: the old file (if any) is
// then untouched and no temporary file remains. The folder must exist.
bool writeFileDurably(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                      std::string* error = nullptr);
bool writeFileDurably(const std::filesystem::path& file, std::string_view text, std::string* error = nullptr);

// Removes `file` for good: true once it is gone (or was never there) and
// the removal is durable; false with `error` naming the file otherwise.
bool removeFileDurably(const std::filesystem::path& file, std::string* error = nullptr);

// Removes the temporaries in `folder` that writers killed mid-write left
// (their process is gone), as the next write of the same file would;
// returns how many. The game sweeps its data folder at start.
int removeStaleTemporaries(const std::filesystem::path& folder);

// Told of every write of writeFileDurably and every removeFileDurably
// (`bytes` empty): once before it starts (`durable` false) and once it is
// durable (`durable` true); a failed one is told only the first time. For
// the game's trace of its own writes (lanternfay --trace-writes); set it
// before any write starts.
using DurableWriteWitness = std::function<void(const std::filesystem::path& file,
                                               std::optional<std::span<const std::uint8_t>> bytes, bool durable)>;
void setDurableWriteWitness(DurableWriteWitness witness);

}  // namespace lf
