// The scene renderer drawing real frames in a window (offscreen in tests):
// labels in every language, tint and alpha blending, canvas groups, masks,
// fills, rotation and mirroring, stretched nine-slice pictures, sibling
// order, composed characters, the letterboxed canvas and the lower-left
// pixel reads the game captures with.
// Every frame is also kept in build/screens/.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/core/composed_group.h"
#include "platform/image/qoi_codec.h"
#include "platform/services/log.h"
#include "platform/ui/layout.h"
#include "support/scene_fixture.h"

namespace lf::sdl {
namespace {

using testing::Box;
using testing::bytes;
using testing::differingBounds;
using testing::differingPixels;
using testing::meanColor;
using testing::paintedSprite;
using testing::Rgba;
using testing::saveToScreens;

const Color kBackdrop{0.25f, 0.2f, 0.35f, 1};

class RenderTest : public testing::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    // A full-canvas backdrop so every test knows the colour behind its objects.
    solid(nullptr, "Backdrop", {-540, -960, 1080, 1920}, kBackdrop);
    // Composed pictures share one texture, as on a GPU (the software
    // renderer alone would keep them apart; both ways are tested below).
    frontend().sceneRenderer().setShareComposedTextures(true);
  }
  // Mean colour of the middle of a canvas rectangle (its edges are left out,
  // where pixels are partly covered).
  Rgba middleOf(const RgbaImage& frame, Rect r) {
    Box b = pixelsOf(r);
    return meanColor(frame, {b.x + b.w / 4, b.y + b.h / 4, b.w / 2, b.h / 2});
  }
  // Big white letters centred in `area`, for the outline and shadow checks.
  Text* whiteWord(const Rect& area) {
    Text* t = box(nullptr, "Label", area)->addComponent<Text>();
    t->text = "Lantern";
    t->fontSize = 90;
    t->color = {1, 1, 1, 1};
    t->alignment = TextAlignment::MiddleCenter;
    return t;
  }
};

// Stands for "not checked" in tables of expected colours.
constexpr Rgba kAny{-1, -1, -1, -1};

std::string numbered(const std::string& prefix, int n) { return prefix + std::to_string(n); }

void expectNear(Rgba got, Rgba want, int tolerance, const std::string& what) {
  if (want.a == kAny.a) return;
  EXPECT_NEAR(got.r, want.r, tolerance) << what;
  EXPECT_NEAR(got.g, want.g, tolerance) << what;
  EXPECT_NEAR(got.b, want.b, tolerance) << what;
}

// --- Labels in every language --------------------------------------------

struct Label {
  const char* language;
  const char* text;
};

const Label kLabels[] = {
    {"english", "Dress up your cat"},   {"spanish", "Viste a tu gatita"},
    {"portuguese", "Vista sua gatinha"}, {"arabic", "لبّسي قطتك"},
    {"chinese", "给猫咪换装"},            {"russian", "Наряди котёнка"},
    {"japanese", "ねこを着せ替えよう"},
};

class LabelInEveryLanguage : public RenderTest, public ::testing::WithParamInterface<Label> {};

TEST_P(LabelInEveryLanguage, DrawsGlyphsInsideItsRectangle) {
  const Rect area{-400, 100, 800, 200};
  GameObject* label = box(nullptr, "Label", area);
  Text* text = label->addComponent<Text>();
  text->text = GetParam().text;
  text->fontSize = 72;
  text->color = {1, 1, 1, 1};
  text->alignment = TextAlignment::MiddleCenter;
  RgbaImage frame = draw();
  saveToScreens(frame, std::string("label_") + GetParam().language);

  Rgba back = bytes(kBackdrop);
  Box inside = pixelsOf(area);
  EXPECT_GT(differingPixels(frame, inside, back), 300) << "no glyphs drawn";
  // Nothing spills out of the rectangle.
  Box ink = differingBounds(frame, {0, 0, frame.width, frame.height}, back);
  EXPECT_GE(ink.x, inside.x - 1);
  EXPECT_GE(ink.y, inside.y - 1);
  EXPECT_LE(ink.x + ink.w, inside.x + inside.w + 1);
  EXPECT_LE(ink.y + ink.h, inside.y + inside.h + 1);
  // Centred: the ink's middle is near the rectangle's middle.
  EXPECT_NEAR(ink.x + ink.w / 2.0, inside.x + inside.w / 2.0, 4);
}

INSTANTIATE_TEST_SUITE_P(Languages, LabelInEveryLanguage, ::testing::ValuesIn(kLabels),
                         [](const auto& info) { return std::string(info.param.language); });

// Ink per column of a frame region.
std::vector<int> columnInk(const RgbaImage& frame, Box b, Rgba back) {
  std::vector<int> ink(b.w, 0);
  for (int x = 0; x < b.w; ++x) ink[x] = differingPixels(frame, {b.x + x, b.y, 1, b.h}, back);
  return ink;
}

TEST_F(RenderTest, ArabicWordStartsOnTheRight) {
  // The same word without its first letter, both left-aligned: it must match
  // the whole word's left part, since the missing letter is the rightmost.
  const Rect top{-500, 200, 1000, 200}, bottom{-500, -200, 1000, 200};
  for (auto [r, word] : {std::pair{top, "تلبيس"}, std::pair{bottom, "لبيس"}}) {
    Text* t = box(nullptr, "Word", r)->addComponent<Text>();
    t->text = word;
    t->fontSize = 100;
    t->color = {1, 1, 1, 1};
    t->alignment = TextAlignment::MiddleLeft;
    t->wrap = false;
  }
  RgbaImage frame = draw();
  saveToScreens(frame, "arabic_order");
  Rgba back = bytes(kBackdrop);
  Box wholeBox = differingBounds(frame, pixelsOf(top), back), restBox = differingBounds(frame, pixelsOf(bottom), back);
  ASSERT_GT(wholeBox.w, restBox.w);
  std::vector<int> whole = columnInk(frame, wholeBox, back), rest = columnInk(frame, restBox, back);
  int compare = restBox.w * 2 / 3;
  double left = 0, right = 0;
  for (int x = 0; x < compare; ++x) {
    left += std::abs(whole[x] - rest[x]);
    right += std::abs(whole[x + wholeBox.w - restBox.w] - rest[x]);
  }
  EXPECT_LT(left, right);
}

TEST_F(RenderTest, OutlineAndShadowDrawAroundTheLetters) {
  const Rect area{-400, -100, 800, 200};
  Text* t = whiteWord(area);
  t->outline = true;
  t->outlineColor = {0, 0, 0, 1};
  t->outlineDistance = {4, -4};
  RgbaImage frame = draw();
  saveToScreens(frame, "label_outline");
  Box b = pixelsOf(area);
  int black = 0, white = 0;
  for (int y = b.y; y < b.y + b.h; ++y)
    for (int x = b.x; x < b.x + b.w; ++x) {
      Rgba p = testing::pixelAt(frame, x, y);
      black += p.r < 30 && p.g < 30 && p.b < 30;
      white += p.r > 225 && p.g > 225 && p.b > 225;
    }
  EXPECT_GT(white, 200);
  EXPECT_GT(black, white / 4);
}

TEST_F(RenderTest, ShadowFallsBelowAndRightOfTheLetters) {
  const Rect area{-400, -100, 800, 200};
  Text* t = whiteWord(area);
  t->shadow = true;
  t->shadowColor = {0, 0, 0, 1};
  t->shadowDistance = {8, -8};
  RgbaImage frame = draw();
  saveToScreens(frame, "label_shadow");
  Box b = pixelsOf(area);
  int x0[2] = {1 << 30, 1 << 30}, y1[2] = {-1, -1}, count[2] = {0, 0};  // 0 white, 1 black
  for (int y = b.y; y < b.y + b.h; ++y)
    for (int x = b.x; x < b.x + b.w; ++x) {
      Rgba p = testing::pixelAt(frame, x, y);
      int k = p.r > 225 && p.g > 225 && p.b > 225 ? 0 : p.r < 30 && p.g < 30 && p.b < 30 ? 1 : -1;
      if (k < 0) continue;
      ++count[k];
      x0[k] = std::min(x0[k], x);
      y1[k] = std::max(y1[k], y);
    }
  ASSERT_GT(count[0], 200);
  ASSERT_GT(count[1], 50);
  // 8 units at half scale: the shadow's left and bottom edges sit about 4 px right of and below the letters'.
  EXPECT_NEAR(x0[1] - x0[0], 4, 2);
  EXPECT_NEAR(y1[1] - y1[0], 4, 2);
}

// --- Colour, alpha and canvas groups ---------------------------------------

struct BlendCase {
  const char* name;
  Color tint;
  float groupAlpha;
  bool picture;  // a white picture instead of a plain rectangle
  Rgba expected;
};

class Blending : public RenderTest, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(Blending, MixesWithWhatIsBehind) {
  const BlendCase& c = GetParam();
  const Rect area{-300, -300, 600, 600};
  solid(nullptr, "Blue", area, {0, 0, 1, 1});
  GameObject* group = box(nullptr, "Group", area);
  if (c.groupAlpha < 1) group->addComponent<CanvasGroup>()->alpha = c.groupAlpha;
  Image* top = solid(group, "Top", area, c.tint);
  if (c.picture) top->sprite = paintedSprite(8, 8, [](int, int, int, int) { return Rgba{255, 255, 255, 255}; });
  RgbaImage frame = draw();
  saveToScreens(frame, std::string("blend_") + c.name);
  expectNear(middleOf(frame, area), c.expected, 6, c.name);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Blending,
    ::testing::Values(BlendCase{"opaque_red", {1, 0, 0, 1}, 1, false, {255, 0, 0}},
                      BlendCase{"half_red", {1, 0, 0, 0.5f}, 1, false, {128, 0, 128}},
                      BlendCase{"half_green_picture", {0, 1, 0, 0.5f}, 1, true, {0, 128, 128}},
                      BlendCase{"group_half", {1, 0, 0, 1}, 0.5f, false, {128, 0, 128}},
                      BlendCase{"group_half_of_half", {1, 0, 0, 0.5f}, 0.5f, true, {64, 0, 191}},
                      BlendCase{"invisible", {1, 0, 0, 0}, 1, false, {0, 0, 255}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Masks ---------------------------------------------------------------

TEST_F(RenderTest, MaskClipsItsChildren) {
  const Rect window{-200, -200, 400, 400};
  GameObject* mask = box(nullptr, "Mask", window);
  mask->addComponent<Image>()->color = {1, 1, 1, 1};
  mask->addComponent<Mask>()->showMaskGraphic = false;
  solid(mask, "Big", {-500, -500, 1000, 1000}, {1, 0, 0, 1});
  RgbaImage frame = draw();
  saveToScreens(frame, "mask_clips");
  expectNear(middleOf(frame, window), {255, 0, 0}, 4, "inside the mask");
  // Just outside each side of the mask the backdrop shows.
  for (Rect outside : {Rect{-260, -20, 40, 40}, Rect{220, -20, 40, 40}, Rect{-20, 220, 40, 40}, Rect{-20, -260, 40, 40}})
    expectNear(middleOf(frame, outside), bytes(kBackdrop), 4, "outside the mask");
  Box red = differingBounds(frame, {0, 0, frame.width, frame.height}, bytes(kBackdrop));
  Box expected = pixelsOf(window);
  EXPECT_NEAR(red.x, expected.x, 1);
  EXPECT_NEAR(red.w, expected.w, 2);
}

TEST_F(RenderTest, NestedMasksKeepOnlyTheOverlap) {
  GameObject* outer = box(nullptr, "Outer", {-300, -300, 400, 600});
  outer->addComponent<Mask>()->showMaskGraphic = false;
  GameObject* inner = box(outer, "Inner", {-100, -300, 400, 600});
  inner->addComponent<Mask>()->showMaskGraphic = false;
  solid(inner, "Fill", {-540, -960, 1080, 1920}, {0, 1, 0, 1});
  RgbaImage frame = draw();
  Box green = differingBounds(frame, {0, 0, frame.width, frame.height}, bytes(kBackdrop));
  Box overlap = pixelsOf({-100, -300, 200, 600});
  EXPECT_NEAR(green.x, overlap.x, 1);
  EXPECT_NEAR(green.w, overlap.w, 2);
}

TEST_F(RenderTest, MasksDoNotBreakBatches) {
  // Four masked copies of one picture share its texture; the masks cost no
  // extra call (the backdrop is one fill, the pictures one batch).
  SpritePtr picture = paintedSprite(16, 16, [](int, int, int, int) { return Rgba{0, 128, 255, 255}; });
  for (int i = 0; i < 4; ++i) {
    GameObject* mask = box(nullptr, numbered("Mask", i), {-500.0f + 250 * i, -100, 200, 200});
    mask->addComponent<Mask>()->showMaskGraphic = false;
    solid(mask, "Fill", {-540, -960, 1080, 1920}, {1, 1, 1, 1})->sprite = picture;
  }
  RgbaImage frame = draw();
  saveToScreens(frame, "mask_batches");
  EXPECT_EQ(frontend().stats().drawCalls, 2);
  EXPECT_GT(testing::differingPixels(frame, {0, 0, frame.width, frame.height}, bytes(kBackdrop)), 4 * 90 * 90);
}

// --- Fills ---------------------------------------------------------------

struct FillCase {
  const char* name;
  FillMethod method;
  int origin;
  bool clockwise;
  float amount;
  // Which quarter-boxes of the image are filled: lower-left, lower-right, upper-left, upper-right.
  bool filled[4];
};

class Fills : public RenderTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(Fills, ShowOnlyTheFilledPart) {
  const FillCase& c = GetParam();
  const Rect area{-300, -300, 600, 600};
  Image* image = solid(nullptr, "Fill", area, {1, 1, 0, 1});
  image->sprite = paintedSprite(16, 16, [](int, int, int, int) { return Rgba{255, 255, 255, 255}; });
  image->type = ImageType::Filled;
  image->fillMethod = c.method;
  image->fillOrigin = c.origin;
  image->fillClockwise = c.clockwise;
  image->fillAmount = c.amount;
  RgbaImage frame = draw();
  saveToScreens(frame, std::string("fill_") + c.name);
  const Rect quarters[4] = {{-300, -300, 300, 300}, {0, -300, 300, 300}, {-300, 0, 300, 300}, {0, 0, 300, 300}};
  const char* names[4] = {"lower-left", "lower-right", "upper-left", "upper-right"};
  for (int q = 0; q < 4; ++q)
    expectNear(middleOf(frame, quarters[q]), c.filled[q] ? Rgba{255, 255, 0} : bytes(kBackdrop), 6,
               std::string(c.name) + " " + names[q]);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Fills,
    ::testing::Values(FillCase{"horizontal_left_half", FillMethod::Horizontal, 0, true, 0.5f, {true, false, true, false}},
                      FillCase{"horizontal_right_half", FillMethod::Horizontal, 1, true, 0.5f, {false, true, false, true}},
                      FillCase{"vertical_bottom_half", FillMethod::Vertical, 0, true, 0.5f, {true, true, false, false}},
                      FillCase{"radial_top_clockwise_quarter", FillMethod::Radial360, 2, true, 0.25f,
                               {false, false, false, true}},
                      FillCase{"radial_top_counter_quarter", FillMethod::Radial360, 2, false, 0.25f,
                               {false, false, true, false}},
                      FillCase{"radial_bottom_three_quarters", FillMethod::Radial360, 0, true, 0.75f,
                               {true, false, true, true}},
                      FillCase{"radial_full", FillMethod::Radial360, 0, true, 1.0f, {true, true, true, true}},
                      FillCase{"empty", FillMethod::Horizontal, 0, true, 0.0f, {false, false, false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Placement: rotation, scale, mirroring, order -----------------------

// Left half red, right half green.
Rgba halves(int x, int, int w, int) { return x < w / 2 ? Rgba{255, 0, 0, 255} : Rgba{0, 255, 0, 255}; }

struct PlaceCase {
  const char* name;
  float degrees;  // about z, counter-clockwise
  Vector3 scale;
  Rgba left, right, top, bottom;  // colours at the four sides of the placed picture
};

class Placement : public RenderTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(Placement, TurnsAndMirrorsThePicture) {
  const PlaceCase& c = GetParam();
  Image* image = solid(nullptr, "Picture", {-200, -200, 400, 400}, {1, 1, 1, 1});
  image->sprite = paintedSprite(32, 32, halves);
  float half = c.degrees * 3.14159265f / 360.0f;
  image->gameObject().setLocalRotation({0, 0, std::sin(half), std::cos(half)});
  image->gameObject().setLocalScale(c.scale);
  RgbaImage frame = draw();
  saveToScreens(frame, std::string("place_") + c.name);
  expectNear(middleOf(frame, {-180, -40, 80, 80}), c.left, 8, std::string(c.name) + " left");
  expectNear(middleOf(frame, {100, -40, 80, 80}), c.right, 8, std::string(c.name) + " right");
  expectNear(middleOf(frame, {-40, 100, 80, 80}), c.top, 8, std::string(c.name) + " top");
  expectNear(middleOf(frame, {-40, -180, 80, 80}), c.bottom, 8, std::string(c.name) + " bottom");
}

const Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255};
const Rgba kBack = bytes(kBackdrop);
// The top and bottom middles straddle the halves' border when upright, and
// the left and right ones when turned: those are not checked.
INSTANTIATE_TEST_SUITE_P(
    Cases, Placement,
    ::testing::Values(PlaceCase{"upright", 0, {1, 1, 1}, kRed, kGreen, kAny, kAny},
                      PlaceCase{"mirrored", 0, {-1, 1, 1}, kGreen, kRed, kAny, kAny},
                      PlaceCase{"turned_left", 90, {1, 1, 1}, kAny, kAny, kGreen, kRed},
                      PlaceCase{"turned_right", -90, {1, 1, 1}, kAny, kAny, kRed, kGreen},
                      PlaceCase{"upside_down", 180, {1, 1, 1}, kGreen, kRed, kAny, kAny},
                      PlaceCase{"half_size", 0, {0.5f, 0.5f, 1}, kBack, kBack, kBack, kBack}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderTest, TurnedPlainRectangleCoversOnlyItsTurnedShape) {
  // A plain square turned 45 degrees: its centre is filled, the corners of
  // its unturned box are not (a fast fill of the bounding box would be wrong).
  Image* square = solid(nullptr, "Square", {-200, -200, 400, 400}, {1, 0, 0, 1});
  float half = 45 * 3.14159265f / 360.0f;
  square->gameObject().setLocalRotation({0, 0, std::sin(half), std::cos(half)});
  RgbaImage frame = draw();
  saveToScreens(frame, "place_turned_plain");
  expectNear(middleOf(frame, {-40, -40, 80, 80}), kRed, 2, "centre");
  for (Rect corner : {Rect{-200, -200, 40, 40}, Rect{160, 160, 40, 40}})
    expectNear(middleOf(frame, corner), bytes(kBackdrop), 2, "corner");
}

struct WorldCase {
  const char* name;
  Vector3 position;  // world units; the camera shows 10 above and below the centre
  bool flipX;
  Rgba left, right;
};

class WorldSprites : public RenderTest, public ::testing::WithParamInterface<WorldCase> {};

TEST_P(WorldSprites, StandWhereTheCameraSeesThem) {
  const WorldCase& c = GetParam();
  GameObject* ball = engine().createObject("Ball");
  ball->setLocalPosition(c.position);
  SpriteRenderer* sprite = ball->addComponent<SpriteRenderer>();
  // 64 pixels at 32 pixels a unit: two world units across.
  auto pixels = std::make_shared<PixelImage>();
  pixels->width = pixels->height = 64;
  pixels->rgba.resize(64 * 64 * 4);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      uint8_t* p = &pixels->rgba[(size_t(y) * 64 + x) * 4];
      p[0] = x < 32 ? 255 : 0, p[1] = x < 32 ? 0 : 255, p[2] = 0, p[3] = 255;
    }
  sprite->sprite = makeSprite("ball", pixels, 32, {0.5f, 0.5f});
  sprite->color = {1, 1, 1, 1};
  sprite->flipX = c.flipX;
  // World objects draw under the canvas: make the backdrop see-through.
  canvas()->child(0)->getComponent<Image>()->color.a = 0;
  RgbaImage frame = draw();
  saveToScreens(frame, std::string("world_") + c.name);
  // 1920 canvas units show 20 world units: 96 canvas units a world unit.
  Vector2 centre{c.position.x * 96, c.position.y * 96};
  expectNear(middleOf(frame, {centre.x - 80, centre.y - 20, 40, 40}), c.left, 6, std::string(c.name) + " left");
  expectNear(middleOf(frame, {centre.x + 40, centre.y - 20, 40, 40}), c.right, 6, std::string(c.name) + " right");
  // Nothing drawn two units away.
  EXPECT_LT(testing::differingPixels(frame, pixelsOf({centre.x + 200, centre.y - 20, 40, 40}),
                                     testing::pixelAt(frame, 2, 2)), 5);
}

INSTANTIATE_TEST_SUITE_P(Cases, WorldSprites,
                         ::testing::Values(WorldCase{"centre", {0, 0, 0}, false, kRed, kGreen},
                                           WorldCase{"right_and_up", {2, 3, 0}, false, kRed, kGreen},
                                           WorldCase{"flipped", {-2, -4, 0}, true, kGreen, kRed}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

// A sheet of one 64 x 64 picture whose atlas file `name`.png does not exist:
// every attempt to decode it is logged with the file's name.
std::shared_ptr<Sheet> unreadableSheet(const std::string& name) {
  auto sheet = std::make_shared<Sheet>();
  sheet->path = "Sprites/" + name + "/" + name;
  sheet->atlasFile = (std::filesystem::path(LF_TEST_TMP_ROOT) / "window" / (name + ".png")).string();
  sheet->atlasWidth = sheet->atlasHeight = 64;
  Sprite s;
  s.name = name + "_0";
  s.rect = {0, 0, 64, 64};
  s.box = {64, 64};
  s.sheet = sheet.get();
  sheet->sprites.push_back(s);
  return sheet;
}

}  // namespace

TEST_F(RenderTest, UnreadableAtlasShowsTheCheckerAndSaysWhichFile) {
  log::Capture logged;
  auto sheet = unreadableSheet("nowhere");
  const Rect area{-200, -200, 400, 400};
  solid(nullptr, "Missing", area, {1, 1, 1, 1})->sprite = SpritePtr(sheet, &sheet->sprites[0]);
  RgbaImage frame = draw();
  saveToScreens(frame, "missing_atlas");
  EXPECT_TRUE(logged.contains("nowhere.png"));
  // The checker's magenta squares show where the picture should be.
  int magenta = 0;
  Box b = pixelsOf(area);
  for (int y = b.y; y < b.y + b.h; ++y)
    for (int x = b.x; x < b.x + b.w; ++x) {
      Rgba p = testing::pixelAt(frame, x, y);
      magenta += p.r > 180 && p.g < 40 && p.b > 180;
    }
  EXPECT_GT(magenta, b.w * b.h / 4);
}

// A picture scrolled out of its mask's sight (a panel row far down the list)
// costs nothing: its sheet is decoded only once some of it shows.
TEST_F(RenderTest, PicturesOutsideTheirMaskAreNotDecoded) {
  log::Capture logged;
  auto sheet = unreadableSheet("below_the_view");
  GameObject* mask = box(nullptr, "View", {-200, -200, 400, 400});
  mask->addComponent<Mask>()->showMaskGraphic = false;
  Image* row = solid(mask, "Row", {-200, -700, 400, 300}, {1, 1, 1, 1});
  row->sprite = SpritePtr(sheet, &sheet->sprites[0]);
  draw();
  EXPECT_FALSE(logged.contains("below_the_view.png"));
  EXPECT_FALSE(sheet->rendererData);
  // Scrolled up so that its top edge shows.
  setAnchoredPosition(row->gameObject(), {0, -170});
  draw();
  EXPECT_TRUE(logged.contains("below_the_view.png"));
}

// A sheet of one 64 x 64 picture (red above, blue below) whose atlas is
// written as QOI to its own file `name`.qoi.
std::shared_ptr<Sheet> readableSheet(const std::string& name) {
  auto sheet = unreadableSheet(name);
  sheet->atlasFile = (std::filesystem::path(LF_TEST_TMP_ROOT) / "window" / (name + ".qoi")).string();
  std::vector<uint8_t> rgba(64 * 64 * 4);
  for (std::size_t i = 0; i < 64 * 64; ++i) {
    const bool top = i < 32 * 64;
    rgba[i * 4] = top ? 255 : 0, rgba[i * 4 + 2] = top ? 0 : 255, rgba[i * 4 + 3] = 255;
  }
  const std::vector<uint8_t> bytes = qoi::encode(rgba.data(), 64, 64);
  std::filesystem::create_directories(std::filesystem::path(sheet->atlasFile).parent_path());
  std::ofstream(sheet->atlasFile, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return sheet;
}

// An intro page or a full-window panel hides whatever was drawn before it:
// that is not drawn, and its pictures are decoded ahead (not where they are
// drawn), so they show at once when the cover goes. A cover that lets
// anything through (see-through, short of the canvas, cut by a mask) hides
// nothing.
TEST_F(RenderTest, AnOpaqueScreenCoverHidesWhatIsUnderItUntilItGoes) {
  struct Case {
    const char* name;
    Rect cover;
    float alpha;
    bool masked;
    bool hides;
  };
  const Rect canvas{-540, -960, 1080, 1920};
  const Case cases[] = {
      {"whole canvas", canvas, 1, false, true},
      {"larger than the canvas", {-700, -1100, 1400, 2200}, 1, false, true},
      {"see-through", canvas, 0.97f, false, false},
      {"short of the canvas", {-540, -960, 1080, 1900}, 1, false, false},
      {"under a mask", canvas, 1, true, false},
  };
  const Rect area{-200, -200, 400, 400};
  const Color pink{0.98f, 0.88f, 0.93f, 1};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (canvas_) engine().destroy(canvas_);
    engine().flushDestroyed();
    canvas_ = nullptr;
    auto sheet = readableSheet("covered_" + std::to_string(n++));
    solid(nullptr, "Picture", area, {1, 1, 1, 1})->sprite = SpritePtr(sheet, &sheet->sprites[0]);
    GameObject* parent = nullptr;
    if (c.masked) {
      parent = box(nullptr, "View", canvas);
      parent->addComponent<Mask>()->showMaskGraphic = false;
    }
    Image* cover = solid(parent, "Cover", c.cover, {pink.r, pink.g, pink.b, c.alpha});
    const TextureStore::Counts before = frontend().sceneRenderer().textures().counts();
    RgbaImage frame = draw();
    const TextureStore::Counts& now = frontend().sceneRenderer().textures().counts();
    EXPECT_EQ(now.decodedAtDraw - before.decodedAtDraw, c.hides ? 0 : 1);
    if (!c.hides) continue;
    expectNear(middleOf(frame, area), bytes(pink), 2, "only the cover shows");
    // The worker decodes the hidden sheet (polled for up to a minute on a
    // loaded machine); a frame makes its texture.
    bool ready = false;
    for (int i = 0; i < 60000 && !ready; ++i) {
      draw();
      ready = frontend().sceneRenderer().textures().counts().fromWorker > before.fromWorker;
      if (!ready) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(ready);
    cover->gameObject().setActive(false);
    frame = draw();
    EXPECT_EQ(frontend().sceneRenderer().textures().counts().decodedAtDraw, before.decodedAtDraw);
    const Box b = pixelsOf(area);
    expectNear(meanColor(frame, {b.x + b.w / 4, b.y + b.h / 8, b.w / 2, b.h / 4}), {255, 0, 0, 255}, 2, "red top");
    expectNear(meanColor(frame, {b.x + b.w / 4, b.y + b.h * 5 / 8, b.w / 2, b.h / 4}), {0, 0, 255, 255}, 2,
               "blue bottom");
  }
}

TEST_F(RenderTest, LaterSiblingsDrawOnTop) {
  const Rect area{-200, -200, 400, 400};
  Image* red = solid(nullptr, "Red", area, {1, 0, 0, 1});
  solid(nullptr, "Green", area, {0, 1, 0, 1});
  expectNear(middleOf(draw(), area), kGreen, 2, "green last");
  red->gameObject().setAsLastSibling();
  expectNear(middleOf(draw(), area), kRed, 2, "red moved last");
}

TEST_F(RenderTest, HiddenObjectsAndTheirChildrenAreNotDrawn) {
  const Rect area{-200, -200, 400, 400};
  Image* parent = solid(nullptr, "Parent", area, {1, 0, 0, 1});
  solid(&parent->gameObject(), "Child", {-100, -100, 200, 200}, {0, 1, 0, 1});
  parent->gameObject().setActive(false);
  expectNear(middleOf(draw(), area), bytes(kBackdrop), 2, "hidden");
}

// --- Composed characters ----------------------------------------------------

// A character of a few layered pictures under one object.
GameObject* character(testing::SceneFixture& f, GameObject* parent, const std::string& name, Rect area) {
  GameObject* root = f.box(parent, name, area);
  const Color layers[] = {{1, 0.8f, 0.7f, 1}, {0.3f, 0.2f, 0.6f, 0.8f}, {1, 0.4f, 0.6f, 0.6f}};
  for (int i = 0; i < 3; ++i) {
    float inset = 30.0f * i;
    Image* layer = f.solid(root, name + "_layer" + std::to_string(i),
                           {area.x + inset, area.y + inset, area.width - 2 * inset, area.height - 2 * inset}, layers[i]);
    layer->sprite = paintedSprite(16, 16, [](int x, int y, int w, int h) {
      int dx = 2 * x - w + 1, dy = 2 * y - h + 1;
      return dx * dx + dy * dy < w * h ? Rgba{255, 255, 255, 255} : Rgba{255, 255, 255, 0};
    });
  }
  return root;
}

// Composed pictures in a list that scrolls move with it (a tenth of a pixel
// or several): none is composed again, and each shows where it is now.
TEST_F(RenderTest, ComposedPicturesScrollWithTheirListWithoutComposingAgain) {
  GameObject* view = box(nullptr, "View", {-500, -800, 1000, 1600});
  view->addComponent<Mask>();
  GameObject* content = box(view, "Content", {-500, -800, 1000, 1600});
  for (int i = 0; i < 4; ++i)
    character(*this, content, numbered("Card", i), {-450.0f + 450 * (i % 2), -700.0f + 700 * (i / 2), 400, 600})
        ->addComponent<ComposedGroup>();
  const Rect card{-450, -700, 400, 600};
  const RgbaImage first = draw();
  EXPECT_EQ(frontend().stats().composedRebuilt, 4);
  float moved = 0;
  for (float step : {0.1f, 37.3f, 120.5f, -61.25f}) {
    moved += step;
    setAnchoredPosition(*content, {0, moved});
    const RgbaImage frame = draw();
    EXPECT_EQ(frontend().stats().composedRebuilt, 0) << "moved by " << moved;
    EXPECT_EQ(frontend().stats().composedDrawn, 4);
    for (float f : {0.3f, 0.5f, 0.7f}) {
      Rect was{card.x + card.width * f - 20, card.y + card.height * f - 20, 40, 40};
      Rect is{was.x, was.y + moved, was.width, was.height};
      expectNear(middleOf(frame, is), middleOf(first, was), 4, "moved by " + std::to_string(moved));
    }
  }
}

TEST_F(RenderTest, ComposedCharacterLooksLikeItsLayersAndRebuildsOnlyOnChange) {
  const Rect left{-500, -300, 450, 600}, right{50, -300, 450, 600};
  GameObject* plain = character(*this, nullptr, "Plain", left);
  GameObject* composed = character(*this, nullptr, "Composed", right);
  composed->addComponent<ComposedGroup>();
  RgbaImage frame = draw();
  saveToScreens(frame, "composed_character");
  EXPECT_EQ(frontend().stats().composedRebuilt, 1);
  // The composed picture matches the layers drawn one by one, region by region.
  for (float fy : {0.2f, 0.5f, 0.8f})
    for (float fx : {0.2f, 0.5f, 0.8f}) {
      Rect a{left.x + left.width * fx - 20, left.y + left.height * fy - 20, 40, 40};
      Rect b{right.x + right.width * fx - 20, right.y + right.height * fy - 20, 40, 40};
      expectNear(middleOf(frame, b), middleOf(frame, a), 4, "region " + std::to_string(fx) + "," + std::to_string(fy));
    }
  draw();
  EXPECT_EQ(frontend().stats().composedRebuilt, 0) << "nothing changed";
  EXPECT_EQ(frontend().stats().composedDrawn, 1);
  composed->child(0)->getComponent<Image>()->setColor({0.2f, 0.6f, 1, 1});
  composed->child(2)->getComponent<Image>()->setColor({1, 1, 0.3f, 0.7f});
  draw();
  EXPECT_EQ(frontend().stats().composedRebuilt, 1) << "two layers changed";
  EXPECT_EQ(frontend().stats().composedSplit, 0);
}

// A colour or an opacity being set changes one layer frame after frame: the
// layers below and above it stay composed and only that layer is drawn again.
TEST_F(RenderTest, ComposedCharacterRedrawsOnlyTheLayerThatChanged) {
  const Rect left{-500, -300, 450, 600}, right{50, -300, 450, 600};
  GameObject* plain = character(*this, nullptr, "Plain", left);
  GameObject* composed = character(*this, nullptr, "Composed", right);
  composed->addComponent<ComposedGroup>();
  draw();
  auto sameAsPlain = [&](const RgbaImage& frame, const std::string& when) {
    for (float fy : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f})
      for (float fx : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) {
        Rect a{left.x + left.width * fx - 10, left.y + left.height * fy - 10, 20, 20};
        Rect b{right.x + right.width * fx - 10, right.y + right.height * fy - 10, 20, 20};
        expectNear(middleOf(frame, b), middleOf(frame, a), 4,
                   when + " at " + std::to_string(fx) + "," + std::to_string(fy));
      }
  };
  struct Step {
    int layer;
    Color colour;
    int splits;  // composed anew around the layer
  };
  for (const Step& step : {Step{1, {0, 1, 0, 1}, 1}, Step{1, {1, 0, 0, 0.5f}, 0}, Step{1, {0, 0, 1, 0.2f}, 0},
                           Step{0, {0.9f, 0.9f, 0.2f, 1}, 1}, Step{2, {0.1f, 0.1f, 0.1f, 0.9f}, 1}}) {
    for (GameObject* c : {plain, composed}) c->child(step.layer)->getComponent<Image>()->setColor(step.colour);
    RgbaImage frame = draw();
    const std::string when = "layer " + std::to_string(step.layer) + " changed";
    EXPECT_EQ(frontend().stats().composedRebuilt, 0) << when;
    EXPECT_EQ(frontend().stats().composedSplit, step.splits) << when;
    sameAsPlain(frame, when);
  }
  draw();
  EXPECT_EQ(frontend().stats().composedSplit + frontend().stats().composedRebuilt, 0) << "nothing changed";
  // A fade draws the character as one picture again.
  composed->addComponent<CanvasGroup>()->alpha = 0.5f;
  composed->markChanged();
  draw();
  EXPECT_EQ(frontend().stats().composedRebuilt, 1);
}

TEST_F(RenderTest, ComposedCharacterFadesAsOnePictureWithoutComposingAgain) {
  const Rect area{-225, -300, 450, 600};
  GameObject* composed = character(*this, nullptr, "Composed", area);
  composed->addComponent<ComposedGroup>();
  CanvasGroup* group = composed->addComponent<CanvasGroup>();
  RgbaImage opaque = draw();
  group->alpha = 0.5f;
  composed->markChanged();
  RgbaImage faded = draw();
  saveToScreens(faded, "composed_faded");
  EXPECT_EQ(frontend().stats().composedRebuilt, 0) << "a fade changes how the picture is drawn, not the picture";
  // Half of the opaque picture over the backdrop, once (not the alpha squared).
  Rgba back = bytes(kBackdrop);
  for (float f : {0.3f, 0.5f, 0.7f}) {
    Rect r{area.x + area.width * f - 20, area.y + area.height * f - 20, 40, 40};
    Rgba o = middleOf(opaque, r);
    expectNear(middleOf(faded, r), {(o.r + back.r) / 2, (o.g + back.g) / 2, (o.b + back.b) / 2, 255}, 4,
               "faded at " + std::to_string(f));
  }
}

// Pixel by pixel, a composed character is the same picture as its layers
// drawn one by one: soft edges, half-transparent layers, art scaled up and a
// place between window pixels, composed apart or in the shared texture.
// (Composed between pixels, 8% of such a character's pixels were more than
// 8/255 off, on every soft edge.)
struct PixelsCase {
  const char* name;
  bool share;
  bool copy;  // copied as a rectangle where it lands pixel for pixel
};

class ComposedPixels : public RenderTest, public ::testing::WithParamInterface<PixelsCase> {};

TEST_P(ComposedPixels, MatchTheLayersDrawnOneByOne) {
  frontend().sceneRenderer().setShareComposedTextures(GetParam().share);
  frontend().sceneRenderer().setCopyComposedPictures(GetParam().copy);
  const Rect area{-333.3f, -401.7f, 517.9f, 703.1f};
  GameObject* root = box(nullptr, "Character", area);
  const Color layers[] = {{1, 0.8f, 0.7f, 1}, {0.3f, 0.2f, 0.6f, 0.8f}, {1, 0.4f, 0.6f, 0.6f}, {0.2f, 0.9f, 0.5f, 1}};
  for (int i = 0; i < 4; ++i) {
    float inset = 37.5f * i;
    Image* layer =
        solid(root, "layer" + std::to_string(i),
              {area.x + inset, area.y + inset * 1.3f, area.width - 2 * inset, area.height - 1.7f * inset}, layers[i]);
    // A blob whose edge fades out over a sixth of its radius.
    layer->sprite = paintedSprite(40, 52, [](int x, int y, int w, int h) {
      float dx = (2.0f * x - w + 1) / w, dy = (2.0f * y - h + 1) / h;
      float d = std::sqrt(dx * dx + dy * dy);
      int a = d < 0.83f ? 255 : d < 1 ? int((1 - d) / 0.17f * 255) : 0;
      return Rgba{255, 255 - 3 * x, 200 + y, a};
    });
  }
  const RgbaImage layered = draw();
  saveToScreens(layered, std::string("composed_pixels_layered_") + GetParam().name);
  root->addComponent<ComposedGroup>();
  root->markChanged();
  const RgbaImage composed = draw();
  ASSERT_EQ(frontend().stats().composedRebuilt, 1);
  saveToScreens(composed, std::string("composed_pixels_") + GetParam().name);
  const Box b = pixelsOf(area);
  int off = 0, worst = 0;
  for (int y = b.y; y < b.y + b.h; ++y)
    for (int x = b.x; x < b.x + b.w; ++x) {
      Rgba p = testing::pixelAt(layered, x, y), q = testing::pixelAt(composed, x, y);
      int d = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
      worst = std::max(worst, d);
      off += d > 8;
    }
  EXPECT_LE(off, b.w * b.h / 1000) << "pixels more than 8/255 apart, of " << b.w * b.h << "; worst " << worst;
  EXPECT_LE(worst, 12);
}

INSTANTIATE_TEST_SUITE_P(Textures, ComposedPixels,
                         ::testing::Values(PixelsCase{"apart", false, false}, PixelsCase{"shared", true, false},
                                           PixelsCase{"apart_copied", false, true},
                                           PixelsCase{"shared_copied", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ShareCase {
  const char* name;
  bool share;
  bool copy;      // pictures copied as rectangles rather than batched as triangles
  int drawCalls;  // once composed: the backdrop fill, then the characters
};

class ManyCharacters : public RenderTest, public ::testing::WithParamInterface<ShareCase> {};

TEST_P(ManyCharacters, DrawFromTheirComposedPictures) {
  frontend().sceneRenderer().setShareComposedTextures(GetParam().share);
  frontend().sceneRenderer().setCopyComposedPictures(GetParam().copy);
  for (int i = 0; i < 25; ++i) {
    float x = -540 + (i % 5) * 216, y = -960 + (i / 5) * 384;
    character(*this, nullptr, numbered("C", i), {x, y, 200, 360})->addComponent<ComposedGroup>();
  }
  RgbaImage first = draw();
  EXPECT_EQ(frontend().stats().composedRebuilt, 25);
  RgbaImage second = draw();
  EXPECT_EQ(frontend().stats().composedRebuilt, 0);
  EXPECT_EQ(frontend().stats().drawCalls, GetParam().drawCalls);
  // Both frames alike: drawing from the composed pictures changes nothing.
  for (int i : {0, 12, 24}) {
    Rect r{-540 + (i % 5) * 216 + 60.0f, -960 + (i / 5) * 384 + 120.0f, 80, 120};
    expectNear(middleOf(second, r), middleOf(first, r), 2, numbered("character ", i));
  }
}

INSTANTIATE_TEST_SUITE_P(Ways, ManyCharacters,
                         ::testing::Values(ShareCase{"one_shared_texture", true, false, 2},
                                           ShareCase{"a_texture_each", false, false, 26},
                                           ShareCase{"copied_from_the_shared_texture", true, true, 26}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderTest, CharactersBeyondTheSharedTextureStillDraw) {
  // Full-canvas characters: only a few fit the shared texture, the rest get
  // textures of their own; all are drawn, and nothing is composed again
  // while nothing changes.
  std::vector<GameObject*> all;
  for (int i = 0; i < 12; ++i) {
    GameObject* c = character(*this, nullptr, numbered("Big", i), {-540, -960, 1080, 1920});
    c->addComponent<ComposedGroup>();
    c->child(0)->getComponent<Image>()->setColor({i / 11.0f, 0.5f, 1 - i / 11.0f, 1});
    all.push_back(c);
  }
  RgbaImage stacked = draw();
  EXPECT_EQ(frontend().stats().composedDrawn, 12);
  draw();
  EXPECT_EQ(frontend().stats().composedRebuilt, 0);
  // Each one alone looks as it does on top of the stack.
  for (int shown : {0, 11}) {
    for (GameObject* c : all) c->setActive(c == all[shown]);
    RgbaImage alone = draw();
    if (shown == 11)
      for (Rect r : {Rect{-40, -40, 80, 80}, Rect{-40, 880, 80, 60}})
        expectNear(middleOf(stacked, r), middleOf(alone, r), 3, "top of the stack");
    EXPECT_GT(testing::differingPixels(alone, {0, 0, alone.width, alone.height}, bytes(kBackdrop)),
              alone.width * alone.height / 2)
        << "character " << shown;
  }
}

TEST_F(RenderTest, ComposedPicturesKeepToTheirOwnPlace) {
  // Two characters share the composed texture: neither shows the other's colours.
  GameObject* a = character(*this, nullptr, "A", {-500, -300, 450, 600});
  GameObject* b = character(*this, nullptr, "B", {50, -300, 450, 600});
  for (GameObject* c : {a, b}) c->addComponent<ComposedGroup>();
  b->child(0)->getComponent<Image>()->setColor({0, 1, 0, 1});
  RgbaImage frame = draw();
  saveToScreens(frame, "composed_pair");
  auto green = [&](Box box) {
    int n = 0;
    for (int y = box.y; y < box.y + box.h; ++y)
      for (int x = box.x; x < box.x + box.w; ++x) {
        Rgba p = testing::pixelAt(frame, x, y);
        n += p.g > 200 && p.r < 100;
      }
    return n;
  };
  EXPECT_EQ(green(pixelsOf({-520, -320, 490, 640})), 0);
  EXPECT_GT(green(pixelsOf({30, -320, 490, 640})), 100);
}

// --- Nine-slice pictures --------------------------------------------------

// Resizes the shared window for one test and gives the old size back after.
class WindowSizeFor {
 public:
  WindowSizeFor(SdlFrontend& frontend, int w, int h) : frontend_(frontend), old_(frontend.windowSize()) { set(w, h); }
  ~WindowSizeFor() { set(old_.width, old_.height); }

 private:
  void set(int w, int h) {
    SDL_SetWindowSize(frontend_.window(), w, h);
    SDL_PumpEvents();
    std::vector<InputEvent> events;
    frontend_.pollInput(events);
  }
  SdlFrontend& frontend_;
  WindowSize old_;
};

struct SliceCase {
  const char* name;
  int windowW, windowH;
  Rect area;  // canvas units; odd sizes so the slice lines fall between pixels
};

class StretchedSlices : public RenderTest, public ::testing::WithParamInterface<SliceCase> {};

// A one-colour bordered picture stretched at a fractional scale: its nine
// pieces must meet with no gap, or the backdrop shows through as thin lines
// along the slice edges.
TEST_P(StretchedSlices, PiecesMeetWithoutSeams) {
  const SliceCase& c = GetParam();
  WindowSizeFor window(frontend(), c.windowW, c.windowH);
  ASSERT_EQ(frontend().windowSize().width, c.windowW);
  const Rgba kPanel{250, 214, 232, 255};
  auto painted = std::make_shared<Sprite>(*paintedSprite(48, 48, [](int, int, int, int) { return Rgba{250, 214, 232, 255}; }));
  painted->border = {15, 17, 13, 19};
  Image* image = solid(nullptr, "Panel", c.area, {1, 1, 1, 1});
  image->sprite = painted;
  image->type = ImageType::Sliced;
  RgbaImage frame = draw();
  saveToScreens(frame, std::string("sliced_") + c.name);

  // Every window column and row crossing a slice line, just inside the
  // picture's outer edge (where partial cover is expected).
  CanvasTransform t(frontend().windowSize());
  Vector2 topLeft = t.canvasToWindow({c.area.x, c.area.y + c.area.height});
  Vector2 bottomRight = t.canvasToWindow({c.area.x + c.area.width, c.area.y});
  int x0 = int(std::ceil(topLeft.x)) + 1, x1 = int(std::floor(bottomRight.x)) - 2;
  int y0 = int(std::ceil(topLeft.y)) + 1, y1 = int(std::floor(bottomRight.y)) - 2;
  ASSERT_LT(x0, x1);
  ASSERT_LT(y0, y1);
  float lines[4][2] = {{c.area.x + 15, 0}, {c.area.x + c.area.width - 13, 0},
                       {0, c.area.y + c.area.height - 17}, {0, c.area.y + 19}};
  for (int i = 0; i < 4; ++i) {
    bool vertical = i < 2;
    Vector2 at = t.canvasToWindow({lines[i][0], lines[i][1]});
    int centre = int(std::floor(vertical ? at.x : at.y));
    Box strip = vertical ? Box{centre - 2, y0, 5, y1 - y0} : Box{x0, centre - 2, x1 - x0, 5};
    EXPECT_EQ(differingPixels(frame, strip, kPanel, 12), 0)
        << c.name << ": seam along slice line " << i << (vertical ? " (vertical)" : " (horizontal)");
  }
  EXPECT_EQ(differingPixels(frame, {x0, y0, x1 - x0, y1 - y0}, kPanel, 12), 0) << c.name << ": the whole picture";
}

INSTANTIATE_TEST_SUITE_P(Cases, StretchedSlices,
                         ::testing::Values(SliceCase{"tablet", 768, 1024, {-437.3f, -301.7f, 874.9f, 603.3f}},
                                           SliceCase{"tablet_small", 768, 1024, {-101.1f, 211.9f, 203.7f, 97.3f}},
                                           SliceCase{"wide", 900, 800, {-333.3f, -511.1f, 667.7f, 1021.9f}},
                                           SliceCase{"phone", 540, 960, {-250.5f, -125.5f, 501, 251}}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The frame and the window ---------------------------------------------

TEST_F(RenderTest, PixelReadsUseALowerLeftOrigin) {
  solid(nullptr, "LowerLeft", {-540, -960, 100, 100}, {1, 0, 0, 1});
  solid(nullptr, "UpperRight", {440, 860, 100, 100}, {0, 1, 0, 1});
  draw();
  WindowSize size = frontend().windowSize();
  float s = size.width / 1080.0f;
  PixelImage ll = frontend().readPixels({0, 0, 40 * s, 40 * s});
  ASSERT_EQ(ll.width, int(std::ceil(40 * s)));
  EXPECT_EQ(ll.rgba[0], 255);
  EXPECT_EQ(ll.rgba[1], 0);
  PixelImage ur = frontend().readPixels({size.width - 40 * s, size.height - 40 * s, 40 * s, 40 * s});
  ASSERT_FALSE(ur.rgba.empty());
  EXPECT_EQ(ur.rgba[0], 0);
  EXPECT_EQ(ur.rgba[1], 255);
  EXPECT_TRUE(frontend().readPixels({size.width + 10.0f, 0, 10, 10}).rgba.empty()) << "outside the frame";
}

TEST_F(RenderTest, DrawsOnlyWhenSomethingChanged) {
  Image* image = solid(nullptr, "Square", {-100, -100, 200, 200}, {1, 0, 0, 1});
  draw();
  frontend().present(engine());
  EXPECT_FALSE(frontend().drewLastFrame());
  image->setColor({0, 1, 0, 1});
  engine().refreshRevisions();
  frontend().present(engine());
  EXPECT_TRUE(frontend().drewLastFrame());
}

TEST_F(RenderTest, ScreenshotWritesAReadablePicture) {
  solid(nullptr, "Square", {-100, -100, 200, 200}, {1, 0, 0, 1});
  draw();
  std::filesystem::path file = std::filesystem::path(LF_TEST_TMP_ROOT) / "window" / "shot.png";
  std::filesystem::remove(file);
  ASSERT_TRUE(frontend().screenshot(file));
  RgbaImage back = readPng(file);
  EXPECT_EQ(back.width, frontend().windowSize().width);
  EXPECT_EQ(back.height, frontend().windowSize().height);
  EXPECT_FALSE(frontend().screenshot(std::filesystem::path(LF_TEST_TMP_ROOT) / "window" / "shot.png" / "inside-a-file.png"));
}

}  // namespace
}  // namespace lf::sdl
