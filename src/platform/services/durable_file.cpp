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

// Removes temporaries of `file` left by writers killed mid-write (their
// process is gone); a live writer's are left alone.
void removeStaleTemporaries(const std::filesystem::path& folder, const std::string& file) {
  std::string prefix = "." + file + ".tmp";
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (name.rfind(prefix, 0) != 0) continue;
    std::string rest = name.substr(prefix.size());
    std::size_t dash = rest.find('-');
    std::string digits = rest.substr(0, dash);
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
    pid_t pid = static_cast<pid_t>(std::stol(digits));
    if (pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH) ::unlink(it->path().c_str());
  }
}

bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += std::size_t(n);
  }
  return true;
}

bool fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

}  // namespace

bool writeFileDurably(const std::filesystem::path& file, std::span<const std::uint8_t> bytes, std::string* error) {
  static std::atomic<unsigned> counter{0};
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
  bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
  std::string why = ok ? std::string() : systemError();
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
  return true;
}

bool writeFileDurably(const std::filesystem::path& file, std::string_view text, std::string* error) {
  return writeFileDurably(
      file, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), error);
}

}  // namespace lf
