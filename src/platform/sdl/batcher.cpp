#include "platform/sdl/batcher.h"

namespace lf::sdl {
namespace {
bool sameClip(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h);
}
}  // namespace

Mesh& Batcher::begin(SDL_Texture* texture, const std::optional<SDL_Rect>& clip) {
  if (texture != texture_ || !sameClip(clip, clip_)) {
    flush();
    texture_ = texture;
    clip_ = clip;
  }
  return mesh_;
}

void Batcher::flush() {
  if (!mesh_.indices.empty()) {
    if (clip_) SDL_RenderSetClipRect(renderer_, &*clip_);
    else SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderGeometry(renderer_, texture_, mesh_.vertices.data(), int(mesh_.vertices.size()), mesh_.indices.data(),
                       int(mesh_.indices.size()));
    ++drawCalls_;
  }
  mesh_.clear();
}

}  // namespace lf::sdl
