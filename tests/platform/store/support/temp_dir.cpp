/*
 * Makes test folders named after the test and the process id, and reads and writes whole files as
 * raw bytes.
 */
#include "temp_dir.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <system_error>

namespace lf::test {

TempDir::TempDir(const std::string& name)
    : path_(std::filesystem::path(LF_TEST_TMP_ROOT) / "store" / (name + "-" + std::to_string(::getpid()))) {
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  std::error_code ec;
  // A test may have taken permissions away, so the owner's rights come back before the removal.
  // Errors go into ec because a destructor must not throw.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
}

std::string readBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

}  // namespace lf::test
