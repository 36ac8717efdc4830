#pragma once
// The interface canvas: 1080 x 1920 reference units, origin at its centre,
// y up, scaled uniformly to fit the window and centred. The canvas takes the
// window's shape from 3:4 to 9:21: a window taller than 9:16 lengthens it
// (width kept at 1080); a wider one widens it (height kept at 1920, so the
// reference rectangle always shows whole) or, for a scene whose canvas keeps
// its width, shortens it. Objects anchored to the canvas edges follow the
// window's edges; only shapes beyond that range get bars.
// Window points are pixels with the origin at the top-left corner, y down,
// the way the window system reports the mouse.

#include "platform/math.h"

namespace lf {

constexpr float kCanvasWidth = 1080.0f;
constexpr float kCanvasHeight = 1920.0f;
// Screen ratios (height / width) at or above this use the phone layout.
constexpr float kPhoneRatio = 1.7f;
// Half the height of the world camera's view over the reference canvas, in
// world units (a taller canvas shows more of the world, at the same scale).
constexpr float kWorldHalfHeight = 10.0f;
// The window shapes (height / width) the canvas follows; beyond them it keeps
// the nearest of the two and the window gets bars.
constexpr float kWidestCanvasRatio = 4.0f / 3.0f;
constexpr float kTallestCanvasRatio = 21.0f / 9.0f;

struct WindowSize {
  int width = 540;
  int height = 960;
  // Height / width, the ratio the layout rules test.
  float ratio() const { return width > 0 ? float(height) / float(width) : 0.0f; }
  friend bool operator==(WindowSize, WindowSize) = default;
};

// True when a window of this ratio (height / width) takes the phone layout.
inline bool isPhoneRatio(float heightOverWidth) { return heightOverWidth >= kPhoneRatio; }

// The canvas size, in reference units, for a window of this size: wider
// windows widen the canvas, or with `keepWidth` shorten it.
Vector2 canvasSizeFor(WindowSize window, bool keepWidth = false);

// Maps canvas units to window pixels and back for one window size and canvas size.
class CanvasTransform {
 public:
  explicit CanvasTransform(WindowSize window = {}, Vector2 canvas = {kCanvasWidth, kCanvasHeight});

  WindowSize window() const { return window_; }
  // The canvas size in reference units.
  Vector2 canvasSize() const { return canvas_; }
  // The canvas in its own units, centred on the origin.
  Rect canvasRect() const { return {-canvas_.x / 2, -canvas_.y / 2, canvas_.x, canvas_.y}; }
  // Window pixels per canvas unit.
  float scale() const { return scale_; }
  // The canvas area inside the window, in window pixels (top-left origin).
  Rect viewport() const;

  Vector2 canvasToWindow(Vector2 canvas) const;
  Vector2 windowToCanvas(Vector2 window) const;
  // Window point with the lower-left origin that screen reads use.
  Vector2 windowToScreen(Vector2 window) const;
  Vector2 screenToWindow(Vector2 screen) const;

  // The world camera: orthographic, centred on the world origin, at the
  // scale that shows kWorldHalfHeight units above and below the centre of
  // the reference canvas.
  float worldUnitsPerCanvasUnit() const { return 2 * kWorldHalfHeight / kCanvasHeight; }
  Vector2 canvasToWorld(Vector2 canvas) const;
  Vector2 worldToCanvas(Vector2 world) const;

 private:
  WindowSize window_;
  Vector2 canvas_;
  float scale_ = 1;
  Vector2 offset_;  // window pixel of the canvas's top-left corner
};

}  // namespace lf
