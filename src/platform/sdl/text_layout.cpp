#include "platform/sdl/text_layout.h"

#include <fribidi.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace lf::sdl {
namespace {

// One character of a paragraph with everything layout needs about it.
struct Char {
  char32_t c;
  int level;
  Script script;
  int face;
};

// Fonts draw the shared characters (digits, punctuation, spaces) in the script
// of the text around them: the previous strong script, else the next one.
void resolveCommonScripts(std::vector<Char>& chars) {
  Script last = Script::Common;
  for (Char& ch : chars) {
    if (ch.script == Script::Common) ch.script = last;
    else last = ch.script;
  }
  Script next = Script::Latin;
  for (auto it = chars.rbegin(); it != chars.rend(); ++it) {
    if (it->script == Script::Common) it->script = next;
    else next = it->script;
  }
}

// The direction of a whole text: that of its first strong character, so every
// paragraph of an Arabic text reads right to left, even one that begins with
// a Latin word ("Instagram أو Facebook:").
FriBidiParType textDirection(const std::u32string& text) {
  if (text.empty()) return FRIBIDI_PAR_ON;
  std::vector<FriBidiCharType> types(text.size());
  fribidi_get_bidi_types(reinterpret_cast<const FriBidiChar*>(text.data()), static_cast<FriBidiStrIndex>(text.size()),
                         types.data());
  FriBidiParType d = fribidi_get_par_direction(types.data(), static_cast<FriBidiStrIndex>(types.size()));
  return d == FRIBIDI_PAR_RTL || d == FRIBIDI_PAR_LTR ? d : FRIBIDI_PAR_ON;
}

std::vector<Char> analyse(FontChain& fonts, const std::u32string& text, bool japaneseHan, FriBidiParType direction,
                          bool& rtl) {
  std::vector<Char> chars(text.size());
  if (text.empty()) return chars;
  std::vector<FriBidiCharType> types(text.size());
  std::vector<FriBidiBracketType> brackets(text.size());
  std::vector<FriBidiLevel> levels(text.size());
  const auto* str = reinterpret_cast<const FriBidiChar*>(text.data());
  auto len = static_cast<FriBidiStrIndex>(text.size());
  fribidi_get_bidi_types(str, len, types.data());
  fribidi_get_bracket_types(str, len, types.data(), brackets.data());
  FriBidiParType base = direction;
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), len, &base, levels.data()) == 0)
    std::fill(levels.begin(), levels.end(), FriBidiLevel(0));
  rtl = FRIBIDI_IS_RTL(base);
  for (size_t i = 0; i < text.size(); ++i) chars[i] = {text[i], levels[i], scriptOf(text[i]), -1};
  resolveCommonScripts(chars);
  for (Char& ch : chars) {
    // Invisible joining and direction marks stay with the text around them
    // (the shaper honours them whether or not the face has a glyph).
    if (isInvisibleFormat(ch.c)) continue;
    ch.face = fonts.faceFor(ch.c, ch.script, japaneseHan);
    if (ch.face < 0) {
      // Nothing draws it: show a replacement mark in the first face instead.
      ch.c = U'\uFFFD';
      ch.face = fonts.faceFor(ch.c, ch.script, japaneseHan);
      if (ch.face < 0) ch.face = 0;
    }
  }
  for (size_t i = 0; i < chars.size(); ++i) {
    if (chars[i].face >= 0) continue;
    // Take the face, level and script of the previous character, else the next visible one.
    const Char* from = nullptr;
    for (size_t k = i; k-- > 0 && !from;) from = &chars[k];
    for (size_t k = i + 1; k < chars.size() && !from; ++k)
      if (!isInvisibleFormat(chars[k].c)) from = &chars[k];
    if (from) chars[i].level = from->level, chars[i].script = from->script;
    chars[i].face = from && from->face >= 0 ? from->face : 0;
  }
  return chars;
}

bool sameRun(const Char& a, const Char& b) {
  return a.face == b.face && a.level == b.level && a.script == b.script;
}

int measure(FontChain& fonts, int face, int size, const std::string& utf8, bool rtl, Script script) {
  TTF_Font* font = fonts.font(face, size);
  if (!font || utf8.empty()) return 0;
  TTF_SetFontDirection(font, rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  TTF_SetFontScriptName(font, scriptTag(script));
  int w = 0, h = 0;
  if (TTF_SizeUTF8(font, utf8.c_str(), &w, &h) != 0) return 0;
  return w;
}

// Width of chars[from, to) measured run by run.
int measureRange(FontChain& fonts, int size, const std::vector<Char>& chars, size_t from, size_t to) {
  int width = 0;
  size_t start = from;
  for (size_t i = from + 1; i <= to; ++i) {
    if (i == to || !sameRun(chars[i], chars[start])) {
      std::u32string piece;
      for (size_t k = start; k < i; ++k) piece.push_back(chars[k].c);
      const Char& head = chars[start];
      width += measure(fonts, head.face, size, encodeUtf8(piece), head.level & 1, head.script);
      start = i;
    }
  }
  return width;
}

bool isHyphen(char32_t c) { return c == U'-' || c == U'\u2010'; }

bool isLetter(char32_t c) { return !isSpace(c) && scriptOf(c) != Script::Common; }

// Ends of the break-free pieces of a paragraph: a piece ends after spaces,
// after a hyphen inside a word ("arco-iris"), and on both sides of a CJK
// character unless the line-breaking rules keep the two together (no line
// starts with "。" or ends with "「").
std::vector<size_t> pieceEnds(const std::vector<Char>& chars) {
  std::vector<size_t> ends;
  for (size_t i = 0; i < chars.size(); ++i) {
    bool last = i + 1 == chars.size();
    if (last) {
      ends.push_back(i + 1);
      continue;
    }
    char32_t c = chars[i].c, n = chars[i + 1].c;
    bool inWordHyphen = isHyphen(c) && i > 0 && isLetter(chars[i - 1].c) && isLetter(n);
    bool opportunity = (isSpace(c) && !isSpace(n)) || inWordHyphen || breaksAroundFreely(c) || breaksAroundFreely(n);
    if (opportunity && (isSpace(c) || inWordHyphen || mayBreakBetween(c, n))) ends.push_back(i + 1);
  }
  return ends;
}

// A line of a wrapped paragraph: the logical range [from, to), and whether
// it ends inside a word that was too wide for the line (drawn with a hyphen
// unless the script breaks anywhere).
struct LineRange {
  size_t from, to;
  bool hyphen = false;
  bool cut = false;
};

// Width of a hyphen drawn after chars[at - 1].
int hyphenWidth(FontChain& fonts, int size, const std::vector<Char>& chars, size_t at) {
  const Char& before = chars[at - 1];
  return measure(fonts, before.face, size, "-", before.level & 1, before.script);
}

// The wrapped lines of a paragraph.
std::vector<LineRange> wrapLines(FontChain& fonts, int size, const std::vector<Char>& chars, int maxWidth) {
  std::vector<LineRange> lines;
  if (chars.empty() || maxWidth <= 0) {
    lines.push_back({0, chars.size()});
    return lines;
  }
  size_t lineStart = 0, pieceStart = 0;
  int lineWidth = 0;
  auto trimmedEnd = [&](size_t from, size_t to) {
    while (to > from && isSpace(chars[to - 1].c)) --to;
    return to;
  };
  for (size_t end : pieceEnds(chars)) {
    int pieceWidth = measureRange(fonts, size, chars, pieceStart, trimmedEnd(pieceStart, end));
    int spaceWidth = measureRange(fonts, size, chars, pieceStart, end) - pieceWidth;
    if (lineWidth > 0 && lineWidth + pieceWidth > maxWidth) {
      lines.push_back({lineStart, pieceStart});
      lineStart = pieceStart;
      lineWidth = 0;
    }
    // A single piece wider than the line is cut between characters; a cut
    // word of an alphabet ends its line with a hyphen.
    while (lineWidth == 0 && pieceWidth > maxWidth && end - pieceStart > 1) {
      auto hyphenAt = [&](size_t at) {
        return !breaksAroundFreely(chars[at - 1].c) && isLetter(chars[at - 1].c) && isLetter(chars[at].c);
      };
      auto widthTo = [&](size_t at) {
        return measureRange(fonts, size, chars, pieceStart, at) +
               (hyphenAt(at) ? hyphenWidth(fonts, size, chars, at) : 0);
      };
      size_t cut = pieceStart + 1;
      while (cut + 1 < end && widthTo(cut + 1) <= maxWidth) ++cut;
      // Even a forced cut keeps a closing mark with the character before it.
      for (size_t keep = cut; keep > pieceStart + 1; --keep)
        if (mayBreakBetween(chars[keep - 1].c, chars[keep].c)) {
          cut = keep;
          break;
        }
      lines.push_back({lineStart, cut, hyphenAt(cut), true});
      lineStart = pieceStart = cut;
      pieceWidth = measureRange(fonts, size, chars, pieceStart, trimmedEnd(pieceStart, end));
      spaceWidth = measureRange(fonts, size, chars, pieceStart, end) - pieceWidth;
    }
    lineWidth += pieceWidth + spaceWidth;
    pieceStart = end;
  }
  lines.push_back({lineStart, chars.size()});
  return lines;
}

// Visual order of the runs of one line (rule L2 of the bidirectional algorithm).
void reorderRuns(std::vector<TextRun>& runs, std::vector<int>& levels) {
  if (runs.empty()) return;
  int highest = *std::max_element(levels.begin(), levels.end());
  int lowestOdd = 1000;
  for (int l : levels)
    if (l & 1) lowestOdd = std::min(lowestOdd, l);
  for (int level = highest; level >= lowestOdd && level > 0; --level) {
    for (size_t i = 0; i < runs.size();) {
      if (levels[i] < level) {
        ++i;
        continue;
      }
      size_t j = i;
      while (j < runs.size() && levels[j] >= level) ++j;
      std::reverse(runs.begin() + i, runs.begin() + j);
      std::reverse(levels.begin() + i, levels.begin() + j);
      i = j;
    }
  }
}

TextLine buildLine(FontChain& fonts, int size, float spacing, const std::vector<Char>& chars, size_t from, size_t to,
                   bool hyphen, bool rtl) {
  TextLine line;
  line.rightToLeft = rtl;
  while (to > from && isSpace(chars[to - 1].c)) --to;
  std::vector<int> levels;
  for (size_t start = from; start < to;) {
    size_t end = start + 1;
    while (end < to && sameRun(chars[end], chars[start])) ++end;
    std::u32string piece;
    for (size_t k = start; k < end; ++k) piece.push_back(chars[k].c);
    if (hyphen && end == to) piece.push_back(U'-');
    TextRun run;
    run.face = chars[start].face;
    run.utf8 = encodeUtf8(piece);
    run.rightToLeft = chars[start].level & 1;
    run.script = chars[start].script;
    run.width = measure(fonts, run.face, size, run.utf8, run.rightToLeft, run.script);
    line.runs.push_back(std::move(run));
    levels.push_back(chars[start].level);
    start = end;
  }
  reorderRuns(line.runs, levels);
  int x = 0;
  int descent = 0;
  std::vector<int> faces;
  for (TextRun& run : line.runs) {
    run.x = x;
    x += run.width;
    faces.push_back(run.face);
  }
  if (faces.empty()) faces.push_back(chars.empty() || from >= chars.size() ? 0 : chars[from].face);
  for (int face : faces) {
    TTF_Font* font = fonts.font(face, size);
    if (!font) continue;
    line.ascent = std::max(line.ascent, TTF_FontAscent(font));
    // Some faces (Lemonada) give their descent with the wrong sign.
    descent = std::max(descent, std::abs(TTF_FontDescent(font)));
    line.height = std::max(line.height, TTF_FontLineSkip(font));
  }
  line.height = std::max(line.height, line.ascent + descent);
  line.height = static_cast<int>(std::lround(line.height * spacing));
  line.width = x;
  return line;
}

}  // namespace

TextLayout layoutText(FontChain& fonts, std::string_view utf8, const LayoutRequest& request) {
  TextLayout layout;
  layout.pixelSize = std::max(1, request.pixelSize);
  if (fonts.empty()) return layout;
  std::u32string text = decodeUtf8(utf8);
  bool japaneseHan = std::any_of(text.begin(), text.end(), [](char32_t c) { return scriptOf(c) == Script::Kana; });
  const FriBidiParType direction = textDirection(text);
  size_t start = 0;
  int y = 0;
  while (start <= text.size()) {
    size_t end = text.find(U'\n', start);
    if (end == std::u32string::npos) end = text.size();
    std::u32string paragraph = text.substr(start, end - start);
    if (!paragraph.empty() && paragraph.back() == U'\r') paragraph.pop_back();
    bool rtl = false;
    std::vector<Char> chars = analyse(fonts, paragraph, japaneseHan, direction, rtl);
    for (const LineRange& range : wrapLines(fonts, layout.pixelSize, chars, request.maxWidth)) {
      layout.cutWords = layout.cutWords || range.cut;
      TextLine line =
          buildLine(fonts, layout.pixelSize, request.lineSpacing, chars, range.from, range.to, range.hyphen, rtl);
      line.y = y;
      y += line.height;
      layout.width = std::max(layout.width, line.width);
      layout.lines.push_back(std::move(line));
    }
    start = end + 1;
  }
  layout.height = y;
  return layout;
}

TextLayout layoutToFit(FontChain& fonts, std::string_view utf8, LayoutRequest request, int minSize, int maxSize,
                       int width, int height, bool wrap) {
  minSize = std::max(1, minSize);
  maxSize = std::max(minSize, maxSize);
  auto at = [&](int size) {
    request.pixelSize = size;
    request.maxWidth = wrap ? width : 0;
    return layoutText(fonts, utf8, request);
  };
  // A word is cut only when no size in the range keeps every word whole.
  auto search = [&](bool cutting) -> std::optional<TextLayout> {
    auto fits = [&](const TextLayout& l) { return l.width <= width && l.height <= height && (cutting || !l.cutWords); };
    TextLayout best = at(maxSize);
    if (fits(best)) return best;
    best = at(minSize);
    if (!fits(best)) return std::nullopt;
    int lo = minSize + 1, hi = maxSize - 1;
    while (lo <= hi) {
      int mid = (lo + hi) / 2;
      TextLayout l = at(mid);
      if (fits(l)) {
        best = std::move(l);
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
    return best;
  };
  if (auto whole = search(false)) return std::move(*whole);
  if (auto cut = search(true)) return std::move(*cut);
  return at(minSize);
}

}  // namespace lf::sdl
