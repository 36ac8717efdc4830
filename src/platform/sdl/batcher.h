#pragma once
// Collects triangles that share a texture and a clip rectangle and sends
// them to SDL in one SDL_RenderGeometry call.

#include <SDL.h>

#include <optional>

#include "platform/sdl/sprite_geometry.h"

namespace lf::sdl {

class Batcher {
 public:
  explicit Batcher(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Starts drawing with `texture` under `clip` (none: the whole target);
  // flushes what was collected when either differs. Returns the mesh to
  // append to.
  Mesh& begin(SDL_Texture* texture, const std::optional<SDL_Rect>& clip);
  void flush();
  int drawCalls() const { return drawCalls_; }
  void resetCount() { drawCalls_ = 0; }

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  std::optional<SDL_Rect> clip_;
  Mesh mesh_;
  int drawCalls_ = 0;
};

}  // namespace lf::sdl
