#pragma once
// Panel thumbnails of world art: the same drawing, scaled into a framed square cell.

#include <cairo.h>

#include <functional>
#include <string>

#include "core/art.h"

namespace artgen::world {

inline constexpr double kThumbBox = 256;
inline constexpr double kThumbPpu = 1;

// A rounded card holding the region (x, y, w, h) of a drawing, scaled to fill the card.
Picture framedThumbnail(const std::string& name, const std::function<void(cairo_t*)>& draw,
                        double x, double y, double w, double h);
// The drawing of a (box x box) picture shrunk into the thumbnail square, unframed.
Picture looseThumbnail(const std::string& name, const std::function<void(cairo_t*)>& draw,
                       double box);

}  // namespace artgen::world
