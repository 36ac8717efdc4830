#pragma once
// The fixed palettes the random look draws from (8-bit RGBA, alpha 255).

#include <array>

#include "platform/math.h"

namespace lf::ColorList {

// Skin colours.
inline const std::array<Color, 6> coloresPiel = {
    Color::fromBytes(253, 237, 223), Color::fromBytes(244, 174, 138), Color::fromBytes(225, 162, 162),
    Color::fromBytes(156, 121, 89),  Color::fromBytes(117, 87, 77),   Color::fromBytes(255, 195, 174)};

// Hair and accessory colours.
inline const std::array<Color, 14> coloresCompletos = {
    Color::fromBytes(167, 223, 249), Color::fromBytes(167, 249, 218), Color::fromBytes(113, 255, 85),
    Color::fromBytes(214, 119, 135), Color::fromBytes(237, 20, 95),   Color::fromBytes(254, 70, 249),
    Color::fromBytes(255, 221, 53),  Color::fromBytes(255, 172, 53),  Color::fromBytes(255, 86, 53),
    Color::fromBytes(255, 150, 244), Color::fromBytes(198, 150, 255), Color::fromBytes(150, 169, 255),
    Color::fromBytes(255, 255, 255), Color::fromBytes(244, 252, 221)};

}  // namespace lf::ColorList
