#pragma once
// Pictures. A sheet is one atlas PNG plus its JSON index; each picture is a
// rectangle of the atlas with its place inside an untrimmed art box.
// Pictures are handed out as shared handles that keep their sheet alive.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/services/pixel_image.h"

namespace lf {

struct Sheet;


struct Sprite {
  std::string name;
  // Atlas pixels: x, y from the PNG's top-left corner, width, height.
  Rect rect{};
  // Top-left corner of the trimmed picture inside the box, in units, y down.
  Vector2 offset{};
  // Untrimmed size in units.
  Vector2 box{};
  float pixelsPerUnit = 1;
  // Nine-slice borders in units (left, top, right, bottom); all 0 when none.
  std::array<float, 4> border{};
  // Fraction of the box the picture is placed by (0,0 lower-left).
  Vector2 pivot{0.5f, 0.5f};
  // A stand-in for a missing picture, drawn as a checker.
  bool placeholder = false;
  // The sheet this picture belongs to (null for run-time pictures).
  const Sheet* sheet = nullptr;
  int indexInSheet = 0;
  // Set for pictures made at run time instead of read from an atlas.
  std::shared_ptr<const PixelImage> pixels;

  bool empty() const { return rect.width <= 0 || rect.height <= 0; }
  bool hasBorder() const { return border[0] > 0 || border[1] > 0 || border[2] > 0 || border[3] > 0; }
};

using SpritePtr = std::shared_ptr<const Sprite>;

struct Sheet {
  std::string path;       // resource path without extension, e.g. "Sprites/ojos/ojos"
  std::string atlasFile;  // absolute path of the atlas PNG
  int atlasWidth = 0;
  int atlasHeight = 0;
  float pixelsPerUnit = 1;
  bool placeholder = false;
  std::vector<Sprite> sprites;
  // The renderer keeps its texture here; it goes when the sheet goes.
  mutable std::shared_ptr<void> rendererData;
  // The decoded atlas, once someone asked for pixels (Resources::pixelsOf).
  mutable std::shared_ptr<const PixelImage> atlasPixels;
};

// A picture of whole decoded pixels (run-time pictures), pivot lower-left by default.
SpritePtr makeSprite(std::string name, std::shared_ptr<const PixelImage> pixels,
                     float pixelsPerUnit = 1, Vector2 pivot = {0, 0});

}  // namespace lf
