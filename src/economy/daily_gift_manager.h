#pragma once
// The clock of the daily free gift: ready once more than 24 hours passed
// since the stamp it shares with the chest ("Chest_Controller").

#include <string>

#include "platform/core/core.h"

namespace lf {

class DailyGiftManager : public SingleInstance<DailyGiftManager> {
  LF_BEHAVIOUR(DailyGiftManager)

 public:
  static void describe(TypeBuilder<DailyGiftManager>& t);

  std::uint64_t lastChestOpen = 0;

  bool isChestReady() const;
  // The time left as "23H59m59s".
  std::string TimeLeft() const;
  // Records a claim now (the wait of the daily gift and the chest restarts).
  void ActualizarUltimoCofre();
  // Reads the shared stamp again (after the chest recorded an opening).
  void reload();

  // The stamp is read when the object is created, so controllers that
  // start before this one already see it.
  void awake() override;
  void start() override;
};

}  // namespace lf
