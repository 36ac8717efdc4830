/*
 * Turns a label's settings into pixel sizes, finds the size a group of labels shares, and places
 * an input field's caret. pixelLabel comes first: its style and box feed the text engine's layout,
 * both when fitting group members and when finding the caret's line. Group sizes are worked out on
 * first request and kept until newFrame, while the last known sizes outlive the frame so a change
 * can be noticed.
 */
#include "platform/sdl/label_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/core/controls.h"
#include "platform/core/game_object.h"
#include "platform/core/graphics.h"
#include "platform/core/utf8.h"
#include "platform/ui/layout.h"

namespace lf::sdl {
namespace {

// A mirrored layout aligns its texts the other way (start is the right).
HAlign hAlignOf(TextAlignment a, bool mirrored) {
  switch (a) {
    case TextAlignment::UpperLeft:
    case TextAlignment::MiddleLeft:
    case TextAlignment::LowerLeft: return mirrored ? HAlign::Right : HAlign::Left;
    case TextAlignment::UpperRight:
    case TextAlignment::MiddleRight:
    case TextAlignment::LowerRight: return mirrored ? HAlign::Left : HAlign::Right;
    default: return HAlign::Center;
  }
}

VAlign vAlignOf(TextAlignment a) {
  switch (a) {
    case TextAlignment::UpperLeft:
    case TextAlignment::UpperCenter:
    case TextAlignment::UpperRight: return VAlign::Top;
    case TextAlignment::LowerLeft:
    case TextAlignment::LowerCenter:
    case TextAlignment::LowerRight: return VAlign::Bottom;
    default: return VAlign::Middle;
  }
}

// Where a laid-out text starts inside its box, as the renderer places it.
std::pair<int, int> textOrigin(const TextStyle& style, const TextLayout& laid, int boxW, int boxH) {
  // Slack is negative when the text is larger than its box. With box width 100, text 60 and
  // outline 2, x is 2 at the left, 20 centred and 38 at the right.
  int slackX = boxW - laid.width, slackY = boxH - laid.height;
  int x = style.align == HAlign::Left     ? style.outline
          : style.align == HAlign::Center ? slackX / 2
                                          : slackX - style.outline;
  int y = style.verticalAlign == VAlign::Top      ? style.outline
          : style.verticalAlign == VAlign::Middle ? slackY / 2
                                                  : slackY - style.outline;
  return {x, y};
}

}  // namespace

PixelLabel pixelLabel(const GameObject& object, const Text& text, float scale) {
  PixelLabel out;
  Rect rect = localRect(object);
  out.boxWidth = std::max(1, int(std::lround(rect.width * scale)));
  out.boxHeight = std::max(1, int(std::lround(rect.height * scale)));
  TextStyle& style = out.style;
  // Best fit takes its upper size from bestFitMaxSize and ignores fontSize. A size of 14 at scale
  // 1.5 becomes 21.
  style.pixelSize = std::max(1, int(std::lround((text.bestFit ? text.bestFitMaxSize : text.fontSize) * scale)));
  style.minSize = std::max(1, int(std::lround(text.bestFitMinSize * scale)));
  style.bestFit = text.bestFit;
  style.wrap = text.wrap;
  style.align = hAlignOf(text.alignment, layoutMirrored(object));
  style.verticalAlign = vAlignOf(text.alignment);
  style.lineSpacing = text.lineSpacing;
  if (text.outline) {
    // The longer axis sets the thickness, and a thin outline still gets a pixel: distance 1 at
    // scale 0.4 rounds to 0, then becomes 1.
    float d = std::max(std::fabs(text.outlineDistance.x), std::fabs(text.outlineDistance.y));
    style.outline = std::max(1, int(std::lround(d * scale)));
  }
  return out;
}

int SizeGroups::pixelSize(const GameObject& object, const Text& text, float scale) {
  const GameObject* root = object.root();
  // The scale is keyed in steps of 1/4096, so labels of one group drawn at clearly different
  // scales get separate sizes.
  auto key = std::make_tuple(root, text.sizeGroup, int(std::lround(scale * 4096)));
  if (auto found = shared_.find(key); found != shared_.end()) return found->second;
  int shared = 0;
  auto fitOf = [&](const GameObject& o, const Text& t) {
    PixelLabel label = pixelLabel(o, t, scale);
    if (!label.style.bestFit) return label.style.pixelSize;
    return text_.layout(t.text, label.style, label.boxWidth, label.boxHeight).pixelSize;
  };
  // Shown labels only: a hidden button's label does not shrink the row.
  auto visit = [&](auto& self, const GameObject& o) -> void {
    if (!o.activeSelf()) return;
    const Text* member = o.getComponent<Text>();
    if (member && member->enabled() && member->sizeGroup == text.sizeGroup && !member->text.empty()) {
      // Each member is measured at the caller's scale, and the smallest fit wins: 18, 14 and 20
      // give 14.
      int size = fitOf(o, *member);
      shared = shared == 0 ? size : std::min(shared, size);
    }
    for (const GameObject* child : o.children()) self(self, *child);
  };
  visit(visit, *root);
  // No member counted, for example because this label lies under an inactive object: its own fit
  // is used.
  if (shared == 0) shared = fitOf(object, text);
  shared_[key] = shared;
  // The first size seen for a key is no change; only a later, different one marks the frame as
  // resized.
  if (auto [was, fresh] = last_.try_emplace(key, shared); !fresh && was->second != shared) {
    was->second = shared;
    resized_ = true;
  }
  return shared;
}

const InputField* caretShownIn(const GameObject& object, const Text& text) {
  // The field is the label's own object or one of its near ancestors.
  int up = 0;
  // Looks at the object, its parent and its grandparent. The first InputField found settles the
  // answer, even when it fails the checks.
  for (const GameObject* o = &object; o && up < 3; o = o->parent(), ++up)
    if (const auto* field = o->getComponent<InputField>())
      return field->enabled() && field->focused && field->caretShown && field->textComponent.get() == &text ? field
                                                                                                            : nullptr;
  return nullptr;
}

Rect caretBox(TextEngine& engine, const GameObject& object, const InputField& field, const PixelLabel& label,
              float scale) {
  std::string shown = field.displayText();
  std::u32string all = decodeUtf8(shown);
  // Counted in code points, so a multi-byte character is not cut. Caret 3 with a composition of 2
  // gives 5, limited to the text's length.
  size_t index = std::min(all.size(), size_t(std::max(0, field.caret)) + decodeUtf8(field.composition).size());
  TextLayout laid = engine.layout(shown, label.style, label.boxWidth, label.boxHeight);
  // The text before the caret at the size the whole is drawn at; a bar after
  // it keeps trailing spaces in its width.
  TextStyle fixed = label.style;
  fixed.bestFit = false;
  fixed.pixelSize = std::max(1, laid.pixelSize);
  std::string before = encodeUtf8(std::u32string(all.begin(), all.begin() + std::ptrdiff_t(index))) + "|";
  TextLayout head = engine.layout(before, fixed, label.boxWidth, label.boxHeight);
  int bar = engine.measure("|", fixed.pixelSize, 0).first;
  // The last line of the text up to the caret is the caret's line.
  size_t lineIndex = head.lines.empty() ? 0 : head.lines.size() - 1;
  int offset = head.lines.empty() ? 0 : std::max(0, head.lines.back().width - bar);
  auto [x0, y0] = textOrigin(fixed, laid, label.boxWidth, label.boxHeight);
  int lineX = 0, lineY = 0, lineW = 0, lineH = fixed.pixelSize;
  bool rtl = false;
  if (!laid.lines.empty()) {
    // The added bar can wrap onto a line the whole text lacks, so the index is limited.
    const TextLine& line = laid.lines[std::min(lineIndex, laid.lines.size() - 1)];
    int slack = laid.width - line.width;
    lineX = fixed.align == HAlign::Left ? 0 : fixed.align == HAlign::Center ? slack / 2 : slack;
    lineY = line.y, lineW = line.width, lineH = line.height;
    rtl = line.rightToLeft;
  }
  offset = std::min(offset, lineW);
  int width = std::max(2, int(std::lround(fixed.pixelSize / 14.0)));
  int x = x0 + lineX + (rtl ? lineW - offset - width : offset);
  x = std::clamp(x, 0, std::max(0, label.boxWidth - width));
  Rect rect = localRect(object);
  float inset = lineH * 0.1f;
  return {rect.x + x / scale, rect.y + rect.height - (y0 + lineY + lineH - inset) / scale, width / scale,
          (lineH - 2 * inset) / scale};
}

}  // namespace lf::sdl
