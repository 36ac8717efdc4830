// Random play against a plain reference board: seeded spawns, drags onto
// cats, free slots, the bin and empty space, and visits that leave and come
// back. After every step the board on screen, its numbers, the stored board
// and the stored highest level agree with the reference.

#include <map>

#include <gtest/gtest.h>

#include "merge/niveles.h"
#include "merge/support/merge_scene.h"

namespace lf::test {
namespace {

class MergeModelTest : public MergeScene {
 protected:
  std::map<int, int> reference;  // slot -> level
  int highest = 0;

  std::vector<GatoMerge> referenceBoard() const {
    std::vector<GatoMerge> out;
    for (auto [slotNumber, level] : reference) out.emplace_back(level, slotNumber);
    return out;
  }
  int firstFree() const {
    for (int n = 1; n <= 20; ++n)
      if (!reference.count(n)) return n;
    return 0;
  }
  void expectAgreement() {
    EXPECT_EQ(board().TableroActual(), referenceBoard());
    EXPECT_EQ(storedBoard(), referenceBoard());
    EXPECT_EQ(storedHighest(), highest);
    for (int n = 1; n <= 20; ++n) {
      auto it = reference.find(n);
      EXPECT_EQ(levelAt(n), it == reference.end() ? -1 : it->second) << "slot " << n;
      EXPECT_EQ(label(n), it == reference.end() ? "" : std::to_string(it->second + 1)) << "slot " << n;
    }
    EXPECT_EQ(board().ObtenerCargasDisponiblesParaSpawn(), storedCharges());
    EXPECT_EQ(text("CargasDisponibles"), std::to_string(storedCharges()));
  }
};

TEST_F(MergeModelTest, RandomPlayKeepsBoardAndStoreInStep) {
  for (std::uint64_t seed : {11u, 2026u, 90125u}) {
    store.setInt("CargasDisponiblesParaSpawn", 400);
    store.setInt("MaximoNivelMergeDesbloqueado", 0);
    store.remove("GuardarJuego");
    reference.clear();
    highest = 0;
    random.reseed(seed);
    Random steps(seed * 7919);
    openBoard();
    for (int step = 0; step < 300; ++step) {
      SCOPED_TRACE("seed " + std::to_string(seed) + ", step " + std::to_string(step));
      int action = steps.range(0, 100);
      if (action < 35 || reference.empty()) {
        int free = firstFree();
        spawner().SpawnNewCat();
        engine.frame(kStep);
        if (free) {
          int level = levelAt(free);
          auto candidates = merge::candidateLevels(highest);
          EXPECT_NE(std::find(candidates.begin(), candidates.end(), level), candidates.end()) << level;
          reference[free] = level;
        }
      } else if (action < 97) {
        auto it = reference.begin();
        std::advance(it, steps.range(0, int(reference.size())));
        int from = it->first;
        int where = steps.range(0, 10);
        if (where < 7) {
          // Onto another slot, preferring one with a cat of the same level.
          int to = steps.range(1, 21);
          for (auto [n, level] : reference)
            if (n != from && level == it->second && steps.range(0, 3) > 0) to = n;
          dragOnto(from, slot(to));
          auto target = reference.find(to);
          if (to != from && target != reference.end() && target->second == it->second && it->second < 49) {
            target->second += 1;
            if (target->second > highest) highest += 1;
            reference.erase(from);
          }
        } else if (where < 9) {
          dragOnto(from, bin());
          reference.erase(from);
        } else {
          dragTo(from, {steps.range(-540.0f, 540.0f), 930});  // the top edge, over nothing
        }
      } else {
        screen().CambiarEscena();
        openBoard();
      }
      expectAgreement();
      if (HasFailure()) return;
    }
  }
}

}  // namespace
}  // namespace lf::test
