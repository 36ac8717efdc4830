// The interface mirrored for a right-to-left language: every rectangle lands
// where its left-to-right place reflects across the canvas, subtrees that keep
// left to right keep their places inside their parent, grids and horizontal scrolling start at the
// right, sliders run from the right, taps follow what is shown, and turning
// the mirroring off again puts everything back exactly.
#include <gtest/gtest.h>

#include <random>

#include "platform/ui/control_input.h"
#include "platform/ui/layout_groups.h"
#include "support/ui_scene.h"

namespace lf {
namespace {

using test::UiScene;

Rect reflected(Rect r) { return {-(r.x + r.width), r.y, r.width, r.height}; }

void expectRect(const Rect& got, const Rect& want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 0.05) << what;
  EXPECT_NEAR(got.y, want.y, 0.05) << what;
  EXPECT_NEAR(got.width, want.width, 0.05) << what;
  EXPECT_NEAR(got.height, want.height, 0.05) << what;
}

class MirroredLayout : public UiScene {
 protected:
  GameObject* placed(const std::string& name, RectSpec spec, GameObject* parent = nullptr) {
    GameObject* o = box(name, {0, 0}, {1, 1}, parent);
    applyRectSpec(*o, spec);
    return o;
  }
  Rect shown(GameObject& o) {
    layoutScene(engine);
    return canvasRectOf(o);
  }
  void mirror(bool on) {
    engine.setLayoutMirrored(on);
    layoutScene(engine);
  }
};

// Random trees of anchored, stretched and pivoted rectangles: mirrored, each
// one shows at the reflection of its left-to-right place, and mirroring off
// brings back the very same rectangles and settings.
TEST_F(MirroredLayout, EveryRectangleReflectsAcrossTheCanvas) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> unit(0, 1), offset(-200, 200);
    std::vector<GameObject*> objects{canvas};
    for (int i = 0; i < 30; ++i) {
      RectSpec spec;
      float a = unit(rng), b = unit(rng);
      spec.anchorMin = {std::min(a, b), unit(rng) * 0.5f};
      spec.anchorMax = {rng() % 3 == 0 ? spec.anchorMin.x : std::max(a, b), 0.5f + unit(rng) * 0.5f};
      spec.pivot = {unit(rng), unit(rng)};
      spec.sizeDelta = {offset(rng) + 250, offset(rng) + 250};
      spec.anchoredPosition = {offset(rng), offset(rng)};
      GameObject* parent = objects[rng() % objects.size()];
      objects.push_back(placed("o" + std::to_string(seed) + "_" + std::to_string(i), spec, parent));
    }
    layoutScene(engine);
    std::vector<Rect> before;
    std::vector<RectSpec> settings;
    for (GameObject* o : objects) before.push_back(canvasRectOf(*o)), settings.push_back(specOf(*o->rect()));
    mirror(true);
    for (size_t i = 1; i < objects.size(); ++i)
      expectRect(canvasRectOf(*objects[i]), reflected(before[i]), objects[i]->name());
    mirror(false);
    for (size_t i = 1; i < objects.size(); ++i) {
      expectRect(canvasRectOf(*objects[i]), before[i], objects[i]->name() + " back");
      EXPECT_EQ(specOf(*objects[i]->rect()), settings[i]) << objects[i]->name();
    }
    for (size_t i = objects.size() - 1; i >= 1; --i) engine.destroy(objects[i]);
    engine.flushDestroyed();
  }
}

// The character keeps left to right: the panel around it moves to the other
// side, but inside the panel she and her parts keep their places (so the
// library's icon square still frames her face).
TEST_F(MirroredLayout, SubtreeThatKeepsLeftToRightKeepsItsPlaces) {
  RectSpec side;
  side.anchorMin = {0, 0};
  side.anchorMax = {0, 1};
  side.pivot = {0, 0.5f};
  side.sizeDelta = {600, 0};
  GameObject* panel = placed("Panel", side);
  RectSpec left;
  left.anchorMin = left.anchorMax = {0, 0.5f};
  left.pivot = {0, 0.5f};
  left.sizeDelta = {400, 600};
  left.anchoredPosition = {40, 0};
  GameObject* character = placed("Personaje", left, panel);
  character->rect()->keepsLeftToRight = true;
  RectSpec ear = left;
  ear.sizeDelta = {100, 100};
  ear.anchoredPosition = {10, 200};
  GameObject* earObject = placed("oreja", ear, character);
  Rect p0 = shown(*panel), c0 = shown(*character), e0 = shown(*earObject);
  mirror(true);
  Rect p1 = canvasRectOf(*panel), c1 = canvasRectOf(*character), e1 = canvasRectOf(*earObject);
  expectRect(p1, reflected(p0), "the panel");
  EXPECT_NEAR(c1.x - p1.x, c0.x - p0.x, 0.05) << "she stays 40 units in from the panel's left edge";
  EXPECT_NEAR(e1.x - c1.x, e0.x - c0.x, 0.05) << "the ear stays at her left";
  EXPECT_NEAR(e1.y, e0.y, 0.05);
}

// Code that moves an object by its position moves it where it shows; its
// settings take the mirrored offset, so the next pass keeps it there.
TEST_F(MirroredLayout, MovingByPositionMovesWhereItShows) {
  GameObject* o = box("Pegatina", {100, 0}, {50, 50});
  mirror(true);
  EXPECT_NEAR(o->localPosition().x, -100, 1e-3);
  o->setLocalPosition({300, 20, 0});
  layoutScene(engine);
  EXPECT_NEAR(o->localPosition().x, 300, 1e-3);
  EXPECT_NEAR(o->rect()->anchoredPosition.x, -300, 1e-3);
  layoutScene(engine);
  EXPECT_NEAR(o->localPosition().x, 300, 1e-3);
}

TEST_F(MirroredLayout, GridRowsStartAtTheRight) {
  RectSpec area;
  area.anchorMin = area.anchorMax = area.pivot = {0.5f, 0.5f};
  area.sizeDelta = {500, 300};
  GameObject* grid = placed("Grid", area);
  auto& g = *grid->addComponent<GridLayoutGroup>();
  g.cellSize = {100, 100};
  g.constraint = GridConstraint::FixedColumnCount;
  g.constraintCount = 5;
  std::vector<GameObject*> cells;
  for (int i = 0; i < 7; ++i) cells.push_back(box("cell" + std::to_string(i), {}, {100, 100}, grid));
  mirror(true);
  EXPECT_NEAR(canvasRectOf(*cells[0]).x, 150, 0.05) << "first cell at the right end of the first row";
  EXPECT_NEAR(canvasRectOf(*cells[4]).x, -250, 0.05);
  EXPECT_NEAR(canvasRectOf(*cells[5]).x, 150, 0.05) << "second row starts at the right again";
  EXPECT_LT(canvasRectOf(*cells[5]).y, canvasRectOf(*cells[0]).y);
}

// A sideways list: its first entries show at the right, a drag follows the
// finger, and what lies beyond shows towards the left.
TEST_F(MirroredLayout, HorizontalScrollingStartsAtTheRight) {
  GameObject* view = box("Vista", {0, 0}, {400, 100});
  auto* scroll = view->addComponent<ScrollRect>();
  scroll->vertical = false;
  RectSpec strip;
  strip.anchorMin = {0, 0};
  strip.anchorMax = {0, 1};
  strip.pivot = {0, 0.5f};
  strip.sizeDelta = {100, 0};
  GameObject* content = placed("Contenido", strip, view);
  auto& g = *content->addComponent<GridLayoutGroup>();
  g.cellSize = {100, 100};
  g.constraint = GridConstraint::FixedRowCount;
  g.constraintCount = 1;
  std::vector<GameObject*> cells;
  for (int i = 0; i < 8; ++i) cells.push_back(box("e" + std::to_string(i), {}, {100, 100}, content));
  scroll->content = content;
  scroll->normalizedPosition = {0, 1};
  mirror(true);
  EXPECT_NEAR(canvasRectOf(*cells[0]).x, 100, 0.05) << "the first entry at the view's right edge";
  EXPECT_NEAR(canvasRectOf(*cells[3]).x, -200, 0.05);
  float before = content->localPosition().x;
  scrollBy(*scroll, {150, 0});
  layoutScene(engine);
  EXPECT_NEAR(content->localPosition().x - before, 150, 0.05) << "the content follows the finger";
  EXPECT_GT(scroll->normalizedPosition.x, 0.3f);
  scrollBy(*scroll, {-1000, 0});
  layoutScene(engine);
  EXPECT_NEAR(scroll->normalizedPosition.x, 0, 1e-4) << "back at the start";
  EXPECT_NEAR(canvasRectOf(*cells[0]).x, 100, 0.05);
}

TEST_F(MirroredLayout, SlidersRunFromTheRight) {
  GameObject* track = box("Slider", {0, 0}, {400, 40});
  auto* slider = track->addComponent<Slider>();
  RectSpec fillSpec;
  fillSpec.anchorMin = {0, 0};
  fillSpec.anchorMax = {1, 1};
  fillSpec.sizeDelta = {0, 0};
  GameObject* fill = placed("Fill", fillSpec, track);
  slider->fillRect = fill;
  mirror(true);
  slideTo(*slider, {100, 0});
  EXPECT_NEAR(slider->value, 0.25f, 1e-3) << "a quarter of the way in from the right";
  syncControlVisuals(engine, nullptr);
  layoutScene(engine);
  expectRect(canvasRectOf(*fill), {100, -20, 100, 40}, "the fill grows from the right end");
}

TEST_F(MirroredLayout, TapsLandOnWhatIsShown) {
  int clicks = 0;
  button("Atras", {-400, 800}, {120, 120}, clicks);
  mirror(true);
  tap({-400, 800});
  EXPECT_EQ(clicks, 0) << "nothing is at the left any more";
  tap({400, 800});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace lf
