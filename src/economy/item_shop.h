#pragma once
// The store's items view: the locked items of the shop's categories, one
// panel per item tab, each with its thumbnail, its price in coins and a buy
// button. Buying spends the coins and unlocks the item for good (the item
// panel of the editor lists it at once). A locked item pressed in the
// editor opens the store on its tab with its entry picked out.

#include <string>
#include <vector>

#include "platform/core/core.h"

namespace lf {

struct ItemIndividual;

class ItemShop : public SingleInstance<ItemShop> {
  LF_BEHAVIOUR(ItemShop)

 public:
  static void describe(TypeBuilder<ItemShop>& t);
  static constexpr const char* kEntryTemplate = "Prefabs/Economy/ArticuloTienda";
  static constexpr ObjectName kEntryPicture = ObjectName::inTemplate(kEntryTemplate, "Miniatura");
  static constexpr ObjectName kEntryPrice = ObjectName::inTemplate(kEntryTemplate, "Precio");
  static constexpr ObjectName kEntryBuy = ObjectName::inTemplate(kEntryTemplate, "BotonComprar");

  // The content holder of each item tab's panel, and its catalogue category.
  std::vector<Ref<GameObject>> panels;
  std::vector<std::string> categories;
  // Shown in a panel while it has nothing left to sell.
  std::vector<Ref<GameObject>> emptyNotes;
  // The line that answers a purchase.
  Ref<Text> message;
  // The store panel: each time it opens, the lists are made again.
  Ref<GameObject> storePanel;
  int price = 60;

  // Lists the locked items again.
  void refill();
  // Buys the locked item named `nombre` (a catalogue name, "ojosCompra_3").
  bool buy(const std::string& nombre);
  // Opens the items view on the tab of `nombre` and picks its entry out.
  void showItem(const std::string& nombre);
  // The names listed now, panel by panel.
  std::vector<std::vector<std::string>> listed() const;

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  std::vector<ItemIndividual> lockedOf(const std::string& categoria) const;
  void say(const std::string& text, bool bad);
  void showLine(bool shown);
  void refreshEditorPanel(const std::string& categoria);
  std::vector<std::vector<Ref<GameObject>>> entries_;
  std::vector<std::vector<std::string>> names_;
  void opened();
  std::string wanted_;
  bool storeShown_ = false;
  ListenerId lockedPressed_ = 0;
  Ref<Behaviour> editor_;
};

}  // namespace lf
