/*
 * Guards a folder with an exclusive flock on a file inside it. acquire() opens the file, polls for
 * the lock, and passes the descriptor to a FolderLock, whose destructor closes it and so drops the
 * lock. The file stays behind afterwards; its presence alone means nothing.
 */
#include "platform/store/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <thread>

#include "platform/store/save_store.h"

namespace lf {

std::optional<FolderLock> FolderLock::acquire(const std::filesystem::path& dataDir, std::chrono::milliseconds wait) {
  auto file = dataDir / kLockFileName;
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);  // flock needs no write access
  if (fd < 0) {
    int err = errno;
    StoreFault fault = err == EROFS || err == EACCES ? StoreFault::ReadOnly : StoreFault::Other;
    std::string reason = fault == StoreFault::ReadOnly ? "the folder is read-only" : std::generic_category().message(err);
    throw StoreError("lock file \"" + file.string() + "\" cannot be made: " + reason, fault, reason);
  }
  auto until = std::chrono::steady_clock::now() + wait;
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK && errno != EINTR) {
      int err = errno;
      ::close(fd);
      throw StoreError("lock file \"" + file.string() + "\" cannot be locked: " + std::generic_category().message(err));
    }
    // Tested after a failed try, so a wait of 0 still makes one try and then gives up without
    // sleeping.
    if (std::chrono::steady_clock::now() >= until) {
      ::close(fd);
      return std::nullopt;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return FolderLock(fd);
}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    // Lets go of the lock held so far; the -1 below then keeps the descriptor from being closed
    // twice.
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace lf
