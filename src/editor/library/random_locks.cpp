/*
 * Reads the stored list of locked categories and runs the button that switches one of them. The
 * lock keeps no state of its own: locked() asks the data manager each time, and toggle() draws the
 * state the manager returns. A missing manager or an unreadable list counts as nothing locked.
 */
#include "editor/library/random_locks.h"

#include <algorithm>
#include <exception>

#include "data/manager/manejador_datos.h"
#include "platform/services/log.h"

namespace lf {

std::vector<std::string> randomLocks(ManejadorDatos* data) {
  if (!data) return {};
  try {
    return data->randomLocks();
  } catch (const std::exception& e) {
    log::warn("the random locks cannot be read (", e.what(), "); no category is locked");
    return {};
  }
}

namespace {

ManejadorDatos* dataManager() { return ManejadorDatos::HasInstance() ? &ManejadorDatos::Instance() : nullptr; }

}  // namespace

void RandomLock::describe(TypeBuilder<RandomLock>& t) {
  t.field("categoria", &RandomLock::categoria);
  t.field("icon", &RandomLock::icon);
  t.field("openSprite", &RandomLock::openSprite);
  t.field("lockedSprite", &RandomLock::lockedSprite);
  t.operation("toggle", &RandomLock::toggle);
}

void RandomLock::awake() {
  // An icon set from outside is kept; otherwise the image on the button's own object is used.
  if (!icon) icon = gameObject().getComponent<Image>();
  if (Button* b = gameObject().getComponent<Button>()) b->onClick.addListener([this] { toggle(); });
}

// The picture is refreshed from the store at each enable, so a change made while the button was
// hidden shows up.
void RandomLock::onEnable() { show(locked()); }

bool RandomLock::locked() {
  std::vector<std::string> locks = randomLocks(dataManager());
  return std::find(locks.begin(), locks.end(), categoria) != locks.end();
}

void RandomLock::toggle() {
  ManejadorDatos* data = dataManager();
  if (!data || categoria.empty()) {
    log::warn("RandomLock: no data manager or no category; the lock stays as it is");
    return;
  }
  try {
    // show() runs only once the switch has returned, so a throw leaves the old picture in place.
    show(data->switchRandomLock(categoria));
  } catch (const std::exception& e) {
    log::error("RandomLock: the lock of \"", categoria, "\" could not be stored: ", e.what());
  }
}

void RandomLock::show(bool isLocked) {
  if (Image* image = icon.get()) image->setSprite(isLocked ? lockedSprite : openSprite);
}

}  // namespace lf
