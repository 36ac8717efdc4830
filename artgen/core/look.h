#pragma once
// Dressed characters composed from generated layers, for previews: layers are
// stacked in the character's default order, colourable ones tinted by multiplying.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/png.h"
#include "core/region.h"

namespace artgen {

inline constexpr std::string_view kDefaultBodySheet = "Sprites/cuerpo/cuerpo_0";

// The layers of a character from bottom to top (the default stacking order).
const std::vector<std::string>& layerOrder();
// The categories whose pictures are drawn in light neutral tones and tinted.
bool isColourable(const std::string& category);

struct Tint {
  uint8_t r = 255, g = 255, b = 255;
};

// Which item each category shows ("mascara" or absent: nothing) and its tint.
struct Look {
  std::map<std::string, std::string> items;
  std::map<std::string, Tint> tints;
};

Look defaultLook();   // the first-start look
Look exampleLook();   // the built-in example character
// A seeded random outfit from the items that exist under `assets`.
Look randomLook(const std::filesystem::path& assets, int seed);
// A background sheet path for the k-th random look, or "" when there is none.
std::string backgroundFor(const std::filesystem::path& assets, int k);

// What part of the art box a composed look shows and at how many pixels a unit.
// The game's editor shows the body at 0.75 and the face zoom at 1.8 pixels a
// unit on a 1080 x 1920 window; previews use the same scales so they show what
// a player sees there.
struct View {
  Region frame{0, 0, 1000, 1400};
  double pixelsPerUnit = 0.75;
};
inline constexpr View kFaceZoomView{{250, 120, 500, 500}, 1.8};

// The look drawn as `view` shows it, over `background` when given.
// Missing items are skipped; unreadable ones are added to `errors`.
Image composeLook(const std::filesystem::path& assets, const Look& look,
                  const std::string& background, std::vector<std::string>& errors,
                  const View& view = {});

// Pictures placed left to right on one strip.
Image sideBySide(const std::vector<Image>& images);

// `image` resampled by `factor` (0.5: half the width and height).
Image scaled(const Image& image, double factor);

}  // namespace artgen
