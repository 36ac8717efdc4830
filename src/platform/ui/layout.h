#pragma once
// The layout pass: computes every interface rectangle of the object tree
// from its anchors, size and the object's local position, places grid
// children, sizes scroll contents and fits canvas roots to the canvas.
//
// An interface object's local position is where its pivot sits, measured
// from its parent's pivot; anchoredPosition is kept in step with it (the
// offset from the anchors' reference point). Code may move an object with
// either: setLocalPosition, or setAnchoredPosition below.
//
// A root object with a Canvas is the canvas: 1080 x 1920 units centred on
// the origin. In ScreenSpaceOverlay mode its units are canvas units; in
// ScreenSpaceCamera mode it is scaled by 20/1920 so that it exactly fills
// the world camera's view and its objects share world coordinates with
// world objects (colliders on interface objects then meet world touches).

#include <optional>

#include "platform/math.h"
#include "platform/ui/rect_layout.h"

namespace lf {

class Engine;
class GameObject;
struct RectTransform;

// Runs the whole pass over the engine's scene.
void layoutScene(Engine& engine);

// Lays out one subtree whose parent has already been laid out.
void layoutSubtree(GameObject& object);

// The object's rectangle in its own local space (pivot at the origin).
Rect localRect(const GameObject& object);

// The rectangle of the parent an object is anchored in, in the parent's
// local space (the canvas for canvas roots, an empty rect at the parent's
// origin under a world object).
Rect parentLocalRect(const GameObject& object);

// Move an interface object by its anchored position (the loader and code
// that think in anchors use this).
void setAnchoredPosition(GameObject& object, Vector2 anchored);

// Apply new anchors/size/pivot settings while keeping anchoredPosition.
void applyRectSpec(GameObject& object, const RectSpec& spec);

RectSpec specOf(const RectTransform& rect);

// True when the object's rectangle is laid out mirrored: the engine's
// interface is mirrored (a right-to-left language) and neither it nor an
// interface ancestor keeps left to right.
bool layoutMirrored(const GameObject& object);

// The spec read mirrored left to right (anchors, pivot, anchored position).
RectSpec mirroredSpec(RectSpec spec);

// The object's rectangle settings as the layout places it: its own, or
// mirrored where its layout is. Its local and world positions are always
// where it is on screen; its RectTransform keeps the settings as written.
RectSpec laidOutSpec(const GameObject& object);
Vector2 laidOutPivot(const GameObject& object);

// An object's rectangle for phone windows (height / width >= 1.7) and for
// tablet ones, as scene data may give them beside its main rectangle.
struct RectAlternatives {
  std::optional<RectSpec> phone;
  std::optional<RectSpec> tablet;
};

// The alternative for a window of this ratio (height / width), if the data gives one.
const RectSpec* rectForRatio(const RectAlternatives& alternatives, float heightOverWidth);

// Applies the alternative for the ratio; false (nothing changed) when there
// is none for it, so the main rectangle stays.
bool applyRectForRatio(GameObject& object, const RectAlternatives& alternatives, float heightOverWidth);

// Converting between canvas units and the world coordinates an object's
// transform uses (which differ only under a ScreenSpaceCamera canvas).
Vector2 canvasToObjectSpace(const GameObject& object, Vector2 canvas);
Vector2 objectSpaceToCanvas(const GameObject& object, Vector2 world);

// True when the canvas point lies inside the object's rectangle (its
// transform's rotation, scale and mirroring included).
bool rectContainsCanvasPoint(const GameObject& object, Vector2 canvas);

// The object's rectangle in canvas units (the bounding box when rotated).
Rect canvasRectOf(const GameObject& object);

}  // namespace lf
