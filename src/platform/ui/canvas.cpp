/*
 * Picks the canvas size for a window and converts points between canvas, window, screen and world.
 * The constructor fixes scale_ and offset_, and the window and canvas conversions both rest on
 * them, so they stay exact opposites.
 */
#include "platform/ui/canvas.h"

#include <algorithm>

namespace lf {

Vector2 canvasSizeFor(WindowSize window, bool keepWidth) {
  if (window.width <= 0 || window.height <= 0) return {kCanvasWidth, kCanvasHeight};
  // A 1000 x 1500 window (ratio 1.5) gives 1280 x 1920, or 1080 x 1620 with keepWidth; 1600 x 900
  // is clamped to 4:3 and gives 1440 x 1920.
  float ratio = std::clamp(window.ratio(), kWidestCanvasRatio, kTallestCanvasRatio);
  if (ratio < kCanvasHeight / kCanvasWidth && !keepWidth) return {kCanvasHeight / ratio, kCanvasHeight};
  return {kCanvasWidth, kCanvasWidth * ratio};
}

CanvasTransform::CanvasTransform(WindowSize window, Vector2 canvas) : window_(window), canvas_(canvas) {
  // At least one pixel, so scale_ is not zero when windowToCanvas divides by it.
  float w = float(std::max(window.width, 1));
  float h = float(std::max(window.height, 1));
  // The smaller factor fits both sides; the spare room is halved into bars.
  scale_ = std::min(w / canvas_.x, h / canvas_.y);
  offset_ = {(w - canvas_.x * scale_) / 2, (h - canvas_.y * scale_) / 2};
}

Rect CanvasTransform::viewport() const {
  return {offset_.x, offset_.y, canvas_.x * scale_, canvas_.y * scale_};
}

Vector2 CanvasTransform::canvasToWindow(Vector2 canvas) const {
  return {offset_.x + (canvas.x + canvas_.x / 2) * scale_,
          offset_.y + (canvas_.y / 2 - canvas.y) * scale_};
}

Vector2 CanvasTransform::windowToCanvas(Vector2 window) const {
  return {(window.x - offset_.x) / scale_ - canvas_.x / 2,
          canvas_.y / 2 - (window.y - offset_.y) / scale_};
}

Vector2 CanvasTransform::windowToScreen(Vector2 window) const {
  return {window.x, float(window_.height) - window.y};
}

Vector2 CanvasTransform::screenToWindow(Vector2 screen) const {
  return {screen.x, float(window_.height) - screen.y};
}

Vector2 CanvasTransform::canvasToWorld(Vector2 canvas) const {
  return canvas * worldUnitsPerCanvasUnit();
}

Vector2 CanvasTransform::worldToCanvas(Vector2 world) const {
  return world * (1.0f / worldUnitsPerCanvasUnit());
}

}  // namespace lf
