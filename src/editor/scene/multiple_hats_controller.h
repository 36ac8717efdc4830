#pragma once
// Extra hats: copies of a hat template put where the scene says. Kept
// across scene changes; the copies are not stored.

#include "platform/core/core.h"

namespace lf {

class MultipleHatsController : public SingleInstance<MultipleHatsController> {
  LF_BEHAVIOUR(MultipleHatsController)

 public:
  static void describe(TypeBuilder<MultipleHatsController>& t);

  Ref<GameObject> gorroPrefab;
  Ref<GameObject> gorroParent;

  // A new copy of the hat under gorroParent (null without a template).
  GameObject* poneUnGorro();
  void ponerGorro() { poneUnGorro(); }

  // The first one stays for the whole game; the copy a later scene load
  // brings hands it that scene's template and parent before it goes, so
  // hats never go to an object of a scene that is gone.
  void awake() override;
};

}  // namespace lf
