/*
 * Gathers textured triangles into one mesh and hands them to SDL when the texture changes, a plain
 * fill comes in or the caller flushes. Triangles are appended uncut to the mesh that begin
 * returns; the indices from pendingIndex_ onward are those not yet cut to clip_. The next begin or
 * flush cuts them, so the clip in force when they were added has to stay set until then. Draw
 * order is kept because a fill sends the waiting triangles first.
 */
#include "platform/sdl/batcher.h"

#include <algorithm>
#include <vector>

namespace lf::sdl {
namespace {

SDL_Vertex lerp(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
  SDL_Vertex v;
  v.position = {a.position.x + (b.position.x - a.position.x) * t, a.position.y + (b.position.y - a.position.y) * t};
  v.tex_coord = {a.tex_coord.x + (b.tex_coord.x - a.tex_coord.x) * t,
                 a.tex_coord.y + (b.tex_coord.y - a.tex_coord.y) * t};
  // Adding 0.5 rounds to nearest where the cast alone would truncate: from 10 to 20 at t = 0.25
  // gives 12.5, stored as 13.
  auto mix = [t](Uint8 p, Uint8 q) { return Uint8(float(p) + (float(q) - float(p)) * t + 0.5f); };
  v.color = {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b), mix(a.color.a, b.color.a)};
  return v;
}

// One Sutherland-Hodgman pass: keeps the side where value(v) >= 0.
template <typename Value>
void clipAgainst(std::vector<SDL_Vertex>& poly, std::vector<SDL_Vertex>& out, Value value) {
  out.clear();
  for (size_t i = 0; i < poly.size(); ++i) {
    const SDL_Vertex& p = poly[i];
    const SDL_Vertex& q = poly[(i + 1) % poly.size()];
    float vp = value(p), vq = value(q);
    if (vp >= 0) out.push_back(p);
    // The signs differ here, so vp - vq is never zero and t lies between 0 and 1: vp = 6 and vq =
    // -2 cross at 6 / 8 = 0.75 of the edge.
    if ((vp >= 0) != (vq >= 0)) out.push_back(lerp(p, q, vp / (vp - vq)));
  }
  poly.swap(out);
}

}  // namespace

void appendClippedTriangle(Mesh& out, const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                           const SDL_Rect& clip) {
  float x0 = float(clip.x), y0 = float(clip.y), x1 = float(clip.x + clip.w), y1 = float(clip.y + clip.h);
  auto inside = [&](const SDL_Vertex& v) {
    return v.position.x >= x0 && v.position.x <= x1 && v.position.y >= y0 && v.position.y <= y1;
  };
  if (inside(a) && inside(b) && inside(c)) {
    int base = int(out.vertices.size());
    out.vertices.insert(out.vertices.end(), {a, b, c});
    out.indices.insert(out.indices.end(), {base, base + 1, base + 2});
    return;
  }
  thread_local std::vector<SDL_Vertex> poly, tmp;
  poly.assign({a, b, c});
  clipAgainst(poly, tmp, [&](const SDL_Vertex& v) { return v.position.x - x0; });
  if (poly.size() >= 3) clipAgainst(poly, tmp, [&](const SDL_Vertex& v) { return x1 - v.position.x; });
  if (poly.size() >= 3) clipAgainst(poly, tmp, [&](const SDL_Vertex& v) { return v.position.y - y0; });
  if (poly.size() >= 3) clipAgainst(poly, tmp, [&](const SDL_Vertex& v) { return y1 - v.position.y; });
  if (poly.size() < 3) return;
  int base = int(out.vertices.size());
  out.vertices.insert(out.vertices.end(), poly.begin(), poly.end());
  // The cut polygon is convex, so a fan from its first vertex covers it: four vertices give (0, 1,
  // 2) and (0, 2, 3), shifted by base.
  for (int k = 1; k + 1 < int(poly.size()); ++k) out.indices.insert(out.indices.end(), {base, base + k, base + k + 1});
}

void Batcher::clipPending() {
  if (!clip_ || pendingIndex_ >= mesh_.indices.size()) {
    pendingIndex_ = mesh_.indices.size();
    return;
  }
  // Triangles before the pending range keep their vertices; the pending ones
  // are rebuilt clipped. Vertices only they used are left unreferenced.
  scratch_.clear();
  // The cut goes into scratch_ because appending to mesh_ here could move the vertices being read.
  for (size_t i = pendingIndex_; i + 2 < mesh_.indices.size(); i += 3)
    appendClippedTriangle(scratch_, mesh_.vertices[mesh_.indices[i]], mesh_.vertices[mesh_.indices[i + 1]],
                          mesh_.vertices[mesh_.indices[i + 2]], *clip_);
  mesh_.indices.resize(pendingIndex_);
  // Indices in scratch_ count from 0, so they are shifted by the vertices already in mesh_.
  int base = int(mesh_.vertices.size());
  mesh_.vertices.insert(mesh_.vertices.end(), scratch_.vertices.begin(), scratch_.vertices.end());
  for (int i : scratch_.indices) mesh_.indices.push_back(base + i);
  pendingIndex_ = mesh_.indices.size();
}

Mesh& Batcher::begin(SDL_Texture* texture, const std::optional<SDL_Rect>& clip) {
  // The old triangles are cut before clip_ is replaced, and flushed before texture_ is, since both
  // fields describe them.
  clipPending();
  if (texture != texture_) {
    flush();
    texture_ = texture;
  }
  clip_ = clip;
  pendingIndex_ = mesh_.indices.size();
  return mesh_;
}

void Batcher::fill(SDL_FRect rect, SDL_Color color, const std::optional<SDL_Rect>& clip) {
  if (color.a == 0) return;
  if (clip) {
    float x0 = std::max(rect.x, float(clip->x)), y0 = std::max(rect.y, float(clip->y));
    float x1 = std::min(rect.x + rect.w, float(clip->x + clip->w)), y1 = std::min(rect.y + rect.h, float(clip->y + clip->h));
    if (x1 <= x0 || y1 <= y0) return;
    rect = {x0, y0, x1 - x0, y1 - y0};
  }
  if (rect.w <= 0 || rect.h <= 0) return;
  // Triangles collected earlier belong beneath this rectangle, so they are drawn first.
  flush();
  texture_ = nullptr;
  SDL_SetRenderDrawBlendMode(renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  SDL_RenderFillRectF(renderer_, &rect);
  ++drawCalls_;
}

void Batcher::flush() {
  clipPending();
  if (!mesh_.indices.empty()) {
    SDL_RenderGeometry(renderer_, texture_, mesh_.vertices.data(), int(mesh_.vertices.size()), mesh_.indices.data(),
                       int(mesh_.indices.size()));
    ++drawCalls_;
  }
  mesh_.clear();
  pendingIndex_ = 0;
}

}  // namespace lf::sdl
