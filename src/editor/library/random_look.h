#pragma once
// The random look of the RANDOM button: the default look first, then a dress
// or a top with a skirt or trousers, a few accessories drawn by chance, an
// item of every other part, one hair colour and one skin tone. Every draw
// comes from the run's one generator, so a seeded run dresses her the same.
// Categories the player locked keep what they showed.

namespace lf {

class ControlJuego;

class RandomLook {
 public:
  explicit RandomLook(ControlJuego& editor) : editor_(editor) {}
  // Dresses the edited character.
  void put();

 private:
  ControlJuego& editor_;
};

}  // namespace lf
