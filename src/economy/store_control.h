#pragma once
// The store panel's two views, switched by its tabs: the chest view (chest,
// free coins, daily gift, magic word) and the items view (locked items for
// coins, one panel per item tab). One scroll bar drives whichever view is
// shown.

#include <string>
#include <vector>

#include "platform/core/core.h"

namespace lf {

class StoreControl : public Behaviour {
  LF_BEHAVIOUR(StoreControl)

 public:
  static void describe(TypeBuilder<StoreControl>& t);
  static StoreControl* Instance() { return instance_.get(); }

  Ref<GameObject> cofre;
  Ref<GameObject> items;
  Ref<GameObject> btnsItems;
  Ref<Slider> scrollbarT;
  Ref<AudioSource> audioClick;
  std::vector<Ref<GameObject>> itemsPaneles;
  // The two view tabs' pictures and the item tabs' pictures, which take
  // `tabSelected` while theirs is shown, `tabNormal` otherwise.
  std::vector<Ref<Image>> viewTabs;
  std::vector<Ref<Image>> itemTabs;
  SpritePtr tabNormal;
  SpritePtr tabSelected;

  // "cofre" or "items"; any other text (other letter case too) only clicks.
  void cambiarPantalla(std::string tipo);
  // Shows item panel `indice` (the item tabs).
  void mostrarPanelItems(int indice);
  // The view shown: "cofre", "items" or empty before the first switch.
  const std::string& Pantalla() const { return shown_; }
  int PanelItems() const { return panel_; }

  void awake() override;
  void start() override;
  void onDestroy() override;

 private:
  void attach(GameObject* view);
  ScrollRect* scrollOf(GameObject* view) const;
  static inline Ref<StoreControl> instance_;
  std::string shown_;
  int panel_ = 0;
  Ref<ScrollRect> attached_;
  ListenerId sliderListener_ = 0;
  ListenerId scrollListener_ = 0;
};

}  // namespace lf
