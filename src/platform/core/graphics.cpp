/*
 * Reduces the fields that decide how a drawing component looks to one 64-bit signature. The larger
 * signatures pass a running hash from field to field, so a new field that alters the picture has
 * to be folded in as well. Fields that only steer input, such as raycastTarget, are left out.
 */
#include "platform/core/graphics.h"

#include <algorithm>
#include <functional>

#include "platform/core/text_measurer.h"

namespace lf {

namespace {

std::uint64_t hashColor(std::uint64_t h, Color c) {
  return hashFloat(hashFloat(hashFloat(hashFloat(h, c.r), c.g), c.b), c.a);
}

std::uint64_t hashVector(std::uint64_t h, Vector2 v) { return hashFloat(hashFloat(h, v.x), v.y); }

// Hashes the address, not the content, so two equal sprites at different addresses count as
// different looks.
std::uint64_t hashSprite(std::uint64_t h, const SpritePtr& s) {
  return hashMix(h, std::uint64_t(reinterpret_cast<std::uintptr_t>(s.get())));
}

}  // namespace

void Image::setFillAmount(float f) {
  f = std::clamp(f, 0.0f, 1.0f);
  // Compared after clamping: setting 1.7 on a full image changes nothing and marks nothing.
  if (f == fillAmount) return;
  fillAmount = f;
  markChanged();
}

std::uint64_t Image::drawSignature() const {
  std::uint64_t h = hashColor(hashSprite(0, sprite), color);
  // fillMethod stays below 8, so the two enums cannot overlap: Filled with Radial360 gives 2 * 8 +
  // 2 = 18.
  h = hashMix(h, std::uint64_t(type) * 8 + std::uint64_t(fillMethod));
  h = hashFloat(h, fillAmount);
  h = hashMix(h, std::uint64_t(fillOrigin));
  h = hashColor(h, stateTint);
  return hashMix(h, (fillClockwise ? 1u : 0u) | (preserveAspect ? 2u : 0u) | (mirrorsWithLayout ? 4u : 0u));
}

std::uint64_t SpriteRenderer::drawSignature() const {
  std::uint64_t h = hashColor(hashSprite(0, sprite), color);
  h = hashMix(h, (flipX ? 1u : 0u) | (flipY ? 2u : 0u));
  return hashMix(h, std::uint64_t(std::int64_t(sortingOrder)));
}

int Text::drawnFontSize(const TextMeasurer& measurer, Vector2 size) const {
  if (!bestFit) return fontSize;
  // Gives this label's own fit; sizeGroup plays no part here.
  return measurer.bestFit(text, size, bestFitMinSize, bestFitMaxSize, wrap, lineSpacing);
}

std::uint64_t Text::drawSignature() const {
  std::uint64_t h = hashMix(0, std::hash<std::string>{}(text));
  h = hashMix(h, std::uint64_t(fontSize));
  h = hashMix(h, std::uint64_t(fontStyle) * 16 + std::uint64_t(alignment));
  h = hashColor(h, color);
  h = hashFloat(h, lineSpacing);
  h = hashMix(h, (wrap ? 1u : 0u) | (bestFit ? 2u : 0u) | (outline ? 4u : 0u) | (shadow ? 8u : 0u));
  h = hashMix(hashMix(h, std::uint64_t(bestFitMinSize)), std::uint64_t(bestFitMaxSize));
  h = hashMix(h, std::hash<std::string>{}(sizeGroup));
  // Outline and shadow settings count only while switched on, so recolouring a hidden outline
  // leaves the signature alone.
  if (outline) h = hashVector(hashColor(h, outlineColor), outlineDistance);
  if (shadow) h = hashVector(hashColor(h, shadowColor), shadowDistance);
  return h;
}

std::uint64_t CanvasGroup::drawSignature() const { return hashFloat(0, alpha); }

std::uint64_t Mask::drawSignature() const { return showMaskGraphic ? 1 : 2; }

std::uint64_t Canvas::drawSignature() const {
  return hashMix(hashMix(hashMix(0, std::uint64_t(renderMode)), std::uint64_t(std::int64_t(sortingOrder))),
                 std::uint64_t(keepsWidth));
}

std::uint64_t Camera::drawSignature() const {
  return hashColor(hashFloat(0, orthographicSize), backgroundColor);
}

}  // namespace lf
