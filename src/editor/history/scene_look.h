#pragma once
// What the scene of several characters shows, as one record: the characters
// placed with their places, the background and floor, and the stickers.

#include <vector>

#include "data/records/objeto_dragable.h"
#include "data/records/personajes.h"

namespace lf {

struct SceneLook {
  Personajes placed;
  std::vector<Sticker> stickers;

  friend bool operator==(const SceneLook&, const SceneLook&) = default;
};

}  // namespace lf
