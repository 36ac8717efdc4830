#pragma once
// Which picture of the open part a colour or an opacity goes to, and the one
// call that changes it. A part can carry two colour layers (its "_0" child
// and its own picture, or for the hands its "_0" and "_1" children); the
// layer toggles choose one. Where the chosen layer is empty the first layer
// takes the change and the toggles are to move to it.

#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace lf {

class Image;

// Single-layer categories for colour (substring test).
inline constexpr std::string_view kColourSingleLayer =
    "cabelloAtras_faldilla_sticker_cabelloFrente_degradado_cuernos_cachetes_colitas_aheago_rubor_brilloI_brilloD_"
    "pupilaI_pupilaD_alaI_alaD_tupe_mechones_base_alas_cejas_fondo_nariz_piso_muebles_extra";
// Single-layer categories for opacity.
inline constexpr std::string_view kOpacitySingleLayer =
    "sticker_cabelloFrente_degradado_cuernos_cachetes_colitas_aheago_cuerpo_rubor_brilloI_brilloD_pupilaI_pupilaD_"
    "alaI_alaD_tupe_mechones_base_alas_cejas_fondo_nariz_piso_muebles_extra";
// Categories whose second opacity layer is the "_0" sub-layer.
inline constexpr std::string_view kOpacitySpecial = "cabelloAtras_ojoI_ojoD";

struct LayerTarget {
  // The pictures that change, in order (the skin is four).
  std::vector<Image*> images;
  // The chosen layer was empty (or the part has one layer only): the
  // toggles go back to the first layer.
  bool toFirstLayer = false;
};

// Where a colour for layer `layer` (0 or 1) of `category` goes. Layers are
// found with tools::findPart. Empty when the part shows nothing to colour.
LayerTarget colourTarget(const std::string& category, int layer);
// Where an opacity for that layer goes (at most one picture).
LayerTarget opacityTarget(const std::string& category, int layer);

// Gives every picture of the target the colour, alpha included.
void applyColour(const LayerTarget& target, Color colour);
// Gives every picture of the target the alpha, keeping its red, green, blue.
void applyOpacity(const LayerTarget& target, float alpha);

// A picture holder that shows the empty picture "mascara" (or none).
bool showsNothing(const Image* image);

}  // namespace lf
