#pragma once
// Textures for pictures: sheet atlases decoded once (QOI, or PNG) and kept on the
// sheet while it lives, run-time pictures, and the checker that stands in for
// a missing picture. Sheets can be decoded ahead on a worker thread; their
// textures are still made on the thread that draws.

#include <SDL.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/sprite.h"
#include "platform/sdl/decode_ahead.h"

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

  // Decode atlas files ahead (sheets expected soon): their pixels wait on
  // the worker's side until a sheet of that file is loaded or drawn.
  void decodeFilesAhead(const std::vector<std::string>& files);
  // Of these loaded sheets, those whose atlas was queued ahead and has no
  // texture yet get theirs from `uploadOneAhead` once the worker is done.
  void adoptDecodedAhead(const std::vector<std::shared_ptr<const Sheet>>& sheets);
  // A loaded sheet that will be drawn in a moment (it is hidden under a
  // cover now): decoded ahead of every other file, its texture made by
  // `uploadOneAhead` once ready. Nothing for a sheet with a texture.
  void prepareSoon(const std::shared_ptr<const Sheet>& sheet);
  // Make the texture of at most one sheet decoded ahead; true when one was made.
  bool uploadOneAhead();
  const DecodeAhead& ahead() const { return ahead_; }
  DecodeAhead& ahead() { return ahead_; }
  // Sheets decoded where they were first drawn, and sheets whose pixels came
  // from the worker (drawn, or made into a texture ahead), so far.
  struct Counts {
    int decodedAtDraw = 0;
    int fromWorker = 0;
  };
  const Counts& counts() const { return counts_; }

 private:
  struct Holder;
  std::shared_ptr<Holder> makeHolder(const Sheet& sheet, RgbaImage image);
  SDL_Renderer* renderer_;
  std::shared_ptr<bool> alive_;  // textures left on sheets check it before freeing
  TexturePtr checker_;
  std::map<const PixelImage*, std::pair<std::weak_ptr<const PixelImage>, TexturePtr>> pictures_;
  // Sheets queued ahead, by atlas file, until their texture is made.
  std::map<std::string, std::weak_ptr<const Sheet>> queuedSheets_;
  std::set<std::string> queuedFiles_;
  Counts counts_;
  DecodeAhead ahead_;
};

}  // namespace lf::sdl
