#pragma once
// A tool panel that fades in and out in place (its animator's open and
// closed states) takes presses only while open: faded out it lets them
// through to what lies beneath.

#include <string>

#include "platform/core/core.h"

namespace lf {

class ToolPanel : public Behaviour {
  LF_BEHAVIOUR(ToolPanel)

 public:
  static void describe(TypeBuilder<ToolPanel>& t);

  // The animator state in which the panel is open.
  std::string openState = "abierto";

  bool isOpen() const { return open_; }

  void awake() override;
  void onDestroy() override;

 private:
  void setOpen(bool open);
  Ref<Animator> animator_;
  ListenerId listener_ = 0;
  bool open_ = false;
};

}  // namespace lf
