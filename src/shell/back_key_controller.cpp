#include "shell/back_key_controller.h"

#include "platform/core/controls.h"
#include "platform/core/engine.h"
#include "platform/core/graphics.h"
#include "platform/services/log.h"
#include "platform/ui/event_system.h"

namespace lf {

void BackKeyController::describe(TypeBuilder<BackKeyController>& t) {
  t.field("panels", &BackKeyController::panels)
      .field("closeButtons", &BackKeyController::closeButtons)
      .field("screens", &BackKeyController::screens)
      .field("backButtons", &BackKeyController::backButtons)
      .field("quitQuestion", &BackKeyController::quitQuestion);
  t.operation("askToQuit", &BackKeyController::askToQuit)
      .operation("confirmQuit", &BackKeyController::confirmQuit)
      .operation("cancelQuit", &BackKeyController::cancelQuit);
}

namespace {
// A panel that fades out in place (the editor's tool panels) stays shown but
// lets presses through while closed: the player sees nothing to close there.
bool takesPresses(const GameObject& panel) {
  const CanvasGroup* group = panel.getComponent<CanvasGroup>();
  return !group || group->blocksRaycasts;
}
}  // namespace

int BackKeyController::topPanel() const {
  // Objects come parent before children and in sibling order: drawing order.
  int top = -1;
  for (GameObject* o : engine().allObjects(false))
    for (std::size_t i = 0; i < panels.size(); ++i)
      if (panels[i].get() == o && takesPresses(*o)) top = int(i);
  return top;
}

void BackKeyController::onBackKey() {
  if (GameObject* q = quitQuestion.get(); q && q->activeInHierarchy()) {
    cancelQuit();
    return;
  }
  if (int i = topPanel(); i >= 0) {
    // A panel without a close button (the reward panel before its gift is
    // claimed) keeps the key: it neither closes nor lets it through.
    if (std::size_t(i) < closeButtons.size() && closeButtons[std::size_t(i)]) closeButtons[std::size_t(i)]->press();
    return;
  }
  for (std::size_t i = 0; i < screens.size(); ++i) {
    GameObject* screen = screens[i].get();
    if (!screen || !screen->activeInHierarchy()) continue;
    if (i < backButtons.size() && backButtons[i]) backButtons[i]->press();
    else askToQuit();
    return;
  }
}

void BackKeyController::askToQuit() {
  if (GameObject* q = quitQuestion.get()) q->setActive(true);
  else confirmQuit();  // nothing to ask with: quit as the button says
}

void BackKeyController::confirmQuit() {
  log::info("the player quits the game");
  if (EventSystem* events = EventSystem::current()) events->handle(InputEvent::quit());
}

void BackKeyController::cancelQuit() {
  if (GameObject* q = quitQuestion.get()) q->setActive(false);
}

}  // namespace lf
