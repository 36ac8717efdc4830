// The desktop's sample rewarded video on a bare engine: the events it
// raises watched to the end, closed early by the player or by its setting,
// and when it is set never to load.

#include "platform/desktop/sample_advert.h"

#include <gtest/gtest.h>

#include "platform/core/controls.h"
#include "platform/core/engine.h"
#include "platform/services/log.h"

namespace lf::desktop {
namespace {

// Seconds per frame, so fifty frames make a second of game time.
constexpr float kStep = 0.02f;

class SampleAdvertTest : public ::testing::Test {
 protected:
  // Each test's adverts are a local variable built on this engine, so they are gone before it is.
  Engine engine;
  std::vector<std::string> events;

  std::unique_ptr<SampleRewardedAds> make(SampleAdvertOptions options) {
    log::setStderr(false);
    auto ads = std::make_unique<SampleRewardedAds>(engine, std::move(options));
    AdEvents e;
    e.loaded = [this] { events.push_back("loaded"); };
    e.failedToLoad = [this](const std::string&) { events.push_back("failedToLoad"); };
    e.opened = [this] { events.push_back("opened"); };
    e.failedToShow = [this](const std::string&) { events.push_back("failedToShow"); };
    e.rewarded = [this](const AdReward&) { events.push_back("rewarded"); };
    e.closed = [this] { events.push_back("closed"); };
    ads->setEvents(std::move(e));
    return ads;
  }
  void run(float seconds) {
    // Steps game time without waiting for real time: 0.1 s is about five frames. Rounding in the
    // float sum may add one more.
    for (float t = 0; t < seconds; t += kStep) engine.frame(kStep);
  }
  GameObject* panel() { return engine.find("AnuncioMuestra"); }
  void pressClose() {
    GameObject* close = engine.find("BotonCerrarAnuncio");
    ASSERT_NE(close, nullptr);
    // Calls the button's listeners directly, so no pointer event or layout is involved.
    close->getComponent<Button>()->onClick.invoke();
  }
};

TEST_F(SampleAdvertTest, WatchedToTheEndEarnsTheRewardThenClosesWhenThePlayerDoes) {
  auto ads = make({.seconds = 2});
  // Showing before any load must give an event as well, not silence.
  ads->show();
  run(0.1f);
  EXPECT_EQ(events, (std::vector<std::string>{"failedToShow"})) << "nothing is loaded yet";
  events.clear();
  ads->load("unit");
  run(0.1f);
  ASSERT_TRUE(ads->isLoaded());
  ads->show();
  run(0.5f);
  ASSERT_NE(panel(), nullptr);
  EXPECT_TRUE(ads->showing());
  // With the half second before it, 2.5 s have passed of a 2 s video. The reward is earned at the
  // end, but "closed" waits for the player.
  run(2);
  EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opened", "rewarded"}));
  EXPECT_NE(panel(), nullptr) << "the panel stays until closed";
  pressClose();
  run(0.1f);
  EXPECT_EQ(events.back(), "closed");
  EXPECT_EQ(panel(), nullptr);
  // One load serves one showing; another video needs another load().
  EXPECT_FALSE(ads->isLoaded()) << "each video is shown once";
}

TEST_F(SampleAdvertTest, ClosedEarlyEarnsNothing) {
  for (bool byPlayer : {true, false}) {
    SCOPED_TRACE(byPlayer ? "closed by the player" : "closed by its setting");
    // Both rounds share the fixture, so the second must not see the events of the first.
    events.clear();
    // Exactly one cause closes the video in each round: the button, or the setting when the player
    // does nothing.
    auto ads = make({.seconds = 3, .closeEarly = !byPlayer});
    ads->load("unit");
    run(0.1f);
    ads->show();
    run(0.5f);
    if (byPlayer) pressClose();
    // Only about 2 s of the 3 s video have passed by now, so the closing cannot be the normal end
    // and no reward is due.
    run(1.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opened", "closed"}));
    EXPECT_EQ(panel(), nullptr);
  }
}

TEST_F(SampleAdvertTest, SetNeverToLoadItFailsEveryLoad) {
  auto ads = make({.failToLoad = true});
  ads->load("unit");
  ads->load("unit");
  run(0.1f);
  // Each load answers with its own failure, so two calls give two events.
  EXPECT_EQ(events, (std::vector<std::string>{"failedToLoad", "failedToLoad"}));
  EXPECT_FALSE(ads->isLoaded());
}

}  // namespace
}  // namespace lf::desktop
