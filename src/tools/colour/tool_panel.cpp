#include "tools/colour/tool_panel.h"

namespace lf {

void ToolPanel::describe(TypeBuilder<ToolPanel>& t) { t.field("openState", &ToolPanel::openState); }

void ToolPanel::awake() {
  Animator* a = gameObject().getComponent<Animator>();
  setOpen(a && a->currentState() == openState);
  if (!a) return;
  animator_ = a;
  listener_ = a->stateEntered.add([this](const std::string& state) { setOpen(state == openState); });
}

void ToolPanel::onDestroy() {
  if (Animator* a = animator_.get()) a->stateEntered.remove(listener_);
}

void ToolPanel::setOpen(bool open) {
  open_ = open;
  CanvasGroup* group = gameObject().getComponent<CanvasGroup>();
  if (!group) group = gameObject().addComponent<CanvasGroup>();
  group->blocksRaycasts = open;
  group->interactable = open;
}

}  // namespace lf
