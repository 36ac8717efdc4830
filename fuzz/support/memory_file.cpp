/*
 * Feeds input bytes to code that wants a path: one memfd is refilled per input and named through
 * /proc/self/fd, so the path stays the same and works only while the object lives. Scratch folders
 * are real directories, listed in a static vector that an exit handler empties from disk.
 */
#include "support/memory_file.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

#include "support/fuzz_target.h"

namespace lf::fuzz {

MemoryFile::MemoryFile() : fd_(memfd_create("lf-fuzz-input", MFD_CLOEXEC)) {
  if (fd_ < 0) fail("memfd_create failed");
  path_ = "/proc/self/fd/" + std::to_string(fd_);
}

MemoryFile::~MemoryFile() { close(fd_); }

const std::filesystem::path& MemoryFile::hold(const std::uint8_t* data, std::size_t size) {
  // Without this, a 4-byte input after a 10-byte one would keep 6 old bytes at its end.
  if (ftruncate(fd_, 0) != 0) fail("ftruncate of the memory file failed");
  std::size_t done = 0;
  while (done < size) {
    ssize_t n = pwrite(fd_, data + done, size - done, static_cast<off_t>(done));
    if (n <= 0) fail("writing the memory file failed");
    done += static_cast<std::size_t>(n);
  }
  return path_;
}

namespace {
std::vector<std::filesystem::path>& scratchFolders() {
  static std::vector<std::filesystem::path> folders;
  return folders;
}
void removeScratchFolders() {
  std::error_code ec;
  for (const auto& folder : scratchFolders()) std::filesystem::remove_all(folder, ec);
}
}  // namespace

std::filesystem::path scratchFolder(const char* name) {
  std::string pattern = (std::filesystem::temp_directory_path() / (std::string("lf-fuzz-") + name + "-XXXXXX")).string();
  if (!mkdtemp(pattern.data())) fail("mkdtemp failed");
  // Registers the handler once, before the first push. The condition has already built the static
  // list, so at exit the handler runs before the list is destroyed.
  if (scratchFolders().empty()) std::atexit(removeScratchFolders);
  scratchFolders().push_back(pattern);
  return pattern;
}

}  // namespace lf::fuzz
