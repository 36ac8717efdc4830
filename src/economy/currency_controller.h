#pragma once
// The player's coins: the balance on screen and in the store ("Monedas").
// Loaded once when the scene starts; from then on the balance in memory is
// the source of every write, and the store is written after each change.
// The balance never goes below 0 and adding stops at the largest int.

#include <vector>

#include "platform/core/core.h"

namespace lf {

class CurrencyController : public SingleInstance<CurrencyController> {
  LF_BEHAVIOUR(CurrencyController)

 public:
  static void describe(TypeBuilder<CurrencyController>& t);
  // The balance of a fresh install (and of a stored balance below 0).
  static constexpr int kStartingCoins = 100;

  Ref<Text> textoMonedas;
  // The "+N" pop-up: a text below it and an animation taking "aparecer".
  Ref<GameObject> coinsAnimacion;
  // More labels that show the balance (the store's counter).
  std::vector<Ref<Text>> alsoShownIn;
  int dineroDelJugador = 0;

  // Told the new balance after every change.
  Signal<int> balanceChanged;

  // Adds coins (a count of 0 or less changes nothing and is logged).
  void AddCurrency(int cantidad);
  // Spends coins when the balance allows; false (nothing changes) otherwise.
  bool RemoveCurrency(int cantidad);
  int Balance() const { return dineroDelJugador; }

  void awake() override;
  void start() override;

 private:
  void showBalance();
};

}  // namespace lf
