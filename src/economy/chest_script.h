#pragma once
// The store's chest: opens once a day for coins. It shares its stamp
// ("Chest_Controller") with the daily gift, so opening either restarts the
// wait of both; while waiting, its label counts the time left down live.

#include "platform/core/core.h"

namespace lf {

class ChestScript : public SingleInstance<ChestScript> {
  LF_BEHAVIOUR(ChestScript)

 public:
  static void describe(TypeBuilder<ChestScript>& t);

  std::uint64_t lastChestOpen = 0;
  Ref<Text> chestTimer;
  // The chest's picture: closed while it can be opened, open while waiting.
  Ref<Image> chestImage;
  SpritePtr closedPicture;
  SpritePtr openPicture;
  // Pressable only while the chest can be opened (greyed while it waits).
  Ref<Button> openButton;
  // Coins an opening gives.
  int rewardCoins = 50;

  bool Freechest() const { return freechest; }
  void setFreechest(bool value) { freechest = value; }

  bool isChestReady() const;
  // Records an opening now (the wait of the chest and the daily gift restarts).
  void clickButton();
  // The chest button: a ready chest gives its coins and records the
  // opening; a waiting one only shakes.
  void openChest();
  // Reads the shared stamp again (after the daily gift recorded a claim).
  void reload();

  void awake() override;
  void start() override;
  void update() override;

 private:
  void showState();
  bool freechest = false;
};

}  // namespace lf
