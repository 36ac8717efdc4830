// The one durable file write: a file is replaced whole or not at all, no
// temporary file is ever left beside it, and every failure is reported with
// the file's name.

#include "platform/services/durable_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include <unistd.h>

#include "common/fresh_folder.h"

namespace lf {
namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<std::string> namesIn(const fs::path& dir) {
  std::vector<std::string> names;
  for (auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(DurableFile, ReplacesWholeAndLeavesNoTemporaryFile) {
  fs::path dir = test::freshFolder("durable_file", "replace");
  fs::path file = dir / "Mia.JPG";
  std::vector<std::uint8_t> first = {1, 2, 3}, second = {9, 8, 7, 6, 5};
  std::string error;
  ASSERT_TRUE(writeFileDurably(file, first, &error)) << error;
  EXPECT_EQ(contents(file), std::string("\x01\x02\x03"));
  ASSERT_TRUE(writeFileDurably(file, second, &error)) << error;
  EXPECT_EQ(contents(file), std::string("\x09\x08\x07\x06\x05"));
  ASSERT_TRUE(writeFileDurably(dir / "notes.txt", std::string_view("hello"), &error)) << error;
  EXPECT_EQ(contents(dir / "notes.txt"), "hello");
  ASSERT_TRUE(writeFileDurably(dir / "empty", std::string_view(), &error)) << error;
  EXPECT_EQ(namesIn(dir), (std::vector<std::string>{"Mia.JPG", "empty", "notes.txt"}));
}

// Each way a write can fail keeps what was there and leaves nothing behind.
TEST(DurableFile, FailuresKeepTheOldFileAndNameTheTarget) {
  fs::path dir = test::freshFolder("durable_file", "failures");
  fs::path file = dir / "Mia.JPG";
  std::vector<std::uint8_t> old = {4, 2};
  ASSERT_TRUE(writeFileDurably(file, old));
  fs::create_directories(dir / "Bea.JPG" / "inside");
  std::ofstream(dir / "plain") << "a file, not a folder";
  struct Case {
    const char* what;
    fs::path target;
  };
  const Case cases[] = {
      {"a folder stands where the file should go", dir / "Bea.JPG"},
      {"the folder does not exist", dir / "missing" / "x.JPG"},
      {"the folder is a plain file", dir / "plain" / "x.JPG"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_FALSE(writeFileDurably(c.target, std::vector<std::uint8_t>{7, 7, 7}, &error));
    EXPECT_NE(error.find(c.target.filename().string()), std::string::npos) << error;
  }
  EXPECT_EQ(contents(file), std::string("\x04\x02"));
  EXPECT_TRUE(fs::is_directory(dir / "Bea.JPG"));
  EXPECT_EQ(namesIn(dir), (std::vector<std::string>{"Bea.JPG", "Mia.JPG", "plain"}));
  EXPECT_EQ(namesIn(dir / "Bea.JPG"), (std::vector<std::string>{"inside"}));
}

// A run killed mid-write leaves its temporary: the sweep at start removes
// those of dead writers only, and nothing that merely looks like one.
TEST(DurableFile, TheSweepRemovesOnlyDeadWritersTemporaries) {
  auto dir = test::freshFolder("durable-file", "sweep");
  const std::string dead = "999999999";  // above any process number (at most 2^22)
  const std::string alive = std::to_string(::getpid());
  const std::vector<std::string> stale = {".Mia.JPG.tmp" + dead + "-3", ".prefs.json.tmp" + dead + "-1"};
  const std::vector<std::string> kept = {"Mia.JPG",     ".Zoe.JPG.tmp" + alive + "-2", ".notes.tmp", ".x.tmp12-",
                                         ".y.tmpabc-1", "z.tmp" + dead + "-1"};
  for (const auto& n : stale) std::ofstream(dir / n) << "half";
  for (const auto& n : kept) std::ofstream(dir / n) << "keep";
  EXPECT_EQ(removeStaleTemporaries(dir), 2);
  std::vector<std::string> left = kept;
  std::sort(left.begin(), left.end());
  EXPECT_EQ(namesIn(dir), left);
}

}  // namespace
}  // namespace lf
