// Picture sheets: reading the index with trim offsets, references by name,
// shared handles and unloading, and what a missing or damaged sheet gives.

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/core/core.h"
#include "platform/services/log.h"

namespace lf {
namespace {

namespace fs = std::filesystem;

// Gives each test its own folder with one known sheet in it, and a Resources object with nothing
// loaded yet.
class Sheets : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::path(LF_TEST_TMP_ROOT) / "core_resources" /
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Clears what an earlier run left behind, so a stale index cannot make a missing sheet appear
    // to exist. For parameterized tests the name contains a slash, which simply adds one more
    // folder level.
    fs::remove_all(root);
    fs::create_directories(root / "Sprites/cuerpo");
    // The four entries cover different cases: two trimmed pictures, an empty one, and one with a
    // border but no box. At 0.5 pixels per unit a pixel covers two units, so boton's 40 by 20
    // pixels become a box of 80 by 40.
    write("Sprites/cuerpo/cuerpo_12.json", R"({
      "atlas": "cuerpo_12.png", "atlasSize": [1024, 512], "pixelsPerUnit": 0.5,
      "pictures": [
        {"name": "cuerpo_12_0", "rect": [0, 0, 410, 500], "offset": [295, 120], "box": [1000, 1400]},
        {"name": "cuerpo_12_1", "rect": [412, 0, 300, 200], "offset": [350, 700], "box": [1000, 1400]},
        {"name": "mascara", "rect": [0, 0, 0, 0], "offset": [0, 0], "box": [1000, 1400]},
        {"name": "boton", "rect": [0, 300, 40, 20], "border": [4, 3, 4, 3]}
      ]})");
    resources.setRoot(root);
    log::setStderr(false);
  }
  void TearDown() override { log::setStderr(true); }

  // The stream is a temporary that closes at the end of its statement, so the text is on disk
  // before a test loads it.
  void write(const std::string& relative, const std::string& text) {
    fs::create_directories((root / relative).parent_path());
    std::ofstream(root / relative) << text;
  }

  fs::path root;
  Resources resources;
};

TEST_F(Sheets, LoadsPicturesInSheetOrderWithTheirPlaceInTheArtBox) {
  auto all = resources.loadSheet("Sprites/cuerpo/cuerpo_12");
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[0]->name, "cuerpo_12_0");
  EXPECT_EQ(all[1]->name, "cuerpo_12_1");
  EXPECT_EQ(all[1]->rect, (Rect{412, 0, 300, 200}));
  EXPECT_EQ(all[1]->offset, (Vector2{350, 700}));
  EXPECT_EQ(all[1]->box, (Vector2{1000, 1400}));
  EXPECT_FLOAT_EQ(all[1]->pixelsPerUnit, 0.5f);
  // Counts from zero and matches the position in the returned list.
  EXPECT_EQ(all[1]->indexInSheet, 1);
  EXPECT_FALSE(all[1]->placeholder);
  EXPECT_TRUE(all[2]->empty()) << "a fully transparent picture has no pixels";
  // Without a box, the box is the trimmed size in units.
  EXPECT_EQ(all[3]->box, (Vector2{80, 40}));
  EXPECT_TRUE(all[3]->hasBorder());
  EXPECT_EQ(all[3]->border, (std::array<float, 4>{4, 3, 4, 3}));

  ASSERT_NE(all[0]->sheet, nullptr);
  // The index gives only a file name; the loaded sheet holds the path resolved against the index's
  // own folder.
  EXPECT_EQ(fs::path(all[0]->sheet->atlasFile), root / "Sprites/cuerpo/cuerpo_12.png");
  EXPECT_EQ(all[0]->sheet->atlasWidth, 1024);

  // load() gives the first picture; "PATH#NAME" a named one; the handles share the sheet.
  SpritePtr first = resources.load("Sprites/cuerpo/cuerpo_12");
  // Compares addresses, not contents: every way of asking must return the same picture object.
  EXPECT_EQ(first.get(), all[0].get());
  EXPECT_EQ(resources.loadReference("Sprites/cuerpo/cuerpo_12#cuerpo_12_1").get(), all[1].get());
  EXPECT_EQ(resources.loadReference("Sprites/cuerpo/cuerpo_12").get(), all[0].get());
  EXPECT_EQ(resources.loadedSheetCount(), 1u);
}

TEST_F(Sheets, UnloadUnusedFreesOnlySheetsNothingHolds) {
  // Atlas, size, offset and box are all left out here, so the index needs no more than a name and
  // a rect per picture.
  write("Sprites/ojos/ojos.json", R"({"pictures": [{"name": "ojos_0", "rect": [0, 0, 8, 8]}]})");
  // Holding a single picture is enough to keep its whole sheet loaded.
  SpritePtr held = resources.loadReference("Sprites/ojos/ojos#ojos_0");
  // The returned list dies at the end of this statement and a weak pointer owns nothing, so only
  // the cache keeps this sheet alive.
  std::weak_ptr<const Sprite> dropped = resources.loadSheet("Sprites/cuerpo/cuerpo_12")[1];
  // Dropping the last handle does not unload a sheet; it stays cached until unloadUnused is
  // called.
  EXPECT_EQ(resources.loadedSheetCount(), 2u);
  resources.unloadUnused();
  EXPECT_TRUE(resources.isLoaded("Sprites/ojos/ojos"));
  EXPECT_FALSE(resources.isLoaded("Sprites/cuerpo/cuerpo_12"));
  EXPECT_TRUE(dropped.expired());
  EXPECT_EQ(held->name, "ojos_0") << "a held picture stays valid";
  // With the last handle gone, the second unloadUnused can free what the first one had to keep.
  held.reset();
  resources.unloadUnused();
  EXPECT_EQ(resources.loadedSheetCount(), 0u);
}

struct BadSheet {
  // Also becomes the test's name, so labels must stay different from each other after the
  // replacement of characters further down.
  const char* label;
  const char* path;        // what is asked for
  const char* indexText;   // written at path.json (null: no file)
  const char* logged;      // a fragment of the logged error
};

// Reuses the folder and helpers of Sheets, which is already a Test, so only the parameter
// interface is added.
class BrokenSheets : public Sheets, public ::testing::WithParamInterface<BadSheet> {};

TEST_P(BrokenSheets, GiveAVisiblePlaceholderAndNameThePath) {
  const BadSheet& c = GetParam();
  // Cases with a null text write nothing, which leaves the path without an index.
  if (c.indexText) write(std::string(c.path) + ".json", c.indexText);
  log::Capture capture;
  SpritePtr s = resources.load(c.path);
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->placeholder);
  EXPECT_FALSE(s->empty()) << "the stand-in must be seen";
  ASSERT_NE(s->pixels, nullptr);
  // Four bytes per pixel, so index 3 in the next check is the alpha of the first pixel: 255, fully
  // opaque.
  EXPECT_EQ(s->pixels->rgba.size(), std::size_t(s->pixels->width * s->pixels->height * 4));
  EXPECT_EQ(s->pixels->rgba[3], 255);
  EXPECT_TRUE(capture.contains(c.path)) << c.label;
  // The failure message shows the first logged line, and the check for an empty list keeps it from
  // reading past the end.
  EXPECT_TRUE(capture.contains(c.logged)) << c.label << ": " << (capture.lines().empty() ? "" : capture.lines()[0]);
  EXPECT_EQ(resources.loadSheet(c.path).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenSheets,
    ::testing::Values(BadSheet{"missing", "Sprites/nada/nada", nullptr, "missing"},
                      BadSheet{"not json", "Sprites/rota/rota", "{\"pictures\": [", "damaged index"},
                      BadSheet{"no pictures", "Sprites/vacia/vacia", R"({"pictures": []})", "no pictures"},
                      BadSheet{"picture without rect", "Sprites/sin/sin", R"({"pictures": [{"name": "a"}]})", "rect"},
                      BadSheet{"negative size", "Sprites/neg/neg",
                               R"({"pictures": [{"name": "a", "rect": [0, 0, -1, 4]}]})", "negative"},
                      BadSheet{"zero pixels per unit", "Sprites/ppu/ppu",
                               R"({"pixelsPerUnit": 0, "pictures": [{"name": "a", "rect": [0, 0, 1, 1]}]})",
                               "pixelsPerUnit"},
                      BadSheet{"outside the root", "../escape", nullptr, "not a resource path"},
                      BadSheet{"atlas elsewhere", "Sprites/lejos/lejos",
                               R"({"atlas": "../../secret.png", "pictures": [{"name": "a", "rect": [0, 0, 1, 1]}]})",
                               "beside the index"}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores in these names, so "not json"
      // becomes "not_json". The cast below is needed because isalnum is undefined for negative
      // char values.
      std::string n = info.param.label;
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

// The sheet itself is fine and only the picture is unknown, so the message must name both for the
// wrong reference to be found.
TEST_F(Sheets, UnknownNameInASheetIsLoggedWithBoth) {
  log::Capture capture;
  SpritePtr s = resources.loadReference("Sprites/cuerpo/cuerpo_12#cuerpo_12_9");
  EXPECT_TRUE(s->placeholder);
  EXPECT_TRUE(capture.contains("Sprites/cuerpo/cuerpo_12"));
  EXPECT_TRUE(capture.contains("cuerpo_12_9"));
  EXPECT_TRUE(resources.exists("Sprites/cuerpo/cuerpo_12"));
  EXPECT_FALSE(resources.exists("Sprites/cuerpo/cuerpo_13"));
}

TEST_F(Sheets, PixelsAreCutFromTheAtlasOnlyWhenALoaderIsInstalled) {
  SpritePtr s = resources.loadReference("Sprites/cuerpo/cuerpo_12#boton");
  {
    log::Capture capture;
    // Without a loader the result is null and a log line, not a placeholder. The failure must not
    // stick to the sheet, since the same picture is asked for again below.
    EXPECT_EQ(resources.pixelsOf(*s), nullptr);
    EXPECT_TRUE(capture.contains("not available"));
  }
  int loads = 0;
  // Stands in for a real decoder: it counts its calls and builds an atlas of the size given in the
  // index.
  resources.setPixelLoader([&](const std::string& file, std::string&) {
    ++loads;
    EXPECT_EQ(fs::path(file).filename(), "cuerpo_12.png");
    auto img = std::make_shared<PixelImage>();
    img->width = 1024;
    img->height = 512;
    img->rgba.resize(1024 * 512 * 4);
    // Each pixel's red and green hold its x and y (mod 256).
    for (int y = 0; y < 512; ++y)
      for (int x = 0; x < 1024; ++x) {
        // Rows run from the top without padding, so pixel (x, y) starts at byte (y * 1024 + x) *
        // 4.
        img->rgba[std::size_t((y * 1024 + x) * 4)] = std::uint8_t(x);
        img->rgba[std::size_t((y * 1024 + x) * 4 + 1)] = std::uint8_t(y);
      }
    return img;
  });
  auto px = resources.pixelsOf(*s);
  ASSERT_NE(px, nullptr);
  EXPECT_EQ(px->width, 40);
  EXPECT_EQ(px->height, 20);
  // Top-left of the picture is atlas (0, 300); bottom-right (39, 319).
  EXPECT_EQ(px->rgba[0], 0);
  // 300 does not fit in a byte and wraps to 300 - 256 = 44; the last row, 319, wraps to 63 in the
  // same way.
  EXPECT_EQ(px->rgba[1], std::uint8_t(300));
  // The start of the last pixel: 40 * 20 * 4 is 3200 bytes, so it begins at 3196.
  std::size_t last = px->rgba.size() - 4;
  EXPECT_EQ(px->rgba[last], 39);
  EXPECT_EQ(px->rgba[last + 1], std::uint8_t(319));
  // Asks for a different picture of the same sheet, which must be cut from the atlas that is
  // already decoded.
  resources.pixelsOf(*resources.load("Sprites/cuerpo/cuerpo_12"));
  EXPECT_EQ(loads, 1) << "the atlas is decoded once per sheet";

  // A failing loader is reported with the file.
  Resources other;
  // A separate Resources is needed because the first one already holds the decoded atlas and would
  // not ask its loader again.
  other.setRoot(root);
  other.setPixelLoader([](const std::string&, std::string& error) {
    error = "bad PNG signature";
    return std::shared_ptr<const PixelImage>();
  });
  log::Capture capture;
  // A null image means failure, and the log must join the loader's own error text with the atlas
  // file name.
  EXPECT_EQ(other.pixelsOf(*other.load("Sprites/cuerpo/cuerpo_12")), nullptr);
  EXPECT_TRUE(capture.contains("bad PNG signature"));
  EXPECT_TRUE(capture.contains("cuerpo_12.png"));
}

}  // namespace
}  // namespace lf
