#pragma once
// The marker of the colour picker: dragged (or tapped) over the gradient
// picture, it reads the pixel under it, darkens it and raises its
// saturation as the picker's sliders say, and shows the result in the
// preview and the hexadecimal field. It stays inside the gradient.

#include "platform/core/core.h"

namespace lf {

class DragColor : public Behaviour {
  LF_BEHAVIOUR(DragColor)

 public:
  static void describe(TypeBuilder<DragColor>& t);

  // Offset between touch and marker while the marker is dragged by its body.
  float deltaX = 0, deltaY = 0;
  // The area of the gradient in which the marker may stand (a sibling of
  // the marker whose pivot is its lower-left corner).
  Ref<GameObject> panel;
  Ref<Image> colorShow;
  // The gradient whose pixels are read (a sibling of the marker).
  Ref<Image> gradient;
  // The marker's own image.
  Ref<Image> colorPicker;
  float xLimMin = 0, xLinMax = 0, yLimMin = 0, yLimMax = 0;
  Vector3 firstPos{};
  // A touch away from the marker moved it.
  bool isTouhcInside = true;
  // The pixel under the marker, at 8 bits.
  Color colorActual{1, 1, 1, 1};
  // Darkening factor (v, v, v, 1); all zero counts as none.
  Color colorOpaco{1, 1, 1, 1};
  // Saturation added to the pixel.
  float saturacion = 0;
  bool moveAllowed = false;

  float Saturacion() const { return saturacion; }
  void setSaturacion(float s) { saturacion = s; }
  // Kept for the scene data's bindings.
  void Actualizar() {}

  // Reads the pixel under the marker and shows the colour it makes.
  void changeColor();
  // Whether the marker's local position lies within the limits.
  bool inside() const;
  // The gradient pixel a marker local position reads (clamped to the
  // picture); nothing when the gradient's pixels cannot be read.
  std::optional<Color> pixelAt(Vector2 markerLocal);

  void start() override;
  void update() override;

 private:
  bool limitsFromLayout();
  void moveTo(Vector2 local);
  void moveTo(Vector3 local) { moveTo(Vector2{local.x, local.y}); }
  Vector2 localOf(Vector2 canvas) const;
  bool limitsKnown_ = false;
  std::shared_ptr<const PixelImage> pixels_;
  const Sprite* pixelsOf_ = nullptr;
};

}  // namespace lf
