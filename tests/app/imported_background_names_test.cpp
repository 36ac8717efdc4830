// A picture the player picks from disk as the scene's background, under
// names a file system allows but a game must not trust: a path through
// "..", a line break that would start a log line of its own, a right-to-left
// override, invisible characters, a leading dash, quotes, a path of a
// thousand characters. Each is imported, kept only as the game's own
// "LoadedFondo.JPG" in the data folder, and nothing outside the data folder
// is written, moved or removed.

#include <gtest/gtest.h>

#include <map>

#include "common/fresh_folder.h"
#include "media/jpeg.h"
#include "support/programs.h"

namespace lf::test {
namespace {

namespace fs = std::filesystem;

// Every file below `root` with its size and last change.
std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> snapshot(const fs::path& root) {
  std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> files;
  for (const auto& e : fs::recursive_directory_iterator(root))
    files[e.path().string()] = {e.is_regular_file() ? e.file_size() : 0, e.last_write_time()};
  return files;
}

// `text` as a quoted play-through word.
std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '\n') out += "\\n";
    else {
      if (c == '"' || c == '\\') out += '\\';
      out += c;
    }
  }
  return out + "\"";
}

TEST(ImportedBackground, AHostileFileNameIsReadOnlyAndKeptUnderTheGamesOwnName) {
  const fs::path work = freshFolder("imported-background", "names");
  const fs::path data = work / "data", picks = work / "picks";
  fs::create_directories(data);
  fs::create_directories(picks / "sub");
  const std::string picture = readFile(fs::path(LF_TEST_SOURCE_DIR) / "tests/e2e/menu/fixtures/fondo_grande.png");
  ASSERT_FALSE(picture.empty());

  std::string longFolder = (picks / std::string(240, 'l')).string();
  fs::create_directories(fs::path(longFolder) / std::string(240, 'm') / std::string(240, 'n'));
  const std::vector<std::pair<std::string, fs::path>> names = {
      {"a path through ..", picks / "sub" / ".." / "x.png"},
      {"a line break", picks / "fondo\nerror: a line of its own.png"},
      {"a line break and a trace line", picks / "fondo\ndebug: write trace: stored 0 Monedas.png"},
      {"a right-to-left override", picks / "\u202Egnp.exe.png"},
      {"invisible characters", picks / "\u200B\u200C\u2060.png"},
      {"a leading dash", picks / "-rf.png"},
      {"quotes and a semicolon", picks / "x'; DROP TABLE t;--\".png"},
      {"a thousand characters",
       fs::path(longFolder) / std::string(240, 'm') / std::string(240, 'n') / (std::string(240, 'o') + ".png")},
  };
  for (const auto& [what, file] : names) writeFile(file, picture);
  ASSERT_GE(names.back().second.string().size(), 1000u);

  std::string script = std::string(kToTheEditor) + "tap BotonPersonajeNuevo\nwait 0.6\n";
  for (const auto& [what, file] : names)
    script += "# " + std::string(what) + "\ntap BotonEditor9\nwait 0.4\nnext-pick " + quoted(file.string()) +
              "\ntap BotonMenuFondo\nwait 0.4\nexpect-hidden panelConfirmacion\n";
  const auto before = snapshot(picks);
  Finished game = playGame(data, script);
  ASSERT_EQ(game.code, 0) << game.output;

  EXPECT_EQ(snapshot(picks), before) << "a picked file is only read";
  std::string bytes = readFile(data / "LoadedFondo.JPG");
  std::string error;
  EXPECT_TRUE(media::decodeJpeg(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), &error))
      << error;
  // Beside the data folder there is only what the test itself made.
  for (const auto& e : fs::directory_iterator(work))
    EXPECT_TRUE(e.path() == data || e.path() == picks || e.path().extension() == ".play") << e.path();
  // In it, no file is named after a picked one.
  for (const auto& e : fs::recursive_directory_iterator(data)) {
    const std::string name = e.path().filename().string();
    for (const char* piece : {"x.png", "fondo", "gnp", "-rf", "DROP", "ooo"})
      EXPECT_EQ(name.find(piece), std::string::npos) << e.path();
  }
}

}  // namespace
}  // namespace lf::test
