/*
 * Limits rewarded videos by a stored count and a stored start of the wait. A press on the offer
 * goes through answerOffer() to the offer panel while videos are left, or else to the message with
 * the time left. The object is also the advert listener: mayWatchAdvert() says whether a video may
 * be watched, and VideoADFinihsed() counts it, pays the coins and chooses the next panel. Closing
 * a panel hides it by a delayed call, which has to be cancelled before that panel is shown again.
 */
#include "economy/ads_controller.h"

#include "data/manager/manejador_datos.h"
#include "economy/click_sound.h"
#include "economy/currency_controller.h"
#include "economy/economy_texts.h"
#include "economy/reward_clock.h"
#include "platform/services/log.h"

namespace lf {
namespace {

ManejadorDatos* datos() { return ManejadorDatos::HasInstance() ? &ManejadorDatos::Instance() : nullptr; }

void restartShown(GameObject* panel) {
  if (!panel) return;
  // Hidden and shown again, so its opening plays anew.
  panel->setActive(false);
  panel->setActive(true);
}

void fireClose(GameObject* panel) {
  if (!panel) return;
  // Only starts the closing animation; the panel itself is hidden by the call its closer
  // schedules.
  if (Animator* a = panel->getComponentInChildren<Animator>(true)) a->setTrigger("isClose");
}

}  // namespace

void AdsController::describe(TypeBuilder<AdsController>& t) {
  t.field("panelCofre", &AdsController::panelCofre)
      .field("panelConfirmacion", &AdsController::panelConfirmacion)
      .field("videosLeftLabel", &AdsController::videosLeftLabel)
      .field("noVideoLabel", &AdsController::noVideoLabel)
      .field("rewardCoins", &AdsController::rewardCoins);
  t.looksUp(kTexto1).looksUp(kTexto2);
  t.operation("ShowRewardedAd", &AdsController::ShowRewardedAd)
      .operation("closeOffer", &AdsController::closeOffer)
      .operation("closeMessage", &AdsController::closeMessage)
      .operation("hideOffer", &AdsController::hideOffer)
      .operation("hideMessage", &AdsController::hideMessage)
      .operation("hideNoVideo", &AdsController::hideNoVideo);
}

void AdsController::awake() { claimInstance(); }

void AdsController::start() {
  if (!panelCofre) log::warn("panelCofre es NULL :: Asignar en el inspector");
  if (!panelConfirmacion) log::warn("panelConfirmacion es NULL :: Asignar en el inspector");
  // Restores the wait from the stored stamp, so that a restart of the game does not end it.
  if (ManejadorDatos* d = datos())
    ultimoAnuncioVisto = reward_clock::parseStamp(d->obtenerTiempoEspera(), "Tiempo_Espera");
  if (AdMobControl* ads = AdMobControl::instance()) ads->setListener(this);
}

void AdsController::onDestroy() {
  if (AdMobControl* ads = AdMobControl::instance()) ads->clearListener(this);
}

bool AdsController::coolingDown() const { return !reward_clock::isReady(ultimoAnuncioVisto, reward_clock::now()); }

bool AdsController::isRewardedAdReady() {
  ManejadorDatos* d = datos();
  // Without a data manager there is no count to compare, so the wait alone decides.
  return !coolingDown() && (!d || d->obtenerAnuncios() < limite);
}

void AdsController::click() { playClick(gameObject().getComponent<AudioSource>()); }

void AdsController::startCoolDown() {
  // The stamp in memory is set first: the stored text is made from it, and coolingDown() reads it
  // from here on.
  ultimoAnuncioVisto = reward_clock::now();
  if (ManejadorDatos* d = datos()) {
    d->actualizarTiempoEspera(reward_clock::stampText(ultimoAnuncioVisto));
    // The five of the next day are counted from 0 as soon as the wait begins.
    d->resetearAnuncios();
  }
  log::info("you have reached your limit today!");
}

void AdsController::ShowRewardedAd(bool chest) {
  click();
  answerOffer(chest);
}

void AdsController::answerOffer(bool chest) {
  ManejadorDatos* d = datos();
  const int a = d ? d->obtenerAnuncios() : 0;
  // A chest offer opens neither panel here; the press has only made its click.
  if (chest) return;
  if (!coolingDown()) {
    if (a < limite) {
      openOffer();
      return;
    }
    // The count is used up but no wait is running, so one begins now and the message below has a
    // time to show.
    startCoolDown();
  } else if (d) {
    // During a wait the count is put back again, so that the full number is there when the wait
    // ends.
    d->resetearAnuncios();
  }
  showTimeLeft();
}

bool AdsController::mayWatchAdvert() {
  if (isRewardedAdReady()) return true;
  // A refusal also shows the player why, by opening the message with the time left.
  answerOffer(false);  // the watch button clicked already
  return false;
}

void AdsController::VideoADFinihsed(bool AdShowed) {
  if (!AdShowed) {
    log::info("El ad se detuvo antes de terminar por completo.");
    if (GameObject* offer = panelCofre.get()) offer->setActive(false);
    return;
  }
  log::info("El ad se mostró por completo.");
  ManejadorDatos* d = datos();
  // The count is updated before it is compared below. With a limit of 5, a count that reaches 5
  // here starts the wait at once instead of offering the panel again.
  if (d) d->actualizarAnuncios();
  if (CurrencyController* coins = CurrencyController::Instance()) coins->AddCurrency(rewardCoins);
  else log::warn("AdsController: there is no CurrencyController for the video's coins");
  if (d && d->obtenerAnuncios() >= limite) {
    startCoolDown();
    showTimeLeft();
    return;
  }
  openOffer();
}

void AdsController::openOffer() {
  // A hideOffer left from a close less than half a second ago would hide the panel just opened.
  cancelInvoke("hideOffer");
  showingTimeLeft_ = false;
  restartShown(panelCofre.get());
  hideNoVideo();
  if (Text* label = videosLeftLabel.get()) {
    ManejadorDatos* d = datos();
    // With a limit of 5 and 2 watched, the label shows 3; a count above the limit shows 0 rather
    // than a negative number.
    int left = limite - (d ? d->obtenerAnuncios() : 0);
    label->setText(economyTexts().DATOS_ECONOMIA[11] + " " + std::to_string(left < 0 ? 0 : left));
  }
}

void AdsController::showTimeLeft() {
  // As with the offer, a pending hide would close the message and stop its countdown.
  cancelInvoke("hideMessage");
  if (GameObject* offer = panelCofre.get()) offer->setActive(false);
  if (GameObject* message = panelConfirmacion.get()) message->setActive(true);
  showingTimeLeft_ = true;
  if (GameObject* o = lookUp(kTexto1))
    if (Text* t = o->getComponent<Text>()) t->setText(economyTexts().DATOS_ECONOMIA[0]);
  // Written at once, so the message does not appear with an old time before the next update.
  writeTimeLeft();
}

void AdsController::writeTimeLeft() {
  GameObject* o = lookUp(kTexto2);
  Text* t = o ? o->getComponent<Text>() : nullptr;
  if (!t) return;
  double left = reward_clock::secondsLeft(ultimoAnuncioVisto, reward_clock::now());
  std::string text = economyTexts().DATOS_ECONOMIA[1] + reward_clock::timeLeftText(left);
  // The label is set only when its text differs, since update() may come here many times within
  // one second.
  if (t->text != text) t->setText(std::move(text));
}

void AdsController::update() {
  // The time left counts down live while the message shows it.
  GameObject* message = panelConfirmacion.get();
  if (showingTimeLeft_ && message && message->activeInHierarchy()) {
    writeTimeLeft();
    // Asks for a frame by the time the displayed count next changes, so the countdown goes on when
    // nothing else needs drawing.
    engine().requestFrameWithin(
        reward_clock::secondsToNextTick(reward_clock::secondsLeft(ultimoAnuncioVisto, reward_clock::now())));
  }
}

void AdsController::noVideoRightNow() {
  if (Text* label = noVideoLabel.get()) {
    label->setText(economyTexts().DATOS_ECONOMIA[2]);
    label->gameObject().setActive(true);
    // A repeated notice restarts the three seconds instead of being cut short by the earlier
    // timer.
    cancelInvoke("hideNoVideo");
    invoke("hideNoVideo", kNoVideoSeconds);
  }
}

void AdsController::hideNoVideo() {
  if (Text* label = noVideoLabel.get()) label->gameObject().setActive(false);
}

void AdsController::closeOffer() {
  fireClose(panelCofre.get());
  // Closing twice keeps a single pending hide, counted from the last press.
  cancelInvoke("hideOffer");
  invoke("hideOffer", 0.5f);
}

void AdsController::closeMessage() {
  fireClose(panelConfirmacion.get());
  cancelInvoke("hideMessage");
  invoke("hideMessage", 0.5f);
}

void AdsController::hideOffer() {
  if (GameObject* offer = panelCofre.get()) offer->setActive(false);
}

void AdsController::hideMessage() {
  // Cleared only when the panel is hidden, so the time keeps counting during the closing
  // animation.
  showingTimeLeft_ = false;
  if (GameObject* message = panelConfirmacion.get()) message->setActive(false);
}

}  // namespace lf
