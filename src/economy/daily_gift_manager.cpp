/*
 * Keeps an in-memory copy of the stored chest stamp and compares it with the clock each time it is
 * asked, so nothing has to count down. A claim sets the copy, writes it to the store and only then
 * has the chest reload.
 */
#include "economy/daily_gift_manager.h"

#include "data/manager/manejador_datos.h"
#include "economy/chest_script.h"
#include "economy/reward_clock.h"

namespace lf {

void DailyGiftManager::describe(TypeBuilder<DailyGiftManager>& t) {
  t.operation("ActualizarUltimoCofre", &DailyGiftManager::ActualizarUltimoCofre);
}

void DailyGiftManager::awake() {
  if (claimInstance()) reload();
}

void DailyGiftManager::start() { reload(); }

void DailyGiftManager::reload() {
  // Without a data manager the stamp keeps its value, 0 in a new object.
  if (!ManejadorDatos::HasInstance()) return;
  lastChestOpen = reward_clock::parseStamp(ManejadorDatos::Instance().obtenerCofre(), "Chest_Controller");
}

bool DailyGiftManager::isChestReady() const { return reward_clock::isReady(lastChestOpen, reward_clock::now()); }

std::string DailyGiftManager::TimeLeft() const {
  return reward_clock::timeLeftText(reward_clock::secondsLeft(lastChestOpen, reward_clock::now()));
}

void DailyGiftManager::ActualizarUltimoCofre() {
  lastChestOpen = reward_clock::now();
  if (ManejadorDatos::HasInstance()) ManejadorDatos::Instance().actualizarCofre(reward_clock::stampText(lastChestOpen));
  if (ChestScript* chest = ChestScript::Instance()) chest->reload();
}

}  // namespace lf
