#include "media/picture_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>

#include "platform/services/devices.h"

namespace lf::media {

namespace {

void setError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

std::string systemError() { return std::strerror(errno); }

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

}  // namespace

std::optional<std::filesystem::path> iconFile(const std::filesystem::path& folder, const std::string& nombre) {
  if (nombre.empty() || nombre.front() == '.' || nombre.find('\\') != std::string::npos) return std::nullopt;
  std::string file = nombre + ".JPG";
  if (!isPlainFileName(file)) return std::nullopt;
  return folder / file;
}

bool writeFileAtomically(const std::filesystem::path& file, std::span<const std::uint8_t> bytes, std::string* error) {
  static std::atomic<unsigned> counter{0};
  std::filesystem::path folder = file.parent_path();
  if (folder.empty()) folder = ".";
  // A hidden name beside the target, unique to this process and write.
  std::string tempName(1, '.');
  tempName.append(file.filename().string()).append(".tmp").append(std::to_string(::getpid()));
  tempName.append("-").append(std::to_string(++counter));
  std::filesystem::path temp = folder / tempName;
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    setError(error, "cannot write " + temp.string() + ": " + systemError());
    return false;
  }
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
    setError(error, "cannot write " + file.string() + ": " + why);
    return false;
  }
  // The rename itself is made durable by syncing the folder.
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

std::optional<std::vector<std::uint8_t>> readWholeFile(const std::filesystem::path& file, std::string* error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    setError(error, "cannot open " + file.string());
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    setError(error, "cannot read " + file.string());
    return std::nullopt;
  }
  return bytes;
}

}  // namespace lf::media
