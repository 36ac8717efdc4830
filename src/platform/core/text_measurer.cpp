/*
 * Breaks text into lines and finds font sizes from two figures the concrete measurer supplies,
 * measureLine() and lineHeight(). wrap() makes the lines, measure() turns them into a size, and
 * bestFit() calls measure() for one candidate size after another. Nothing is cached between calls,
 * so each candidate wraps the whole text anew.
 */
#include "platform/core/text_measurer.h"

#include <algorithm>
#include <optional>

namespace lf {

namespace {

// Scripts written without spaces between words: a line may break after any of them.
bool isWide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303F) || (c >= 0x3040 && c <= 0x30FF) ||
         (c >= 0x3100 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFF60) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Marks that add no width of their own: "e" followed by U+0301 measures like a plain "e".
bool isCombining(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0x064B && c <= 0x065F) || c == 0x0670 || c == 0x200D ||
         (c >= 0xFE00 && c <= 0xFE0F);
}

}  // namespace

Vector2 ApproximateTextMeasurer::measureLine(std::string_view text, float fontSize) const {
  float width = 0;
  for (char32_t c : decodeUtf8(text)) {
    if (c == '\n' || isCombining(c)) continue;
    width += (isWide(c) ? 1.0f : 0.55f) * fontSize;
  }
  return {width, lineHeight(fontSize)};
}

std::vector<std::string> TextMeasurer::wrap(std::string_view text, float fontSize, float wrapWidth) const {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    std::size_t end = text.find('\n', start);
    std::string_view paragraph = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (wrapWidth <= 0) {
      lines.emplace_back(paragraph);
    } else {
      // Break the paragraph into pieces that may start a line: a word with the
      // spaces before it, or one wide character.
      std::vector<char32_t> cps = decodeUtf8(paragraph);
      std::vector<char32_t> line;
      // Measures the whole candidate line rather than adding up piece widths, so a font whose
      // spacing depends on neighbouring characters still comes out right.
      auto width = [&](const std::vector<char32_t>& cs) { return measureLine(encodeUtf8(cs), fontSize).x; };
      auto flush = [&] {
        while (!line.empty() && line.back() == ' ') line.pop_back();
        lines.push_back(encodeUtf8(line));
        line.clear();
      };
      std::size_t i = 0;
      bool any = false;
      while (i < cps.size()) {
        std::vector<char32_t> piece;
        while (i < cps.size() && cps[i] == ' ') piece.push_back(cps[i++]);
        if (i < cps.size() && isWide(cps[i])) {
          piece.push_back(cps[i++]);
        } else {
          while (i < cps.size() && cps[i] != ' ' && !isWide(cps[i])) piece.push_back(cps[i++]);
        }
        std::vector<char32_t> candidate = line;
        candidate.insert(candidate.end(), piece.begin(), piece.end());
        // An empty line takes the piece whatever its width; the loop below cuts it if needed. At
        // 5.5 units a character and a wrap width of 20, "aa bb" would be 27.5 wide, so "aa" is
        // flushed and "bb" starts the next line without its space.
        if (line.empty() || width(candidate) <= wrapWidth) {
          line = std::move(candidate);
        } else {
          flush();
          std::size_t skip = 0;
          while (skip < piece.size() && piece[skip] == ' ') ++skip;
          line.assign(piece.begin() + std::ptrdiff_t(skip), piece.end());
        }
        // A single word wider than the line is broken inside.
        while (width(line) > wrapWidth && line.size() > 1) {
          // Starts at one character so that each pass removes something, even when a single
          // character is too wide. At 5.5 units each and a width of 20, "abcdef" gives "abc", and
          // "def" stays open for the next piece.
          std::size_t fit = 1;
          while (fit < line.size() && width({line.begin(), line.begin() + std::ptrdiff_t(fit + 1)}) <= wrapWidth) ++fit;
          lines.push_back(encodeUtf8({line.begin(), line.begin() + std::ptrdiff_t(fit)}));
          line.erase(line.begin(), line.begin() + std::ptrdiff_t(fit));
        }
        any = true;
      }
      // An empty paragraph still yields a line, so "a\n\nb" gives three and empty text gives one.
      // Trailing spaces that overflowed leave the line empty and add none.
      if (!line.empty() || !any) flush();
    }
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

Vector2 TextMeasurer::measure(std::string_view text, float fontSize, float wrapWidth, float lineSpacing) const {
  std::vector<std::string> lines = wrap(text, fontSize, wrapWidth);
  float width = 0;
  for (const auto& l : lines) width = std::max(width, measureLine(l, fontSize).x);
  float height = lines.empty() ? 0 : lineHeight(fontSize) * (1 + lineSpacing * float(lines.size() - 1));
  return {width, height};
}

int TextMeasurer::bestFit(std::string_view text, Vector2 box, int minSize, int maxSize, bool wrapLines,
                          float lineSpacing) const {
  if (maxSize < minSize) std::swap(minSize, maxSize);
  // A size that keeps every word whole comes first; a word is cut only when
  // no size in the range does.
  std::vector<std::string> words;
  if (wrapLines) {
    std::vector<char32_t> word;
    for (char32_t c : decodeUtf8(text)) {
      bool ends = c == ' ' || c == '\n' || isWide(c);
      if (!ends) word.push_back(c);
      if (ends && !word.empty()) words.push_back(encodeUtf8(word)), word.clear();
    }
    if (!word.empty()) words.push_back(encodeUtf8(word));
  }
  // Fitting is monotonic in the size, so search for the largest that fits.
  auto largest = [&](bool cutting) -> std::optional<int> {
    auto fits = [&](int size) {
      Vector2 s = measure(text, float(size), wrapLines ? box.x : 0, lineSpacing);
      if (s.x > box.x + 0.01f || s.y > box.y + 0.01f) return false;
      // Needed because wrap() cuts a long word to the box width, so the measured size alone would
      // not reveal the cut.
      return cutting || std::all_of(words.begin(), words.end(), [&](const std::string& w) {
               return measureLine(w, float(size)).x <= box.x + 0.01f;
             });
    };
    if (!fits(minSize)) return std::nullopt;
    int lo = minSize, hi = maxSize;
    while (lo < hi) {
      // lo is always a size that fits. Rounding up keeps the search moving: with lo 10 and hi 11,
      // rounding down would test 10 forever.
      int mid = lo + (hi - lo + 1) / 2;
      if (fits(mid)) lo = mid;
      else hi = mid - 1;
    }
    return lo;
  };
  if (auto whole = largest(false)) return *whole;
  return largest(true).value_or(minSize);
}

}  // namespace lf
