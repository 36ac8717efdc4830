#pragma once
// Code under test that reads files by path gets the fuzz input through a file
// that lives in memory (memfd), rewritten for each input: no disk writes in
// the fuzzing loop.

#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace lf::fuzz {

class MemoryFile {
 public:
  MemoryFile();
  ~MemoryFile();
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;

  // Replaces the file's contents and returns a path that opens it.
  const std::filesystem::path& hold(const std::uint8_t* data, std::size_t size);

 private:
  int fd_ = -1;
  std::filesystem::path path_;
};

// A fresh folder under the temporary folder, removed when the process ends.
std::filesystem::path scratchFolder(const char* name);

}  // namespace lf::fuzz
