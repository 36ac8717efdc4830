/*
 * Finds the texture a sprite is cut from, making it on first use. Run-time pictures are cached
 * here by address, while a sheet's texture hangs on the sheet itself, in a holder that can tell
 * whether its store still exists. Files named to decodeFilesAhead are tied to loaded sheets by
 * adoptDecodedAhead, and uploadOneAhead turns finished pixels into textures; a sheet drawn before
 * that is handled by textureFor. A picture that cannot be used falls back to the checker.
 */
#include "platform/sdl/texture_store.h"

#include <vector>

#include "platform/sdl/picture_file.h"
#include "platform/services/log.h"

namespace lf::sdl {

// The format names a packed 32-bit value, so on little-endian machines its bytes lie in memory as
// R, G, B, A, matching the input.
TexturePtr makeTexture(SDL_Renderer* renderer, const uint8_t* rgba, int width, int height) {
  TexturePtr t(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height));
  if (!t) {
    log::error("renderer: cannot make a ", width, "x", height, " texture: ", SDL_GetError());
    return t;
  }
  SDL_UpdateTexture(t.get(), nullptr, rgba, width * 4);
  SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
  return t;
}

// A sheet's texture, freed with the sheet unless the renderer went first
// (then its textures are already gone with it).
struct TextureStore::Holder {
  std::weak_ptr<bool> alive;
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;
  // Kept so that a sheet whose atlas cannot be read is not tried again at every draw.
  bool failed = false;
  ~Holder() {
    if (texture && !alive.expired()) SDL_DestroyTexture(texture);
  }
};

TextureStore::TextureStore(SDL_Renderer* renderer) : renderer_(renderer), alive_(std::make_shared<bool>(true)) {
  const int n = 64, cell = 16;
  std::vector<uint8_t> px(size_t(n) * n * 4);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      // Cells are 16 pixels: at (20, 5) the sum is 1 + 0, odd, so dark; at (20, 20) it is 2, so
      // white.
      bool dark = ((x / cell) + (y / cell)) % 2;
      uint8_t* p = &px[(size_t(y) * n + x) * 4];
      p[0] = dark ? 200 : 255, p[1] = dark ? 0 : 255, p[2] = dark ? 200 : 255, p[3] = 255;
    }
  checker_ = makeTexture(renderer_, px.data(), n, n);
}

// Sheets may outlive the store, and from here on their holders leave SDL_DestroyTexture alone. The
// checker and the pictures are destroyed right after this body, so the renderer must still exist
// then.
TextureStore::~TextureStore() { alive_.reset(); }

TextureStore::Found TextureStore::checker() { return {checker_.get(), 64, 64, true}; }

TextureStore::Found TextureStore::textureFor(const Sprite& sprite) {
  if (sprite.placeholder) return checker();
  if (sprite.pixels) {
    auto it = pictures_.find(sprite.pixels.get());
    // The key is a bare address that a new picture can reuse after the old one is freed; the
    // expired weak pointer tells them apart, and insert_or_assign then replaces the stale texture.
    if (it == pictures_.end() || it->second.first.expired()) {
      const PixelImage& img = *sprite.pixels;
      if (img.width <= 0 || img.height <= 0 || img.rgba.size() < size_t(img.width) * img.height * 4) return checker();
      TexturePtr t = makeTexture(renderer_, img.rgba.data(), img.width, img.height);
      if (!t) return checker();
      it = pictures_.insert_or_assign(sprite.pixels.get(), std::make_pair(std::weak_ptr(sprite.pixels), std::move(t)))
               .first;
    }
    return {it->second.second.get(), sprite.pixels->width, sprite.pixels->height, false};
  }
  if (!sprite.sheet) return checker();
  const Sheet& sheet = *sprite.sheet;
  if (sheet.placeholder) return checker();
  auto holder = std::static_pointer_cast<Holder>(sheet.rendererData);
  // A holder from a store that is gone counts as none, so the atlas is loaded again for this
  // renderer.
  if (!holder || holder->alive.expired()) {
    // Decoded ahead if the worker got there first, else here and now.
    std::optional<RgbaImage> ahead = ahead_.take(sheet.atlasFile);
    std::string error;
    RgbaImage image = ahead ? std::move(*ahead) : readPicture(sheet.atlasFile, &error);
    ++(ahead ? counts_.fromWorker : counts_.decodedAtDraw);
    if (image.empty()) log::error("renderer: ", error);
    holder = makeHolder(sheet, std::move(image));
    queuedSheets_.erase(sheet.atlasFile);
  }
  if (holder->failed) return checker();
  return {holder->texture, holder->width, holder->height, false};
}

std::shared_ptr<TextureStore::Holder> TextureStore::makeHolder(const Sheet& sheet, RgbaImage image) {
  auto holder = std::make_shared<Holder>();
  holder->alive = alive_;
  if (image.empty()) {
    holder->failed = true;
  } else {
    TexturePtr t = makeTexture(renderer_, image.pixels.data(), image.width, image.height);
    holder->width = image.width;
    holder->height = image.height;
    holder->texture = t.release();
    holder->failed = holder->texture == nullptr;
  }
  sheet.rendererData = holder;
  return holder;
}

void TextureStore::decodeFilesAhead(const std::vector<std::string>& files) {
  for (const std::string& file : files) {
    ahead_.queue(file);
    queuedFiles_.insert(file);
  }
}

void TextureStore::adoptDecodedAhead(const std::vector<std::shared_ptr<const Sheet>>& sheets) {
  for (const auto& sheet : sheets) {
    if (!sheet || sheet->placeholder || !queuedFiles_.contains(sheet->atlasFile)) continue;
    auto holder = std::static_pointer_cast<Holder>(sheet->rendererData);
    if (holder && !holder->alive.expired()) continue;
    // A weak reference, so waiting for the worker keeps no sheet loaded.
    queuedSheets_.insert_or_assign(sheet->atlasFile, sheet);
  }
}

void TextureStore::prepareSoon(const std::shared_ptr<const Sheet>& sheet) {
  if (!sheet || sheet->placeholder || sheet->atlasFile.empty() || queuedSheets_.contains(sheet->atlasFile)) return;
  auto holder = std::static_pointer_cast<Holder>(sheet->rendererData);
  if (holder && !holder->alive.expired()) return;
  ahead_.queueFirst(sheet->atlasFile);
  queuedFiles_.insert(sheet->atlasFile);
  queuedSheets_.insert_or_assign(sheet->atlasFile, sheet);
}

// Passes over files the worker has not finished instead of waiting for them, and stops after one
// so that a call costs at most one texture upload.
bool TextureStore::uploadOneAhead() {
  for (auto it = queuedSheets_.begin(); it != queuedSheets_.end();) {
    std::shared_ptr<const Sheet> sheet = it->second.lock();
    auto holder = sheet ? std::static_pointer_cast<Holder>(sheet->rendererData) : nullptr;
    // A sheet freed meanwhile, or drawn (and decoded) already, needs nothing.
    if (!sheet || (holder && !holder->alive.expired())) {
      it = queuedSheets_.erase(it);
      continue;
    }
    if (std::optional<RgbaImage> ready = ahead_.takeIfReady(it->first)) {
      makeHolder(*sheet, std::move(*ready));
      ++counts_.fromWorker;
      queuedSheets_.erase(it);
      return true;
    }
    ++it;
  }
  return false;
}

void TextureStore::collect() {
  // A dead picture keeps its texture until this runs or its address is reused.
  for (auto it = pictures_.begin(); it != pictures_.end();)
    it = it->second.first.expired() ? pictures_.erase(it) : std::next(it);
}

}  // namespace lf::sdl
