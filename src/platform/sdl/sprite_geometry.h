#pragma once
// Triangles for one picture: the sprite's art box mapped onto a rectangle,
// its trimmed part placed at its offset, nine-slicing and fills (horizontal,
// vertical, radial), then carried to the screen by an affine map.

#include <SDL.h>

#include <vector>

#include "platform/core/graphics.h"
#include "platform/core/sprite.h"
#include "platform/sdl/affine.h"

namespace lf::sdl {

struct Mesh {
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  void clear() {
    vertices.clear();
    indices.clear();
  }
};

struct Quad {
  Rect area;  // local units, y up: lower-left corner
  Rect uv;    // texture fractions, y down: (u0, v0) top-left, width, height
};

// Pieces of the sprite placed in `rect` (local units, y up). For a sprite with
// no atlas rect (a transparent picture) the result is empty. `atlasW/H` are
// the texture's pixels.
std::vector<Quad> spriteQuads(const Sprite& sprite, Rect rect, ImageType type, int atlasW, int atlasH);

// Cuts quads to the shown part of a horizontal or vertical fill.
std::vector<Quad> fillQuads(const std::vector<Quad>& quads, Rect rect, FillMethod method, int origin,
                            float amount);

// Appends the quads to `mesh` through `toScreen` with one colour. With
// `snapToPixels` (for an upright map) the corners land on whole pixels:
// pieces that share an edge then meet exactly, where renderers that cut
// each quad to whole pixels on its own (the software one) would leave a
// one-pixel gap between them at fractional positions.
void appendQuads(Mesh& mesh, const std::vector<Quad>& quads, const Affine& toScreen, SDL_Color color,
                 bool snapToPixels = false);

// Appends a radial fill of `quad` (the shown angle starts at `origin`, 0 bottom,
// 1 right, 2 top, 3 left) as a fan of triangles.
void appendRadial(Mesh& mesh, const Quad& quad, const Affine& toScreen, SDL_Color color, int origin,
                  bool clockwise, float amount);

// Colour components clamped to 0..1, alpha times `alpha`.
SDL_Color drawColor(Color color, float alpha);

// Component by component: a colour tinted by another.
Color times(Color a, Color b);

// The fade an object draws at under `inherited`: its enabled canvas group's
// alpha, on its own or times the inherited one.
float alphaThroughGroup(const GameObject& object, float inherited);

}  // namespace lf::sdl
