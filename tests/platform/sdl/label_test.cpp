// Labels laid out in window pixels: a size group shares one size that fits
// every label of it, and a focused input field draws its caret where the
// next letter goes, on the correct side of right-to-left text.

#include <gtest/gtest.h>

#include "platform/core/controls.h"
#include "platform/sdl/label_layout.h"
#include "platform/ui/layout.h"
#include "support/scene_fixture.h"

namespace lf::sdl {
namespace {

using testing::Box;
using testing::bytes;
using testing::differingBounds;
using testing::Rgba;
using testing::saveToScreens;

const Color kBackdrop{0.25f, 0.2f, 0.35f, 1};

class LabelTest : public testing::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    solid(nullptr, "Backdrop", {-540, -960, 1080, 1920}, kBackdrop);
  }
  Text* label(const std::string& name, Rect r, const std::string& words, const std::string& group = "",
              GameObject* parent = nullptr) {
    Text* t = box(parent, name, r)->addComponent<Text>();
    t->text = words;
    t->color = {1, 1, 1, 1};
    t->alignment = TextAlignment::MiddleCenter;
    t->bestFit = true;
    t->bestFitMinSize = 10;
    t->bestFitMaxSize = 70;
    t->wrap = false;
    t->sizeGroup = group;
    return t;
  }
  // Window pixels per canvas unit.
  float scale() const { return pixelsOf({0, 0, 1000, 1000}).w / 1000.0f; }
};

// A row of tabs whose longest word barely fits: every label draws at the one
// size the row shares (none shrinks below it on its own), and each fits its
// box at that size. A sweep of widths meets the rounding of units to pixels
// at many points; a hidden tab does not shrink the row.
TEST_F(LabelTest, SizeGroupDrawsOneSizeThatFitsEveryLabel) {
  draw();
  TextEngine& fonts = frontend().text();
  SizeGroups groups(fonts);
  for (float width = 180; width <= 330; width += 7) {
    SCOPED_TRACE("tab width " + std::to_string(width));
    std::vector<Text*> row;
    const char* words[] = {"MENU", "SETTINGS", "НАСТРОЙКИ", "STORE"};
    for (int i = 0; i < 4; ++i)
      row.push_back(label("Tab" + std::to_string(i), {-540 + i * (width + 10), 0, width, 90}, words[i], "tabs"));
    Text* hidden = label("Hidden", {-540, -300, 40, 90}, "A VERY LONG HIDDEN WORD", "tabs");
    hidden->gameObject().setActive(false);
    layoutScene(engine());
    groups.newFrame();
    int shared = groups.pixelSize(row[0]->gameObject(), *row[0], scale());
    int tightest = 1000;
    for (Text* t : row) {
      EXPECT_EQ(groups.pixelSize(t->gameObject(), *t, scale()), shared) << t->text;
      PixelLabel own = pixelLabel(t->gameObject(), *t, scale());
      tightest = std::min(tightest, fonts.layout(t->text, own.style, own.boxWidth, own.boxHeight).pixelSize);
      // Drawn as the renderer draws a group's label: at the shared size, and
      // it must not need to shrink any further.
      own.style.pixelSize = shared;
      TextLayout drawn = fonts.layout(t->text, own.style, own.boxWidth, own.boxHeight);
      EXPECT_EQ(drawn.pixelSize, shared) << t->text;
      EXPECT_LE(drawn.width, own.boxWidth) << t->text;
      EXPECT_FALSE(drawn.cutWords) << t->text;
    }
    EXPECT_EQ(shared, tightest);
    for (Text* t : row) t->gameObject().setActive(false);  // out of the next row's group
  }
}

struct CaretCase {
  const char* name;
  const char* text;
  int caret;        // code points before the caret
  bool rightOfInk;  // where the caret sits against the text's ink
  bool mirrored;    // the layout mirrored (Arabic)
};

class Caret : public LabelTest, public ::testing::WithParamInterface<CaretCase> {};

// The caret is drawn only while the field is focused and its blink shows: at
// the end of left-to-right text it stands right of the letters, at the end of
// right-to-left text left of them, and in an empty field at its start.
TEST_P(Caret, StandsAtTheInsertionPoint) {
  const CaretCase& c = GetParam();
  engine().setLayoutMirrored(c.mirrored);
  const Rect area{-400, 0, 800, 120};
  GameObject* fieldObject = box(nullptr, "Campo", area);
  InputField* field = fieldObject->addComponent<InputField>();
  Text* shown = label("Texto", area, c.text, "", fieldObject);
  shown->alignment = TextAlignment::MiddleLeft;
  field->textComponent = shown;
  field->text = c.text;
  field->caret = c.caret;
  Rgba back = bytes(kBackdrop);
  RgbaImage without = draw();
  Box ink = differingBounds(without, pixelsOf(area), back);
  field->focused = field->caretShown = true;
  RgbaImage with = draw();
  saveToScreens(with, std::string("caret_") + c.name);
  Box all = differingBounds(with, pixelsOf(area), back);
  Box inside = pixelsOf(area);
  if (std::string(c.text).empty()) {
    // Only the caret: a thin upright bar at the field's start.
    EXPECT_GT(all.h, all.w * 4);
    if (c.mirrored) EXPECT_GT(all.x, inside.x + inside.w * 3 / 4);
    else EXPECT_LT(all.x, inside.x + inside.w / 4);
  } else if (c.rightOfInk) {
    EXPECT_GT(all.x + all.w, ink.x + ink.w + 1);
    EXPECT_EQ(all.x, ink.x);
  } else {
    EXPECT_LT(all.x, ink.x - 1);
    EXPECT_EQ(all.x + all.w, ink.x + ink.w);
  }
  field->caretShown = false;  // the blink's hidden half
  RgbaImage hidden = draw();
  EXPECT_EQ(differingBounds(hidden, inside, back).w, ink.w);
  engine().setLayoutMirrored(false);
}

INSTANTIATE_TEST_SUITE_P(Cases, Caret,
                         ::testing::Values(CaretCase{"latin_end", "Mimi", 4, true, false},
                                           CaretCase{"latin_after_space", "Mimi ", 5, true, false},
                                           CaretCase{"cyrillic_end", "Мими", 4, true, false},
                                           CaretCase{"arabic_end", "ميمي", 4, false, true},
                                           CaretCase{"empty", "", 0, true, false},
                                           CaretCase{"empty_mirrored", "", 0, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The caret in the middle of a word sits between its letters.
TEST_F(LabelTest, CaretInsideAWordSitsBetweenItsLetters) {
  const Rect area{-400, 0, 800, 120};
  GameObject* fieldObject = box(nullptr, "Campo", area);
  InputField* field = fieldObject->addComponent<InputField>();
  Text* shown = label("Texto", area, "MMMM", "", fieldObject);
  shown->alignment = TextAlignment::MiddleLeft;
  field->textComponent = shown;
  field->text = "MMMM";
  field->focused = field->caretShown = true;
  layoutScene(engine());
  PixelLabel px = pixelLabel(shown->gameObject(), *shown, scale());
  Rect atStart{}, atTwo{}, atEnd{};
  for (auto [index, out] : {std::pair{0, &atStart}, std::pair{2, &atTwo}, std::pair{4, &atEnd}}) {
    field->caret = index;
    *out = caretBox(frontend().text(), shown->gameObject(), *field, px, scale());
  }
  EXPECT_LT(atStart.x, atTwo.x);
  EXPECT_LT(atTwo.x, atEnd.x);
  // Four equal letters: two of them before the caret is half the way.
  EXPECT_NEAR(atTwo.x - atStart.x, (atEnd.x - atStart.x) / 2, 3);
}

}  // namespace
}  // namespace lf::sdl
