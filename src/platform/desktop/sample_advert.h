#pragma once
// The desktop's rewarded "advert": no advert network, nothing sent anywhere.
// Showing it lays a full-screen panel of the game's own over everything: a
// short looping animation, a line saying it is the game's sample video, a
// countdown to the reward and a close button that is there from the first
// moment. Watched to the end it earns the reward; closed before, it does not.
// Every event arrives on the main thread, as from a real service.
//
// settings.ini can make it fail to load or close itself early (for tests,
// and for players who never want to see it):
//   [adverts]
//   fail_to_load = true
//   close_early = true
//   seconds = 5

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/devices.h"

namespace lf {
class Engine;
}

namespace lf::desktop {

struct SampleAdvertOptions {
  float seconds = 5;
  bool failToLoad = false;
  bool closeEarly = false;
  // After this long a close-early video closes itself.
  float closeEarlyAfter = 1;
  // The animation's frames (a sheet path) and the close button's picture.
  std::string frames;
  std::string closePicture;
  // The panel's lines in the current language: 0 title, 1 "reward in", 2 "reward earned".
  std::function<std::string(int)> text;
};

// Reads the [adverts] section of the running game's settings.
SampleAdvertOptions sampleAdvertOptionsFromSettings();

class SampleRewardedAds : public RewardedAds {
 public:
  SampleRewardedAds(Engine& engine, SampleAdvertOptions options);
  ~SampleRewardedAds() override;

  void load(const std::string& unitId) override;
  bool isLoaded() const override { return loaded_; }
  void show() override;

  bool showing() const { return showing_; }

  // Called by the panel.
  void panelEarned();
  void panelClosed(bool byPlayer);

 private:
  Engine& engine_;
  SampleAdvertOptions options_;
  bool loaded_ = false;
  bool showing_ = false;
  bool earned_ = false;
  std::shared_ptr<SampleRewardedAds*> self_ = std::make_shared<SampleRewardedAds*>(this);
};

}  // namespace lf::desktop
