/*
 * Packs pictures into one texture in rows: each row has a fixed height and fills from left to
 * right, and new rows open downwards until the texture is full. A place from allocate is then
 * filled by upload. If the texture could not be made, side_ is 0, every allocation is refused and
 * upload returns false.
 */
#include "platform/sdl/composite_atlas.h"

#include <algorithm>
#include <cstring>

#include "platform/services/log.h"

namespace lf::sdl {
namespace {
// Clear pixels around every place.
constexpr int kBorder = 1;
}  // namespace

CompositeAtlas::CompositeAtlas(SDL_Renderer* renderer, int side) : renderer_(renderer), side_(side) {
  std::vector<uint8_t> clear(size_t(side) * side * 4, 0);
  texture_ = makeTexture(renderer_, clear.data(), side, side);
  if (!texture_) side_ = 0;
}

std::optional<SDL_Rect> CompositeAtlas::allocate(int w, int h) {
  int pw = w + 2 * kBorder, ph = h + 2 * kBorder;
  if (!texture_ || w <= 0 || h <= 0 || pw > side_ || ph > side_) {
    ++refused_;
    return std::nullopt;
  }
  // The lowest shelf tall enough (and not much taller) with room left.
  Shelf* best = nullptr;
  // A shelf may be higher than needed by a quarter plus 8 pixels, which limits wasted space: ph =
  // 34 accepts heights 34 to 50.
  for (Shelf& s : shelves_)
    if (s.height >= ph && s.height <= ph + ph / 4 + 8 && s.x + pw <= side_ && (!best || s.height < best->height))
      best = &s;
  if (!best) {
    if (nextY_ + ph > side_) {
      ++refused_;
      return std::nullopt;
    }
    shelves_.push_back({nextY_, ph, 0});
    nextY_ += ph;
    best = &shelves_.back();
  }
  SDL_Rect place{best->x + kBorder, best->y + kBorder, w, h};
  best->x += pw;
  allocated_ += long(pw) * ph;
  return place;
}

bool CompositeAtlas::upload(const SDL_Rect& place, const uint8_t* rgba, int w, int h) {
  if (!texture_) return false;
  // The place with its border, cleared, the picture at its top-left.
  SDL_Rect area{place.x - kBorder, place.y - kBorder, place.w + 2 * kBorder, place.h + 2 * kBorder};
  scratch_.assign(size_t(area.w) * area.h * 4, 0);
  w = std::min(w, place.w), h = std::min(h, place.h);
  for (int y = 0; y < h; ++y)
    std::memcpy(&scratch_[(size_t(y + kBorder) * area.w + kBorder) * 4], rgba + size_t(y) * w * 4, size_t(w) * 4);
  if (SDL_UpdateTexture(texture_.get(), &area, scratch_.data(), area.w * 4) != 0) {
    log::error("renderer: cannot write a composed picture: ", SDL_GetError());
    return false;
  }
  return true;
}

void CompositeAtlas::reset() {
  // The texture keeps its old pixels; upload overwrites a place together with its border, so none
  // of them remain in a place that is written again.
  shelves_.clear();
  nextY_ = 0;
  refused_ = 0;
  allocated_ = 0;
}

}  // namespace lf::sdl
