// The generator's pictures as the engine reads them: trimming keeps each
// picture's place in its box, sheets pack several pictures that the engine's
// loader gets back in order with the same rectangles, offsets and scale, and
// sheets that cannot be written say why.

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "core/art.h"
#include "platform/core/resources.h"

namespace lf::test {
namespace {

namespace fs = std::filesystem;

// A filled rectangle at (x, y, w, h) units of a box.
artgen::Draw block(double x, double y, double w, double h) {
  return [=](cairo_t* cr) {
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source_rgb(cr, 0.2, 0.4, 0.6);
    cairo_fill(cr);
  };
}

fs::path freshRoot(const std::string& name) {
  const fs::path root = fs::path(LF_TEST_TMP_ROOT) / "artgen" / name;
  fs::remove_all(root);
  return root;
}

TEST(Render, TrimsToTheVisiblePartAndKeepsItsPlaceInTheBox) {
  struct Case {
    double ppu, x, y, w, h;
  };
  for (const Case& c : {Case{0.5, 200, 100, 400, 300}, Case{1, 10, 20, 30, 40}, Case{0.5, 0, 0, 1000, 1400}}) {
    SCOPED_TRACE(testing::Message() << "ppu " << c.ppu << " block " << c.x << "," << c.y);
    const artgen::Picture p = artgen::render("p", 1000, 1400, c.ppu, block(c.x, c.y, c.w, c.h));
    // Two transparent pixels are kept around the visible part, clamped to the box.
    const int left = std::max(0, static_cast<int>(c.x * c.ppu) - 2);
    const int top = std::max(0, static_cast<int>(c.y * c.ppu) - 2);
    const int right = std::min(static_cast<int>(1000 * c.ppu), static_cast<int>((c.x + c.w) * c.ppu) + 2);
    const int bottom = std::min(static_cast<int>(1400 * c.ppu), static_cast<int>((c.y + c.h) * c.ppu) + 2);
    EXPECT_EQ(p.offsetX, left);
    EXPECT_EQ(p.offsetY, top);
    EXPECT_EQ(p.width, right - left);
    EXPECT_EQ(p.height, bottom - top);
    EXPECT_EQ(p.pixels.size(), static_cast<size_t>(p.width) * p.height);
  }
  // Rendering only an area of the box that holds the drawing gives the same picture.
  for (const Case& c : {Case{2, 400, 300, 150, 90}, Case{0.5, 10, 20, 30, 40}}) {
    SCOPED_TRACE(testing::Message() << "area render at ppu " << c.ppu);
    const artgen::Picture whole = artgen::render("p", 1000, 1400, c.ppu, block(c.x, c.y, c.w, c.h));
    const artgen::Picture part =
        artgen::render("p", 1000, 1400, c.ppu, block(c.x, c.y, c.w, c.h), {c.x - 7, c.y - 9, c.w + 20, c.h + 30});
    EXPECT_EQ(part.offsetX, whole.offsetX);
    EXPECT_EQ(part.offsetY, whole.offsetY);
    EXPECT_EQ(part.width, whole.width);
    EXPECT_EQ(part.height, whole.height);
    EXPECT_EQ(part.pixels, whole.pixels);
  }
  const artgen::Picture empty = artgen::render("nothing", 100, 100, 1, nullptr);
  EXPECT_EQ(empty.width, 0);
  EXPECT_EQ(empty.height, 0);
}

TEST(Sheets, TheEngineReadsBackEveryPictureInOrderWithItsPlace) {
  const fs::path root = freshRoot("roundtrip");
  std::vector<artgen::Picture> pictures = {
      artgen::renderLayer("cuerpo_3_0", block(300, 100, 400, 1300)),
      artgen::renderLayer("cuerpo_3_1", block(560, 650, 220, 330)),
      artgen::renderLayer("empty", nullptr),
  };
  artgen::writeSheet(root, "Sprites/cuerpo/cuerpo_3", pictures);

  Resources resources;
  resources.setRoot(root);
  ASSERT_TRUE(resources.exists("Sprites/cuerpo/cuerpo_3"));
  const std::vector<SpritePtr> sprites = resources.loadSheet("Sprites/cuerpo/cuerpo_3");
  ASSERT_EQ(sprites.size(), pictures.size());
  for (size_t i = 0; i < pictures.size(); ++i) {
    const artgen::Picture& p = pictures[i];
    const Sprite& s = *sprites[i];
    SCOPED_TRACE(p.name);
    EXPECT_FALSE(s.placeholder);
    EXPECT_EQ(s.name, p.name);
    EXPECT_FLOAT_EQ(s.pixelsPerUnit, artgen::kCharacterPixelsPerUnit);
    EXPECT_FLOAT_EQ(s.box.x, 1000);
    EXPECT_FLOAT_EQ(s.box.y, 1400);
    EXPECT_EQ(s.rect.width, p.width);
    EXPECT_EQ(s.rect.height, p.height);
    EXPECT_FLOAT_EQ(s.offset.x, p.offsetX / artgen::kCharacterPixelsPerUnit);
    EXPECT_FLOAT_EQ(s.offset.y, p.offsetY / artgen::kCharacterPixelsPerUnit);
  }
  EXPECT_TRUE(sprites[2]->empty());

  // The generator's own reader gives the same pixels back.
  const std::vector<artgen::Picture> back = artgen::readSheet(root, "Sprites/cuerpo/cuerpo_3");
  ASSERT_EQ(back.size(), pictures.size());
  for (size_t i = 0; i < back.size(); ++i) {
    EXPECT_EQ(back[i].pixels, pictures[i].pixels) << pictures[i].name;
    EXPECT_EQ(back[i].offsetX, pictures[i].offsetX) << pictures[i].name;
    EXPECT_EQ(back[i].offsetY, pictures[i].offsetY) << pictures[i].name;
  }
}

TEST(Sheets, RefuseWhatTheIndexCannotSay) {
  const fs::path root = freshRoot("refused");
  // One scale per sheet: a picture at another scale is named with both scales.
  const std::vector<artgen::Picture> mixed = {artgen::render("first", 100, 100, 0.5, block(0, 0, 50, 50)),
                                              artgen::render("second", 100, 100, 1, block(0, 0, 50, 50))};
  try {
    artgen::writeSheet(root, "Sprites/mixed", mixed);
    FAIL() << "a sheet of two scales was written";
  } catch (const std::invalid_argument& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("second"), std::string::npos) << message;
    EXPECT_NE(message.find("first"), std::string::npos) << message;
    EXPECT_NE(message.find("0.5"), std::string::npos) << message;
  }
  EXPECT_THROW(artgen::writeSheet(root, "Sprites/none", {}), std::invalid_argument);
  EXPECT_FALSE(fs::exists(root / "Sprites" / "mixed.json"));
  EXPECT_FALSE(fs::exists(root / "Sprites" / "none.json"));
}

}  // namespace
}  // namespace lf::test
