#include "platform/sdl/scene_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/composed_group.h"
#include "platform/core/controls.h"
#include "platform/core/transform_math.h"
#include "platform/sdl/screen_cover.h"
#include "platform/services/log.h"
#include "platform/ui/layout.h"

namespace lf::sdl {
namespace {

// The biggest composed texture side; larger groups are drawn at a lower resolution.
constexpr float kMaxCompositeSide = 4096;

float pixelScale(const Affine& m) { return std::sqrt(std::fabs(m.determinant())); }

Affine canvasToTarget(const CanvasTransform& canvas) {
  Rect view = canvas.viewport();
  float s = canvas.scale();
  Vector2 size = canvas.canvasSize();
  return {s, 0, 0, -s, view.x + size.x / 2 * s, view.y + size.y / 2 * s};
}

// Screen bounding box of a local rectangle, as a clip rectangle.
SDL_Rect screenBox(const Affine& m, Rect r) {
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (Vector2 c : {Vector2{r.x, r.y}, Vector2{r.x + r.width, r.y}, Vector2{r.x, r.y + r.height},
                    Vector2{r.x + r.width, r.y + r.height}}) {
    Vector2 p = m.apply(c);
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  int ix0 = int(std::lround(x0)), iy0 = int(std::lround(y0));
  return {ix0, iy0, std::max(0, int(std::lround(x1)) - ix0), std::max(0, int(std::lround(y1)) - iy0)};
}

// True when a local rectangle lies wholly outside the masks drawn so far.
bool outsideClip(const std::optional<SDL_Rect>& clip, const Affine& toScreen, Rect r) {
  if (!clip) return false;
  SDL_Rect box = screenBox(toScreen, r);
  // A box of no width still marks where a picture is: widen it by a pixel.
  box.w = std::max(box.w, 1);
  box.h = std::max(box.h, 1);
  return !SDL_HasIntersection(&*clip, &box);
}

SDL_Rect intersectClip(const std::optional<SDL_Rect>& a, const SDL_Rect& b) {
  if (!a) return b;
  SDL_Rect out{0, 0, 0, 0};
  if (!SDL_IntersectRect(&*a, &b, &out)) return {b.x, b.y, 0, 0};
  return out;
}

// The rectangle a picture of this box aspect takes inside `rect`, centred.
Rect keepAspect(Rect rect, Vector2 box) {
  if (box.x <= 0 || box.y <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
  float s = std::min(rect.width / box.x, rect.height / box.y);
  float w = box.x * s, h = box.y * s;
  return {rect.x + (rect.width - w) / 2, rect.y + (rect.height - h) / 2, w, h};
}

bool drawsSomething(const GameObject& o) {
  for (const auto& c : o.components())
    if (c->enabled() && (dynamic_cast<const Image*>(c.get()) || dynamic_cast<const Text*>(c.get()) ||
                         dynamic_cast<const SpriteRenderer*>(c.get())))
      return true;
  return false;
}

Rect spriteRendererRect(const SpriteRenderer& r) {
  const Sprite& s = *r.sprite;
  Vector2 box = s.box;
  if (box.x <= 0 || box.y <= 0) box = {s.rect.width / s.pixelsPerUnit, s.rect.height / s.pixelsPerUnit};
  return {-s.pivot.x * box.x, -s.pivot.y * box.y, box.x, box.y};
}

}  // namespace

Affine localAffine(const GameObject& object) {
  Matrix4 m = Matrix4::trs(object.localPosition(), object.localRotation(), object.localScale());
  return {m.m[0], m.m[1], m.m[4], m.m[5], m.m[12], m.m[13]};
}

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, TextEngine& text)
    : renderer_(renderer), text_(text), textures_(renderer), batcher_(renderer) {
  const uint8_t white[4] = {255, 255, 255, 255};
  white_ = makeTexture(renderer_, white, 1, 1);
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0) shareComposites_ = (info.flags & SDL_RENDERER_SOFTWARE) == 0;
}

Affine SceneRenderer::rootPlacement(const GameObject& root) const {
  Affine toTarget = canvasToTarget(canvas_);
  // A canvas root's own transform only maps canvas units into the world, so
  // its objects are placed in canvas units directly.
  if (root.hasRect() && root.getComponent<Canvas>()) return toTarget;
  float worldToCanvas = kCanvasHeight / (2 * kWorldHalfHeight);
  return toTarget * Affine::scale(worldToCanvas, worldToCanvas) * localAffine(root);
}

void SceneRenderer::beginFrame(Engine& engine, WindowSize size) {
  // The shared texture of composed pictures filled up last frame (some went
  // to textures of their own) while much of it holds pictures no longer
  // shown: start it afresh and compose them all again.
  if (compositeAtlas_ && (compositeAtlas_->refused() > 0 || composites_.empty()) && compositeAtlasWasteful()) {
    compositeAtlas_->reset();
    // Pictures that went to textures of their own move in too.
    for (auto& [object, c] : composites_) c.place.reset(), c.contentKey = 0;
  }
  size_ = size;
  canvas_ = CanvasTransform(size, engine.canvasSize());
  sizeGroups_.newFrame();
  stats_ = {};
  batcher_.resetCount();
  // The bars around the canvas continue the scene's own backdrop, so a
  // window of another shape looks framed rather than unfinished.
  background_ = {0.2f, 0.2f, 0.25f, 1};
  bars_ = kLetterboxColor;
  if (Camera* camera = engine.findObjectOfType<Camera>()) background_ = bars_ = camera->backgroundColor;
  Rect view = canvas_.viewport();
  viewRect_ = {int(std::lround(view.x)), int(std::lround(view.y)), int(std::lround(view.width)),
               int(std::lround(view.height))};

  // World objects and camera canvases first, in tree order; overlay canvases
  // on top by their sorting order.
  std::vector<GameObject*> overlay;
  drawOrder_.clear();
  for (const auto& root : engine.roots()) {
    const Canvas* canvas = root->getComponent<Canvas>();
    if (canvas && canvas->renderMode == CanvasRenderMode::ScreenSpaceOverlay) overlay.push_back(root.get());
    else drawOrder_.push_back(root.get());
  }
  std::stable_sort(overlay.begin(), overlay.end(), [](GameObject* a, GameObject* b) {
    return a->getComponent<Canvas>()->sortingOrder < b->getComponent<Canvas>()->sortingOrder;
  });
  drawOrder_.insert(drawOrder_.end(), overlay.begin(), overlay.end());
  std::vector<CoverRoot> order;
  for (GameObject* root : drawOrder_) order.push_back({root, rootPlacement(*root)});
  cover_ = findScreenCover(order, {view.x, view.y, view.width, view.height});
}

void SceneRenderer::setClip(const std::optional<SDL_Rect>& clip) {
  activeClip_ = clip;
  SDL_RenderSetClipRect(renderer_, clip ? &*clip : nullptr);
}

void SceneRenderer::clearArea(const SDL_Rect* area) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_Color barColor = drawColor(bars_, 1);
  SDL_SetRenderDrawColor(renderer_, barColor.r, barColor.g, barColor.b, 255);
  if (area) SDL_RenderFillRect(renderer_, area);
  else SDL_RenderClear(renderer_);
  SDL_Color bg = drawColor(background_, 1);
  SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
  SDL_RenderFillRect(renderer_, &viewRect_);
}

void SceneRenderer::drawRoots() {
  underCover_ = cover_ != nullptr;
  for (GameObject* root : drawOrder_) {
    if (split_ && split_->done) break;
    Context ctx;
    ctx.toScreen = rootPlacement(*root);
    drawTree(*root, ctx, true);
  }
  batcher_.flush();
}

void SceneRenderer::draw(Engine& engine, WindowSize size) {
  beginFrame(engine, size);
  drawWhole(engine);
}

void SceneRenderer::drawWhole(Engine& engine) {
  dropStill();
  split_.reset();
  region_ = nullptr;
  damage_.forgetBoxes();
  setClip(std::nullopt);
  clearArea(nullptr);
  drawRoots();
  endFrame(engine, true);
}

void SceneRenderer::endFrame(Engine& engine, bool whole) {
  setClip(std::nullopt);
  stats_.drawCalls = batcher_.drawCalls();
  stats_.whole = whole;
  // Pictures of what a partial frame did not reach are still on screen: only
  // a whole frame tells what is no longer drawn.
  if (whole) {
    for (auto it = composites_.begin(); it != composites_.end();) {
      bool keep = it->second.used && it->second.object.get() == it->first;
      it->second.used = false;
      it = keep ? std::next(it) : composites_.erase(it);
    }
    if (texts_.size() > 512)
      for (auto it = texts_.begin(); it != texts_.end();) it = it->second.used ? std::next(it) : texts_.erase(it);
    for (auto& [key, t] : texts_) t.used = false;
  }
  textures_.collect();
  damage_.frameDrawn(engine, drawOrder_);
  shown_ = Shown{size_, viewRect_, bars_, background_, cover_};
}

void SceneRenderer::drawChanges(Engine& engine, WindowSize size) {
  beginFrame(engine, size);
  auto same = [](Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; };
  // What a screen cover hid was not drawn: once it goes, everything is.
  const bool sameFrame = shown_ && shown_->size == size && SDL_RectEquals(&shown_->view, &viewRect_) &&
                         same(shown_->bars, bars_) && same(shown_->background, background_) && shown_->cover == cover_;
  std::optional<std::vector<GameObject*>> changed;
  if (sameFrame) changed = damage_.changedSince(drawOrder_);
  if (!changed) {
    lastChanged_.clear();
    return drawWhole(engine);
  }
  if (changed->empty()) {
    // Nothing shown changed: a window that keeps its pixels keeps the frame.
    if (!keepsFrame_ && stillFor_) return drawWhole(engine);
    if (keepsFrame_) {
      stats_.parts = 0;
      endFrame(engine, false);
      return;
    }
  }
  // The scene under the first changed object is kept as a picture while
  // nothing before it changes: the same objects changing two frames running
  // (a drag, a floating logo, a tap's flourish beside them) start it, and it
  // lasts while every change lies at or after it.
  // The same objects two frames running move the picture down to the first
  // of them, so as little as possible is drawn over it.
  GameObject* target = nullptr;
  if (!changed->empty() && *changed == lastChanged_ && changed->front()->activeInHierarchy()) target = changed->front();
  else if (stillFor_ && stillFor_->activeInHierarchy() && !changed->empty() && allFrom(*stillFor_, *changed))
    target = stillFor_;
  lastChanged_ = *changed;
  // A change seen once is drawn whole: pictures cut at the edge of a part
  // would not sample as they do whole, and a kept picture costs a frame.
  if (!target) return drawWhole(engine);
  const SDL_Rect screen{0, 0, size.width, size.height};
  std::vector<SDL_Rect> parts;
  if (keepsFrame_) {
    std::vector<SDL_Rect> boxes;
    for (GameObject* object : *changed) {
      SDL_Rect box = measure(*object);
      if (std::optional<SDL_Rect> was = damage_.recorded(object)) box = boxUnion(box, *was);
      boxes.push_back(box);
    }
    parts = closeOver(*target, mergeBoxes(std::move(boxes)), screen);
  } else {
    parts.push_back(screen);
  }
  if (stillFor_.get() != target && !buildStill(*target)) return drawWhole(engine);
  for (const SDL_Rect& part : parts) {
    setClip(part);
    region_ = &part;
    SDL_RenderCopy(renderer_, still_.get(), &part, &part);
    split_ = splitAround(*target, SplitPart::From);
    drawRoots();
    split_.reset();
  }
  region_ = nullptr;
  // A label's new size resized its whole group, also where nothing was drawn.
  if (sizeGroups_.resized()) return drawWhole(engine);
  stats_.parts = int(parts.size());
  stats_.fromStill = true;
  endFrame(engine, false);
}

bool SceneRenderer::allFrom(const GameObject& target, const std::vector<GameObject*>& changed) const {
  // Where an object comes in drawing order: its root's place, then the
  // sibling index of each object on the way down.
  auto place = [this](const GameObject& o) {
    std::vector<int> path;
    const GameObject* at = &o;
    for (; at->parent(); at = at->parent()) path.push_back(at->siblingIndex());
    auto root = std::find(drawOrder_.begin(), drawOrder_.end(), at);
    path.push_back(int(root - drawOrder_.begin()));
    std::reverse(path.begin(), path.end());
    return path;
  };
  const std::vector<int> from = place(target);
  for (const GameObject* c : changed) {
    if (c == &target || c->isChildOf(&target)) continue;
    // An ancestor of the target changes what lies under it; anything drawn
    // earlier is in the kept picture.
    if (target.isChildOf(c) || place(*c) < from) return false;
  }
  return true;
}

std::vector<SDL_Rect> SceneRenderer::closeOver(GameObject& target, std::vector<SDL_Rect> parts,
                                               const SDL_Rect& screen) {
  // Grow the parts until every picture drawn in one lies wholly inside it:
  // a picture cut at a part's edge would sample differently from whole.
  split_ = splitAround(target, SplitPart::From);
  for (int round = 0; round < 6; ++round) {
    bool grown = false;
    split_->passed = false;
    for (GameObject* root : drawOrder_) closeTree(*root, parts, grown);
    parts = mergeBoxes(std::move(parts));
    if (!grown) break;
    if (round == 5) parts.assign(1, screen);
  }
  split_.reset();
  std::vector<SDL_Rect> onScreen;
  for (const SDL_Rect& r : parts) {
    SDL_Rect cut;
    if (SDL_IntersectRect(&r, &screen, &cut)) onScreen.push_back(cut);
  }
  return onScreen;
}

void SceneRenderer::closeTree(GameObject& object, std::vector<SDL_Rect>& parts, bool& grown) {
  if (!object.activeSelf() || object.isDestroying()) return;
  const Role role = splitRole(object);
  if (role == Role::Skip || role == Role::Stop) return;
  const uint64_t drawn = damage_.drawnRevision();
  // Changed subtrees are in the parts already, where they are and where they were.
  if (object.ownRevision() > drawn) return;
  if (role == Role::Whole && object.revision() <= drawn) {
    std::optional<SDL_Rect> all = damage_.recorded(&object);
    if (!all || std::none_of(parts.begin(), parts.end(), [&](const SDL_Rect& p) { return boxesMeet(p, *all); })) return;
  }
  if (role == Role::Whole)
    if (std::optional<SDL_Rect> own = damage_.recordedOwn(&object))
      for (SDL_Rect& part : parts)
        if (boxesMeet(part, *own)) {
          SDL_Rect both = boxUnion(part, *own);
          if (!SDL_RectEquals(&both, &part)) part = both, grown = true;
        }
  if (const ComposedGroup* g = object.getComponent<ComposedGroup>(); g && g->enabled() && role == Role::Whole) return;
  for (int i = 0; i < object.childCount(); ++i) closeTree(*object.child(i), parts, grown);
}

bool SceneRenderer::contextOf(GameObject& object, Context& ctx) {
  std::vector<GameObject*> chain;
  for (GameObject* p = object.parent(); p; p = p->parent()) chain.push_back(p);
  std::reverse(chain.begin(), chain.end());
  ctx = Context{};
  ctx.toScreen = rootPlacement(chain.empty() ? object : *chain.front());
  for (size_t i = 0; i < chain.size(); ++i) {
    GameObject& a = *chain[i];
    if (!a.activeSelf() || a.isDestroying()) return false;
    if (i > 0) ctx.toScreen = ctx.toScreen * localAffine(a);
    ctx.alpha = alphaThroughGroup(a, ctx.alpha);
    if (const Mask* mask = a.getComponent<Mask>(); mask && mask->enabled() && a.hasRect())
      ctx.clip = intersectClip(ctx.clip, screenBox(ctx.toScreen, localRect(a)));
  }
  return ctx.alpha > 0;
}

SDL_Rect SceneRenderer::measure(GameObject& object) {
  Context ctx;
  if (!contextOf(object, ctx)) return {0, 0, 0, 0};
  measuring_ = true;
  gathered_ = {0, 0, 0, 0};
  drawTree(object, ctx, object.parent() == nullptr);
  measuring_ = false;
  return gathered_;
}

bool SceneRenderer::buildStill(GameObject& target) {
  if (!still_ || !(stillSize_ == size_)) {
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    if (SDL_Window* window = SDL_RenderGetWindow(renderer_)) format = SDL_GetWindowPixelFormat(window);
    // The window's own format, so copying the picture back changes no pixel.
    still_.reset(SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, size_.width, size_.height));
    if (!still_) {
      log::warn("renderer: cannot keep the still scene (", SDL_GetError(), "); drawing it whole");
      return false;
    }
    SDL_SetTextureBlendMode(still_.get(), SDL_BLENDMODE_NONE);
    stillSize_ = size_;
  }
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, still_.get());
  setClip(std::nullopt);
  clearArea(nullptr);
  region_ = nullptr;
  split_ = splitAround(target, SplitPart::Below);
  drawRoots();
  split_.reset();
  SDL_SetRenderTarget(renderer_, previous);
  stillFor_ = &target;
  return true;
}

void SceneRenderer::dropStill() {
  stillFor_ = nullptr;
  still_.reset();
}

SceneRenderer::Split SceneRenderer::splitAround(GameObject& target, SplitPart part) {
  Split split{&target, part, {}, false, false};
  for (const GameObject* p = target.parent(); p; p = p->parent()) split.ancestors.push_back(p);
  return split;
}

SceneRenderer::Role SceneRenderer::splitRole(const GameObject& object) {
  Split& s = *split_;
  if (&object == s.target) {
    if (s.part == SplitPart::Below) {
      s.done = true;
      return Role::Stop;
    }
    s.passed = true;
    return Role::Whole;
  }
  if (std::find(s.ancestors.begin(), s.ancestors.end(), &object) != s.ancestors.end()) return Role::Ancestor;
  if (s.part == SplitPart::Below) return Role::Whole;
  return s.passed ? Role::Whole : Role::Skip;
}

void SceneRenderer::note(const Affine& m, Rect local, const Context& ctx) {
  if (ctx.composing) return;
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (Vector2 c : {Vector2{local.x, local.y}, Vector2{local.x + local.width, local.y},
                    Vector2{local.x, local.y + local.height}, Vector2{local.x + local.width, local.y + local.height}}) {
    Vector2 p = m.apply(c);
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  if (!(x1 >= x0) || !(y1 >= y0)) return;
  // Outward to whole pixels, and one more for filtering at the edges.
  int ix0 = int(std::floor(std::max(x0, -1e6f))) - 1, iy0 = int(std::floor(std::max(y0, -1e6f))) - 1;
  int ix1 = int(std::ceil(std::min(x1, 1e6f))) + 1, iy1 = int(std::ceil(std::min(y1, 1e6f))) + 1;
  SDL_Rect box{ix0, iy0, ix1 - ix0, iy1 - iy0};
  if (ctx.clip) {
    SDL_Rect cut;
    if (!SDL_IntersectRect(&box, &*ctx.clip, &cut)) return;
    box = cut;
  }
  gathered_ = boxUnion(gathered_, box);
}

bool SceneRenderer::holdsCover(const GameObject& object) const {
  for (const GameObject* o = cover_; o; o = o->parent())
    if (o == &object) return true;
  return false;
}

void SceneRenderer::prepareCovered(GameObject& object) {
  if (!object.activeSelf() || object.isDestroying()) return;
  // Hidden under a screen drawn later: not drawn, its pictures decoded ahead
  // for when the cover goes; a composed picture made before is kept.
  covered_.clear();
  sheetsShownBy(object, covered_);
  for (const auto& sheet : covered_) textures_.prepareSoon(sheet);
  if (auto it = composites_.find(&object); it != composites_.end()) it->second.used = true;
  for (int i = 0; i < object.childCount(); ++i) prepareCovered(*object.child(i));
}

void SceneRenderer::drawTree(GameObject& object, const Context& parent, bool isRoot) {
  if (!object.activeSelf() || object.isDestroying()) return;
  // Boxes are kept of what goes on screen, not into composed pictures or measures.
  const bool tracking = !parent.composing && !measuring_;
  const Role role = split_ && !parent.composing && !measuring_ ? splitRole(object) : Role::Whole;
  if (role == Role::Stop) return;
  if (role == Role::Skip) {
    // Drawn in the kept still scene, the cover among them perhaps: what
    // follows is drawn.
    if (underCover_ && holdsCover(object)) underCover_ = false;
    if (std::optional<SDL_Rect> was = damage_.recorded(&object)) gathered_ = boxUnion(gathered_, *was);
    return;
  }
  Context ctx = parent;
  if (!isRoot) ctx.toScreen = parent.toScreen * localAffine(object);
  ctx.moved = parent.moved || object.ownRevision() > damage_.drawnRevision();
  // A composed group's own fade applies when its picture is drawn, not inside it.
  bool composedRoot = isRoot && ctx.composing;
  if (!composedRoot) ctx.alpha = alphaThroughGroup(object, ctx.alpha);
  if (ctx.alpha <= 0) return;
  if (underCover_ && tracking) {
    if (&object == cover_) {
      underCover_ = false;
    } else if (!holdsCover(object)) {
      return prepareCovered(object);
    }
  }
  // Drawing a part again: what did not change and lies outside it is left
  // as the window shows it.
  if (tracking && region_ && role == Role::Whole && !ctx.moved && object.revision() <= damage_.drawnRevision()) {
    std::optional<SDL_Rect> was = damage_.recorded(&object);
    if (!was) return;
    if (!boxesMeet(*was, *region_)) {
      gathered_ = boxUnion(gathered_, *was);
      return;
    }
  }
  if (!tracking) return drawSubtree(object, ctx, role);
  SDL_Rect outer = gathered_;
  gathered_ = {0, 0, 0, 0};
  drawSubtree(object, ctx, role);
  SDL_Rect box = gathered_;
  // An ancestor of the split object was drawn in part: what it covered stays.
  if (role == Role::Ancestor)
    if (std::optional<SDL_Rect> was = damage_.recorded(&object)) box = boxUnion(box, *was);
  damage_.record(&object, box);
  gathered_ = boxUnion(outer, box);
}

void SceneRenderer::drawSubtree(GameObject& object, Context ctx, Role role) {
  // The box of the object's own drawing is kept beside its subtree's.
  auto own = [&](auto&& drawIt) {
    if (ctx.composing || measuring_) return drawIt();
    SDL_Rect before = gathered_;
    gathered_ = {0, 0, 0, 0};
    drawIt();
    damage_.recordOwn(&object, gathered_);
    gathered_ = boxUnion(before, gathered_);
  };
  if (!ctx.composing && role != Role::Ancestor) {
    if (const ComposedGroup* composed = object.getComponent<ComposedGroup>(); composed && composed->enabled()) {
      own([&] { drawComposed(object, ctx); });
      return;
    }
  }
  const Mask* mask = object.getComponent<Mask>();
  bool masking = mask && mask->enabled() && object.hasRect();
  // An ancestor of the split object draws itself below it, never over it.
  // An ancestor of the cover draws itself under it.
  if ((role != Role::Ancestor || split_->part == SplitPart::Below) && !(underCover_ && !ctx.composing && !measuring_))
    own([&] { drawOwn(object, ctx, !masking || mask->showMaskGraphic); });
  if (masking) ctx.clip = intersectClip(ctx.clip, screenBox(ctx.toScreen, localRect(object)));
  if (ctx.clip && (ctx.clip->w <= 0 || ctx.clip->h <= 0)) return;
  for (int i = 0; i < object.childCount(); ++i) {
    drawTree(*object.child(i), ctx, false);
    if (split_ && split_->done) return;
  }
}

void SceneRenderer::drawOwn(const GameObject& object, const Context& ctx, bool images) {
  for (const auto& c : object.components()) {
    if (!c->enabled()) continue;
    if (const auto* image = dynamic_cast<const Image*>(c.get())) {
      if (images) drawImage(object, *image, ctx);
    } else if (const auto* text = dynamic_cast<const Text*>(c.get())) {
      drawText(object, *text, ctx);
      if (const InputField* field = caretShownIn(object, *text)) drawCaret(object, *text, *field, ctx);
    } else if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(c.get())) {
      drawSpriteRenderer(*sprite, ctx);
    }
  }
}

void SceneRenderer::drawTextured(SDL_Texture* texture, Rect local, Rect uv, const Context& ctx, Color color) {
  if (ctx.clip && (ctx.clip->w <= 0 || ctx.clip->h <= 0)) return;
  note(ctx.toScreen, local, ctx);
  if (measuring_) return;
  Mesh& mesh = batcher_.begin(texture, ctx.clip);
  appendQuads(mesh, {{local, uv}}, ctx.toScreen, drawColor(color, ctx.alpha));
}

void SceneRenderer::drawImage(const GameObject& object, const Image& image, const Context& outer) {
  Color tinted = times(image.color, image.stateTint);
  if (tinted.a <= 0) return;
  Rect rect = localRect(object);
  if (rect.width == 0 || rect.height == 0) return;
  if (outer.clip && (outer.clip->w <= 0 || outer.clip->h <= 0)) return;
  SDL_Color color = drawColor(tinted, outer.alpha);
  bool mirrored = layoutMirrored(object);
  Context ctx = outer;
  if (mirrored && image.mirrorsWithLayout) {
    float cx = rect.x + rect.width / 2;
    ctx.toScreen = outer.toScreen * Affine::translate(cx, 0) * Affine::scale(-1, 1) * Affine::translate(-cx, 0);
  }
  if (!image.sprite) {
    if (measuring_) return note(ctx.toScreen, rect, ctx);
    if (ctx.toScreen.axisAligned()) {
      note(ctx.toScreen, rect, ctx);
      Vector2 a = ctx.toScreen.apply({rect.x, rect.y}), b = ctx.toScreen.apply({rect.x + rect.width, rect.y + rect.height});
      SDL_FRect r{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
      batcher_.fill(r, color, ctx.clip);
    } else {
      drawTextured(white_.get(), rect, {0, 0, 1, 1}, ctx, tinted);
    }
    return;
  }
  const Sprite& sprite = *image.sprite;
  if (image.preserveAspect) rect = keepAspect(rect, sprite.box);
  note(ctx.toScreen, rect, ctx);
  if (measuring_) return;
  // A picture wholly outside its masks (a panel's rows scrolled away) is not
  // drawn, so its sheet is never decoded for it.
  if (outsideClip(ctx.clip, ctx.toScreen, rect)) return;
  TextureStore::Found tex = textures_.textureFor(sprite);
  if (!tex.texture) return;
  std::vector<Quad> quads;
  if (tex.checker) quads.push_back({rect, {0, 0, 1, 1}});
  else quads = spriteQuads(sprite, rect, image.type, tex.width, tex.height);
  if (quads.empty()) return;
  Mesh& mesh = batcher_.begin(tex.texture, ctx.clip);
  if (image.type == ImageType::Filled && image.fillMethod == FillMethod::Radial360) {
    for (const Quad& q : quads)
      appendRadial(mesh, q, ctx.toScreen, color, image.fillOrigin, image.fillClockwise, image.fillAmount);
    return;
  }
  if (image.type == ImageType::Filled) {
    // A bar filling from the left fills from the right where the layout is
    // mirrored (a picture flipped with the layout is mirrored already).
    int origin = image.fillOrigin;
    if (image.fillMethod == FillMethod::Horizontal && mirrored && !image.mirrorsWithLayout)
      origin = origin == 0 ? 1 : 0;
    quads = fillQuads(quads, rect, image.fillMethod, origin, image.fillAmount);
  }
  // Nine pieces side by side must meet on the same pixel edges.
  appendQuads(mesh, quads, ctx.toScreen, color, quads.size() > 1 && ctx.toScreen.axisAligned());
}

void SceneRenderer::drawSpriteRenderer(const SpriteRenderer& r, const Context& ctx) {
  if (!r.sprite || r.color.a <= 0) return;
  const Sprite& sprite = *r.sprite;
  Rect rect = spriteRendererRect(r);
  Context flipped = ctx;
  flipped.toScreen = ctx.toScreen * Affine::scale(r.flipX ? -1 : 1, r.flipY ? -1 : 1);
  note(flipped.toScreen, rect, ctx);
  if (measuring_) return;
  if (outsideClip(ctx.clip, ctx.toScreen, rect)) return;
  TextureStore::Found tex = textures_.textureFor(sprite);
  if (!tex.texture) return;
  std::vector<Quad> quads;
  if (tex.checker) quads.push_back({rect, {0, 0, 1, 1}});
  else quads = spriteQuads(sprite, rect, ImageType::Simple, tex.width, tex.height);
  if (quads.empty() || (ctx.clip && (ctx.clip->w <= 0 || ctx.clip->h <= 0))) return;
  appendQuads(batcher_.begin(tex.texture, ctx.clip), quads, flipped.toScreen, drawColor(r.color, ctx.alpha));
}

void SceneRenderer::drawText(const GameObject& object, const Text& text, const Context& ctx) {
  if (text.text.empty() || text.color.a <= 0) return;
  Rect rect = localRect(object);
  float scale = pixelScale(ctx.toScreen);
  if (rect.width <= 0 || rect.height <= 0 || scale <= 0) return;
  PixelLabel label = pixelLabel(object, text, scale);
  int boxW = label.boxWidth, boxH = label.boxHeight;
  TextStyle& style = label.style;
  // One size for the whole group, the one at which every label of it fits.
  if (!text.sizeGroup.empty()) style.pixelSize = sizeGroups_.pixelSize(object, text, scale);
  std::string key = text.text + '\x1e' + std::to_string(style.pixelSize) + ',' + std::to_string(style.minSize) + ',' +
                    std::to_string(int(style.bestFit)) + std::to_string(int(style.wrap)) +
                    std::to_string(int(style.align)) + std::to_string(int(text.alignment)) + ',' +
                    std::to_string(int(style.lineSpacing * 1000)) + ',' + std::to_string(style.outline) + ',' +
                    std::to_string(boxW) + 'x' + std::to_string(boxH);
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    const RenderedText& r = text_.render(text.text, style, boxW, boxH);
    TextTextures t;
    auto upload = [&](SDL_Surface* s, int& w, int& h) {
      if (!s) return TexturePtr();
      w = s->w, h = s->h;
      TexturePtr tex(SDL_CreateTextureFromSurface(renderer_, s));
      if (tex) SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
      return tex;
    };
    t.fill = upload(r.fill.get(), t.fillW, t.fillH);
    t.outline = upload(r.outline.get(), t.outlineW, t.outlineH);
    t.x = r.x, t.y = r.y, t.outlinePx = style.outline;
    it = texts_.emplace(key, std::move(t)).first;
  }
  TextTextures& t = it->second;
  t.used = true;
  if (!t.fill) return;
  // Picture pixels (top-left of the box, y down) back to local units (y up).
  auto placed = [&](int px, int py, int w, int h) {
    return Rect{rect.x + px / scale, rect.y + rect.height - (py + h) / scale, w / scale, h / scale};
  };
  Rect fill = placed(t.x, t.y, t.fillW, t.fillH);
  if (text.shadow) {
    Rect s = fill;
    s.x += text.shadowDistance.x, s.y += text.shadowDistance.y;
    drawTextured(t.fill.get(), s, {0, 0, 1, 1}, ctx, text.shadowColor);
  }
  if (t.outline) {
    Rect o = placed(t.x - t.outlinePx, t.y - t.outlinePx, t.outlineW, t.outlineH);
    drawTextured(t.outline.get(), o, {0, 0, 1, 1}, ctx, text.outlineColor);
  }
  drawTextured(t.fill.get(), fill, {0, 0, 1, 1}, ctx, text.color);
}

void SceneRenderer::drawCaret(const GameObject& object, const Text& text, const InputField& field, const Context& ctx) {
  float scale = pixelScale(ctx.toScreen);
  Rect rect = localRect(object);
  if (rect.width <= 0 || rect.height <= 0 || scale <= 0) return;
  PixelLabel label = pixelLabel(object, text, scale);
  if (!text.sizeGroup.empty()) label.style.pixelSize = sizeGroups_.pixelSize(object, text, scale);
  drawTextured(white_.get(), caretBox(text_, object, field, label, scale), {0, 0, 1, 1}, ctx, text.color);
}

std::optional<Rect> SceneRenderer::subtreeBounds(GameObject& object, const Affine& toGroup) {
  return layerBounds(object, toGroup, 0, object.childCount(), true);
}

std::optional<Rect> SceneRenderer::layerBounds(GameObject& object, int from, int to, bool withOwn) {
  return layerBounds(object, Affine{}, from, to, withOwn);
}

std::optional<Rect> SceneRenderer::layerBounds(GameObject& object, const Affine& toGroup, int from, int to,
                                               bool withOwn) {
  std::optional<Rect> bounds;
  auto grow = [&](const Affine& m, Rect r) {
    for (Vector2 c : {Vector2{r.x, r.y}, Vector2{r.x + r.width, r.y}, Vector2{r.x, r.y + r.height},
                      Vector2{r.x + r.width, r.y + r.height}}) {
      Vector2 p = m.apply(c);
      if (!bounds) bounds = Rect{p.x, p.y, 0, 0};
      float x1 = std::max(bounds->x + bounds->width, p.x), y1 = std::max(bounds->y + bounds->height, p.y);
      bounds->x = std::min(bounds->x, p.x), bounds->y = std::min(bounds->y, p.y);
      bounds->width = x1 - bounds->x, bounds->height = y1 - bounds->y;
    }
  };
  if (withOwn && drawsSomething(object)) {
    if (object.hasRect()) grow(toGroup, localRect(object));
    if (const auto* r = object.getComponent<SpriteRenderer>(); r && r->sprite) grow(toGroup, spriteRendererRect(*r));
  }
  for (int i = from; i < to; ++i) {
    GameObject& child = *object.child(i);
    if (!child.activeSelf()) continue;
    if (auto b = subtreeBounds(child, toGroup * localAffine(child))) grow(Affine{}, *b);
  }
  return bounds;
}

bool SceneRenderer::compositeAtlasWasteful() const {
  long used = 0;
  for (const auto& [object, c] : composites_)
    if (c.place) used += long(c.place->w + 2) * (c.place->h + 2);
  return used < compositeAtlas_->allocatedArea() * 3 / 4;
}

namespace {

// The picture of a group with layers in `bounds` (local units), and the
// pixels a unit it is composed at. Where `toScreen` maps the group's axes
// onto the screen's at that scale, the bounds grow to whole screen pixels:
// the layers are then composed at the same places between pixels as they
// would be drawn on screen, and the picture lands pixel for pixel, so it is
// the same picture as its layers drawn one by one (composed between pixels,
// or a pixel wider than its place, it was resampled and its soft edges
// moved by up to half a pixel).
struct PictureBounds {
  Rect bounds;
  float scale;
};

PictureBounds pictureBounds(Rect bounds, const Affine& toScreen) {
  float scale = pixelScale(toScreen);
  const float limit = kMaxCompositeSide / std::max(bounds.width, bounds.height);
  if (scale > limit) return {bounds, limit};  // drawn at a lower resolution anyway
  const Affine& m = toScreen;
  if (!m.axisAligned() || std::fabs(std::fabs(m.a) - scale) > 1e-4f * scale ||
      std::fabs(std::fabs(m.d) - scale) > 1e-4f * scale) {
    return {bounds, scale};
  }
  Vector2 p = m.apply({bounds.x, bounds.y}), q = m.apply({bounds.x + bounds.width, bounds.y + bounds.height});
  // A corner within a thousandth of a pixel of the grid is on it.
  float x0 = std::floor(std::min(p.x, q.x) + 1e-3f), x1 = std::ceil(std::max(p.x, q.x) - 1e-3f);
  float y0 = std::floor(std::min(p.y, q.y) + 1e-3f), y1 = std::ceil(std::max(p.y, q.y) - 1e-3f);
  float lx0 = (x0 - m.tx) / m.a, lx1 = (x1 - m.tx) / m.a, ly0 = (y0 - m.ty) / m.d, ly1 = (y1 - m.ty) / m.d;
  return {{std::min(lx0, lx1), std::min(ly0, ly1), std::fabs(lx1 - lx0), std::fabs(ly1 - ly0)}, scale};
}

// Pixels across `length` units at `scale`; a length on the pixel grid is its
// whole number of pixels.
int pixelsAcross(float length, float scale) { return std::max(1, int(std::ceil(length * scale - 1e-3f))); }

}  // namespace

bool SceneRenderer::composePixels(GameObject& object, int from, int to, bool withOwn, Rect bounds, float scale,
                                  std::vector<uint8_t>& px, int& w, int& h) {
  w = pixelsAcross(bounds.width, scale), h = pixelsAcross(bounds.height, scale);
  TexturePtr target(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, w, h));
  if (!target) {
    log::error("renderer: cannot make a ", w, "x", h, " picture for ", object.name(), ": ", SDL_GetError());
    return false;
  }
  batcher_.flush();
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, target.get());
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  Context inner;
  inner.composing = true;
  inner.toScreen = Affine{scale, 0, 0, -scale, -bounds.x * scale, (bounds.y + bounds.height) * scale};
  if (withOwn && from == 0 && to == object.childCount()) {
    drawTree(object, inner, true);
  } else {
    if (withOwn) drawOwn(object, inner, true);
    for (int i = from; i < to; ++i) drawTree(*object.child(i), inner, false);
  }
  batcher_.flush();
  // Blending into a clear target leaves colours multiplied by their alpha;
  // dividing it out again makes the picture blend like its layers did.
  px.assign(size_t(w) * h * 4, 0);
  bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, px.data(), w * 4) == 0;
  SDL_SetRenderTarget(renderer_, previous);
  // Back on the frame, under the part being drawn.
  SDL_RenderSetClipRect(renderer_, activeClip_ ? &*activeClip_ : nullptr);
  if (!read) {
    log::error("renderer: cannot read back the picture of ", object.name(), ": ", SDL_GetError());
    return false;
  }
  for (size_t i = 0; i < px.size(); i += 4) {
    int a = px[i + 3];
    if (a == 0 || a == 255) continue;
    for (int k = 0; k < 3; ++k) px[i + k] = uint8_t(std::min(255, (px[i + k] * 255 + a / 2) / a));
  }
  return true;
}

bool SceneRenderer::rebuildComposite(GameObject& object, Composite& c, const Affine& toScreen) {
  std::optional<Rect> layers = subtreeBounds(object, Affine{});
  c.texture.reset();
  c.hotLayer = -1;
  c.below = {};
  c.above = {};
  if (!layers || layers->width <= 0 || layers->height <= 0) {
    c.place.reset();
    return false;
  }
  const auto [bounds, scale] = pictureBounds(*layers, toScreen);
  std::vector<uint8_t> px;
  int w = 0, h = 0;
  if (!composePixels(object, 0, object.childCount(), true, bounds, scale, px, w, h)) return false;
  c.bounds = bounds;
  c.width = w, c.height = h;
  if (!compositeAtlas_ && shareComposites_) {
    SDL_RendererInfo info;
    int side = 2048;
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0)
      side = std::min(side, std::min(info.max_texture_width, info.max_texture_height));
    compositeAtlas_ = std::make_unique<CompositeAtlas>(renderer_, side);
  }
  if (!shareComposites_) c.place.reset();
  else if (!c.place || c.place->w < w || c.place->h < h) c.place = compositeAtlas_->allocate(w, h);
  if (c.place && compositeAtlas_->upload(*c.place, px.data(), w, h)) return true;
  c.place.reset();
  c.texture = makeTexture(renderer_, px.data(), w, h);
  return c.texture != nullptr;
}

SceneRenderer::Composite::Part SceneRenderer::composeLayers(GameObject& object, int from, int to, bool withOwn,
                                                            const Affine& toScreen) {
  Composite::Part part;
  std::optional<Rect> layers = layerBounds(object, from, to, withOwn);
  if (!layers || layers->width <= 0 || layers->height <= 0) return part;
  const auto [bounds, scale] = pictureBounds(*layers, toScreen);
  std::vector<uint8_t> px;
  int w = 0, h = 0;
  if (!composePixels(object, from, to, withOwn, bounds, scale, px, w, h)) return part;
  part.texture = makeTexture(renderer_, px.data(), w, h);
  part.bounds = bounds;
  return part;
}

void SceneRenderer::drawSplit(GameObject& object, const Composite& c, const Context& ctx) {
  ++stats_.composedDrawn;
  if (c.below.texture) drawTextured(c.below.texture.get(), c.below.bounds, {0, 0, 1, 1}, ctx, Color{1, 1, 1, 1});
  drawTree(*object.child(c.hotLayer), ctx, false);
  if (c.above.texture) drawTextured(c.above.texture.get(), c.above.bounds, {0, 0, 1, 1}, ctx, Color{1, 1, 1, 1});
}

void SceneRenderer::drawComposed(GameObject& object, const Context& ctx) {
  if (measuring_) {
    // The picture covers the group's bounds, as made when it is composed.
    if (std::optional<Rect> bounds = subtreeBounds(object, Affine{})) note(ctx.toScreen, *bounds, ctx);
    return;
  }
  uint64_t own = 0x5eed;
  // The picture depends on the layers and the root's own drawing, not on its fade.
  for (const auto& comp : object.components())
    if (!dynamic_cast<const CanvasGroup*>(comp.get())) own = hashMix(own, comp->enabled() ? comp->drawSignature() : 7);
  std::vector<uint64_t> revisions(size_t(object.childCount()));
  uint64_t key = own;
  for (int i = 0; i < object.childCount(); ++i) key = hashMix(key, revisions[size_t(i)] = object.child(i)->revision());
  float scale = pixelScale(ctx.toScreen);
  Composite& c = composites_[&object];
  if (c.object.get() != &object) c = Composite{};
  c.object = &object;
  c.used = true;
  const bool sameScale = std::fabs(c.scale - scale) <= 0.01f * scale;
  const bool made = c.texture || c.place || c.hotLayer >= 0;
  if (made && sameScale && c.contentKey != key && c.ownKey == own && c.layerRevisions.size() == revisions.size() &&
      ctx.alpha >= 1 && !object.getComponent<Mask>()) {
    // One layer changed alone (a colour, an opacity being set): the rest stays composed.
    int changed = -1, count = 0;
    for (size_t i = 0; i < revisions.size(); ++i)
      if (revisions[i] != c.layerRevisions[i]) changed = int(i), ++count;
    if (count == 1) {
      if (c.hotLayer != changed) {
        c.below = composeLayers(object, 0, changed, true, ctx.toScreen);
        c.above = composeLayers(object, changed + 1, object.childCount(), false, ctx.toScreen);
        c.hotLayer = changed;
        c.texture.reset();
        c.place.reset();
        ++stats_.composedSplit;
      }
      c.contentKey = key;
      c.layerRevisions = std::move(revisions);
      drawSplit(object, c, ctx);
      return;
    }
  }
  bool stale = !made || c.contentKey != key || !sameScale || (c.hotLayer >= 0 && ctx.alpha < 1);
  if (stale) {
    c.contentKey = key;
    c.ownKey = own;
    c.layerRevisions = std::move(revisions);
    rebuildComposite(object, c, ctx.toScreen);
    c.scale = scale;
    ++stats_.composedRebuilt;
  }
  if (c.hotLayer >= 0) {
    drawSplit(object, c, ctx);
    return;
  }
  if (c.place) {
    ++stats_.composedDrawn;
    const SDL_Rect source{c.place->x, c.place->y, c.width, c.height};
    if (copyComposites_ && copyPixelForPixel(compositeAtlas_->texture(), source, c.bounds, ctx)) return;
    float side = float(compositeAtlas_->side());
    Rect uv{c.place->x / side, c.place->y / side, c.width / side, c.height / side};
    drawTextured(compositeAtlas_->texture(), c.bounds, uv, ctx, Color{1, 1, 1, 1});
    return;
  }
  if (!c.texture) return;
  ++stats_.composedDrawn;
  if (copyComposites_ && copyPixelForPixel(c.texture.get(), {0, 0, c.width, c.height}, c.bounds, ctx)) return;
  drawTextured(c.texture.get(), c.bounds, {0, 0, 1, 1}, ctx, Color{1, 1, 1, 1});
}

bool SceneRenderer::copyPixelForPixel(SDL_Texture* texture, const SDL_Rect& source, Rect local, const Context& ctx) {
  const Affine& m = ctx.toScreen;
  // Upright: x to the right, y (up in local units) down the screen.
  if (m.b != 0 || m.c != 0 || m.a <= 0 || m.d >= 0) return false;
  const float w = m.a * local.width, h = -m.d * local.height;
  if (std::fabs(w - float(source.w)) > 0.01f || std::fabs(h - float(source.h)) > 0.01f) return false;
  if (ctx.clip && (ctx.clip->w <= 0 || ctx.clip->h <= 0)) return true;
  note(m, local, ctx);
  // Between pixels (a list scrolled by a fraction of one) it lands on the
  // nearest: moved by under half a pixel rather than resampled.
  const Vector2 corner = m.apply({local.x, local.y + local.height});
  SDL_Rect to{int(std::lround(corner.x)), int(std::lround(corner.y)), source.w, source.h};
  SDL_Rect from = source;
  if (ctx.clip) {
    // A mask cuts whole pixels off both rectangles alike.
    SDL_Rect cut;
    if (!SDL_IntersectRect(&to, &*ctx.clip, &cut)) return true;
    from = {source.x + cut.x - to.x, source.y + cut.y - to.y, cut.w, cut.h};
    to = cut;
  }
  batcher_.flush();
  const Uint8 alpha = drawColor(Color{1, 1, 1, 1}, ctx.alpha).a;
  SDL_SetTextureAlphaMod(texture, alpha);
  SDL_RenderCopy(renderer_, texture, &from, &to);
  SDL_SetTextureAlphaMod(texture, 255);
  batcher_.countCall();
  return true;
}

}  // namespace lf::sdl
