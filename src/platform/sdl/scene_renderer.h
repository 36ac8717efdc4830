#pragma once
// Draws the engine's object tree with SDL: world objects and canvases in
// order, each subtree in sibling order with tint, alpha, canvas-group alpha,
// fills, masks (rectangles the triangles are cut to), rotation, scale and
// mirroring. Triangles sharing a texture go out in one call, plain
// rectangles as fills; composed groups are drawn from a cached picture
// rebuilt only when their content changes (on GPU renderers the pictures
// share one texture, so a scene of characters is drawn in one batch).

#include <SDL.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/graphics.h"
#include "platform/sdl/affine.h"
#include "platform/sdl/batcher.h"
#include "platform/sdl/composite_atlas.h"
#include "platform/sdl/label_layout.h"
#include "platform/sdl/text_engine.h"
#include "platform/sdl/texture_store.h"
#include "platform/ui/canvas.h"

namespace lf::sdl {

// The bars beside or above the canvas when the scene has no camera: the
// soft pink of the menus.
inline constexpr Color kLetterboxColor{246 / 255.0f, 232 / 255.0f, 244 / 255.0f, 1};

struct FrameStats {
  int drawCalls = 0;
  int composedRebuilt = 0;  // composed groups drawn anew this frame
  // Composed groups split anew around the one layer that changed: the layers
  // below it and above it composed, that layer drawn as it is.
  int composedSplit = 0;
  int composedDrawn = 0;
};

class SceneRenderer {
 public:
  SceneRenderer(SDL_Renderer* renderer, TextEngine& text);

  // Clears the target and draws every root of `engine` for a window of `size`.
  void draw(Engine& engine, WindowSize size);
  const FrameStats& stats() const { return stats_; }
  // Composed pictures share one texture (one batch for all characters) on
  // renderers where draw calls cost; the software renderer keeps them apart,
  // where small textures draw faster than places in a big one.
  void setShareComposedTextures(bool share) { shareComposites_ = share; }
  bool sharesComposedTextures() const { return shareComposites_; }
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
    TexturePtr texture;               // its own texture, when the shared one had no room
    std::optional<SDL_Rect> place;    // else its place in the shared texture
    int width = 0, height = 0;        // pixels of the picture
    Rect bounds;  // local units covered by the picture
    bool used = false;
    // What the picture was made of: the group's own drawing and each layer's revision.
    uint64_t ownKey = 0;
    std::vector<uint64_t> layerRevisions;
    // While one layer keeps changing (its colour or opacity being set), the
    // layers below and above it are kept composed and it is drawn between
    // them, so only that layer is drawn again.
    int hotLayer = -1;
    struct Part {
      TexturePtr texture;  // null when the part shows nothing
      Rect bounds;
    };
    Part below, above;
  };

  void drawTree(GameObject& object, const Context& parent, bool isRoot);
  void drawImage(const GameObject& object, const Image& image, const Context& ctx);
  void drawSpriteRenderer(const SpriteRenderer& sprite, const Context& ctx);
  void drawText(const GameObject& object, const Text& text, const Context& ctx);
  // The blinking bar at a focused input field's insertion point.
  void drawCaret(const GameObject& object, const Text& text, const InputField& field, const Context& ctx);
  void drawComposed(GameObject& object, const Context& ctx);
  // `toScreen` is where the group is drawn this frame: its picture is
  // composed on that screen's pixel grid (see pictureBounds).
  bool rebuildComposite(GameObject& object, Composite& c, const Affine& toScreen);
  // The group's own drawing (when `withOwn`) and its layers [from, to)
  // composed into a texture of their own.
  Composite::Part composeLayers(GameObject& object, int from, int to, bool withOwn, const Affine& toScreen);
  // Pixels of `object`'s subtree (own drawing when `withOwn`, layers
  // [from, to)) composed over `bounds` at `scale`, straight alpha.
  bool composePixels(GameObject& object, int from, int to, bool withOwn, Rect bounds, float scale,
                     std::vector<uint8_t>& px, int& w, int& h);
  std::optional<Rect> layerBounds(GameObject& object, int from, int to, bool withOwn);
  std::optional<Rect> layerBounds(GameObject& object, const Affine& toGroup, int from, int to, bool withOwn);
  // The object's own images, texts and world pictures (images only when `images`).
  void drawOwn(const GameObject& object, const Context& ctx, bool images);
  void drawSplit(GameObject& object, const Composite& c, const Context& ctx);
  // True when much of the shared composed texture holds pictures no longer drawn.
  bool compositeAtlasWasteful() const;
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
  std::unique_ptr<CompositeAtlas> compositeAtlas_;
  // While set, objects before it in drawing order are hidden by it (see screen_cover.h).
  const GameObject* cover_ = nullptr;
  std::vector<std::shared_ptr<const Sheet>> covered_;
  bool shareComposites_ = true;
  struct TextTextures {
    TexturePtr fill, outline;
    int x = 0, y = 0, fillW = 0, fillH = 0, outlineW = 0, outlineH = 0, outlinePx = 0;
    bool used = false;
  };
  std::map<std::string, TextTextures> texts_;
  SizeGroups sizeGroups_{text_};
};

// The 2D part of an object's local transform (position, rotation, scale).
Affine localAffine(const GameObject& object);

}  // namespace lf::sdl
