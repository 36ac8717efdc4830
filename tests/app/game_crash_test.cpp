// The real game killed (SIGKILL) at random moments while random play goes
// through every screen: saves, unlocks, merges, scene changes and picture
// writes. After the kills the store opens and lanternfay-save's check
// passes with no record unlisted, the next start leaves no temporary file of
// a killed write behind, and every picture in the data folder is whole.
// (Every write the game counted as durable, checked after kills in the
// middle of each kind of write: game_write_kills_test.)

#include <gtest/gtest.h>
#include <signal.h>

#include <random>
#include <thread>

#include "common/fresh_folder.h"
#include "media/jpeg.h"
#include "platform/store/sqlite_store.h"
#include "support/programs.h"

namespace lf::test {
namespace {

namespace fs = std::filesystem;

TEST(GameUnderKills, TheDataFolderIsWholeAfterEveryKill) {
  auto data = freshFolder("game-crash", "kills");
  const std::string tool = LF_TEST_SAVE_TOOL;
  std::mt19937 random(24);
  constexpr int kRounds = 30;
  int killed = 0;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    Started game(LF_TEST_GAME,
                 {"--headless", "--monkey", "1000000", "--seed", std::to_string(round), "--data-dir", data.string()},
                 data.parent_path());
    std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(300, 2500)(random)));
    game.kill();
    if (game.wait().code == -SIGKILL) ++killed;
    if (round % 10 == 9) {
      Finished check = run(tool, {"--data-dir", data.string(), "check"}, data.parent_path());
      ASSERT_EQ(check.code, 0) << check.output;
    }
  }
  EXPECT_GT(killed, kRounds / 2) << "most runs must die by the kill, not end on their own";
  // The next start sweeps what the killed writes left.
  Finished start = run(LF_TEST_GAME, {"--headless", "--data-dir", data.string()}, data.parent_path());
  EXPECT_EQ(start.code, 0) << start.output;

  Finished check = run(tool, {"--data-dir", data.string(), "check"}, data.parent_path());
  EXPECT_EQ(check.code, 0) << check.output;
  EXPECT_EQ(check.output.find("not listed"), std::string::npos) << check.output;
  EXPECT_NO_THROW(SqliteStore(data / kStoreFileName, SqliteStore::Access::Read));
  int pictures = 0;
  for (const auto& entry : fs::recursive_directory_iterator(data)) {
    const std::string name = entry.path().filename().string();
    EXPECT_FALSE(name.size() > 1 && name[0] == '.' && name.find(".tmp") != std::string::npos)
        << "a killed write's temporary is left: " << entry.path();
    if (entry.path().extension() == ".JPG" || entry.path().extension() == ".jpg") {
      ++pictures;
      std::string bytes = readFile(entry.path());
      std::string error;
      EXPECT_TRUE(
          media::decodeJpeg(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), &error))
          << entry.path() << ": " << error;
    }
  }
  RecordProperty("kills", killed);
  RecordProperty("pictures", pictures);
}

}  // namespace
}  // namespace lf::test
