/*
 * Runs the cycle of a rewarded video: request, load, show, close, request again. The service
 * answers through callbacks installed with each request, which lead to the Handle methods. A
 * closed video or a failed show asks for the next one at once, while a failed load waits on a
 * timer. Rewards go to the current listener, or are counted until one is set.
 */
#include "shell/ad_mob_control.h"

#include <algorithm>
#include <memory>

#include "platform/config/settings.h"
#include "platform/services/devices.h"
#include "platform/services/log.h"

namespace lf {

void AdMobControl::describe(TypeBuilder<AdMobControl>& t) {
  t.operation("UserChoseToWatchAd", &AdMobControl::UserChoseToWatchAd)
      .operation("RequestRewarded", &AdMobControl::RequestRewarded);
}

AdMobControl* AdMobControl::instance() {
  if (AdMobControl* c = Instance()) return c;
  // Covers the time when no controller has claimed the instance yet, for example before awake has
  // run.
  Engine* engine = Engine::currentOrNull();
  return engine ? engine->findBehaviour<AdMobControl>() : nullptr;
}

void AdMobControl::awake() { mine_ = claimInstance(Survive::Yes); }

void AdMobControl::start() {
  // The desktop and test services need no initialising; the unit is a setting.
  unit_ = Settings::current().text("adverts.unit", kDefaultUnit);
  RequestRewarded();
}

void AdMobControl::onDestroy() {
  // A duplicate that did not get the instance must leave the service alone, or its end would cut
  // off the events of the registered controller.
  if (!mine_) return;
  // Events of this object's requests must not reach a destroyed controller.
  devices().rewardedAds().setEvents({});
}

void AdMobControl::RequestRewarded() {
  // Drops a waiting retry, so a request made early by the watch button is not followed by a second
  // one from the timer.
  cancelInvoke("RequestRewarded");
  // Each callback tests this reference, so an event that comes after the object is gone does
  // nothing.
  Ref<AdMobControl> self(this);
  AdEvents events;
  events.loaded = [self] {
    if (self) self->HandleRewardedAdLoaded();
  };
  events.failedToLoad = [self](const std::string& m) {
    if (self) self->HandleRewardedAdFailedToLoad(m);
  };
  events.opened = [self] {
    if (self) self->HandleRewardedAdOpening();
  };
  events.failedToShow = [self](const std::string& m) {
    if (self) self->HandleRewardedAdFailedToShow(m);
  };
  events.rewarded = [self](const AdReward&) {
    if (self) self->HandleUserEarnedReward();
  };
  events.closed = [self] {
    if (self) self->HandleRewardedAdClosed();
  };
  RewardedAds& ads = devices().rewardedAds();
  // Events and flags are set before load, because a service may answer inside the call: a failure
  // reported there sets loadFailed_, which a later reset would wipe out.
  ads.setEvents(std::move(events));
  requested_ = true;
  loadFailed_ = false;
  ads.load(unit_.empty() ? kDefaultUnit : unit_);
}

void AdMobControl::UserChoseToWatchAd() {
  if (!requested_) return;
  if (listener_ && !listener_->mayWatchAdvert()) return;
  RewardedAds& ads = devices().rewardedAds();
  if (!ads.isLoaded()) {
    // While a load is still running loadFailed_ is false, so a press only informs the listener and
    // starts no second request.
    if (listener_) listener_->noVideoRightNow();
    // A failed load is already due again; ask at once rather than wait.
    if (loadFailed_) RequestRewarded();
    return;
  }
  ads.show();
}

void AdMobControl::setListener(AdvertListener* listener) {
  listener_ = listener;
  // The count drops before the call and the listener is tested again each round, since the
  // callback may clear it. With 3 waiting and a listener that clears itself on the first, 2 stay
  // for the next.
  while (listener_ && pendingRewards_ > 0) {
    --pendingRewards_;
    log::info("AdMobControl: a reward kept while no scene listened is given now");
    listener_->VideoADFinihsed(true);
  }
}

void AdMobControl::clearListener(AdvertListener* listener) {
  // Only the current listener can clear itself; one leaving late must not remove a successor
  // already set.
  if (listener_ == listener) listener_ = nullptr;
}

void AdMobControl::HandleRewardedAdLoaded() {
  log::info("HandleRewardedAdLoaded event received");
  loadFailed_ = false;
  retryDelay_ = kFirstRetryDelay;
}

void AdMobControl::HandleRewardedAdFailedToLoad(const std::string& message) {
  log::info("HandleRewardedAdFailedToLoad event received with message: " + message);
  loadFailed_ = true;
  // The present delay is used first and then doubled: 2, 4, 8, 16, 32, 64, then 120 since 128 is
  // over the cap. A successful load goes back to 2.
  invoke("RequestRewarded", retryDelay_);
  retryDelay_ = std::min(retryDelay_ * 2, kLongestRetryDelay);
}

void AdMobControl::HandleRewardedAdOpening() { log::info("HandleRewardedAdOpening event received"); }

void AdMobControl::HandleRewardedAdFailedToShow(const std::string& message) {
  log::info("HandleRewardedAdFailedToShow event received with message: " + message);
  if (listener_) listener_->noVideoRightNow();
  RequestRewarded();
}

void AdMobControl::HandleUserEarnedReward() {
  if (listener_) {
    listener_->VideoADFinihsed(true);
    return;
  }
  ++pendingRewards_;
  log::info("AdMobControl: a reward arrived while no scene listens; it is kept for the next one");
}

void AdMobControl::HandleRewardedAdClosed() { RequestRewarded(); }

}  // namespace lf
