// A saved character as a picture of her own: the real template and art,
// dressed in the record, on a clear picture cut to her; a larger scale makes
// a larger picture, and a scale out of range is refused.

#include "editor/showcase/character_export.h"

#include <gtest/gtest.h>

#include "../support/editor_scene.h"
#include "editor/registro.h"
#include "media/png.h"
#include "platform/scenedata/scene_loader.h"

namespace lf {
namespace {

struct Export {
  Engine engine;
  log::Capture log;
  scenedata::SceneLoader loader{{test::assetRoot()}};
  Export() {
    log::setStderr(false);
    registerEditorBehaviours();
    engine.resources().setRoot(test::assetRoot());
    engine.resources().setPixelLoader(media::atlasPixelLoader());
  }
  std::optional<PixelImage> picture(const Personaje& p, float scale, std::string* error = nullptr) {
    auto bytes = characterPng(engine, loader, p, scale, error);
    if (!bytes) return std::nullopt;
    return media::decodePng(*bytes);
  }
};

Personaje mia() {
  Personaje p;
  p.Name = "Mia";
  p.Elementos = std::vector<Elemento>{Elemento("cabelloFrente_4", {Color{1, 0.5f, 0.8f, 1}}, "cabelloFrente", true, {}),
                                      Elemento("falda_3", {Color{1, 1, 1, 1}}, "falda", false, {})};
  return p;
}

TEST(CharacterExport, ASavedCharacterOnAClearPictureCutToHer) {
  Export e;
  std::string error;
  auto p = e.picture(mia(), 1.0f, &error);
  ASSERT_TRUE(p) << error;
  // About the art box's character: narrower than the box, most of its height.
  EXPECT_GT(p->width, 300);
  EXPECT_LT(p->width, 1000);
  EXPECT_GT(p->height, 1000);
  EXPECT_LE(p->height, 1404);
  for (auto [x, y] : {std::pair{0, 0}, {p->width - 1, 0}, {0, p->height - 1}, {p->width - 1, p->height - 1}})
    EXPECT_EQ(p->rgba[(std::size_t(y) * p->width + x) * 4 + 3], 0);
  // Something opaque in the middle: she is there.
  EXPECT_EQ(p->rgba[(std::size_t(p->height / 2) * p->width + p->width / 2) * 4 + 3], 255);
  // The copy made for the picture is gone again.
  EXPECT_EQ(e.engine.find("Personaje"), nullptr);

  auto half = e.picture(mia(), 0.5f);
  ASSERT_TRUE(half);
  EXPECT_NEAR(half->width, (p->width - 4) / 2 + 4, 2);
}

TEST(CharacterExport, AScaleOutOfRangeIsRefused) {
  Export e;
  for (float scale : {0.0f, -1.0f, 9.0f}) {
    std::string error;
    EXPECT_FALSE(e.picture(mia(), scale, &error)) << scale;
    EXPECT_NE(error.find("scale"), std::string::npos);
  }
}

}  // namespace
}  // namespace lf
