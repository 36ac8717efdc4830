// settings.ini: values by key and section, defaults when absent, damaged lines.

#include "platform/config/settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/services/log.h"

namespace lf {
namespace {

TEST(Settings, ReadsKeysAndSectionsAndFallsBack) {
  Settings s = Settings::parse(
      "; the maker's settings\n"
      "contact_email = hello@example.org\n"
      "magic_word=  sparkle  \n"
      "[links]\n"
      "privacy = https://example.org/privacy?lang=en&x=1\n"
      "empty =\n",
      "test");
  struct Case {
    std::string key, fallback, expected;
  };
  // Only a missing key takes the fallback. links.empty is present without a value and stays empty,
  // while plain "privacy" is missing because its line stands under [links]. The address holds
  // further equals signs, so a line must split at its first one.
  for (const Case& c : {Case{"contact_email", "x", "hello@example.org"}, Case{"magic_word", "x", "sparkle"},
                        Case{"links.privacy", "x", "https://example.org/privacy?lang=en&x=1"},
                        Case{"links.empty", "x", ""}, Case{"privacy", "fallback", "fallback"},
                        Case{"links.store", "https://default", "https://default"}}) {
    EXPECT_EQ(s.text(c.key, c.fallback), c.expected) << c.key;
  }
}

TEST(Settings, DamagedLinesAreReportedAndTheRestKept) {
  log::Capture capture;
  log::setStderr(false);
  // "[broken" lacks its closing bracket and must not open a section, which is why also_good is
  // still found under its bare name.
  Settings s = Settings::parse("good = 1\nthis line has no equals sign\n[broken\nalso_good = 2\n", "mine.ini");
  EXPECT_EQ(s.text("good", ""), "1");
  EXPECT_EQ(s.text("also_good", ""), "2");
  EXPECT_TRUE(capture.contains("mine.ini: line 2")) << (capture.lines().empty() ? "" : capture.lines()[0]);
  // Garbage with a NUL byte in it: said so, and none of it is used.
  Settings garbage = Settings::parse(std::string("good = 1\n\0\xff[[[\n", 14), "bin.ini");
  EXPECT_EQ(garbage.text("good", "default"), "default");
  // "good = 1" and its newline fill bytes 1 to 9, so the NUL is byte 10, counted from one. The
  // explicit length passed to std::string carries the text past that NUL, where a plain literal
  // would end.
  EXPECT_TRUE(capture.contains("bin.ini: not a text file (a NUL byte at byte 10)"));
}

TEST(Settings, MissingFileGivesDefaults) {
  Settings s = Settings::load(std::filesystem::path(LF_TEST_TMP_ROOT) / "no-such-dir" / "settings.ini");
  EXPECT_EQ(s.text("contact_email", "default@example.org"), "default@example.org");
}

TEST(Settings, AnUnreadableConfigFolderGivesDefaults) {
  // A folder that loops back on itself cannot be looked into, by anyone.
  std::filesystem::path dir = std::filesystem::path(LF_TEST_TMP_ROOT) / "config-loop";
  // A link left by an earlier run would make create_symlink throw.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // The link's target is its own name, so following it leads back to itself until the system gives
  // up with an error.
  std::filesystem::create_symlink("lanternfay", dir / "lanternfay");
  log::Capture logged;
  Settings s;
  // Filesystem calls without an error_code throw on such a path; load has to turn that into
  // defaults and a log line.
  EXPECT_NO_THROW(s = Settings::load(dir / "lanternfay" / "settings.ini"));
  EXPECT_EQ(s.text("contact_email", "default@example.org"), "default@example.org");
  EXPECT_TRUE(logged.contains("built-in defaults apply"));
}

TEST(Settings, FileUnderTheConfigFolder) {
  std::filesystem::path dir = std::filesystem::path(LF_TEST_TMP_ROOT) / "config-home";
  std::filesystem::create_directories(dir / "lanternfay");
  std::ofstream(dir / "lanternfay" / "settings.ini") << "contact_email = a@b.example\n";
  ::setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
  // XDG_CONFIG_HOME decides the folder while it is set. Once it is unset, the path is built from
  // HOME and .config.
  EXPECT_EQ(Settings::defaultFile(), dir / "lanternfay" / "settings.ini");
  EXPECT_EQ(Settings::load(Settings::defaultFile()).text("contact_email", ""), "a@b.example");
  ::unsetenv("XDG_CONFIG_HOME");
  ::setenv("HOME", "/home/someone", 1);
  EXPECT_EQ(Settings::defaultFile(), std::filesystem::path("/home/someone/.config/lanternfay/settings.ini"));
}

}  // namespace
}  // namespace lf
