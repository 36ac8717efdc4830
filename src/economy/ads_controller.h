#pragma once
// The rewarded-advert limit: at most five videos, then a wait of 24 hours
// from the moment the fifth was watched ("Tiempo_Espera"); the counter
// ("anuncios__disponibles") starts again from 0 when that wait begins, so
// the five new videos are there once it is over, whether or not the player
// looked in meanwhile. Each video watched to the end gives coins.

#include <string>

#include "platform/core/core.h"
#include "shell/ad_mob_control.h"

namespace lf {

class AdsController : public SingleInstance<AdsController>, public AdvertListener {
  LF_BEHAVIOUR(AdsController)

 public:
  static void describe(TypeBuilder<AdsController>& t);
  static constexpr ObjectName kTexto1 = ObjectName::below("panelConfirmacion", "texto1");
  static constexpr ObjectName kTexto2 = ObjectName::below("panelConfirmacion", "texto2");
  // Seconds the "no video right now" line stays.
  static constexpr float kNoVideoSeconds = 3;
  static inline int limite = 5;

  std::uint64_t ultimoAnuncioVisto = 0;
  // The offer of videos (with the watch button) and the message panel.
  Ref<GameObject> panelCofre;
  Ref<GameObject> panelConfirmacion;
  // Shows how many videos are left today.
  Ref<Text> videosLeftLabel;
  // The "no video right now" line on the offer.
  Ref<Text> noVideoLabel;
  // Coins a video watched to the end gives.
  int rewardCoins = 25;

  // The offer buttons: `chest` offers are not limited. Otherwise opens the
  // offer while videos are left, else shows how long until more.
  void ShowRewardedAd(bool chest);
  // Whether a video may be watched now (videos left and no wait running).
  bool isRewardedAdReady();
  void VideoADFinihsed(bool AdShowed) override;
  bool mayWatchAdvert() override;
  void noVideoRightNow() override;
  // Closes the offer or the message panel (isClose, hidden 0.5 s later).
  void closeOffer();
  void closeMessage();
  void hideOffer();
  void hideMessage();
  void hideNoVideo();

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  // The offer press without its click.
  void answerOffer(bool chest);
  bool coolingDown() const;
  void startCoolDown();
  void openOffer();
  void showTimeLeft();
  void writeTimeLeft();
  void click();
  bool showingTimeLeft_ = false;
};

}  // namespace lf
