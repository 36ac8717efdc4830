#pragma once
// One texture shared by the composed pictures of a scene (one per
// character), so that all characters draw in a single batch. Places are
// handed out on shelves, each with a clear border so filtering never picks
// up a neighbour. Places are not given back one by one: when the texture is
// full the renderer starts it afresh and composes everything again.

#include <SDL.h>

#include <optional>
#include <vector>

#include "platform/sdl/texture_store.h"

namespace lf::sdl {

class CompositeAtlas {
 public:
  CompositeAtlas(SDL_Renderer* renderer, int side);

  // A free place of w x h pixels; nothing when it does not fit any more.
  std::optional<SDL_Rect> allocate(int w, int h);
  // Writes straight-alpha RGBA rows of `w` x `h` pixels at the top-left of
  // `place`; the rest of the place and its border are cleared.
  bool upload(const SDL_Rect& place, const uint8_t* rgba, int w, int h);
  // Forgets every place (the pictures in them are to be composed again).
  void reset();

  SDL_Texture* texture() const { return texture_.get(); }
  int side() const { return side_; }
  // Allocations refused since the last reset.
  int refused() const { return refused_; }
  // Pixels handed out since the last reset (borders included).
  long allocatedArea() const { return allocated_; }

 private:
  struct Shelf {
    int y = 0, height = 0, x = 0;
  };
  SDL_Renderer* renderer_;
  int side_;
  TexturePtr texture_;
  std::vector<Shelf> shelves_;
  int nextY_ = 0;
  int refused_ = 0;
  long allocated_ = 0;
  std::vector<uint8_t> scratch_;
};

}  // namespace lf::sdl
