#include "platform/ui/canvas.h"

#include <algorithm>

namespace lf {

CanvasTransform::CanvasTransform(WindowSize window) : window_(window) {
  float w = float(std::max(window.width, 1));
  float h = float(std::max(window.height, 1));
  scale_ = std::min(w / kCanvasWidth, h / kCanvasHeight);
  offset_ = {(w - kCanvasWidth * scale_) / 2, (h - kCanvasHeight * scale_) / 2};
}

Rect CanvasTransform::viewport() const {
  return {offset_.x, offset_.y, kCanvasWidth * scale_, kCanvasHeight * scale_};
}

Vector2 CanvasTransform::canvasToWindow(Vector2 canvas) const {
  return {offset_.x + (canvas.x + kCanvasWidth / 2) * scale_,
          offset_.y + (kCanvasHeight / 2 - canvas.y) * scale_};
}

Vector2 CanvasTransform::windowToCanvas(Vector2 window) const {
  return {(window.x - offset_.x) / scale_ - kCanvasWidth / 2,
          kCanvasHeight / 2 - (window.y - offset_.y) / scale_};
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
