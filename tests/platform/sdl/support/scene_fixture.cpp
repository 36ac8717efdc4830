/*
 * Builds small interface scenes on a real engine and turns them into pixels that tests can check.
 * One frontend is shared across tests, while each test gets a new engine and a canvas created on
 * demand. A test adds boxes, calls draw() for a frame, then uses pixelsOf() to find where a canvas
 * rectangle lies in it.
 */
#include "scene_fixture.h"

#include <cmath>
#include <cstdlib>

#include "platform/ui/layout.h"

namespace lf::sdl::testing {

std::unique_ptr<SdlFrontend> SceneFixture::frontend_;

void SceneFixture::SetUpTestSuite() {
  // One window for the whole test program: some video drivers (x11 under
  // Xvfb) cannot start again in the same process once stopped.
  if (frontend_) return;
  // The final 0 keeps a driver already set in the environment. Both calls must come before the
  // frontend opens.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  FrontendOptions options;
  options.size = {540, 960};
  options.assets = LF_TEST_ASSET_ROOT;
  std::string error;
  frontend_ = SdlFrontend::open(options, &error);
  ASSERT_TRUE(frontend_) << error;
  frontend_->setWaitWhenIdle(false);
}

void SceneFixture::TearDownTestSuite() {}

void SceneFixture::SetUp() {
  ASSERT_TRUE(frontend_);
  engine_ = std::make_unique<Engine>();
  engine_->setTextMeasurer(frontend_->makeTextMeasurer());
}

void SceneFixture::TearDown() {
  // The engine made this object, so the raw pointer is dropped before the engine is destroyed.
  canvas_ = nullptr;
  engine_.reset();
}

GameObject* SceneFixture::canvas() {
  if (canvas_) return canvas_;
  canvas_ = engine_->createObject("Canvas");
  canvas_->ensureRect();
  canvas_->addComponent<Canvas>();
  return canvas_;
}

GameObject* SceneFixture::box(GameObject* parent, const std::string& name, Rect r) {
  GameObject* o = engine_->createObject(name, parent ? parent : canvas());
  RectTransform& rect = o->ensureRect();
  rect.sizeDelta = {r.width, r.height};
  // Centre of the box relative to the parent's centre (canvas boxes here are
  // given in canvas units, so nested boxes use the same frame minus the parent's centre).
  Vector2 centre{r.x + r.width / 2, r.y + r.height / 2};
  if (parent && parent->rect()) {
    // Anchored positions are relative to the parent, so those of the ancestors below the canvas
    // are added up to get the parent's centre in canvas units. A box centred at (125, 220) under a
    // parent at (100, 200) gets (25, 20).
    Vector2 pc{parent->rect()->anchoredPosition.x, parent->rect()->anchoredPosition.y};
    for (GameObject* p = parent->parent(); p && p != canvas_ && p->rect(); p = p->parent())
      pc.x += p->rect()->anchoredPosition.x, pc.y += p->rect()->anchoredPosition.y;
    centre.x -= pc.x, centre.y -= pc.y;
  }
  setAnchoredPosition(*o, centre);
  return o;
}

Image* SceneFixture::solid(GameObject* parent, const std::string& name, Rect r, Color color) {
  Image* image = box(parent, name, r)->addComponent<Image>();
  image->color = color;
  return image;
}

RgbaImage SceneFixture::draw() {
  layoutScene(*engine_);
  engine_->refreshRevisions();
  frontend_->invalidate();
  frontend_->present(*engine_);
  return frontend_->readFrame();
}

Box SceneFixture::pixelsOf(Rect r) const {
  CanvasTransform t(frontend_->windowSize());
  // Canvas y grows upwards and window y downwards, so the rectangle's top edge, r.y + r.height,
  // gives the window box its y.
  Vector2 a = t.canvasToWindow({r.x, r.y + r.height}), b = t.canvasToWindow({r.x + r.width, r.y});
  return {int(std::lround(a.x)), int(std::lround(a.y)), int(std::lround(b.x - a.x)), int(std::lround(b.y - a.y))};
}

SpritePtr paintedSprite(int w, int h, Rgba (*paint)(int, int, int, int)) {
  auto pixels = std::make_shared<PixelImage>();
  pixels->width = w;
  pixels->height = h;
  pixels->rgba.resize(size_t(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Rgba c = paint(x, y, w, h);
      uint8_t* p = &pixels->rgba[(size_t(y) * w + x) * 4];
      p[0] = uint8_t(c.r), p[1] = uint8_t(c.g), p[2] = uint8_t(c.b), p[3] = uint8_t(c.a);
    }
  return makeSprite("painted", pixels, 1, {0.5f, 0.5f});
}

Rgba bytes(Color c) {
  // Out-of-range components are clamped before scaling, and halves round up: 0.5 gives 127.5, then
  // 128.
  auto b = [](float v) { return int(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

}  // namespace lf::sdl::testing
