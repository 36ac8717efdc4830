#pragma once
// A screen drawn over everything before it: an intro page or a full-screen
// panel is one opaque plain-colour rectangle covering the whole canvas, so
// nothing drawn before it (in drawing order) can show. The renderer skips
// those objects while it lasts and has their pictures decoded ahead for the
// moment the cover goes; the frame looks exactly as it would have.

#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/sprite.h"
#include "platform/sdl/affine.h"

namespace lf::sdl {

struct CoverRoot {
  GameObject* root = nullptr;
  Affine toScreen;  // the root's placement on the target
};

// The last object, in the order `roots` are drawn, whose own image is an
// opaque plain colour covering `viewport` (target pixels); null when none.
// Objects under a mask or inside a composed group never count: their
// drawing is cut or cached.
const GameObject* findScreenCover(const std::vector<CoverRoot>& roots, const SDL_FRect& viewport);

// The sheets of every picture `object` itself shows (images and world pictures).
void sheetsShownBy(const GameObject& object, std::vector<std::shared_ptr<const Sheet>>& out);

}  // namespace lf::sdl
