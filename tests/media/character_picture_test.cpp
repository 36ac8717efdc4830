// A character drawn alone: its layers composed back to front on a clear
// picture cut to what shows (corners clear), with each layer's colour, place
// and mirror; nothing to show, or a scale too large, is an error.

#include "media/character_picture.h"

#include <gtest/gtest.h>

namespace lf {
namespace {

// A 10 x 10 picture: left half `left`, right half `right` (opaque).
SpritePtr halves(std::array<std::uint8_t, 3> left, std::array<std::uint8_t, 3> right) {
  auto img = std::make_shared<PixelImage>(PixelImage{10, 10, std::vector<std::uint8_t>(400)});
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) {
      std::uint8_t* p = &img->rgba[(std::size_t(y) * 10 + x) * 4];
      const auto& c = x < 5 ? left : right;
      p[0] = c[0], p[1] = c[1], p[2] = c[2], p[3] = 255;
    }
  return makeSprite("halves", img);
}

struct Character {
  Engine engine;
  Resources resources;
  GameObject* root;
  Character() {
    root = engine.createObject("Personaje");
    RectTransform& r = root->ensureRect();
    r.sizeDelta = {100, 140};
    r.pivot = {0.5f, 0.5f};
  }
  // A layer filling the root's rectangle, as every character layer does.
  GameObject* layer(const std::string& name, SpritePtr sprite, Color color = {1, 1, 1, 1}) {
    GameObject* o = engine.createObject(name, root);
    RectTransform& r = o->ensureRect();
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.sizeDelta = {0, 0};
    Image* image = o->addComponent<Image>();
    image->setSprite(std::move(sprite));
    image->setColor(color);
    return o;
  }
};

const std::uint8_t* at(const PixelImage& img, int x, int y) { return &img.rgba[(std::size_t(y) * img.width + x) * 4]; }

TEST(DrawCharacter, LayersBackToFrontCutToWhatShowsWithClearCorners) {
  Character c;
  c.layer("cuerpo", halves({255, 0, 0}, {255, 0, 0}));
  // A half-transparent green layer on top, tinted: it shows over the red.
  c.layer("camiseta", halves({255, 255, 255}, {255, 255, 255}), Color{0, 1, 0, 0.5f});
  std::string error;
  PixelImage p = media::drawCharacter(*c.root, c.resources, 1.0f, 2, &error);
  ASSERT_GT(p.width, 0) << error;
  EXPECT_EQ(p.width, 104);
  EXPECT_EQ(p.height, 144);
  for (auto [x, y] : {std::pair{0, 0}, {p.width - 1, 0}, {0, p.height - 1}, {p.width - 1, p.height - 1}})
    EXPECT_EQ(at(p, x, y)[3], 0) << x << "," << y;
  const std::uint8_t* middle = at(p, 52, 72);
  EXPECT_EQ(middle[3], 255);
  EXPECT_NEAR(middle[0], 128, 2);
  EXPECT_NEAR(middle[1], 128, 2);
  EXPECT_EQ(middle[2], 0);
}

TEST(DrawCharacter, PlacesAndMirrorsLikeTheScreen) {
  Character c;
  GameObject* l = c.layer("ojos", halves({255, 0, 0}, {0, 0, 255}));
  std::string error;
  PixelImage plain = media::drawCharacter(*c.root, c.resources, 1.0f, 0, &error);
  ASSERT_GT(plain.width, 0) << error;
  EXPECT_GT(at(plain, 10, 70)[0], 200);  // red on the left
  EXPECT_GT(at(plain, 90, 70)[2], 200);  // blue on the right
  // The mirrored state: a half turn about the vertical axis.
  l->setLocalRotation(Quaternion{0, -1, 0, 0});
  PixelImage mirrored = media::drawCharacter(*c.root, c.resources, 1.0f, 0, &error);
  ASSERT_EQ(mirrored.width, plain.width);
  EXPECT_GT(at(mirrored, 10, 70)[2], 200);
  EXPECT_GT(at(mirrored, 90, 70)[0], 200);
  // Scale 0.5 halves the picture.
  PixelImage half = media::drawCharacter(*c.root, c.resources, 0.5f, 0, &error);
  EXPECT_EQ(half.width, 50);
  EXPECT_EQ(half.height, 70);
}

TEST(DrawCharacter, NothingToShowOrTooLargeIsAnError) {
  Character c;
  std::string error;
  EXPECT_EQ(media::drawCharacter(*c.root, c.resources, 1.0f, 2, &error).width, 0);
  EXPECT_NE(error.find("nothing"), std::string::npos);
  c.layer("cuerpo", halves({1, 2, 3}, {1, 2, 3}), Color{1, 1, 1, 0});  // fully faded
  EXPECT_EQ(media::drawCharacter(*c.root, c.resources, 1.0f, 2, &error).width, 0);
  c.layer("ojos", halves({1, 2, 3}, {1, 2, 3}));
  EXPECT_EQ(media::drawCharacter(*c.root, c.resources, 100.0f, 2, &error).width, 0);
  EXPECT_NE(error.find("smaller scale"), std::string::npos);
  EXPECT_EQ(media::drawCharacter(*c.root, c.resources, -1.0f, 2, &error).width, 0);
}

}  // namespace
}  // namespace lf
