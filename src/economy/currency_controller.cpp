/*
 * Keeps the coin balance in memory and copies it to the labels and the store on each change.
 * start() loads it without announcing it; later changes come through AddCurrency() and
 * RemoveCurrency(). Both update the balance first, then the labels and the store, and emit
 * balanceChanged last, so listeners find everything already up to date.
 */
#include "economy/currency_controller.h"

#include <limits>
#include <string>

#include "data/manager/manejador_datos.h"
#include "platform/services/log.h"

namespace lf {

void CurrencyController::describe(TypeBuilder<CurrencyController>& t) {
  t.field("textoMonedas", &CurrencyController::textoMonedas)
      .field("coinsAnimacion", &CurrencyController::coinsAnimacion)
      .field("alsoShownIn", &CurrencyController::alsoShownIn);
  t.operation("AddCurrency", &CurrencyController::AddCurrency)
      .operation("RemoveCurrency", &CurrencyController::RemoveCurrency);
}

void CurrencyController::awake() { claimInstance(); }

void CurrencyController::start() {
  if (!textoMonedas) log::warn("textoMonedas es NULL :: Asignar en el inspector");
  if (!coinsAnimacion) log::warn("coinsAnimacion es NULL :: Asignar en el inspector");
  // Without a data manager the player begins with the starting coins.
  int stored = ManejadorDatos::HasInstance() ? ManejadorDatos::Instance().obtenerMondeas() : kStartingCoins;
  if (stored < 0) {
    // Left in the store as it is: the next change writes a sound balance.
    log::warn("the stored coin balance \"Monedas\" is " + std::to_string(stored) + ", below 0; it is read as " +
              std::to_string(kStartingCoins));
    stored = kStartingCoins;
  }
  dineroDelJugador = stored;
  showBalance();
}

void CurrencyController::showBalance() {
  std::string text = std::to_string(dineroDelJugador);
  if (Text* label = textoMonedas.get()) label->setText(text);
  // The extra labels repeat the same text, and empty entries are skipped.
  for (const Ref<Text>& other : alsoShownIn)
    if (Text* label = other.get()) label->setText(text);
}

void CurrencyController::AddCurrency(int cantidad) {
  // A negative amount would take coins without the balance check of RemoveCurrency().
  if (cantidad <= 0) {
    log::warn("AddCurrency: " + std::to_string(cantidad) + " coins is not an amount to add; nothing changes");
    return;
  }
  if (GameObject* popup = coinsAnimacion.get()) {
    if (Text* label = popup->getComponentInChildren<Text>(true)) label->setText("+" + std::to_string(cantidad));
  }
  // The balance stops at the largest int instead of overflowing: at 2147483640, adding 25 finds
  // room for 7 and ends at 2147483647. The subtraction itself cannot overflow because the balance
  // is never below 0.
  const int room = std::numeric_limits<int>::max() - dineroDelJugador;
  dineroDelJugador += cantidad > room ? room : cantidad;
  showBalance();
  if (ManejadorDatos::HasInstance()) ManejadorDatos::Instance().actualizarMondeas(dineroDelJugador);
  if (GameObject* popup = coinsAnimacion.get()) {
    // Activated before the trigger is set, as the popup may have been hidden.
    popup->setActive(true);
    if (Animator* animation = popup->getComponentInChildren<Animator>(true)) animation->setTrigger("aparecer");
  }
  balanceChanged.emit(dineroDelJugador);
}

bool CurrencyController::RemoveCurrency(int cantidad) {
  // A negative amount is refused because subtracting it would add coins. Paying the exact balance
  // is allowed and leaves 0; on a refusal nothing is shown, stored or emitted.
  if (cantidad < 0 || dineroDelJugador < cantidad) {
    log::info("You dont have enough coins to complete this transaction");
    return false;
  }
  dineroDelJugador -= cantidad;
  log::info("you paid" + std::to_string(cantidad));
  showBalance();
  if (ManejadorDatos::HasInstance()) ManejadorDatos::Instance().actualizarMondeas(dineroDelJugador);
  balanceChanged.emit(dineroDelJugador);
  return true;
}

}  // namespace lf
