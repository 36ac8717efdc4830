#pragma once
// The game's link to the rewarded-advert service: keeps one video requested
// at all times, shows it when the player asks and reports an earned reward
// to the scene's advert logic. Lives from the first scene that holds it to
// the end of the program.
//
// A video that failed to load is requested again after a delay that doubles
// each time (2 s up to 2 minutes); a reward that arrives while no scene
// listens is kept and given to the next listener.

#include <string>

#include "platform/core/core.h"

namespace lf {

// What hears the adverts' outcome in a scene (the rewarded-advert counter).
class AdvertListener {
 public:
  virtual ~AdvertListener() = default;
  // Whether the player may watch one now; when not, the listener has told
  // the player why.
  virtual bool mayWatchAdvert() = 0;
  // An advert ended: watched to the end (reward earned) or not.
  virtual void VideoADFinihsed(bool AdShowed) = 0;
  // The player asked for a video and none is there to show.
  virtual void noVideoRightNow() = 0;
};

class AdMobControl : public SingleInstance<AdMobControl> {
  LF_BEHAVIOUR(AdMobControl)

 public:
  static void describe(TypeBuilder<AdMobControl>& t);
  // The unit asked for when settings.ini names none ("adverts.unit").
  static constexpr const char* kDefaultUnit = "lanternfay-rewarded";
  static constexpr float kFirstRetryDelay = 2;
  static constexpr float kLongestRetryDelay = 120;

  // The registered controller, else the advert controller of the running
  // scene (its object is "Adscontroller"), else null.
  static AdMobControl* instance();

  // True once a video was requested (a request object exists).
  bool hasRequest() const { return requested_; }
  int pendingRewards() const { return pendingRewards_; }
  float nextRetryDelay() const { return retryDelay_; }

  // The watch button.
  void UserChoseToWatchAd();
  // Asks the service for a new video.
  void RequestRewarded();

  // The scene's listener (one at a time; null clears it). A listener set
  // while rewards wait is given them at once.
  void setListener(AdvertListener* listener);
  void clearListener(AdvertListener* listener);

  void HandleRewardedAdLoaded();
  void HandleRewardedAdFailedToLoad(const std::string& message);
  void HandleRewardedAdOpening();
  void HandleRewardedAdFailedToShow(const std::string& message);
  void HandleUserEarnedReward();
  void HandleRewardedAdClosed();

  void awake() override;
  void start() override;
  void onDestroy() override;

 private:
  std::string unit_;
  bool requested_ = false;
  bool loadFailed_ = false;
  float retryDelay_ = kFirstRetryDelay;
  int pendingRewards_ = 0;
  AdvertListener* listener_ = nullptr;
  bool mine_ = false;
};

}  // namespace lf
