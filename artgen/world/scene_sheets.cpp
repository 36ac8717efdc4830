// Backgrounds and their panel thumbnails: "Sprites/fondo/fondo_n", "Sprites/fondo/fondo",
// and the plain default background "Sprites/fondo1".
#include <string>
#include <vector>

#include "core/art.h"
#include "world/backgrounds.h"
#include "world/thumbnails.h"

namespace artgen::world {
namespace {

constexpr double kBackgroundPpu = 1;

}  // namespace

ARTGEN_FAMILY(world_backgrounds) {
  const auto& drawings = backgroundDrawings();
  for (size_t i = 0; i < drawings.size(); ++i) {
    std::string name = "fondo_" + std::to_string(i);
    SceneDraw draw = drawings[i];
    registry.add("Sprites/fondo/" + name, [name, draw] {
      return std::vector{render(name, kCanvasWidth, kCanvasHeight, kBackgroundPpu, draw)};
    });
  }
  registry.add("Sprites/fondo/fondo", [] {
    std::vector<Picture> pictures;
    const auto& all = backgroundDrawings();
    for (size_t i = 0; i < all.size(); ++i)
      // The middle of the canvas, where characters stand, frames best.
      pictures.push_back(framedThumbnail("fondo_" + std::to_string(i), all[i], 0, 560, kCanvasWidth,
                                         kCanvasWidth));
    return pictures;
  });
  registry.add("Sprites/fondo1", [] {
    return std::vector{render("fondo1", kCanvasWidth, kCanvasHeight, kBackgroundPpu, drawPlainBackground)};
  });
}

}  // namespace artgen::world
