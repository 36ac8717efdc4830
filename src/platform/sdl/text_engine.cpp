/*
 * Turns text and a style into pictures placed inside a box. render looks in a cache of recent
 * labels first and lays out and rasterizes only on a miss, while layout and measure go to the font
 * chain each time. The cache map and the age list hold the same keys and must change together.
 */
#include "platform/sdl/text_engine.h"

#include <algorithm>

namespace lf::sdl {
namespace {
constexpr size_t kCachedLabels = 256;
}

TextEngine::TextEngine(const std::filesystem::path& fontDir) : fonts_(fontDir) {}

TextLayout TextEngine::layout(const std::string& text, const TextStyle& style, int boxWidth, int boxHeight) {
  LayoutRequest request;
  request.pixelSize = style.pixelSize;
  request.lineSpacing = style.lineSpacing;
  if (style.bestFit)
    return layoutToFit(fonts_, text, request, std::min(style.minSize, style.pixelSize), style.pixelSize,
                       std::max(1, boxWidth - 2 * style.outline), std::max(1, boxHeight - 2 * style.outline),
                       style.wrap);
  // The outline takes room on both sides: a box of 100 with outline 2 wraps at 96. The floor of 1
  // matters because a width of 0 would turn wrapping off.
  request.maxWidth = style.wrap ? std::max(1, boxWidth - 2 * style.outline) : 0;
  return layoutText(fonts_, text, request);
}

std::string TextEngine::keyOf(const std::string& text, const TextStyle& s, int w, int h) const {
  std::string key = text;
  key += '\x1f';
  // The comma after each number keeps neighbours apart, so 1 and 23 never read like 12 and 3.
  for (int v : {s.pixelSize, int(s.align), int(s.verticalAlign), int(s.wrap), int(s.bestFit), s.minSize,
                int(s.lineSpacing * 1000), s.outline, w, h}) {
    key += std::to_string(v);
    key += ',';
  }
  return key;
}

const RenderedText& TextEngine::render(const std::string& text, const TextStyle& style, int boxWidth,
                                       int boxHeight) {
  std::string key = keyOf(text, style, boxWidth, boxHeight);
  auto found = cache_.find(key);
  if (found != cache_.end()) {
    // Splicing moves the list node without invalidating the iterator stored in the entry.
    ages_.splice(ages_.begin(), ages_, found->second.age);
    return found->second.text;
  }
  TextLayout laid = layout(text, style, boxWidth, boxHeight);
  RenderedText result;
  result.pixelSize = laid.pixelSize;
  result.width = laid.width;
  result.height = laid.height;
  result.fill = rasterizeText(fonts_, laid, style.align, 0);
  if (style.outline > 0) result.outline = rasterizeText(fonts_, laid, style.align, style.outline);
  // Slack is negative when the text outgrows the box, so centred text then spills over both sides.
  int slackX = boxWidth - laid.width, slackY = boxHeight - laid.height;
  result.x = style.align == HAlign::Left ? style.outline : style.align == HAlign::Center ? slackX / 2 : slackX - style.outline;
  result.y = style.verticalAlign == VAlign::Top      ? style.outline
             : style.verticalAlign == VAlign::Middle ? slackY / 2
                                                     : slackY - style.outline;
  if (cache_.size() >= kCachedLabels) {
    // The map entry goes first, since its key is read from the list node removed next.
    cache_.erase(ages_.back());
    ages_.pop_back();
  }
  // The key must be at the front before the entry is built, because the entry stores that
  // position.
  ages_.push_front(key);
  auto [it, inserted] = cache_.emplace(key, Entry{std::move(result), ages_.begin()});
  return it->second.text;
}

std::pair<int, int> TextEngine::measure(const std::string& text, int pixelSize, int maxWidth) {
  LayoutRequest request;
  request.pixelSize = pixelSize;
  request.maxWidth = maxWidth;
  TextLayout laid = layoutText(fonts_, text, request);
  return {laid.width, laid.height};
}

}  // namespace lf::sdl
