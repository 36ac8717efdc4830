#include "tools/colour/opacity_label.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/colour/opacidad.h"

namespace lf {

namespace {
int wholePercent(float alpha) { return int(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 100)); }
}  // namespace

void OpacityLabel::describe(TypeBuilder<OpacityLabel>& t) { t.field("texto", &OpacityLabel::texto); }

std::string OpacityLabel::percentText(float alpha) { return std::to_string(wholePercent(alpha)) + "%"; }

void OpacityLabel::start() {
  if (!texto) texto = gameObject().getComponent<Text>();
}

void OpacityLabel::update() {
  Text* label = texto.get();
  if (!label) return;
  Opacidad* opacity = engine().findBehaviour<Opacidad>();
  std::optional<float> alpha = opacity ? opacity->alfaElegido() : std::nullopt;
  // With nothing to change (no part open, the picker over it) the label
  // keeps what it showed.
  if (!alpha) return;
  const int percent = wholePercent(*alpha);
  if (shown_ == percent) return;
  shown_ = percent;
  label->setText(percentText(*alpha));
}

}  // namespace lf
