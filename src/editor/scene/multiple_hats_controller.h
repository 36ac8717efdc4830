#pragma once
// Extra hats: copies of a hat template put where the scene says, props for
// a picture (the capture mode's hat button drops one, leaving the capture
// mode takes them all away). Kept across scene changes; the copies are
// never stored.

#include <vector>

#include "platform/core/core.h"

namespace lf {

class MultipleHatsController : public SingleInstance<MultipleHatsController> {
  LF_BEHAVIOUR(MultipleHatsController)

 public:
  static void describe(TypeBuilder<MultipleHatsController>& t);

  Ref<GameObject> gorroPrefab;
  Ref<GameObject> gorroParent;

  // A new copy of the hat under gorroParent (null without a template), a
  // little aside from the one before so none hides another.
  GameObject* poneUnGorro();
  void ponerGorro() { poneUnGorro(); }
  // Takes every hat copy away.
  void quitarGorros();
  // The copies still in the scene.
  std::vector<GameObject*> gorros() const;

  // The first one stays for the whole game; the copy a later scene load
  // brings hands it that scene's template and parent before it goes, so
  // hats never go to an object of a scene that is gone.
  void awake() override;

 private:
  std::vector<Ref<GameObject>> copias_;
};

}  // namespace lf
