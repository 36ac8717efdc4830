// The layout pass over an object tree in phone, tall phone and tablet
// windows: the canvas takes the window's shape from 3:4 to 9:21 (bars only
// beyond), anchored corners and stretched panels follow the canvas edges,
// taps in window pixels land on them, and the phone or tablet alternative
// rectangle is the one applied.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/canvas.h"
#include "support/ui_scene.h"

namespace lf {
namespace {

using test::UiScene;

struct WindowCase {
  const char* name;
  WindowSize window;
  bool phone;
  Vector2 canvas;  // the canvas size the window gives
  bool bars;       // the window is beyond the shapes the canvas follows
  friend std::ostream& operator<<(std::ostream& out, const WindowCase& c) { return out << c.name; }
};

class LayoutAtRatio : public UiScene, public ::testing::WithParamInterface<WindowCase> {
 protected:
  GameObject* anchored(const std::string& name, RectSpec spec, GameObject* parent = nullptr) {
    GameObject* o = box(name, {0, 0}, {1, 1}, parent);
    applyRectSpec(*o, spec);
    return o;
  }
  static void expectRect(const Rect& got, const Rect& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-2) << what;
    EXPECT_NEAR(got.y, want.y, 1e-2) << what;
    EXPECT_NEAR(got.width, want.width, 1e-2) << what;
    EXPECT_NEAR(got.height, want.height, 1e-2) << what;
  }
};

TEST_P(LayoutAtRatio, AnchoredRectanglesKeepTheirCanvasPlaces) {
  events.setWindow(GetParam().window);
  // A close button pinned 20 units in from the top-right corner.
  RectSpec corner;
  corner.anchorMin = corner.anchorMax = corner.pivot = {1, 1};
  corner.sizeDelta = {200, 100};
  corner.anchoredPosition = {-20, -20};
  GameObject* close = anchored("Cerrar", corner);
  // A panel stretched over the canvas with a 50-unit margin, and a bar
  // along its bottom edge.
  RectSpec stretch;
  stretch.anchorMin = {0, 0};
  stretch.anchorMax = {1, 1};
  stretch.sizeDelta = {-100, -100};
  GameObject* panel = anchored("Panel", stretch);
  RectSpec bar;
  bar.anchorMin = {0, 0};
  bar.anchorMax = {1, 0};
  bar.pivot = {0.5f, 0};
  bar.sizeDelta = {0, 150};
  GameObject* strip = anchored("Barra", bar, panel);
  close->setAsLastSibling();
  layoutScene(engine);
  const float w = GetParam().canvas.x, h = GetParam().canvas.y;
  EXPECT_NEAR(engine.canvasSize().x, w, 0.5f);
  EXPECT_NEAR(engine.canvasSize().y, h, 0.5f);
  expectRect(canvasRectOf(*close), {w / 2 - 220, h / 2 - 120, 200, 100}, "close button");
  expectRect(canvasRectOf(*panel), {-w / 2 + 50, -h / 2 + 50, w - 100, h - 100}, "panel");
  expectRect(canvasRectOf(*strip), {-w / 2 + 50, -h / 2 + 50, w - 100, 150}, "bar");
  EXPECT_TRUE(close->rect()->computedValid);
  // A tap at the button's centre in window pixels clicks it at this ratio.
  int clicks = 0;
  close->addComponent<Button>()->onClick.addListener([&] { ++clicks; });
  Vector2 centre = events.canvas().canvasToWindow({w / 2 - 120, h / 2 - 70});
  events.handle(InputEvent::pointer(TouchPhase::Began, centre));
  events.handle(InputEvent::pointer(TouchPhase::Ended, centre));
  EXPECT_EQ(clicks, 1);
  // The canvas fills the window, or sits centred between bars beyond the range.
  Rect v = events.canvas().viewport();
  const WindowSize win = GetParam().window;
  EXPECT_NEAR(v.width / v.height, w / h, 1e-3);
  EXPECT_LE(v.x + v.width, float(win.width) + 1e-2f);
  EXPECT_LE(v.y + v.height, float(win.height) + 1e-2f);
  bool fills = std::abs(v.width - float(win.width)) < 0.5f && std::abs(v.height - float(win.height)) < 0.5f;
  EXPECT_EQ(fills, !GetParam().bars);
  EXPECT_NEAR(v.x, (float(win.width) - v.width) / 2, 0.5f);
  EXPECT_NEAR(v.y, (float(win.height) - v.height) / 2, 0.5f);
}

TEST_P(LayoutAtRatio, PhoneOrTabletAlternativeIsApplied) {
  const WindowCase& c = GetParam();
  events.setWindow(c.window);
  GameObject* grid = box("panelElementos", {0, -600}, {1000, 300});
  RectAlternatives alternatives;
  RectSpec phone = specOf(*grid->rect());
  phone.sizeDelta = {1000, 600};
  RectSpec tablet = specOf(*grid->rect());
  tablet.sizeDelta = {1000, 160};
  tablet.anchoredPosition = {0, -800};
  alternatives.phone = phone;
  alternatives.tablet = tablet;
  EXPECT_TRUE(applyRectForRatio(*grid, alternatives, c.window.ratio()));
  layoutScene(engine);
  Rect r = canvasRectOf(*grid);
  EXPECT_NEAR(r.height, c.phone ? 600 : 160, 1e-3) << c.name;
  EXPECT_NEAR(r.y + r.height / 2, c.phone ? -600 : -800, 1e-3) << c.name;
  // Without an alternative for this shape the main rectangle stays.
  RectAlternatives onlyOther;
  (c.phone ? onlyOther.tablet : onlyOther.phone) = RectSpec{};
  EXPECT_FALSE(applyRectForRatio(*grid, onlyOther, c.window.ratio()));
  EXPECT_NEAR(canvasRectOf(*grid).height, c.phone ? 600 : 160, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Windows, LayoutAtRatio,
                         ::testing::Values(WindowCase{"phone 16:9", {1080, 1920}, true, {1080, 1920}, false},
                                           WindowCase{"small phone 16:9", {360, 640}, true, {1080, 1920}, false},
                                           WindowCase{"tall phone 19.5:9", {1080, 2340}, true, {1080, 2340}, false},
                                           WindowCase{"phone 21:9", {540, 1260}, true, {1080, 2520}, false},
                                           WindowCase{"taller than 21:9", {500, 2000}, true, {1080, 2520}, true},
                                           WindowCase{"tablet 4:3", {1536, 2048}, false, {1440, 1920}, false},
                                           WindowCase{"tablet 4:3 small", {768, 1024}, false, {1440, 1920}, false},
                                           WindowCase{"tablet 10:16", {1200, 1920}, false, {1200, 1920}, false},
                                           WindowCase{"landscape", {1920, 1080}, false, {1440, 1920}, true}),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           for (char& ch : n)
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

// A scene laid out as one column keeps its canvas 1080 wide: a wide window
// shortens the canvas instead of widening it, and a tall one still lengthens it.
TEST_F(UiScene, CanvasThatKeepsItsWidthShortensOnWideWindows) {
  canvas->getComponent<Canvas>()->keepsWidth = true;
  // Laid out once before the window changes: it must follow the new edges.
  GameObject* bottomBar = box("Barra", {0, 0}, {1, 1});
  RectSpec bar;
  bar.anchorMin = {0, 0};
  bar.anchorMax = {1, 0};
  bar.pivot = {0.5f, 0};
  bar.sizeDelta = {0, 200};
  bar.anchoredPosition = {0, 10};
  applyRectSpec(*bottomBar, bar);
  layoutScene(engine);
  struct Case {
    WindowSize window;
    Vector2 canvas;
  };
  for (Case c : {Case{{768, 1024}, {1080, 1440}}, Case{{1536, 2048}, {1080, 1440}},
                 Case{{1080, 2340}, {1080, 2340}}, Case{{540, 960}, {1080, 1920}},
                 Case{{1920, 1080}, {1080, 1440}}}) {
    events.setWindow(c.window);
    layoutScene(engine);
    SCOPED_TRACE(std::to_string(c.window.width) + "x" + std::to_string(c.window.height));
    EXPECT_NEAR(engine.canvasSize().x, c.canvas.x, 0.5f);
    EXPECT_NEAR(engine.canvasSize().y, c.canvas.y, 0.5f);
    EXPECT_NEAR(canvasRectOf(*canvas).height, c.canvas.y, 0.5f);
    Rect r = canvasRectOf(*bottomBar);
    EXPECT_NEAR(r.y, -c.canvas.y / 2 + 10, 0.5f);
    EXPECT_NEAR(r.width, c.canvas.x, 0.5f);
  }
}

TEST_F(UiScene, CodeMovesObjectsByLocalOrAnchoredPosition) {
  RectSpec spec;
  spec.anchorMin = spec.anchorMax = {0, 1};  // the canvas's top-left corner
  spec.sizeDelta = {100, 100};
  spec.anchoredPosition = {50, -50};
  GameObject* o = box("Sticker", {0, 0}, {100, 100});
  applyRectSpec(*o, spec);
  layoutScene(engine);
  EXPECT_NEAR(o->localPosition().x, -490, 1e-3);
  EXPECT_NEAR(o->localPosition().y, 910, 1e-3);
  // Moving the transform updates the anchored position at the next pass...
  o->setLocalPosition({0, 0, 0});
  layoutScene(engine);
  EXPECT_NEAR(o->rect()->anchoredPosition.x, 540, 1e-3);
  EXPECT_NEAR(o->rect()->anchoredPosition.y, -960, 1e-3);
  // ...and writing the anchored position moves the transform.
  o->rect()->anchoredPosition = {100, -100};
  layoutScene(engine);
  EXPECT_NEAR(o->localPosition().x, -440, 1e-3);
  EXPECT_NEAR(o->localPosition().y, 860, 1e-3);
  // The anchored position stays the truth when the window changes shape:
  // the sticker keeps to its corner, wherever the corner goes.
  events.setWindow({768, 1024});
  layoutScene(engine);
  EXPECT_NEAR(o->rect()->anchoredPosition.x, 100, 1e-3);
  EXPECT_NEAR(o->rect()->anchoredPosition.y, -100, 1e-3);
  // A move by the local position, then by the anchored one, in one frame:
  // the later one counts.
  o->setLocalPosition({5, 5, 0});
  setAnchoredPosition(*o, {60, -60});
  layoutScene(engine);
  EXPECT_NEAR(o->rect()->anchoredPosition.x, 60, 1e-3);
  o->rect()->anchoredPosition = {70, -70};
  o->setLocalPosition({1, 2, 0});
  layoutScene(engine);
  EXPECT_NEAR(o->localPosition().x, 1, 1e-3);
  EXPECT_NEAR(o->localPosition().y, 2, 1e-3);
}

TEST_F(UiScene, RotatedAndMirroredObjectsAreHitWhereTheyAre) {
  int clicks = 0;
  GameObject* o = button("Capa", {300, 0}, {400, 100}, clicks);
  // A quarter turn: now tall and narrow around (300, 0).
  o->setLocalRotation({0, 0, 0.70710678f, 0.70710678f});
  tap({300, 180});
  EXPECT_EQ(clicks, 1);
  tap({480, 0});
  EXPECT_EQ(clicks, 1);
  // A half turn about the vertical axis (a mirrored part) keeps its place.
  o->setLocalRotation({0, -1, 0, 0});
  tap({480, 0});
  EXPECT_EQ(clicks, 2);
  // Scaled down to half it shrinks around its pivot.
  o->setLocalRotation({});
  o->setLocalScale({0.5f, 0.5f, 1});
  tap({480, 0});
  EXPECT_EQ(clicks, 2);
  tap({380, 0});
  EXPECT_EQ(clicks, 3);
}

TEST_F(UiScene, CameraCanvasSharesWorldCoordinates) {
  canvas->getComponent<Canvas>()->renderMode = CanvasRenderMode::ScreenSpaceCamera;
  GameObject* o = box("Burbuja", {540, 0}, {100, 100});
  layoutScene(engine);
  // The right edge of the canvas is 5.625 world units out.
  EXPECT_NEAR(o->position().x, 5.625f, 1e-4);
  Rect r = canvasRectOf(*o);
  EXPECT_NEAR(r.x, 490, 1e-2);
  int clicks = 0;
  o->addComponent<Button>()->onClick.addListener([&] { ++clicks; });
  tap({520, 20});
  EXPECT_EQ(clicks, 1);
}

// Canvas points convert to the world coordinates of an object's transform
// through the canvas its tree hangs in, however deep; an object in no canvas
// uses the fixed world scale.
TEST_F(UiScene, CanvasPointsConvertThroughTheRootCanvas) {
  GameObject* panel = box("Panel", {0, 0}, {600, 600});
  GameObject* inner = box("Inner", {540, 200}, {100, 100}, panel);
  GameObject* leaf = box("Leaf", {0, 0}, {10, 10}, inner);
  layoutScene(engine);
  const Vector2 world = canvasToObjectSpace(*leaf, {540, 200});
  EXPECT_NEAR(world.x, leaf->position().x, 1e-4);
  EXPECT_NEAR(world.y, leaf->position().y, 1e-4);
  const Vector2 back = objectSpaceToCanvas(*leaf, world);
  EXPECT_NEAR(back.x, 540, 1e-2);
  EXPECT_NEAR(back.y, 200, 1e-2);

  GameObject* loose = engine.createObject("Suelto");
  const float unitsPerCanvas = 2 * kWorldHalfHeight / kCanvasHeight;
  EXPECT_NEAR(canvasToObjectSpace(*loose, {540, 200}).x, 540 * unitsPerCanvas, 1e-4);
  EXPECT_NEAR(objectSpaceToCanvas(*loose, {1, 2}).y, 2 / unitsPerCanvas, 1e-2);
}

}  // namespace
}  // namespace lf
