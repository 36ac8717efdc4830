#pragma once
// The two pictures that show a won or bought item on a reward panel: the
// category's catalogue thumbnail when it has one (a layer drawn in the
// full-body art box would show a shoe as a speck) with `mask` second, else
// the item's own one or two pictures, `mask` standing in for a missing one.

#include <array>

#include "data/records/item_individual.h"
#include "platform/core/core.h"

namespace lf {

std::array<SpritePtr, 2> itemPictures(Resources& resources, const ItemIndividual& item, const SpritePtr& mask,
                                      const char* who);

// The catalogue thumbnail alone (null when the category has none).
SpritePtr itemThumbnail(Resources& resources, const ItemIndividual& item);

}  // namespace lf
