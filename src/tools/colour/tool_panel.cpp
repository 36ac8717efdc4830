/*
 * Keeps presses and screen space in step with panels that open and close. ToolPanel follows its
 * Animator's states, switches its CanvasGroup and emits openChanged; ToolRoom listens to that
 * signal, and RoomWhileShown instead checks its panel's visibility each frame. Both room classes
 * hide the overlapping objects and record them in hidden_, so that exactly those are shown again.
 */
#include "tools/colour/tool_panel.h"

#include "platform/ui/layout.h"

namespace lf {

void ToolPanel::describe(TypeBuilder<ToolPanel>& t) { t.field("openState", &ToolPanel::openState); }

void ToolPanel::awake() {
  Animator* a = gameObject().getComponent<Animator>();
  // Applies the state the animator is already in, since the listener below hears only later
  // entries. Without an Animator the panel stays closed.
  setOpen(a && a->currentState() == openState);
  if (!a) return;
  animator_ = a;
  listener_ = a->stateEntered.add([this](const std::string& state) { setOpen(state == openState); });
}

void ToolPanel::onDestroy() {
  // The listener captures `this`, so it must not outlive the panel.
  if (Animator* a = animator_.get()) a->stateEntered.remove(listener_);
}

void ToolPanel::setOpen(bool open) {
  // The group is set on every call, but the signal goes out only on a change. A panel that starts
  // closed therefore blocks its presses without emitting anything.
  const bool changed = open != open_;
  open_ = open;
  CanvasGroup* group = gameObject().getComponent<CanvasGroup>();
  if (!group) group = gameObject().addComponent<CanvasGroup>();
  group->blocksRaycasts = open;
  group->interactable = open;
  if (changed) openChanged.emit(open);
}

void ToolRoom::describe(TypeBuilder<ToolRoom>& t) {
  t.required("panel", &ToolRoom::panel).field("tapados", &ToolRoom::tapados);
}

void ToolRoom::start() {
  if (ToolPanel* p = panel.get()) {
    listener_ = p->openChanged.add([this](bool open) { panelOpened(open); });
    // The panel may have opened before this listener was added, and that signal would have been
    // missed.
    if (p->isOpen()) panelOpened(true);
  }
}

void ToolRoom::onDestroy() {
  if (ToolPanel* p = panel.get()) p->openChanged.remove(listener_);
}

namespace {
bool overlap(const Rect& a, const Rect& b) {
  // The comparisons are strict, so rectangles that merely touch do not overlap: one from 0 to 100
  // and one starting at 100 are apart.
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Hides each shown object of `tapados` that overlaps `room`, remembering it.
void hideOverlapping(const Rect& room, std::vector<Ref<GameObject>>& tapados, std::vector<Ref<GameObject>>& hidden) {
  for (Ref<GameObject>& o : tapados) {
    GameObject* g = o.get();
    // Objects already inactive are not recorded; otherwise closing the panel would show things
    // that something else had hidden.
    if (!g || !g->activeSelf() || !overlap(room, canvasRectOf(*g))) continue;
    g->setActive(false);
    hidden.push_back(g);
  }
}

void showAgain(std::vector<Ref<GameObject>>& hidden) {
  for (Ref<GameObject>& o : hidden)
    if (GameObject* g = o.get()) g->setActive(true);
  hidden.clear();
}
}  // namespace

void ToolRoom::panelOpened(bool open) {
  if (!open) {
    showAgain(hidden_);
    return;
  }
  if (ToolPanel* p = panel.get()) hideOverlapping(canvasRectOf(p->gameObject()), tapados, hidden_);
}

void RoomWhileShown::describe(TypeBuilder<RoomWhileShown>& t) {
  t.required("panel", &RoomWhileShown::panel).field("tapados", &RoomWhileShown::tapados);
}

void RoomWhileShown::update() {
  GameObject* p = panel.get();
  const bool shown = p && p->activeInHierarchy();
  // Acts on changes only, so the overlap is measured once, at the moment the panel appears.
  if (shown == shown_) return;
  shown_ = shown;
  if (shown) hideOverlapping(canvasRectOf(*p), tapados, hidden_);
  else showAgain(hidden_);
}

// Leaving the screen with the panel open gives the hidden objects back.
void RoomWhileShown::onDisable() {
  // Resetting the flag lets the next update hide the objects again if the panel is still shown.
  shown_ = false;
  showAgain(hidden_);
}

}  // namespace lf
