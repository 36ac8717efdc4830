/*
 * Replaces or removes a file so that a crash leaves no half-written target. A write goes through a
 * temporary in the target's folder: sweep old temporaries, create, write, sync, close, rename,
 * then sync the folder, and that order is what makes it durable. A failed write or removal returns
 * false with a message built from errno. The temporary's name carries the process number, by which
 * a later sweep tells an abandoned file from one still being written. One shared witness hears of
 * the start and the success of writes and removals.
 */
#include "platform/services/durable_file.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace lf {

namespace {

// The cause as a player would say it, for the causes a player can mend.
std::string systemError() {
  int err = errno;
  if (err == ENOSPC || err == EDQUOT) return "the disk is full";
  if (err == EROFS) return "the folder is read-only";
  if (err == EACCES || err == EPERM) return "the folder is read-only (permission denied)";
  return std::strerror(err);
}

// The writer's process of a temporary ".FILE.tmpPID-N" (of `file`, or of
// any file when `file` is empty), or 0 when `name` is none.
pid_t temporaryWriter(const std::string& name, const std::string& file) {
  if (name.empty() || name[0] != '.') return 0;
  // For file "save.json" the name ".save.json.tmp412-3" gives at = 10, where ".tmp" starts, and so
  // writer 412. With no file given the last ".tmp" is taken, since the file's own name may contain
  // one too.
  std::size_t at = file.empty() ? name.rfind(".tmp") : (name.rfind("." + file + ".tmp", 0) == 0 ? file.size() + 1 : 0);
  if (at == std::string::npos || at == 0 || name.compare(at, 4, ".tmp") != 0) return 0;
  std::string rest = name.substr(at + 4);
  std::size_t dash = rest.find('-');
  std::string digits = rest.substr(0, dash);
  std::string count = dash == std::string::npos ? std::string() : rest.substr(dash + 1);
  auto allDigits = [](const std::string& s) {
    // At most nine digits, so the value fits and std::stol cannot throw. An empty part fails as
    // well, which turns away a name without a dash.
    return !s.empty() && s.size() <= 9 && s.find_first_not_of("0123456789") == std::string::npos;
  };
  if (!allDigits(digits) || !allDigits(count)) return 0;
  return static_cast<pid_t>(std::stol(digits));
}

// Removes temporaries of `file` (of any file when empty) left by writers
// killed mid-write (their process is gone); a live writer's are left alone.
int removeStaleTemporaries(const std::filesystem::path& folder, const std::string& file) {
  int removed = 0;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    pid_t pid = temporaryWriter(it->path().filename().string(), file);
    // Our own number is skipped because another thread of this process may be writing that file
    // now.
    if (pid <= 0 || pid == ::getpid()) continue;
    // Signal 0 sends nothing and only tests for the process. ESRCH means it is gone; EPERM means
    // it runs under another user, so its file stays.
    if (::kill(pid, 0) != 0 && errno == ESRCH && ::unlink(it->path().c_str()) == 0) ++removed;
  }
  return removed;
}

bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // write may take fewer bytes than asked, so the loop goes on from done; a call interrupted by
    // a signal is retried.
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += std::size_t(n);
  }
  return true;
}

DurableWriteWitness& witness() {
  static DurableWriteWitness w;
  return w;
}

bool fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

}  // namespace

bool writeFileDurably(const std::filesystem::path& file, std::span<const std::uint8_t> bytes, std::string* error) {
  static std::atomic<unsigned> counter{0};
  if (witness()) witness()(file, bytes, false);
  std::filesystem::path folder = file.parent_path();
  if (folder.empty()) folder = ".";
  // A hidden name beside the target, unique to this process and write.
  std::string tempName(1, '.');
  tempName.append(file.filename().string()).append(".tmp").append(std::to_string(::getpid()));
  tempName.append("-").append(std::to_string(++counter));
  std::filesystem::path temp = folder / tempName;
  removeStaleTemporaries(folder, file.filename().string());
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return fail(error, "cannot write " + file.string() + ": " + systemError());
  // The contents must be on disk before the rename, or a crash could leave the target's name on
  // missing data.
  bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
  // Taken before close, which may set errno itself.
  std::string why = ok ? std::string() : systemError();
  // close runs in either case, but its error counts only when nothing failed earlier.
  if (::close(fd) != 0 && ok) {
    ok = false;
    why = systemError();
  }
  if (ok && std::rename(temp.c_str(), file.c_str()) != 0) {
    ok = false;
    why = systemError();
  }
  if (!ok) {
    ::unlink(temp.c_str());
    return fail(error, "cannot write " + file.string() + ": " + why);
  }
  // The rename itself is made durable by syncing the folder.
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  bool synced = dir >= 0 && ::fsync(dir) == 0;
  why = synced ? std::string() : systemError();
  if (dir >= 0) ::close(dir);
  if (!synced) return fail(error, "wrote " + file.string() + " but could not sync its folder: " + why);
  if (witness()) witness()(file, bytes, true);
  return true;
}

bool removeFileDurably(const std::filesystem::path& file, std::string* error) {
  if (witness()) witness()(file, std::nullopt, false);
  if (::unlink(file.c_str()) != 0) {
    if (errno != ENOENT) return fail(error, "cannot remove " + file.string() + ": " + systemError());
  } else {
    std::filesystem::path folder = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    bool synced = dir >= 0 && ::fsync(dir) == 0;
    std::string why = synced ? std::string() : systemError();
    if (dir >= 0) ::close(dir);
    if (!synced) return fail(error, "removed " + file.string() + " but could not sync its folder: " + why);
  }
  if (witness()) witness()(file, std::nullopt, true);
  return true;
}

// An empty function turns the witness off, as callers test it before each call.
void setDurableWriteWitness(DurableWriteWitness w) { witness() = std::move(w); }

int removeStaleTemporaries(const std::filesystem::path& folder) { return removeStaleTemporaries(folder, {}); }

bool writeFileDurably(const std::filesystem::path& file, std::string_view text, std::string* error) {
  return writeFileDurably(
      file, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), error);
}

}  // namespace lf
