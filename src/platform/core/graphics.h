#pragma once
// Data of the components that draw: interface images and texts, world
// pictures, canvas groups and masks. Plain members, set by the scene data
// and the game; the renderer and the layout read them.

#include <cstdint>
#include <string>

#include "platform/core/component.h"
#include "platform/core/sprite.h"
#include "platform/math.h"

namespace lf {

class TextMeasurer;

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Component {
 public:
  SpritePtr sprite;
  Color color{};
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  // 0..1 of the picture shown when type is Filled.
  float fillAmount = 1;
  // Horizontal: 0 from the left, 1 from the right. Radial: 0 bottom, 1 right, 2 top, 3 left.
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;
  // Takes presses (the event system ignores images without it).
  bool raycastTarget = true;
  // A picture that points a way (back, arrows, a switch's knob): drawn
  // flipped left to right where the interface is mirrored. Pictures with a
  // meaning of their own (the character, items, logos) stay as drawn.
  bool mirrorsWithLayout = false;
  // Multiplies `color`: the press and disabled state of the button this is
  // the picture of (set by the event system, never by scene data).
  Color stateTint{1, 1, 1, 1};

  void setSprite(SpritePtr s) { sprite = std::move(s); markChanged(); }
  void setColor(Color c) { color = c; markChanged(); }
  void setFillAmount(float f);

  LF_COMPONENT_CLONE(Image)
  std::uint64_t drawSignature() const override;
};

// A picture drawn in the world (not the interface), centred on its object.
class SpriteRenderer : public Component {
 public:
  SpritePtr sprite;
  Color color{};
  bool flipX = false;
  bool flipY = false;
  int sortingOrder = 0;

  LF_COMPONENT_CLONE(SpriteRenderer)
  std::uint64_t drawSignature() const override;
};

enum class TextAlignment {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

enum class FontStyle { Normal, Bold, Italic, BoldItalic };

class Text : public Component {
 public:
  std::string text;
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  Color color{0, 0, 0, 1};
  TextAlignment alignment = TextAlignment::UpperLeft;
  float lineSpacing = 1;
  // Wrap long lines at the rectangle's width (else they run past it).
  bool wrap = true;
  // Shrink (or grow) the size between min and max so the text fits the rectangle.
  bool bestFit = false;
  int bestFitMinSize = 10;
  int bestFitMaxSize = 40;
  // Labels sharing a group name (a row of sibling buttons) are drawn at one
  // size: the smallest of their best fits, so they shrink together.
  std::string sizeGroup;
  bool outline = false;
  Color outlineColor{0, 0, 0, 0.5f};
  Vector2 outlineDistance{1, -1};
  bool shadow = false;
  Color shadowColor{0, 0, 0, 0.5f};
  Vector2 shadowDistance{1, -1};
  bool raycastTarget = true;

  void setText(std::string t) { text = std::move(t); markChanged(); }
  void setColor(Color c) { color = c; markChanged(); }
  // The size the text is drawn at inside a box of `size` units.
  int drawnFontSize(const TextMeasurer& measurer, Vector2 size) const;

  LF_COMPONENT_CLONE(Text)
  std::uint64_t drawSignature() const override;
};

// Fades and blocks a whole subtree.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  LF_COMPONENT_CLONE(CanvasGroup)
  std::uint64_t drawSignature() const override;
};

// Children are drawn only inside this object's rectangle.
class Mask : public Component {
 public:
  bool showMaskGraphic = true;

  LF_COMPONENT_CLONE(Mask)
  std::uint64_t drawSignature() const override;
};

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// Root of an interface tree.
class Canvas : public Component {
 public:
  CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
  // Canvases draw in this order (higher on top); ties keep tree order.
  int sortingOrder = 0;
  // The scene's first canvas decides the canvas's shape: by default a window
  // wider than 9:16 widens the canvas (its height stays 1920); with this set
  // its width stays 1080 and a wide window shortens it instead (a tablet
  // gets a 1080 x 1440 canvas), for scenes laid out as one column.
  bool keepsWidth = false;

  LF_COMPONENT_CLONE(Canvas)
  std::uint64_t drawSignature() const override;
};

// The world camera: orthographic, `orthographicSize` world units above and below its centre.
class Camera : public Component {
 public:
  float orthographicSize = 10;
  Color backgroundColor{0.2f, 0.2f, 0.25f, 1};

  LF_COMPONENT_CLONE(Camera)
  std::uint64_t drawSignature() const override;
};

}  // namespace lf
