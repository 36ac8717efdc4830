#pragma once
// Draws the engine's object tree with SDL: world objects and canvases in
// order, each subtree in sibling order with tint, alpha, canvas-group alpha,
// fills, masks (clip rectangles), rotation, scale and mirroring. Triangles
// sharing a texture go out in one call; composed groups are drawn from a
// cached texture rebuilt only when their content changes.

#include <SDL.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/graphics.h"
#include "platform/sdl/affine.h"
#include "platform/sdl/batcher.h"
#include "platform/sdl/text_engine.h"
#include "platform/sdl/texture_store.h"
#include "platform/ui/canvas.h"

namespace lf::sdl {

struct FrameStats {
  int drawCalls = 0;
  int composedRebuilt = 0;  // composed groups drawn anew this frame
  int composedDrawn = 0;
};

class SceneRenderer {
 public:
  SceneRenderer(SDL_Renderer* renderer, TextEngine& text);

  // Clears the target and draws every root of `engine` for a window of `size`.
  void draw(Engine& engine, WindowSize size);
  const FrameStats& stats() const { return stats_; }
  TextureStore& textures() { return textures_; }

 private:
  struct Context {
    Affine toScreen;                 // object's local units -> target pixels
    float alpha = 1;                 // canvas-group alpha so far
    std::optional<SDL_Rect> clip;    // masks so far, target pixels
    bool composing = false;          // drawing into a composed group's texture
  };
  struct Composite {
    Ref<GameObject> object;
    uint64_t contentKey = 0;
    float scale = 0;
    TexturePtr texture;
    Rect bounds;  // local units covered by the texture
    bool used = false;
  };

  void drawTree(GameObject& object, const Context& parent, bool isRoot);
  void drawImage(const GameObject& object, const Image& image, const Context& ctx);
  void drawSpriteRenderer(const SpriteRenderer& sprite, const Context& ctx);
  void drawText(const GameObject& object, const Text& text, const Context& ctx);
  void drawComposed(GameObject& object, const Context& ctx);
  bool rebuildComposite(GameObject& object, Composite& c, float scale);
  void drawTextured(SDL_Texture* texture, Rect local, Rect uv, const Context& ctx, Color color);
  std::optional<Rect> subtreeBounds(GameObject& object, const Affine& toGroup);
  Affine rootPlacement(const GameObject& root) const;

  SDL_Renderer* renderer_;
  TextEngine& text_;
  TextureStore textures_;
  Batcher batcher_;
  TexturePtr white_;
  CanvasTransform canvas_;
  FrameStats stats_;
  std::map<const GameObject*, Composite> composites_;
  struct TextTextures {
    TexturePtr fill, outline;
    int x = 0, y = 0, fillW = 0, fillH = 0, outlineW = 0, outlineH = 0, outlinePx = 0;
    bool used = false;
  };
  std::map<std::string, TextTextures> texts_;
};

// The 2D part of an object's local transform (position, rotation, scale).
Affine localAffine(const GameObject& object);

}  // namespace lf::sdl
