#pragma once
// One writer per data folder. The game holds the lock on the folder's
// "lanternfay.lock" for as long as it runs, so a second game on the same
// folder stops before it writes anything; lanternfay-save takes it for the
// time of one write and refuses while the game holds it (reading needs no
// lock). The lock goes with its process, however that process ends.

#include <chrono>
#include <filesystem>
#include <optional>

namespace lf {

class FolderLock {
 public:
  // The lock, once it is free, trying for up to `wait`; nothing when another
  // process still holds it then. Throws StoreError when the lock file cannot
  // be made (the message names it and says why).
  static std::optional<FolderLock> acquire(const std::filesystem::path& dataDir,
                                           std::chrono::milliseconds wait = std::chrono::milliseconds(0));

  FolderLock(FolderLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  explicit FolderLock(int fd) : fd_(fd) {}
  int fd_;
};

// The lock file's name inside the data folder.
inline constexpr const char* kLockFileName = "lanternfay.lock";

}  // namespace lf
