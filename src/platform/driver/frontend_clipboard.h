#pragma once
// The desktop's clipboard: the window's own (SDL's), which every program on
// the desktop shares. A player's run installs it in devices(); scripted runs
// keep the in-memory one.

#include "platform/services/clipboard.h"
#include "platform/ui/frontend.h"

namespace lf {

class FrontendClipboard : public Clipboard {
 public:
  explicit FrontendClipboard(Frontend& frontend) : frontend_(frontend) {}
  std::string text() override { return frontend_.clipboardText(); }
  void setText(const std::string& text) override { frontend_.setClipboardText(text); }

 private:
  Frontend& frontend_;
};

}  // namespace lf
