// Where the game finds its resource root: beside the program in a build
// folder, in ../share/lanternfay in an install tree, or where --assets says.
#include "app/resource_root.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "common/fresh_folder.h"

namespace lf::app {
namespace {

namespace fs = std::filesystem;

struct Layout {
  const char* name;
  std::vector<const char*> folders;  // made under the test's folder; "bin" holds the program
  const char* expected;              // the root found, relative to the test's folder; "" for none
};

class ResourceRootLayouts : public ::testing::TestWithParam<Layout> {};

TEST_P(ResourceRootLayouts, FindsTheFirstFolderWithScenes) {
  const Layout& layout = GetParam();
  fs::path top = test::freshFolder("resource_root", layout.name);
  fs::create_directories(top / "bin");
  for (const char* f : layout.folders) fs::create_directories(top / f);
  std::ostringstream err;
  auto root = findResourceRoot(std::nullopt, top / "bin", err);
  if (*layout.expected == '\0') {
    EXPECT_FALSE(root);
    // The message names every folder it tried, so a player can see what is missing.
    EXPECT_NE(err.str().find((top / "bin" / "assets").string()), std::string::npos) << err.str();
    EXPECT_NE(err.str().find((top / "share" / "lanternfay").string()), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("--assets"), std::string::npos) << err.str();
  } else {
    ASSERT_TRUE(root) << err.str();
    EXPECT_EQ(*root, top / layout.expected);
    EXPECT_EQ(err.str(), "");
  }
}

INSTANTIATE_TEST_SUITE_P(
    ResourceRoot, ResourceRootLayouts,
    ::testing::Values(Layout{"build", {"bin/assets/scenes"}, "bin/assets"},
                      Layout{"install", {"share/lanternfay/scenes"}, "share/lanternfay"},
                      Layout{"both_prefers_beside", {"bin/assets/scenes", "share/lanternfay/scenes"}, "bin/assets"},
                      // An assets folder without scenes (someone's own folder) is passed over.
                      Layout{"empty_assets_beside", {"bin/assets", "share/lanternfay/scenes"}, "share/lanternfay"},
                      Layout{"nothing", {}, ""},
                      Layout{"share_without_scenes", {"share/lanternfay/Sprites"}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ResourceRoot, ScenesAsAFileIsNoRoot) {
  fs::path top = test::freshFolder("resource_root", "scenes_file");
  fs::create_directories(top / "bin" / "assets");
  std::ofstream(top / "bin" / "assets" / "scenes") << "not a folder";
  std::ostringstream err;
  EXPECT_FALSE(findResourceRoot(std::nullopt, top / "bin", err));
}

TEST(ResourceRoot, OptionOverridesTheProgramsFolders) {
  fs::path top = test::freshFolder("resource_root", "option");
  fs::create_directories(top / "bin" / "assets" / "scenes");
  fs::create_directories(top / "mine" / "scenes");
  std::ostringstream err;
  auto root = findResourceRoot(top / "mine", top / "bin", err);
  ASSERT_TRUE(root);
  EXPECT_EQ(*root, top / "mine");
}

TEST(ResourceRoot, OptionNamingNoRootIsRefusedWithoutFallingBack) {
  fs::path top = test::freshFolder("resource_root", "bad_option");
  fs::create_directories(top / "bin" / "assets" / "scenes");
  std::ostringstream err;
  EXPECT_FALSE(findResourceRoot(top / "typo", top / "bin", err));
  EXPECT_NE(err.str().find((top / "typo" / "scenes").string()), std::string::npos) << err.str();
}

TEST(ResourceRoot, InstallCandidateIsWrittenWithoutDotDot) {
  auto candidates = resourceRootCandidates("/opt/game/bin");
  ASSERT_EQ(candidates.size(), 2u);
  EXPECT_EQ(candidates[0].dir, fs::path("/opt/game/bin/assets"));
  EXPECT_EQ(candidates[1].dir, fs::path("/opt/game/share/lanternfay"));
}

}  // namespace
}  // namespace lf::app
