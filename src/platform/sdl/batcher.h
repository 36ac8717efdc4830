#pragma once
// Collects triangles that share a texture and sends them to SDL in one
// SDL_RenderGeometry call. Masks clip on the CPU: triangles appended under
// a clip rectangle are cut to it (texture coordinates follow), so clipping
// never breaks a batch and works the same on every SDL renderer.

#include <SDL.h>

#include <optional>

#include "platform/sdl/sprite_geometry.h"

namespace lf::sdl {

class Batcher {
 public:
  explicit Batcher(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Starts drawing with `texture` under `clip` (none: the whole target);
  // flushes what was collected when the texture differs. Returns the mesh
  // to append to; what is appended is cut to `clip`.
  Mesh& begin(SDL_Texture* texture, const std::optional<SDL_Rect>& clip);
  void flush();
  // A plain rectangle in target pixels (axis-aligned), cut to `clip`:
  // drawn as a fill, far cheaper than textured triangles in software.
  void fill(SDL_FRect rect, SDL_Color color, const std::optional<SDL_Rect>& clip);
  int drawCalls() const { return drawCalls_; }
  // A call made beside the batches (a picture copied as a rectangle).
  void countCall() { ++drawCalls_; }
  void resetCount() { drawCalls_ = 0; }

 private:
  // Cuts the triangles appended since the last begin to the pending clip.
  void clipPending();

  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  std::optional<SDL_Rect> clip_;
  size_t pendingIndex_ = 0;  // first index appended under clip_
  Mesh mesh_;
  Mesh scratch_;
  int drawCalls_ = 0;
};

// The part of a triangle inside `clip`, appended to `out` as a fan.
void appendClippedTriangle(Mesh& out, const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                           const SDL_Rect& clip);

}  // namespace lf::sdl
