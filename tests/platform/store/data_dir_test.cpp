// Choosing and making the data folder.

#include "platform/store/data_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/store/save_store.h"
#include "support/temp_dir.h"

namespace lf {
namespace {

// Sets or clears one environment variable for the life of the object.
class EnvSetting {
 public:
  EnvSetting(const char* name, const std::optional<std::string>& value) : name_(name) {
    // The old value is copied into a string before the change, because setenv and unsetenv may
    // invalidate the pointer getenv returned. old_ stays empty when the variable was unset, so the
    // destructor unsets it again instead of leaving it set to an empty value.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~EnvSetting() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  // Kept as a bare pointer, so the name must outlive the object; the tests here pass string
  // literals.
  const char* name_;
  std::optional<std::string> old_;
};

struct DirCase {
  const char* name;
  bool withOption;
  std::optional<std::string> xdg;   // relative to the temp folder unless it starts with '!'
  std::optional<std::string> home;  // relative to the temp folder
  std::string expected;             // relative to the temp folder
};

class DataDirectoryChoice : public ::testing::TestWithParam<DirCase> {};

TEST_P(DataDirectoryChoice, PicksAndCreatesTheFolder) {
  test::TempDir tmp(std::string("dir-") + GetParam().name);
  auto under = [&](const std::optional<std::string>& rel) -> std::optional<std::string> {
    if (!rel) return std::nullopt;
    // The marker is cut off and the rest is passed on as it stands: "!relative/path" gives a
    // relative path, and "!" alone gives a variable that is set but empty, which is not the same
    // as nullopt, an unset one.
    if (!rel->empty() && (*rel)[0] == '!') return rel->substr(1);
    return (tmp.path() / *rel).string();
  };
  EnvSetting xdg("XDG_DATA_HOME", under(GetParam().xdg));
  EnvSetting home("HOME", under(GetParam().home));
  std::optional<std::filesystem::path> option;
  if (GetParam().withOption) option = tmp / "chosen";

  auto dir = dataDirectory(option);
  EXPECT_EQ(dir, tmp / GetParam().expected);
  // TempDir makes just its own root, so "chosen", "xdg" and "home" do not exist beforehand and
  // dataDirectory has to create the whole chain of parents.
  EXPECT_TRUE(std::filesystem::is_directory(dir));
  EXPECT_EQ(storeFile(dir), dir / "prefs.sqlite3");
}

INSTANTIATE_TEST_SUITE_P(
    Choices, DataDirectoryChoice,
    ::testing::Values(DirCase{"OptionWins", true, "xdg", "home", "chosen"},
                      DirCase{"XdgDataHome", false, "xdg", "home", "xdg/lanternfay"},
                      DirCase{"RelativeXdgIgnored", false, "!relative/path", "home", "home/.local/share/lanternfay"},
                      DirCase{"EmptyXdgIgnored", false, "!", "home", "home/.local/share/lanternfay"},
                      DirCase{"HomeFallback", false, std::nullopt, "home", "home/.local/share/lanternfay"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DataDirectoryFailure, NoEnvironmentAndNoOption) {
  EnvSetting xdg("XDG_DATA_HOME", std::nullopt);
  EnvSetting home("HOME", std::nullopt);
  EXPECT_THROW(dataDirectory(std::nullopt), StoreError);
}

TEST(DataDirectoryFailure, FileInTheWayIsNamedAndKept) {
  test::TempDir tmp("dir-file");
  auto blocker = tmp / "blocker";
  test::writeBytes(blocker, "keep me");
  try {
    dataDirectory(blocker);
    ADD_FAILURE() << "a file was taken for a folder";
  } catch (const StoreError& error) {
    EXPECT_NE(std::string(error.what()).find(blocker.string()), std::string::npos) << error.what();
  }
  // Read back to show that the refusal neither replaced nor emptied the file.
  EXPECT_EQ(test::readBytes(blocker), "keep me");
}

}  // namespace
}  // namespace lf
