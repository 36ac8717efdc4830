#pragma once
// The font fallback chain: the font files in the resource root's fonts/
// folder, which of them draws each code point, and opened fonts per pixel
// size (kept open, a small number per face).

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/sdl/unicode_text.h"

namespace lf::sdl {

class FontChain {
 public:
  // Opens every known face present in `fontDir`; logs the ones missing.
  explicit FontChain(const std::filesystem::path& fontDir);
  ~FontChain();
  FontChain(const FontChain&) = delete;
  FontChain& operator=(const FontChain&) = delete;

  bool empty() const { return faces_.empty(); }
  int faceCount() const { return static_cast<int>(faces_.size()); }
  const std::string& faceName(int face) const { return faces_[face].file; }

  // The face that draws `c` in text of script `script`; Han characters use
  // the Japanese face first when `japaneseHan` (the text also has kana),
  // else the Chinese one. Falls back along the chain; -1 when no face has it.
  int faceFor(char32_t c, Script script, bool japaneseHan);

  // An open font for `face` at `pixelSize` pixels, with an outline of
  // `outline` pixels (0 = none). Owned by the chain.
  TTF_Font* font(int face, int pixelSize, int outline = 0);

 private:
  struct Face {
    std::string file;
    std::filesystem::path path;
    std::vector<Script> scripts;  // scripts this face is preferred for
    long index = 0;               // the face inside a font collection
    TTF_Font* probe = nullptr;    // for coverage questions only
  };
  bool provides(int face, char32_t c);
  std::vector<int> preferenceOrder(Script script, bool japaneseHan) const;

  std::vector<Face> faces_;
  std::map<std::tuple<int, int, int>, TTF_Font*> open_;
  std::unordered_map<uint64_t, bool> coverage_;
  bool ttfStarted_ = false;
};

}  // namespace lf::sdl
