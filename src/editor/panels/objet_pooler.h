#pragma once
// The pool of item-panel entries: made once when the scene starts, handed
// out again for every category instead of being made anew, each entry
// getting its default cell picture back when it is handed out.

#include <string>
#include <vector>

#include "platform/core/core.h"

namespace lf {

class ObjetPooler : public Behaviour {
  LF_BEHAVIOUR(ObjetPooler)

 public:
  static void describe(TypeBuilder<ObjetPooler>& t);

  // The latest created pool.
  static ObjetPooler* current() { return current_.get(); }

  // Template of one entry.
  Ref<GameObject> pooledObject;
  int pooledAmount = 50;
  // Make a new entry when none is free.
  bool willGrow = true;
  // The panel's content holder, parent of every entry.
  Ref<GameObject> parent;
  // The picture an entry gets back when it is handed out.
  SpritePtr basicImg;
  // Every entry, in the order they were made.
  std::vector<Ref<GameObject>> pooledObjects;

  // Renames the holder for `newTheme`, scrolls its view to the top-left
  // corner and hides every entry.
  void setParentName(std::string newTheme);
  // A free entry, shown and with its default picture; null when every entry
  // is in use and the pool may not grow.
  GameObject* getPooledObject(const std::string& newTheme = {});

  void awake() override { current_ = this; }
  void start() override;
  void onDestroy() override {
    if (current_.get() == this) current_ = nullptr;
  }

 private:
  GameObject* crear();
  // Names the sheets the panels' thumbnails come from, so they are decoded ahead.
  void expectPanelSheets();
  static inline Ref<ObjetPooler> current_;
};

}  // namespace lf
