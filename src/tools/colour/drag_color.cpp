/*
 * Turns touches on the gradient into marker moves, and the marker's position into a colour. Each
 * frame, update takes the current touch, converts it to the marker's parent space and moves the
 * marker, undoing moves that the limits refuse. changeColor then runs the chain: pixelAt samples
 * the gradient, the sample is rounded, darkened by colorOpaco and boosted by saturacion, and the
 * result goes to the preview image and the picker's text. Nothing moves until the layout has been
 * computed, because the limits come from it.
 */
#include "tools/colour/drag_color.h"

#include <algorithm>
#include <cmath>

#include "platform/core/resources.h"
#include "platform/services/log.h"
#include "platform/ui/event_system.h"
#include "platform/ui/layout.h"
#include "tools/colour/color_picker_v.h"
#include "tools/colour/colour_math.h"

namespace lf {

void DragColor::describe(TypeBuilder<DragColor>& t) {
  t.required("panel", &DragColor::panel);
  t.field("colorShow", &DragColor::colorShow);
  t.required("gradient", &DragColor::gradient);
  t.field("colorPicker", &DragColor::colorPicker);
  t.field("colorOpaco", &DragColor::colorOpaco);
  t.operation("Actualizar", &DragColor::Actualizar);
}

// Fails, leaving the limits untouched, while either rectangle has no computed layout, so callers
// can simply try again later. The limits are in the space the marker's localPosition uses, which
// is why panel has to be its sibling.
bool DragColor::limitsFromLayout() {
  GameObject* area = panel.get();
  if (!area || !area->rect() || !area->rect()->computedValid || !gameObject().rect() ||
      !gameObject().rect()->computedValid)
    return false;
  const Vector3 p = area->localPosition();
  const Rect r = localRect(*area);
  const float m = localRect(gameObject()).width;
  xLimMin = p.x;
  xLinMax = p.x + r.width;
  // A third of the marker's width is kept free at bottom and top, but not at the sides. With p.y
  // 100, height 200 and a marker 30 wide, y runs from 110 to 290.
  yLimMin = p.y + m / 3;
  yLimMax = p.y + r.height - m / 3;
  limitsKnown_ = true;
  return true;
}

void DragColor::start() {
  if (limitsFromLayout()) changeColor();
}

bool DragColor::inside() const {
  const Vector3 p = gameObject().localPosition();
  return p.x >= xLimMin && p.x <= xLinMax && p.y >= yLimMin && p.y <= yLimMax;
}

void DragColor::moveTo(Vector2 local) { gameObject().setLocalPosition({local.x, local.y, -1}); }

// The result must be in the parent's space, since it is compared with localPosition and the
// limits. Without a parent, world and local coordinates are the same.
Vector2 DragColor::localOf(Vector2 canvas) const {
  GameObject* parent = gameObject().parent();
  Vector2 world = canvasToObjectSpace(gameObject(), canvas);
  if (!parent) return world;
  Vector3 local = parent->inverseTransformPoint({world.x, world.y, 0});
  return {local.x, local.y};
}

std::optional<Color> DragColor::pixelAt(Vector2 marker) {
  Image* g = gradient.get();
  if (!g || !g->sprite) return std::nullopt;
  // The pixels are fetched again only when the gradient shows another sprite. A failed fetch is
  // remembered too, and is not repeated until the sprite changes.
  if (pixelsOf_ != g->sprite.get()) {
    pixels_ = engine().resources().pixelsOf(*g->sprite);
    pixelsOf_ = g->sprite.get();
  }
  if (!pixels_ || pixels_->width <= 0 || pixels_->height <= 0) return std::nullopt;
  const Rect r = localRect(g->gameObject());
  const float gw = r.width, gh = r.height;
  if (gw <= 0 || gh <= 0) return std::nullopt;
  // Units over the gradient's lower-left corner, as laid out beside the marker.
  const float ux = std::trunc(marker.x + gw / 2 + gw / 14);
  // Both axes shift by a fourteenth of the width. For a gradient 280 wide, marker.x 0 gives 0 +
  // 140 + 20 = 160, which in a picture 560 pixels wide is column 320.
  const float uy = std::trunc(marker.y + gh / 2 + gw / 14);
  const int w = pixels_->width, h = pixels_->height;
  // The shift can carry the reading past the picture: at marker.x 140 the same gradient gives
  // column 600, held to 559. Without the clamp the index below would leave the pixel array.
  const int px = std::clamp(int(ux * float(w) / gw), 0, w - 1);
  const int py = std::clamp(int(uy * float(h) / gh), 0, h - 1);
  // Rows are stored top to bottom; the reading is from the bottom up.
  const std::size_t at = (std::size_t(h - 1 - py) * std::size_t(w) + std::size_t(px)) * 4;
  const auto& d = pixels_->rgba;
  return Color::fromBytes(d[at], d[at + 1], d[at + 2], d[at + 3]);
}

void DragColor::changeColor() {
  const Vector3 p = gameObject().localPosition();
  std::optional<Color> pixel = pixelAt({p.x, p.y});
  if (!pixel) return;
  colorActual = colour::toBytes(*pixel);
  Color c = colorActual;
  // An all-zero factor means no darkening; multiplying by it would wipe out the colour and its
  // alpha. (0, 0, 0, 1) still counts as a factor.
  const bool darkens = !(colorOpaco.r == 0 && colorOpaco.g == 0 && colorOpaco.b == 0 && colorOpaco.a == 0);
  if (darkens) c = colour::multiply(c, colorOpaco);
  const Color preview = colour::boostSaturation(c, saturacion);
  if (Image* show = colorShow.get()) show->setColor(preview);
  if (ColorPickerV* picker = engine().findBehaviour<ColorPickerV>()) picker->tryTextColor(preview);
}

void DragColor::update() {
  // Retries each frame until the layout is ready. Limits found here, unlike in start, do not
  // trigger a colour reading.
  if (!limitsKnown_ && !limitsFromLayout()) return;
  EventSystem* events = EventSystem::current();
  if (!events || events->touchCount() < 1) return;
  const Touch& touch = events->touch();
  if (touch.phase == TouchPhase::Stationary) return;
  const Vector2 at = localOf(touch.canvasPosition);
  GameObject& marker = gameObject();
  switch (touch.phase) {
    case TouchPhase::Began: {
      // The position to return to if the move below ends outside the limits.
      firstPos = marker.localPosition();
      if (rectContainsCanvasPoint(marker, touch.canvasPosition)) {
        // Keeps the grip point while dragging: a marker at x 40 touched at 46 stores 6, so a touch
        // at 60 puts it at 54 and it does not jump under the finger.
        deltaX = at.x - firstPos.x;
        deltaY = at.y - firstPos.y;
        moveAllowed = true;
        if (!inside()) {
          moveAllowed = false;
          moveTo(firstPos);
          changeColor();
        }
      } else {
        isTouhcInside = true;
        moveTo(at);
        if (inside()) {
          changeColor();
        } else {
          moveTo(firstPos);
          isTouhcInside = false;
        }
      }
      break;
    }
    case TouchPhase::Moved: {
      if (moveAllowed) {
        changeColor();
        isTouhcInside = false;
        moveTo(Vector2{at.x - deltaX, at.y - deltaY});
        if (!inside()) moveAllowed = false;
        break;
      }
      // Saved anew on each move, so a refused move falls back to the latest position and not to
      // where the touch began.
      firstPos = marker.localPosition();
      if (!isTouhcInside) {
        moveTo(at);
        if (inside()) {
          changeColor();
        } else {
          moveTo(firstPos);
          isTouhcInside = false;
        }
      } else {
        changeColor();
        moveTo(at);
        if (!inside()) {
          moveTo(firstPos);
          isTouhcInside = false;
          changeColor();
        }
      }
      break;
    }
    case TouchPhase::Ended:
      moveAllowed = false;
      isTouhcInside = false;
      break;
    default: break;
  }
}

}  // namespace lf
