// Drawing a dress-up scene: 25 characters of 23 layers each, every layer a
// picture of one sheet atlas, in a 1080 x 1920 window (SDL's offscreen
// driver and software renderer when there is no display).
//
//   Baseline            SDL alone: the same 575 textured quads in one
//                       SDL_RenderGeometry call a frame (the baseline of
//                       Scene/Layers, which draws the same)
//   Baseline/CachedPictures SDL alone drawing 25 cached pictures of the
//                       characters, each composed once by SDL from the same
//                       quads (the baseline of Scene/Composed)
//   Paired/ComposedAgainstCachedPictures the two above taking turns in one
//                       run (bench/paired.h), with the share of pixels of
//                       the two frames more than 8/255 apart
//   Scene/Composed      the game's path: each character composed once into
//                       one texture, then drawn as one quad a frame
//   Scene/ComposedShared the same with the composed pictures in one shared
//                       texture (one batch; the choice on GPU renderers)
//   Scene/Layers        the renderer drawing every layer each frame (batched)
//   Scene/OneChanging   the composed scene with one character changing
//                       every frame (its picture is composed again)
//   Scene/OneLayerSet   the composed scene with one layer of one character
//                       changing every frame (a colour or opacity being set:
//                       the layers around it stay composed)
// Each reports frames per second ("fps") of real time, since a GPU renderer
// draws while the processor waits.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "paired.h"
#include "platform/core/composed_group.h"
#include "platform/core/engine.h"
#include "platform/core/graphics.h"
#include "platform/sdl/png_io.h"
#include "platform/sdl/sdl_frontend.h"
#include "platform/services/log.h"
#include "platform/ui/layout.h"

namespace {

using namespace lf;
using namespace lf::sdl;

constexpr int kCharacters = 25;
constexpr int kLayers = 23;
constexpr float kPixelsPerUnit = 0.4f;
const Vector2 kArtBox{1000, 1400};

// One atlas of 23 trimmed layer pictures, each a soft-edged blob of its own
// colour placed somewhere in the 1000 x 1400 art box.
struct Atlas {
  std::shared_ptr<Sheet> sheet;
  RgbaImage image;
};

Atlas makeAtlas(const std::filesystem::path& file) {
  Atlas atlas;
  atlas.sheet = std::make_shared<Sheet>();
  Sheet& sheet = *atlas.sheet;
  sheet.path = "bench/layers";
  sheet.atlasFile = file.string();
  sheet.pixelsPerUnit = kPixelsPerUnit;
  const int side = 2048;
  atlas.image.width = atlas.image.height = side;
  atlas.image.pixels.assign(size_t(side) * side * 4, 0);
  int x = 0, y = 0, rowHeight = 0;
  for (int i = 0; i < kLayers; ++i) {
    int w = 120 + (i * 37) % 260, h = 140 + (i * 53) % 400;
    if (x + w > side) x = 0, y += rowHeight + 2, rowHeight = 0;
    uint8_t r = uint8_t(60 + (i * 71) % 190), g = uint8_t(60 + (i * 113) % 190), b = uint8_t(60 + (i * 29) % 190);
    for (int py = 0; py < h; ++py)
      for (int px = 0; px < w; ++px) {
        float dx = (px + 0.5f) / w * 2 - 1, dy = (py + 0.5f) / h * 2 - 1;
        float d = dx * dx + dy * dy;
        uint8_t* p = &atlas.image.pixels[(size_t(y + py) * side + x + px) * 4];
        p[0] = r, p[1] = g, p[2] = b;
        p[3] = d < 0.8f ? 255 : d < 1 ? uint8_t((1 - d) / 0.2f * 255) : 0;
      }
    Sprite s;
    s.name = "layer_" + std::to_string(i);
    s.rect = {float(x), float(y), float(w), float(h)};
    Vector2 size{w / kPixelsPerUnit, h / kPixelsPerUnit};
    s.offset = {std::fmod(i * 97.0f, kArtBox.x - size.x), std::fmod(i * 131.0f, kArtBox.y - size.y)};
    s.box = kArtBox;
    s.pixelsPerUnit = kPixelsPerUnit;
    s.sheet = &sheet;
    s.indexInSheet = i;
    sheet.sprites.push_back(s);
    x += w + 2;
    rowHeight = std::max(rowHeight, h);
  }
  sheet.atlasWidth = sheet.atlasHeight = side;
  writePng(file, atlas.image);
  return atlas;
}

// Where character c stands on the canvas (lower-left corner, canvas units).
Rect characterRect(int c) {
  const float w = 1080.0f / 5, h = 1920.0f / 5;
  float boxW = h * kArtBox.x / kArtBox.y;
  return {-540 + (c % 5) * w + (w - boxW) / 2, -960 + float(c / 5) * h, boxW, h};
}

struct Window {
  std::unique_ptr<SdlFrontend> frontend;
  Atlas atlas;
};

Window& window() {
  static Window w = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    log::setStderr(false);
    Window out;
    FrontendOptions options;
    options.size = {1080, 1920};
    options.assets = LF_BENCH_ASSET_ROOT;
    out.frontend = SdlFrontend::open(options);
    if (out.frontend) out.frontend->setWaitWhenIdle(false);
    std::filesystem::path dir = std::filesystem::path(LF_BENCH_TMP_ROOT) / "render";
    std::filesystem::create_directories(dir);
    out.atlas = makeAtlas(dir / "layers.png");
    return out;
  }();
  return w;
}

// A scene of the 25 characters, composed or not.
struct Scene {
  std::unique_ptr<Engine> engine = std::make_unique<Engine>();
  std::vector<GameObject*> characters;
};

std::unique_ptr<Scene> makeScene(bool composed) {
  auto scene = std::make_unique<Scene>();
  Engine& e = *scene->engine;
  GameObject* canvas = e.createObject("Canvas");
  canvas->ensureRect();
  canvas->addComponent<Canvas>();
  GameObject* bg = e.createObject("Fondo", canvas);
  bg->ensureRect().sizeDelta = {1080, 1920};
  bg->addComponent<Image>()->color = {0.95f, 0.9f, 1, 1};
  const Sheet& sheet = *window().atlas.sheet;
  for (int c = 0; c < kCharacters; ++c) {
    Rect r = characterRect(c);
    GameObject* root = e.createObject("Personaje" + std::to_string(c), canvas);
    root->ensureRect().sizeDelta = {r.width, r.height};
    setAnchoredPosition(*root, {r.x + r.width / 2, r.y + r.height / 2});
    if (composed) root->addComponent<ComposedGroup>();
    for (int l = 0; l < kLayers; ++l) {
      GameObject* layer = e.createObject("capa" + std::to_string(l), root);
      RectTransform& lr = layer->ensureRect();
      lr.anchorMin = {0, 0};
      lr.anchorMax = {1, 1};
      lr.sizeDelta = {0, 0};
      Image* image = layer->addComponent<Image>();
      image->sprite = std::shared_ptr<const Sprite>(window().atlas.sheet, &sheet.sprites[l]);
      image->color = {1, 1, 1, l % 5 == 0 ? 0.8f : 1.0f};
    }
    scene->characters.push_back(root);
  }
  layoutScene(e);
  return scene;
}

enum class Change { None, OneCharacterEachFrame, OneLayer };

void drawFrames(benchmark::State& state, Scene& scene, Change change) {
  SdlFrontend& f = *window().frontend;
  f.invalidate();
  f.present(*scene.engine);  // the first frame composes every character
  int frame = 0;
  for (auto _ : state) {
    if (change != Change::None) {
      GameObject* c = scene.characters[change == Change::OneLayer ? 0 : frame % kCharacters];
      Image* layer = c->child(3)->getComponent<Image>();
      layer->setColor({1, float(frame % 7) / 7, 1, 1});
      scene.engine->refreshRevisions();
    }
    f.invalidate();
    f.present(*scene.engine);
    ++frame;
  }
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["drawCalls"] = f.stats().drawCalls;
  state.counters["rebuilt"] = f.stats().composedRebuilt;
  state.counters["split"] = f.stats().composedSplit;
}

// The quads of character c's layers in window pixels (canvas = window
// here), from (`left`, `top`): six indices a quad.
void addCharacterQuads(int c, float left, float top, std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) {
  const Sheet& sheet = *window().atlas.sheet;
  float W = float(sheet.atlasWidth), H = float(sheet.atlasHeight);
  Rect r = characterRect(c);
  float sx = r.width / kArtBox.x, sy = r.height / kArtBox.y;
  for (int l = 0; l < kLayers; ++l) {
    const Sprite& s = sheet.sprites[l];
    float x0 = left + s.offset.x * sx, y0 = top + s.offset.y * sy;
    float x1 = x0 + s.rect.width / kPixelsPerUnit * sx, y1 = y0 + s.rect.height / kPixelsPerUnit * sy;
    float u0 = s.rect.x / W, v0 = s.rect.y / H, u1 = (s.rect.x + s.rect.width) / W, v1 = (s.rect.y + s.rect.height) / H;
    Uint8 a = l % 5 == 0 ? 204 : 255;
    SDL_Color col{255, 255, 255, a};
    int base = int(vertices.size());
    vertices.push_back({{x0, y0}, col, {u0, v0}});
    vertices.push_back({{x1, y0}, col, {u1, v0}});
    vertices.push_back({{x1, y1}, col, {u1, v1}});
    vertices.push_back({{x0, y1}, col, {u0, v1}});
    for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
  }
}

SDL_FRect windowRectOf(int c) {
  Rect r = characterRect(c);
  return {r.x + 540, 960 - (r.y + r.height), r.width, r.height};
}

// SDL alone keeping each character as one picture: its layers drawn once into
// a texture of its own (blended into clear pixels, then the colours divided
// by their alpha again so the picture blends like its layers), and the 25
// pictures drawn over the backdrop each frame.
class CachedPictures {
 public:
  CachedPictures() {
    SDL_Renderer* renderer = window().frontend->renderer();
    const Atlas& atlas = window().atlas;
    TexturePtr sheet = makeTexture(renderer, atlas.image.pixels.data(), atlas.image.width, atlas.image.height);
    for (int c = 0; c < kCharacters; ++c) {
      // Each picture covers whole window pixels, its layers at their places
      // between pixels, so it is drawn pixel for pixel.
      SDL_FRect at = windowRectOf(c);
      float left = std::floor(at.x), top = std::floor(at.y);
      int w = int(std::ceil(at.x + at.w) - left), h = int(std::ceil(at.y + at.h) - top);
      TexturePtr target(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, w, h));
      SDL_SetRenderTarget(renderer, target.get());
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
      SDL_RenderClear(renderer);
      std::vector<SDL_Vertex> vertices;
      std::vector<int> indices;
      addCharacterQuads(c, at.x - left, at.y - top, vertices, indices);
      SDL_RenderGeometry(renderer, sheet.get(), vertices.data(), int(vertices.size()), indices.data(),
                         int(indices.size()));
      std::vector<uint8_t> px(size_t(w) * h * 4);
      SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, px.data(), w * 4);
      SDL_SetRenderTarget(renderer, nullptr);
      for (size_t i = 0; i < px.size(); i += 4) {
        int a = px[i + 3];
        if (a == 0 || a == 255) continue;
        for (int k = 0; k < 3; ++k) px[i + k] = uint8_t(std::min(255, (px[i + k] * 255 + a / 2) / a));
      }
      pictures_.push_back(makeTexture(renderer, px.data(), w, h));
      places_.push_back({left, top, float(w), float(h)});
    }
  }
  void draw(bool present = true) {
    SDL_Renderer* renderer = window().frontend->renderer();
    SDL_SetRenderDrawColor(renderer, 242, 230, 255, 255);
    SDL_RenderClear(renderer);
    for (size_t i = 0; i < pictures_.size(); ++i) SDL_RenderCopyF(renderer, pictures_[i].get(), nullptr, &places_[i]);
    if (present) SDL_RenderPresent(renderer);
  }

 private:
  std::vector<TexturePtr> pictures_;
  std::vector<SDL_FRect> places_;
};

// Share of pixels whose colour differs by more than 8/255 in some channel.
double shareApart(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  size_t apart = 0;
  for (size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4) {
    for (int k = 0; k < 3; ++k) {
      if (std::abs(int(a[i + k]) - int(b[i + k])) > 8) {
        ++apart;
        break;
      }
    }
  }
  return double(apart) / double(a.size() / 4);
}

std::vector<uint8_t> windowPixels() {
  SDL_Renderer* renderer = window().frontend->renderer();
  std::vector<uint8_t> px(size_t(1080) * 1920 * 4);
  SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, px.data(), 1080 * 4);
  return px;
}

void BM_Baseline_CachedPictures(benchmark::State& state) {
  if (!window().frontend) return state.SkipWithError("no window");
  CachedPictures pictures;
  for (auto _ : state) pictures.draw();
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_Paired_ComposedAgainstCachedPictures(benchmark::State& state) {
  if (!window().frontend) return state.SkipWithError("no window");
  SdlFrontend& f = *window().frontend;
  SceneRenderer& renderer = f.sceneRenderer();
  const bool before = renderer.sharesComposedTextures();
  renderer.setShareComposedTextures(state.range(0) != 0);
  auto scene = makeScene(true);
  CachedPictures pictures;
  f.invalidate();
  f.present(*scene->engine);
  const RgbaImage ours = f.readFrame();
  pictures.draw(false);
  const std::vector<uint8_t> theirs = windowPixels();
  SDL_RenderPresent(f.renderer());
  lf::bench::runPaired(
      state,
      [&] {
        f.invalidate();
        f.present(*scene->engine);
      },
      [&] { pictures.draw(); }, {.rounds = 11, .batchSeconds = 0.3});
  state.counters["apart_share"] = shareApart(ours.pixels, theirs);
  state.counters["rebuilt"] = f.stats().composedRebuilt;
  renderer.setShareComposedTextures(before);
  state.SetLabel(state.range(0) ? "shared texture" : "a texture each");
}

void BM_Baseline_OneGeometryCall(benchmark::State& state) {
  Window& w = window();
  if (!w.frontend) return state.SkipWithError("no window");
  SDL_Renderer* renderer = w.frontend->renderer();
  TexturePtr texture = makeTexture(renderer, w.atlas.image.pixels.data(), w.atlas.image.width, w.atlas.image.height);
  // The same quads the scene's layers cover.
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  for (int c = 0; c < kCharacters; ++c) {
    SDL_FRect at = windowRectOf(c);
    addCharacterQuads(c, at.x, at.y, vertices, indices);
  }
  for (auto _ : state) {
    SDL_SetRenderDrawColor(renderer, 242, 230, 255, 255);
    SDL_RenderClear(renderer);
    SDL_RenderGeometry(renderer, texture.get(), vertices.data(), int(vertices.size()), indices.data(),
                       int(indices.size()));
    SDL_RenderPresent(renderer);
  }
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["quads"] = double(indices.size() / 6);
}

void BM_Scene_Composed(benchmark::State& state) {
  if (!window().frontend) return state.SkipWithError("no window");
  auto scene = makeScene(true);
  drawFrames(state, *scene, Change::None);
}

void BM_Scene_ComposedShared(benchmark::State& state) {
  if (!window().frontend) return state.SkipWithError("no window");
  SceneRenderer& renderer = window().frontend->sceneRenderer();
  bool before = renderer.sharesComposedTextures();
  renderer.setShareComposedTextures(true);
  auto scene = makeScene(true);
  drawFrames(state, *scene, Change::None);
  renderer.setShareComposedTextures(before);
}

void BM_Scene_Layers(benchmark::State& state) {
  if (!window().frontend) return state.SkipWithError("no window");
  auto scene = makeScene(false);
  drawFrames(state, *scene, Change::None);
}

void BM_Scene_OneChanging(benchmark::State& state) {
  if (!window().frontend) return state.SkipWithError("no window");
  auto scene = makeScene(true);
  drawFrames(state, *scene, Change::OneCharacterEachFrame);
}

void BM_Scene_OneLayerSet(benchmark::State& state) {
  if (!window().frontend) return state.SkipWithError("no window");
  auto scene = makeScene(true);
  drawFrames(state, *scene, Change::OneLayer);
}

BENCHMARK(BM_Baseline_OneGeometryCall)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Baseline_CachedPictures)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Paired_ComposedAgainstCachedPictures)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Scene_Composed)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Scene_ComposedShared)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Scene_Layers)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Scene_OneChanging)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Scene_OneLayerSet)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
