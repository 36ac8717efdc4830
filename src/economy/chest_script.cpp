/*
 * Runs a chest whose readiness follows from the stamp of its last opening. start() reads the
 * stored stamp, and update() keeps the label, button and picture in step with it while asking for
 * a frame at each change of the countdown. openChest() pays and then lets clickButton() store a
 * new stamp, which makes the chest wait again. The daily gift reads the same stamp, so both sides
 * reload after the other records an opening.
 */
#include "economy/chest_script.h"

#include <string>

#include "audio/audio_manager.h"
#include "data/manager/manejador_datos.h"
#include "economy/currency_controller.h"
#include "economy/daily_gift_manager.h"
#include "economy/economy_texts.h"
#include "economy/reward_clock.h"
#include "platform/services/log.h"

namespace lf {

void ChestScript::describe(TypeBuilder<ChestScript>& t) {
  t.field("chestTimer", &ChestScript::chestTimer)
      .field("chestImage", &ChestScript::chestImage)
      .field("closedPicture", &ChestScript::closedPicture)
      .field("openPicture", &ChestScript::openPicture)
      .field("openButton", &ChestScript::openButton)
      .field("rewardCoins", &ChestScript::rewardCoins)
      .field("freechest", &ChestScript::freechest);
  t.operation("clickButton", &ChestScript::clickButton).operation("openChest", &ChestScript::openChest);
}

void ChestScript::awake() { claimInstance(); }

void ChestScript::start() {
  if (!chestTimer) log::warn("chestTimer es NULL :: Asignar en el inspector");
  // The stamp has to be read before the first showState(); a stamp of 0 would be judged instead.
  reload();
  showState();
}

void ChestScript::reload() {
  if (!ManejadorDatos::HasInstance()) return;
  lastChestOpen = reward_clock::parseStamp(ManejadorDatos::Instance().obtenerCofre(), "Chest_Controller");
}

bool ChestScript::isChestReady() const { return reward_clock::isReady(lastChestOpen, reward_clock::now()); }

void ChestScript::update() {
  // While the flag is set the display stays as it was last drawn; clickButton() clears it and the
  // countdown resumes.
  if (freechest) return;
  showState();
  // The countdown's next figure is the next frame the chest needs.
  engine().requestFrameWithin(
      reward_clock::secondsToNextTick(reward_clock::secondsLeft(lastChestOpen, reward_clock::now())));
}

void ChestScript::showState() {
  // Taken once, so the label, button and picture cannot disagree if the wait ends during this
  // call.
  const bool ready = isChestReady();
  if (Text* label = chestTimer.get()) {
    // Ready: the label says so in the current language (rather than keeping
    // its last count, which would read 0H00m00s). Written only when it
    // changes, so a hidden or unchanged label costs no redraw.
    std::string text = ready
                           ? economyTexts().DATOS_ECONOMIA[7]
                           : reward_clock::timeLeftText(reward_clock::secondsLeft(lastChestOpen, reward_clock::now()));
    if (label->text != text) label->setText(std::move(text));
  }
  if (Button* button = openButton.get(); button && button->interactable != ready) {
    button->interactable = ready;
    button->markChanged();
  }
  if (Image* image = chestImage.get()) {
    const SpritePtr& picture = ready ? closedPicture : openPicture;
    // An unassigned picture leaves the current sprite in place.
    if (picture && image->sprite != picture) image->setSprite(picture);
  }
}

void ChestScript::clickButton() {
  lastChestOpen = reward_clock::now();
  // The stamp is stored before the gift reloads below, or the gift would read the old one and stay
  // claimable.
  if (ManejadorDatos::HasInstance()) ManejadorDatos::Instance().actualizarCofre(reward_clock::stampText(lastChestOpen));
  freechest = false;
  if (DailyGiftManager* gift = DailyGiftManager::Instance()) gift->reload();
}

void ChestScript::openChest() {
  Animator* animation = chestImage ? chestImage->gameObject().getComponent<Animator>() : nullptr;
  // Tested again here because the button's state is only as fresh as the last showState().
  if (!isChestReady()) {
    if (animation) animation->setTrigger("sacudir");
    return;
  }
  if (CurrencyController* coins = CurrencyController::Instance()) coins->AddCurrency(rewardCoins);
  else log::warn("ChestScript: there is no CurrencyController for the chest's coins");
  // Recording the opening makes isChestReady() false, so a second press is not paid.
  clickButton();
  if (animation) animation->setTrigger("abrir");
  if (AudioManager* audio = AudioManager::Instance()) audio->surprise();
  // Greys the button in the same call instead of waiting for the next update.
  showState();
}

}  // namespace lf
