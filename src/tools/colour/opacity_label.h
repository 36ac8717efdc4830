#pragma once
// The percentage under the opacity button: the alpha of the layer the
// opacity slider would change, kept in step as the slider moves, another
// part or layer is chosen, or a colour with its own alpha is applied.

#include <optional>

#include "platform/core/core.h"

namespace lf {

class OpacityLabel : public Behaviour {
  LF_BEHAVIOUR(OpacityLabel)

 public:
  static void describe(TypeBuilder<OpacityLabel>& t);

  // The label written (its own Text when unset).
  Ref<Text> texto;

  // "100%", "50%", "0%": an alpha of 0..1 as a whole percentage.
  static std::string percentText(float alpha);

  void start() override;
  void update() override;

 private:
  // The last whole percentage written, so the text changes only with it.
  std::optional<int> shown_;
};

}  // namespace lf
