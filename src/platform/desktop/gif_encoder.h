#pragma once
// Animated GIF pictures from frames of the screen, with giflib: each frame
// gets its own 256-colour palette (giflib's median-cut quantiser), the
// picture loops for ever and every frame stands for the same time.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/pixel_image.h"

namespace lf::desktop {

struct GifOptions {
  // How long each frame shows, in hundredths of a second.
  int frameDelayCentiseconds = 10;
  // Told after each frame with the share done (0 to 1); returning false stops
  // the encoding (nothing is returned).
  std::function<bool(float)> progress;
};

// The encoded picture, or nothing and the reason in `error`. Every frame must
// have the size of the first; frames of another size are left out.
std::optional<std::vector<std::uint8_t>> encodeGif(const std::vector<PixelImage>& frames, const GifOptions& options,
                                                   std::string* error = nullptr);

}  // namespace lf::desktop
