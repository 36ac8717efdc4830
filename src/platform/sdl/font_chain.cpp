#include "platform/sdl/font_chain.h"

#include <algorithm>

#include "platform/services/log.h"

namespace lf::sdl {
namespace {

struct KnownFace {
  const char* file;
  std::vector<Script> scripts;
  long index = 0;  // the face inside a font collection (.ttc)
};

// The chain in order of preference; the build copies these files (fonts.cmake).
// Rounded, friendly faces first where a script has one.
const std::vector<KnownFace>& knownFaces() {
  static const std::vector<KnownFace> faces = {
      {"Quicksand-Bold.ttf", {Script::Latin, Script::Common}},
      {"NotoSans-Bold.ttf", {Script::Cyrillic, Script::Latin, Script::Common}},
      {"Lemonada-SemiBold.otf", {Script::Arabic}},
      {"Mplus1-Bold.otf", {Script::Kana, Script::Han}},
      // Bold Simplified Chinese (face 2 of the collection), also the kanji,
      // kana and hangul the faces above lack.
      {"NotoSansCJK-Bold.ttc", {Script::Han, Script::Kana, Script::Hangul}, 2},
      // Emoji and symbols no face above has, drawn as outline pictures in the
      // text's colour. (The colour emoji face is one bitmap size, 136 x 128
      // pixels at any font size, which SDL_ttf 2.20 does not scale, and its
      // colours would be tinted by the label's.)
      {"Symbola.ttf", {}},
  };
  return faces;
}

// Fonts kept open per face before the least recently added size is closed.
constexpr size_t kMaxOpenFonts = 48;

}  // namespace

FontChain::FontChain(const std::filesystem::path& fontDir) {
  if (TTF_Init() != 0) {
    log::error("text: cannot start SDL_ttf: ", TTF_GetError());
    return;
  }
  ttfStarted_ = true;
  for (const KnownFace& known : knownFaces()) {
    std::filesystem::path path = fontDir / known.file;
    TTF_Font* probe = TTF_OpenFontIndex(path.string().c_str(), 16, known.index);
    if (!probe) {
      log::warn("text: font ", path.string(), " cannot be opened: ", TTF_GetError());
      continue;
    }
    faces_.push_back({known.file, path, known.scripts, known.index, probe});
  }
  if (faces_.empty()) log::error("text: no font found in ", fontDir.string(), "; texts will not be drawn");
}

FontChain::~FontChain() {
  for (auto& [key, font] : open_) TTF_CloseFont(font);
  for (Face& face : faces_) TTF_CloseFont(face.probe);
  if (ttfStarted_) TTF_Quit();
}

bool FontChain::provides(int face, char32_t c) {
  uint64_t key = (static_cast<uint64_t>(face) << 32) | c;
  auto it = coverage_.find(key);
  if (it != coverage_.end()) return it->second;
  bool has = TTF_GlyphIsProvided32(faces_[face].probe, c) != 0;
  coverage_.emplace(key, has);
  return has;
}

std::vector<int> FontChain::preferenceOrder(Script script, bool japaneseHan) const {
  std::vector<int> order;
  auto prefers = [&](const Face& f, Script s) {
    return std::find(f.scripts.begin(), f.scripts.end(), s) != f.scripts.end();
  };
  if (script == Script::Han && !japaneseHan) {
    // Simplified Chinese forms: the fallback face first, which has them all.
    for (int i = faceCount() - 1; i >= 0; --i)
      if (prefers(faces_[i], Script::Han)) order.push_back(i);
  } else {
    for (int i = 0; i < faceCount(); ++i)
      if (prefers(faces_[i], script)) order.push_back(i);
  }
  for (int i = 0; i < faceCount(); ++i)
    if (std::find(order.begin(), order.end(), i) == order.end()) order.push_back(i);
  return order;
}

int FontChain::faceFor(char32_t c, Script script, bool japaneseHan) {
  for (int face : preferenceOrder(script, japaneseHan))
    if (provides(face, c)) return face;
  return -1;
}

TTF_Font* FontChain::font(int face, int pixelSize, int outline) {
  if (face < 0 || face >= faceCount()) return nullptr;
  pixelSize = std::clamp(pixelSize, 1, 1000);
  auto key = std::make_tuple(face, pixelSize, outline);
  auto it = open_.find(key);
  if (it != open_.end()) return it->second;
  if (open_.size() >= kMaxOpenFonts * faces_.size()) {
    for (auto& [k, f] : open_) TTF_CloseFont(f);
    open_.clear();
  }
  TTF_Font* font = TTF_OpenFontIndex(faces_[face].path.string().c_str(), pixelSize, faces_[face].index);
  if (!font) {
    log::error("text: cannot open ", faces_[face].file, " at ", pixelSize, " px: ", TTF_GetError());
    return nullptr;
  }
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  if (outline > 0) TTF_SetFontOutline(font, outline);
  open_.emplace(key, font);
  return font;
}

}  // namespace lf::sdl
