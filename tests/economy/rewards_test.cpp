// Coins, the chest and daily gift, the advert limit and the advert link on
// a small hand-built scene with a fixed clock, a store in memory and the
// test advert service; and a seeded model of presses and clock jumps
// against a plain ledger.

#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "data/manager/manejador_datos.h"
#include "economy/ads_controller.h"
#include "economy/chest_script.h"
#include "economy/currency_controller.h"
#include "economy/daily_gift_manager.h"
#include "economy/reward_clock.h"
#include "i18n/idioma.h"
#include "platform/core/clock.h"
#include "platform/services/log.h"
#include "platform/services/test_devices.h"
#include "platform/store/memory_store.h"
#include "shell/ad_mob_control.h"

namespace lf {
namespace {

// Runs the coin, chest, gift and advert components together in a small scene and checks balances,
// labels, panels and stored values. Two kinds of time are kept apart: engine frames move the
// advert steps and retry delays, while the 24-hour waits follow a manual clock that frames do not
// advance. A test therefore calls build(), runs a frame or two so the components start, then mixes
// presses, clock jumps and frames. Whatever must outlive a scene sits in the memory store, which
// is how restarts are played.
constexpr float kStep = 0.02f;
const DateTime kStart{2025, 3, 1, 10, 0, 0};

// Member order matters: members are destroyed in reverse, so the engine goes before the clock, the
// data manager and the store that its components use. The raw pointers belong to the engine's
// scene; after engine.reset() they dangle until build() sets them again.
class RewardsTest : public ::testing::Test {
 protected:
  MemoryStore store;
  std::unique_ptr<ManejadorDatos> datos;
  ManualClock clock{kStart};
  ScopedClock scopedClock{clock};
  TestDeviceSet devices = installTestDevices();
  std::unique_ptr<log::Capture> captured;
  std::unique_ptr<Engine> engine;
  CurrencyController* coins = nullptr;
  ChestScript* chest = nullptr;
  DailyGiftManager* gift = nullptr;
  AdsController* ads = nullptr;
  AdMobControl* link = nullptr;
  Text* balance = nullptr;
  Animator* popup = nullptr;
  Text* chestLabel = nullptr;
  GameObject* offer = nullptr;
  GameObject* message = nullptr;
  Text* texto1 = nullptr;
  Text* texto2 = nullptr;
  Text* noVideo = nullptr;

  void SetUp() override {
    log::setStderr(false);
    IDIOMA::setFolder(std::filesystem::path(LF_TEST_SOURCE_ROOT) / "assets" / "lang");
    datos = std::make_unique<ManejadorDatos>(store);
    // Created before any scene, so lines logged while the components start are captured too.
    captured = std::make_unique<log::Capture>();
  }
  void TearDown() override {
    // The scene goes first, while the devices it was using are still installed; fresh devices then
    // replace any settings the test changed, such as fill or watchToEnd.
    engine.reset();
    devices = installTestDevices();
  }

  Text* label(const std::string& name, GameObject* parent) {
    return engine->createObject(name, parent)->addComponent<Text>();
  }
  // The scene: the economy's controllers, with or without the advert limit.
  void build(bool withAdsController = true) {
    engine = std::make_unique<Engine>();
    Engine::BuildScope build(*engine);
    GameObject* link_ = engine->createObject("Adscontroller");
    link = link_->addComponent<AdMobControl>();
    GameObject* economy = engine->createObject("Economia");
    coins = economy->addComponent<CurrencyController>();
    coins->textoMonedas = label("TextoMonedas", nullptr);
    balance = coins->textoMonedas.get();
    GameObject* plus = engine->createObject("MonedasMas");
    // The popup's label is a child of the animated object, and the coin test finds it from there
    // through getComponentInChildren.
    label("TextoMonedasMas", plus);
    popup = plus->addComponent<Animator>();
    coins->coinsAnimacion = plus;
    gift = economy->addComponent<DailyGiftManager>();
    chest = economy->addComponent<ChestScript>();
    chest->chestTimer = label("TiempoCofre", nullptr);
    chestLabel = chest->chestTimer.get();
    if (withAdsController) addAdsController();
  }
  // Kept apart from build() so that a test can destroy the advert controller and put a new one
  // into the same running scene. It overwrites the ads, offer, message and label pointers.
  void addAdsController() {
    Engine::BuildScope build(*engine);
    GameObject* o = engine->createObject("ControlAnuncios");
    ads = o->addComponent<AdsController>();
    offer = engine->createObject("PanelVideo");
    // Both panels start hidden, so a later activeSelf() of true can only come from a press or the
    // advert flow.
    offer->setActive(false);
    noVideo = label("SinVideo", offer);
    ads->noVideoLabel = noVideo;
    ads->videosLeftLabel = label("VideosRestantes", offer);
    message = engine->createObject("PanelMensajeAnuncio");
    message->setActive(false);
    texto1 = label("texto1", message);
    texto2 = label("texto2", message);
    ads->panelCofre = offer;
    ads->panelConfirmacion = message;
  }
  // Advances engine time only: run(1.9f) is about 95 frames of 0.02 s, and the 24-hour waits do
  // not move.
  void run(float seconds) {
    for (float t = 0; t < seconds; t += kStep) engine->frame(kStep);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine->frame(kStep);
  }
  // Moves the wall clock without running a frame, so labels keep their old text until the next
  // frame. Negative seconds set the clock back.
  void later(double seconds) { clock.advanceSeconds(seconds); }
  // The key must already exist and hold a 32-bit integer; std::get throws on another type.
  int stored(const char* key) { return std::get<std::int32_t>(*store.get(key)); }
  std::string storedText(const char* key) { return std::get<std::string>(*store.get(key)); }
  // The offer button, then the watch button, as a player presses them.
  void watchVideo() {
    // Both buttons are pressed even when the limit is reached, so callers can use this to check
    // that a refused press plays nothing. The frames afterwards let the show, its reward and the
    // closing go through.
    ads->ShowRewardedAd(false);
    link->UserChoseToWatchAd();
    frames(3);
  }
};

TEST_F(RewardsTest, CoinsAreShownStoredAndNeverGoBelowZero) {
  build();
  frames(1);
  EXPECT_EQ(balance->text, "100") << "a fresh install starts with 100";
  // Spending the whole balance is allowed; one coin more is refused and leaves the balance as it
  // was.
  EXPECT_TRUE(coins->RemoveCurrency(100));
  EXPECT_EQ(balance->text, "0");
  EXPECT_EQ(stored("Monedas"), 0);
  EXPECT_FALSE(coins->RemoveCurrency(1));
  EXPECT_FALSE(coins->RemoveCurrency(-5)) << "a negative price would add coins";
  EXPECT_EQ(coins->Balance(), 0);
  coins->AddCurrency(100);
  EXPECT_FALSE(coins->RemoveCurrency(101));
  EXPECT_EQ(coins->Balance(), 100);
  coins->AddCurrency(25);
  EXPECT_EQ(balance->text, "125");
  EXPECT_EQ(stored("Monedas"), 125);
  EXPECT_EQ(popup->gameObject().getComponentInChildren<Text>(true)->text, "+25");
  EXPECT_EQ(popup->lastTrigger(), "aparecer");
  for (int bad : {0, -40}) coins->AddCurrency(bad);
  EXPECT_EQ(coins->Balance(), 125) << "adding nothing or less changes nothing";
}

TEST_F(RewardsTest, AddingStopsAtTheLargestBalance) {
  // Only 5 below the top, so a plain addition of 100 would overflow int; the sum is held at
  // INT_MAX instead.
  store.set("Monedas", StoreValue(INT_MAX - 5));
  build();
  frames(1);
  coins->AddCurrency(100);
  EXPECT_EQ(coins->Balance(), INT_MAX);
  EXPECT_EQ(stored("Monedas"), INT_MAX);
}

TEST_F(RewardsTest, ANegativeStoredBalanceIsLoggedAndReadAsTheStartingCoins) {
  store.set("Monedas", StoreValue(-30));
  build();
  frames(1);
  EXPECT_EQ(balance->text, "100");
  EXPECT_EQ(stored("Monedas"), -30) << "nothing is written until the balance changes";
  bool logged = false;
  for (const std::string& line : captured->lines()) logged |= line.find("Monedas") != std::string::npos;
  EXPECT_TRUE(logged);
  // The first change counts from the 100 starting coins, not from -30, and its write replaces the
  // bad value: 100 + 5 = 105.
  coins->AddCurrency(5);
  EXPECT_EQ(stored("Monedas"), 105);
}

// Both components work from the one stamp stored under Chest_Controller, so opening the chest or
// claiming the gift must be seen by the other without a restart or a frame.
TEST_F(RewardsTest, TheChestAndTheDailyGiftShareOneTwentyFourHourWait) {
  build();
  frames(1);
  EXPECT_TRUE(chest->isChestReady()) << "a fresh store is ready";
  EXPECT_TRUE(gift->isChestReady());
  EXPECT_EQ(chestLabel->text, "Ready!");
  chest->openChest();
  EXPECT_EQ(coins->Balance(), 150);
  EXPECT_EQ(storedText("Chest_Controller"), std::to_string(clock.nowTicks()));
  EXPECT_FALSE(chest->isChestReady());
  EXPECT_FALSE(gift->isChestReady()) << "the gift's wait restarts with the chest's, at once";
  later(10);
  frames(1);
  EXPECT_EQ(chestLabel->text, "23H59m50s") << "the label counts down live";
  EXPECT_EQ(gift->TimeLeft(), "23H59m50s");
  chest->openChest();
  EXPECT_EQ(coins->Balance(), 150) << "a waiting chest gives nothing";
  // Together with the 10 s before, this lands on exactly 24 hours, the last moment that still
  // waits.
  later(86'400 - 10);
  frames(1);
  EXPECT_FALSE(chest->isChestReady()) << "exactly 24 hours still waits";
  EXPECT_EQ(chestLabel->text, "0H00m00s");
  later(0.001);
  frames(1);
  EXPECT_TRUE(chest->isChestReady()) << "one millisecond later it is ready";
  EXPECT_TRUE(gift->isChestReady());
  EXPECT_EQ(chestLabel->text, "Ready!");
  gift->ActualizarUltimoCofre();
  EXPECT_FALSE(chest->isChestReady()) << "claiming the gift restarts the chest's wait";
  // The claim has just stamped the current time, so going back an hour puts now before the stamp.
  later(-3600);
  EXPECT_TRUE(chest->isChestReady()) << "a clock set back before the stamp makes it ready";
  EXPECT_TRUE(gift->isChestReady());
}

TEST_F(RewardsTest, TimersSurviveARestartAndADamagedStampReadsAsReady) {
  build();
  frames(1);
  chest->openChest();
  // A restart here means a new engine and scene; the store, data manager and clock carry on, so
  // the new chest must find its stamp in the store.
  engine.reset();
  later(3600);
  build();
  frames(1);
  EXPECT_FALSE(chest->isChestReady());
  EXPECT_EQ(chestLabel->text, "23H00m00s");
  engine.reset();
  store.set("Chest_Controller", StoreValue(std::string("yesterday")));
  build();
  frames(1);
  EXPECT_TRUE(chest->isChestReady());
  EXPECT_TRUE(gift->isChestReady());
  EXPECT_EQ(storedText("Chest_Controller"), "yesterday") << "the damaged text stays until a write";
}

TEST_F(RewardsTest, FiveVideosThenComebackTomorrowAndTheWaitEndsWithFiveMore) {
  build();
  frames(2);
  for (int i = 1; i <= 5; ++i) {
    ASSERT_TRUE(ads->isRewardedAdReady()) << "video " << i;
    watchVideo();
    EXPECT_EQ(coins->Balance(), 100 + 25 * i);
  }
  EXPECT_EQ(devices.ads->shows, 5);
  EXPECT_FALSE(ads->isRewardedAdReady());
  EXPECT_TRUE(message->activeSelf()) << "the fifth video ends on the limit's message";
  EXPECT_FALSE(offer->activeSelf());
  EXPECT_EQ(texto1->text, "Comeback tomorrow!");
  EXPECT_EQ(texto2->text, "Time left: 24H00m00s");
  // The count returns to 0 as soon as the wait starts, and the stamp alone blocks further videos.
  // That is why five are available later without a press in between.
  EXPECT_EQ(stored("anuncios__disponibles"), 0) << "the next day's five are counted from 0";
  // A sixth press shows the time left and plays nothing.
  later(30);
  watchVideo();
  EXPECT_EQ(devices.ads->shows, 5);
  EXPECT_EQ(coins->Balance(), 225);
  EXPECT_EQ(texto2->text, "Time left: 23H59m30s");
  later(60);
  frames(1);
  EXPECT_EQ(texto2->text, "Time left: 23H58m30s") << "the time left counts down while shown";
  // Nobody presses during the wait; afterwards five more are there.
  later(86'400 - 90 + 0.001);
  EXPECT_TRUE(ads->isRewardedAdReady());
  ads->ShowRewardedAd(false);
  EXPECT_TRUE(offer->activeSelf());
  EXPECT_EQ(ads->videosLeftLabel->text, "Videos left today: 5");
  for (int i = 0; i < 5; ++i) watchVideo();
  EXPECT_EQ(devices.ads->shows, 10);
  EXPECT_EQ(coins->Balance(), 350);
}

TEST_F(RewardsTest, AnOldLimitReachedBeforeThisVersionStartsItsWaitOnThePress) {
  // A full count with no stamp: there is no wait to measure yet, so the press writes the stamp and
  // starts a full 24 hours.
  store.set("anuncios__disponibles", StoreValue(5));
  build();
  frames(1);
  ads->ShowRewardedAd(false);
  EXPECT_TRUE(message->activeSelf());
  EXPECT_EQ(texto2->text, "Time left: 24H00m00s");
  EXPECT_EQ(storedText("Tiempo_Espera"), std::to_string(clock.nowTicks()));
  later(-7200);
  EXPECT_TRUE(ads->isRewardedAdReady()) << "a clock set back ends the wait";
  ads->ShowRewardedAd(true);
  EXPECT_FALSE(offer->activeSelf()) << "a chest offer only clicks";
}

TEST_F(RewardsTest, AFailedLoadIsRetriedWithAGrowingDelayAndThePlayerIsTold) {
  devices.ads->fill = false;
  build();
  link->UserChoseToWatchAd();  // before the first request: nothing
  EXPECT_EQ(devices.ads->shows, 0);
  frames(2);
  ASSERT_EQ(devices.ads->loadedUnits.size(), 1u);
  // The first request fails at once and the retry is due 2 s later: 1.9 s is too early, 2.2 s is
  // past it. The next gap is 4 s, checked the same way at about 3.9 and 4.3 s.
  run(1.9f);
  EXPECT_EQ(devices.ads->loadedUnits.size(), 1u);
  run(0.3f);
  EXPECT_EQ(devices.ads->loadedUnits.size(), 2u) << "asked again after 2 s";
  run(3.7f);
  EXPECT_EQ(devices.ads->loadedUnits.size(), 2u);
  run(0.4f);
  EXPECT_EQ(devices.ads->loadedUnits.size(), 3u) << "then after 4 s";
  EXPECT_FLOAT_EQ(link->nextRetryDelay(), 16) << "the third failure waits 8 s, the next one 16";
  ads->ShowRewardedAd(false);
  link->UserChoseToWatchAd();
  frames(1);
  EXPECT_EQ(devices.ads->shows, 0);
  EXPECT_TRUE(noVideo->gameObject().activeSelf());
  EXPECT_EQ(noVideo->text, "No video right now, try again in a moment");
  EXPECT_EQ(devices.ads->loadedUnits.size(), 4u) << "the press asks at once";
  run(3.1f);
  EXPECT_FALSE(noVideo->gameObject().activeSelf());
  // Eight quarters make twice the longest delay, time enough for further failures to push the
  // delay to its cap.
  for (int i = 0; i < 8; ++i) run(AdMobControl::kLongestRetryDelay / 4);
  EXPECT_FLOAT_EQ(link->nextRetryDelay(), AdMobControl::kLongestRetryDelay) << "the delay stops growing";
  devices.ads->fill = true;
  // This press only asks for a video and does not play it once loaded, so the single reward below
  // comes from watchVideo(): 100 + 25.
  link->UserChoseToWatchAd();
  frames(2);
  EXPECT_FLOAT_EQ(link->nextRetryDelay(), AdMobControl::kFirstRetryDelay) << "a load resets the delay";
  watchVideo();
  EXPECT_EQ(coins->Balance(), 125);
}

TEST_F(RewardsTest, ClosingEarlyGivesNothingAndARewardWithNoListenerIsKept) {
  build();
  frames(2);
  devices.ads->watchToEnd = false;
  watchVideo();
  EXPECT_EQ(coins->Balance(), 100);
  EXPECT_EQ(stored("anuncios__disponibles"), 0);
  EXPECT_EQ(devices.ads->loadedUnits.size(), 2u) << "a new video is asked for after each one";
  devices.ads->watchToEnd = true;
  // The scene's advert logic goes away while a video plays.
  link->UserChoseToWatchAd();
  // Destroyed after the press but before the frames that deliver the reward, so the reward arrives
  // with nobody listening. flushDestroyed() carries out the removal now. The link lives on another
  // object and keeps the reward.
  engine->destroy(&ads->gameObject());
  engine->flushDestroyed();
  frames(3);
  EXPECT_EQ(link->pendingRewards(), 1);
  EXPECT_EQ(coins->Balance(), 100);
  addAdsController();
  frames(2);
  EXPECT_EQ(link->pendingRewards(), 0);
  EXPECT_EQ(coins->Balance(), 125) << "given once a listener is there, exactly once";
  EXPECT_EQ(stored("anuncios__disponibles"), 1);
}

// Random presses and clock jumps against a plain ledger of coins, the
// videos watched and the two stamps.
TEST_F(RewardsTest, SeededModelOfPressesAndClockJumps) {
  for (std::uint32_t seed : {1u, 7u, 42u, 2025u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    // Assigned in place, since the data manager made in SetUp goes on using this same store
    // object.
    store = MemoryStore();
    devices = installTestDevices();
    clock.set(kStart);
    build();
    frames(2);
    // mt19937 yields the same sequence for a seed on every platform, so a failing seed and step
    // can be replayed.
    std::mt19937 random(seed);
    long ledgerCoins = 100;
    int watched = 0;
    std::uint64_t chestStamp = 0, advertStamp = 0;
    // The ledger borrows the real 24-hour rule, so this model checks how the components apply it,
    // not the rule itself.
    auto waitOver = [&](std::uint64_t stamp) { return reward_clock::isReady(stamp, std::uint64_t(clock.nowTicks())); };
    for (int step = 0; step < 300; ++step) {
      SCOPED_TRACE("step " + std::to_string(step));
      switch (random() % 7) {
        case 0:
        case 1: {  // watch a video (ends with coins when allowed)
          bool allowed = waitOver(advertStamp) && watched < 5;
          devices.ads->watchToEnd = random() % 4 != 0;
          bool earns = allowed && devices.ads->watchToEnd;
          // The count can be above 0 during a wait: after the fifth video the clock goes back
          // before the stamp, two more are watched, then the clock moves forward into the wait
          // again. A press there clears those two.
          if (!waitOver(advertStamp)) watched = 0;  // a press during the wait counts from 0 again
          watchVideo();
          if (earns) {
            ledgerCoins += 25;
            // Frames do not move the clock, so the time read here equals the stamp the controller
            // wrote during watchVideo().
            if (++watched >= 5) advertStamp = std::uint64_t(clock.nowTicks()), watched = 0;
          }
          break;
        }
        case 2:  // open the chest
          if (waitOver(chestStamp)) ledgerCoins += 50, chestStamp = std::uint64_t(clock.nowTicks());
          chest->openChest();
          break;
        case 3: {  // spend
          // Prices run from 0 to 119, so free purchases, which succeed, and unaffordable ones both
          // occur.
          int price = int(random() % 120);
          bool paid = ledgerCoins >= price;
          EXPECT_EQ(coins->RemoveCurrency(price), paid);
          if (paid) ledgerCoins -= price;
          break;
        }
        case 4: later(double(random() % 40'000)); break;
        // From 1 hour to just under 26, so one jump can end a wait or fall short of it.
        case 5: later(double(random() % 90'000) + 3600); break;
        default:
          if (random() % 3 == 0) later(-double(random() % 50'000));  // the clock set back
          frames(1);
      }
      // Checked after every step, even when no frame has run since a clock jump: readiness must
      // follow the clock directly.
      ASSERT_GE(coins->Balance(), 0);
      ASSERT_EQ(coins->Balance(), ledgerCoins);
      ASSERT_EQ(stored("Monedas"), ledgerCoins);
      ASSERT_EQ(chest->isChestReady(), waitOver(chestStamp));
      ASSERT_EQ(datos->obtenerAnuncios(), watched);
      ASSERT_EQ(ads->ultimoAnuncioVisto, advertStamp);
      ASSERT_EQ(ads->isRewardedAdReady(), waitOver(advertStamp) && watched < 5);
    }
    // The old scene must be gone before the next seed replaces the store and the devices under it.
    engine.reset();
  }
}

}  // namespace
}  // namespace lf
