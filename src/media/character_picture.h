#pragma once
// A character drawn alone: the pictures of the layers under a character's
// root composed on a transparent picture, in drawing order, with their
// colours, places and mirrors, then cut to what shows. Used for the
// character's transparent PNG (from the editor's menu and the command line),
// so it needs no window: pictures come from the resources' pixels.

#include <string>

#include "platform/core/core.h"
#include "platform/services/pixel_image.h"

namespace lf::media {

// Pictures wider or taller than this are refused (the scale is too large).
inline constexpr int kMaxCharacterPictureSide = 8192;

// The shown pictures under `root` at `scale` pixels a unit, cut to the
// smallest rectangle holding every pixel that is not fully transparent,
// plus `margin` clear pixels on each side. Empty (with `error`) when
// nothing shows, the pictures' pixels cannot be read, or the picture would
// be too large.
PixelImage drawCharacter(GameObject& root, Resources& resources, float scale, int margin, std::string* error);

// `image` cut to its pixels that are not fully transparent, plus `margin`
// clear pixels on each side; empty when every pixel is transparent.
PixelImage trimTransparent(const PixelImage& image, int margin);

}  // namespace lf::media
