#pragma once
// The interface canvas: 1080 x 1920 reference units, origin at its centre,
// y up, scaled uniformly to fit the window and centred (letterboxed).
// Window points are pixels with the origin at the top-left corner, y down,
// the way the window system reports the mouse.

#include "platform/math.h"

namespace lf {

constexpr float kCanvasWidth = 1080.0f;
constexpr float kCanvasHeight = 1920.0f;
// Screen ratios (height / width) at or above this use the phone layout.
constexpr float kPhoneRatio = 1.7f;
// Half the height of the world camera's view, in world units.
constexpr float kWorldHalfHeight = 10.0f;

struct WindowSize {
  int width = 540;
  int height = 960;
  // Height / width, the ratio the layout rules test.
  float ratio() const { return width > 0 ? float(height) / float(width) : 0.0f; }
  friend bool operator==(WindowSize, WindowSize) = default;
};

// True when a window of this ratio (height / width) takes the phone layout.
inline bool isPhoneRatio(float heightOverWidth) { return heightOverWidth >= kPhoneRatio; }

// Maps canvas units to window pixels and back for one window size.
class CanvasTransform {
 public:
  explicit CanvasTransform(WindowSize window = {});

  WindowSize window() const { return window_; }
  // Window pixels per canvas unit.
  float scale() const { return scale_; }
  // The canvas area inside the window, in window pixels (top-left origin).
  Rect viewport() const;

  Vector2 canvasToWindow(Vector2 canvas) const;
  Vector2 windowToCanvas(Vector2 window) const;
  // Window point with the lower-left origin that screen reads use.
  Vector2 windowToScreen(Vector2 window) const;
  Vector2 screenToWindow(Vector2 screen) const;

  // The world camera: orthographic, centred on the world origin, showing
  // kWorldHalfHeight units above and below the centre of the canvas area.
  float worldUnitsPerCanvasUnit() const { return 2 * kWorldHalfHeight / kCanvasHeight; }
  Vector2 canvasToWorld(Vector2 canvas) const;
  Vector2 worldToCanvas(Vector2 world) const;

 private:
  WindowSize window_;
  float scale_ = 1;
  Vector2 offset_;  // window pixel of the canvas's top-left corner
};

}  // namespace lf
