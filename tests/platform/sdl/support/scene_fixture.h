#pragma once
// A real window (SDL's offscreen driver when no display is set) with an
// engine to build small interface scenes in, draw them and read the frame.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/graphics.h"
#include "platform/core/text_measurer.h"
#include "platform/sdl/sdl_frontend.h"
#include "screens.h"

namespace lf::sdl::testing {

class SceneFixture : public ::testing::Test {
 public:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  static SdlFrontend& frontend() { return *frontend_; }
  Engine& engine() { return *engine_; }

  // The canvas root (1080 x 1920 units), made on first use.
  GameObject* canvas();
  // An interface object whose rectangle is `r` in canvas units (x, y of
  // its lower-left corner, origin at the canvas centre), under `parent`.
  GameObject* box(GameObject* parent, const std::string& name, Rect r);
  // A box with a plain image of `color`.
  Image* solid(GameObject* parent, const std::string& name, Rect r, Color color);
  // Lays out, draws and reads the frame back (opaque, rows top down).
  RgbaImage draw();
  // The window-pixel box a canvas rectangle covers.
  Box pixelsOf(Rect canvasRect) const;

  static std::unique_ptr<SdlFrontend> frontend_;
  std::unique_ptr<Engine> engine_;
  GameObject* canvas_ = nullptr;
};

// A run-time picture of w x h pixels, filled by `paint(x, y)` (rows top down).
SpritePtr paintedSprite(int w, int h, Rgba (*paint)(int x, int y, int w, int h));

// Colour components as bytes.
Rgba bytes(Color c);

}  // namespace lf::sdl::testing
