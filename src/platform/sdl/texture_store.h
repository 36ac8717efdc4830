#pragma once
// Textures for pictures: sheet atlases decoded once (libpng) and kept on the
// sheet while it lives, run-time pictures, and the checker that stands in for
// a missing picture.

#include <SDL.h>

#include <map>
#include <memory>

#include "platform/core/sprite.h"

namespace lf::sdl {

struct TextureDeleter {
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

// Straight-alpha RGBA bytes (rows top down) as a blended texture.
TexturePtr makeTexture(SDL_Renderer* renderer, const uint8_t* rgba, int width, int height);

class TextureStore {
 public:
  explicit TextureStore(SDL_Renderer* renderer);
  ~TextureStore();
  TextureStore(const TextureStore&) = delete;
  TextureStore& operator=(const TextureStore&) = delete;

  struct Found {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    bool checker = false;  // the placeholder stands in
  };
  // The texture a sprite is cut from; the checker for placeholders and
  // atlases that cannot be read (logged once per atlas).
  Found textureFor(const Sprite& sprite);
  Found checker();

  // Drop textures of run-time pictures nobody holds any more.
  void collect();

 private:
  struct Holder;
  SDL_Renderer* renderer_;
  std::shared_ptr<bool> alive_;  // textures left on sheets check it before freeing
  TexturePtr checker_;
  std::map<const PixelImage*, std::pair<std::weak_ptr<const PixelImage>, TexturePtr>> pictures_;
};

}  // namespace lf::sdl
