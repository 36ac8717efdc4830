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
#include "platform/sdl/frame_damage.h"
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
  // How the frame was drawn: whole, or only the rectangles that changed
  // (`parts` of them, none when nothing shown changed); `fromStill` when the
  // scene under the one moving object came from its kept picture.
  bool whole = true;
  int parts = 0;
  bool fromStill = false;
};

class SceneRenderer {
 public:
  SceneRenderer(SDL_Renderer* renderer, TextEngine& text);

  // Clears the target and draws every root of `engine` for a window of `size`.
  void draw(Engine& engine, WindowSize size);
  // Draws what changed since the last frame drawn here. Where the target
  // keeps its pixels between frames (setTargetKeepsFrame) only the areas
  // that changed are drawn again. While the same few objects keep changing
  // (something dragged, a floating logo) the scene under the first of them
  // is kept as a picture, so a frame costs that picture, the objects and
  // what lies over them; any other change drops the picture. Draws whole
  // when it cannot tell.
  void drawChanges(Engine& engine, WindowSize size);
  // True when the target still holds the last frame when the next begins
  // (the software renderer's window); else every frame covers the window.
  void setTargetKeepsFrame(bool keeps) { keepsFrame_ = keeps; }
  const FrameStats& stats() const { return stats_; }
  // Composed pictures share one texture (one batch for all characters) on
  // renderers where draw calls cost; the software renderer keeps them apart,
  // where small textures draw faster than places in a big one.
  void setShareComposedTextures(bool share) { shareComposites_ = share; }
  bool sharesComposedTextures() const { return shareComposites_; }
  // Composed pictures that land pixel for pixel (upright, at the scale they
  // were composed at) are copied as rectangles, one call each, instead of
  // drawn as triangles: the software renderer blends a plain copy many times
  // faster, where other renderers batch the triangles into one call.
  void setCopyComposedPictures(bool copy) { copyComposites_ = copy; }
  bool copiesComposedPictures() const { return copyComposites_; }
  TextureStore& textures() { return textures_; }

 private:
  struct Context {
    Affine toScreen;                 // object's local units -> target pixels
    float alpha = 1;                 // canvas-group alpha so far
    std::optional<SDL_Rect> clip;    // masks so far, target pixels
    bool composing = false;          // drawing into a composed group's texture
    bool moved = false;              // it or an ancestor changed since the last frame
  };
  // Drawing the frame around one object: the part below it (into the kept
  // picture), or it and everything after it.
  enum class SplitPart { Below, From };
  struct Split {
    GameObject* target = nullptr;
    SplitPart part = SplitPart::Below;
    std::vector<const GameObject*> ancestors;
    bool passed = false;  // the target is drawn (From)
    bool done = false;    // the target is reached (Below): draw no more
  };
  static Split splitAround(GameObject& target, SplitPart part);
  enum class Role { Whole, Ancestor, Skip, Stop };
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
  // Under the screen cover: `holdsCover` for the cover and its ancestors;
  // `prepareCovered` has a hidden subtree's pictures decoded ahead.
  bool holdsCover(const GameObject& object) const;
  void prepareCovered(GameObject& object);
  void drawSubtree(GameObject& object, Context ctx, Role role);
  Role splitRole(const GameObject& object);
  // Frame set-up shared by whole and partial frames: colours, roots in
  // drawing order, counters.
  void beginFrame(Engine& engine, WindowSize size);
  void drawWhole(Engine& engine);
  void endFrame(Engine& engine, bool whole);
  // The window's bars and the canvas backdrop, inside `area` (all when null).
  void clearArea(const SDL_Rect* area);
  void drawRoots();
  // True when every changed object is `target`, inside it or drawn after it.
  bool allFrom(const GameObject& target, const std::vector<GameObject*>& changed) const;
  // The parts grown until each picture drawn in the frame from `target` on
  // lies wholly inside one (or the whole screen).
  std::vector<SDL_Rect> closeOver(GameObject& target, std::vector<SDL_Rect> parts, const SDL_Rect& screen);
  void closeTree(GameObject& object, std::vector<SDL_Rect>& parts, bool& grown);
  // What the object's subtree covers on screen now (empty when not shown).
  SDL_Rect measure(GameObject& object);
  // The drawing context of `object`'s parent; false when it is not shown.
  bool contextOf(GameObject& object, Context& ctx);
  // The scene drawn up to (not including) `target` into the kept picture.
  bool buildStill(GameObject& target);
  void dropStill();
  // Adds what `local` (under `m`) covers on screen to the box being gathered.
  void note(const Affine& m, Rect local, const Context& ctx);
  void setClip(const std::optional<SDL_Rect>& clip);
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
  // `source` (pixels of `texture`) copied onto the screen box of `local`
  // when that box is upright and the source's size; false otherwise.
  bool copyPixelForPixel(SDL_Texture* texture, const SDL_Rect& source, Rect local, const Context& ctx);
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
  // The screen drawn over everything before it this frame, if any (see
  // screen_cover.h); `underCover_` while drawing what comes before it.
  const GameObject* cover_ = nullptr;
  bool underCover_ = false;
  std::vector<std::shared_ptr<const Sheet>> covered_;
  bool shareComposites_ = true;
  bool copyComposites_ = false;
  struct TextTextures {
    TexturePtr fill, outline;
    int x = 0, y = 0, fillW = 0, fillH = 0, outlineW = 0, outlineH = 0, outlinePx = 0;
    bool used = false;
  };
  std::map<std::string, TextTextures> texts_;
  SizeGroups sizeGroups_{text_};

  // Partial frames.
  FrameDamage damage_;
  bool keepsFrame_ = false;
  WindowSize size_;
  std::vector<GameObject*> drawOrder_;
  Color bars_, background_;
  SDL_Rect viewRect_{0, 0, 0, 0};
  struct Shown {
    WindowSize size;
    SDL_Rect view{0, 0, 0, 0};
    Color bars, background;
    const GameObject* cover = nullptr;
  };
  std::optional<Shown> shown_;  // what the last frame's frame looked like
  std::optional<Split> split_;
  const SDL_Rect* region_ = nullptr;  // the part being drawn again
  bool measuring_ = false;
  SDL_Rect gathered_{0, 0, 0, 0};  // screen box of what the current subtree drew
  std::optional<SDL_Rect> activeClip_;
  std::vector<GameObject*> lastChanged_;  // what changed in the last frame
  TexturePtr still_;
  Ref<GameObject> stillFor_;  // weak: the object may be destroyed while kept
  WindowSize stillSize_;
};

// The 2D part of an object's local transform (position, rotation, scale).
Affine localAffine(const GameObject& object);

}  // namespace lf::sdl
