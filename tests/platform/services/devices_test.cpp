// Device services: the test implementations answer on the main thread only,
// refuse unsafe names and addresses, and keep adverts and recordings in the
// order a real device gives them.

#include <filesystem>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "platform/services/devices.h"
#include "platform/services/frame_ring.h"
#include "platform/services/log.h"
#include "platform/services/main_thread.h"
#include "platform/services/test_devices.h"

namespace lf {
namespace {

namespace fs = std::filesystem;

// Exercises the test versions of the device services through the interfaces the game uses. A
// request that answers by callback queues its answer on the main-thread queue, so the tests check
// that nothing has happened yet, call runPending, and then check the result. Queue, device
// registry and the log's stderr switch are shared by the whole process, so the fixture drains,
// resets and restores them around each of its tests. The address, scaling and log tests do without
// the fixture.
class Devices_ : public ::testing::Test {
 protected:
  void SetUp() override {
    // Tasks left over from an earlier test would otherwise run inside this one and upset its
    // counts.
    mainThread().runPending();
    log::setStderr(false);
  }
  void TearDown() override {
    // Drained before the reset, while the installed services still exist. The test's own locals
    // are already gone by now, so a test whose callbacks capture them must run the queue itself
    // before it returns.
    mainThread().runPending();
    devices().reset();
    log::setStderr(true);
  }
};

TEST_F(Devices_, MainThreadQueueRunsInOrderAndDefersWhatIsPostedWhileRunning) {
  std::vector<int> order;
  mainThread().post([&] {
    order.push_back(1);
    // Posted while the queue is running, so it waits for the next run: the first runPending
    // returns 2 and the second returns 1.
    mainThread().post([&] { order.push_back(3); });
  });
  mainThread().post([&] { order.push_back(2); });
  EXPECT_EQ(mainThread().runPending(), 2);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_EQ(mainThread().runPending(), 1);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));

  // Posting from other threads is safe; everything runs here.
  std::atomic<int> ran{0};
  std::thread::id here = std::this_thread::get_id();
  // A plain bool is enough because the tasks that touch it run on this one thread; a single task
  // on another thread would turn it false for good.
  bool allHere = true;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 250; ++i)
        mainThread().post([&] {
          ++ran;
          allHere = allHere && std::this_thread::get_id() == here;
        });
    });
  // Joined first, so that all 4 * 250 = 1000 tasks are queued before the single run below.
  for (auto& t : threads) t.join();
  mainThread().runPending();
  EXPECT_EQ(ran, 1000);
  EXPECT_TRUE(allHere);
}

TEST_F(Devices_, RewardedAdvertEventsComeInOrderOnTheNextRun) {
  auto owned = std::make_unique<TestRewardedAds>();
  // Ownership moves to devices() on the next line; this pointer is kept to reach the test switches
  // and stays valid only until the service is replaced.
  TestRewardedAds* ads = owned.get();
  devices().setRewardedAds(std::move(owned));
  std::vector<std::string> events;
  AdEvents e;
  e.loaded = [&] { events.push_back("loaded"); };
  e.failedToLoad = [&](const std::string& err) { events.push_back("failedToLoad " + err); };
  e.opened = [&] { events.push_back("opened"); };
  e.failedToShow = [&](const std::string&) { events.push_back("failedToShow"); };
  e.rewarded = [&](const AdReward& r) { events.push_back("rewarded " + r.type); };
  e.closed = [&] { events.push_back("closed"); };
  RewardedAds& service = devices().rewardedAds();
  service.setEvents(e);

  service.load("unit-1");
  EXPECT_FALSE(service.isLoaded());
  EXPECT_TRUE(events.empty()) << "never inside the call that asked";
  mainThread().runPending();
  EXPECT_TRUE(service.isLoaded());
  service.show();
  // Still only "loaded": show() also queues its events instead of raising them inside the call.
  EXPECT_TRUE(events.size() == 1);
  mainThread().runPending();
  EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opened", "rewarded Reward", "closed"}));
  EXPECT_FALSE(service.isLoaded()) << "an advert is shown once";

  // Closed early: no reward. Showing without a loaded advert fails.
  events.clear();
  ads->watchToEnd = false;
  service.load("unit-1");
  mainThread().runPending();
  service.show();
  // The first show uses up the loaded advert, so the second finds none and reports failedToShow
  // after the first one's events.
  service.show();
  mainThread().runPending();
  EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opened", "closed", "failedToShow"}));

  events.clear();
  ads->fill = false;
  service.load("unit-2");
  mainThread().runPending();
  EXPECT_EQ(events, (std::vector<std::string>{"failedToLoad no fill"}));
  // The list records each load asked for, including the one that found no advert.
  EXPECT_EQ(ads->loadedUnits, (std::vector<std::string>{"unit-1", "unit-1", "unit-2"}));

  // Events still queued when the service is replaced are dropped, not delivered to a dead object.
  events.clear();
  ads->fill = true;
  service.load("unit-3");
  // Destroys the service with its load still queued. From here on neither ads nor service may be
  // used.
  devices().setRewardedAds(nullptr);
  mainThread().runPending();
  EXPECT_TRUE(events.empty());
}

TEST_F(Devices_, GallerySavesIntoTheAlbumAndRefusesStrangeNames) {
  auto owned = std::make_unique<TestGallery>();
  TestGallery* gallery = owned.get();
  fs::path folder = fs::path(LF_TEST_TMP_ROOT) / "services_gallery";
  // Starts from an empty folder, so that a file of an earlier run cannot satisfy the checks below.
  fs::remove_all(folder);
  gallery->folder = folder;
  devices().setGallery(std::move(owned));

  std::vector<SaveResult> results;
  auto keep = [&](SaveResult r) { results.push_back(r); };
  devices().gallery().saveImage({1, 2, 3}, "lanternfay", "capture1.png", keep);
  for (const char* bad : {"../capture.png", "a/b.png", "", "capture.exe", ".hidden.png", "-rf.png", "cap\nture.png"})
    devices().gallery().saveImage({1}, "lanternfay", bad, keep);
  devices().gallery().saveImage({1}, "../up", "capture2.png", keep);
  devices().gallery().saveImage({}, "lanternfay", "capture3.jpg", keep);
  gallery->failNextSave = "disk full";
  // The upper-case extension is accepted: the answer is the planned "disk full", not a refusal of
  // the name.
  devices().gallery().saveImage({1}, "lanternfay", "capture4.JPG", keep);
  // Refusals wait for the queue as well, so callers get every answer in the same way.
  EXPECT_TRUE(results.empty());
  mainThread().runPending();

  // One good save, seven bad names, one bad album, one empty picture and one planned failure make
  // 11, answered in the order asked.
  ASSERT_EQ(results.size(), 11u);
  EXPECT_TRUE(results[0].ok);
  EXPECT_EQ(fs::path(results[0].location), folder / "lanternfay" / "capture1.png");
  std::ifstream in(folder / "lanternfay" / "capture1.png", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(bytes, std::string("\x01\x02\x03"));
  for (std::size_t i = 1; i < results.size(); ++i) {
    EXPECT_FALSE(results[i].ok) << i;
    EXPECT_FALSE(results[i].error.empty()) << i;
  }
  EXPECT_EQ(results.back().error, "disk full");
  EXPECT_EQ(gallery->saved.size(), 1u);
  EXPECT_FALSE(fs::exists(folder.parent_path() / "capture.png"));

  // Read permission: asked once, then remembered.
  Permission got = Permission::NotAsked;
  gallery->answer = Permission::Denied;
  devices().gallery().requestReadPermission([&](Permission p) { got = p; });
  mainThread().runPending();
  EXPECT_EQ(got, Permission::Denied);
  gallery->answer = Permission::Granted;
  devices().gallery().requestReadPermission([&](Permission p) { got = p; });
  mainThread().runPending();
  // The new answer is ignored because the player has already decided.
  EXPECT_EQ(got, Permission::Denied);
  // Counts calls to requestReadPermission, including the one answered from memory.
  EXPECT_EQ(gallery->permissionRequests, 2);
}

struct AddressCase {
  const char* address;
  bool opens;
};

class Addresses : public ::testing::TestWithParam<AddressCase> {};

TEST_P(Addresses, OnlyWebMailAndStoreAddressesOpen) {
  TestAddressOpener opener;
  // This test has no fixture, so it silences and restores the log itself.
  log::setStderr(false);
  EXPECT_EQ(opener.open(GetParam().address), GetParam().opens) << GetParam().address;
  log::setStderr(true);
  // Each address must land in exactly one of the two lists, whichever way it was decided.
  EXPECT_EQ(opener.opened.size() + opener.refused.size(), 1u);
}

// The refused rows cover other schemes, a missing host, a space or newline within the address, an
// empty text and an address without a scheme.
INSTANTIATE_TEST_SUITE_P(Cases, Addresses,
                         ::testing::Values(AddressCase{"https://example.org/terms", true},
                                           AddressCase{"http://example.org", true},
                                           AddressCase{"mailto:someone@example.org", true},
                                           AddressCase{"market://details?id=game", true},
                                           AddressCase{"file:///etc/passwd", false},
                                           AddressCase{"javascript:alert(1)", false},
                                           AddressCase{"https://", false},
                                           AddressCase{"https://a b", false},
                                           AddressCase{"https://a\n--flag", false},
                                           AddressCase{"", false}, AddressCase{"example.org", false}));

TEST_F(Devices_, ScreenRecorderKeepsTheLastSecondsAtItsRate) {
  TestScreenRecorder rec;
  RecordingOptions options;
  options.framesPerSecond = 10;
  options.bufferSeconds = 1;
  options.maxWidth = 4;
  rec.setOptions(options);
  rec.record();
  // 8 * 2 pixels of 4 bytes each make the 64 bytes.
  PixelImage frame{8, 2, std::vector<std::uint8_t>(64, 7)};
  // 60 frames a second for two seconds: one in six is kept, and the ring
  // holds the last second of them, scaled to the recorder's width.
  for (int i = 0; i < 120; ++i) {
    frame.rgba[0] = std::uint8_t(i);
    // The clock starts at 3.0, so the recorder has to work from differences in time. Of 120 frames
    // 20 are kept, and the ring of 10 * 1 holds the last 10.
    rec.addFrame(frame, 3.0 + i / 60.0);
  }
  EXPECT_TRUE(rec.isRecording());
  ASSERT_EQ(rec.frameCount(), 10);
  EXPECT_EQ(rec.frames().front().width, 4);
  // The height shrinks with the width: 8 by 2 becomes 4 by 1.
  EXPECT_EQ(rec.frames().front().height, 1);
  rec.pause();
  rec.addFrame(frame, 6.0);
  EXPECT_EQ(rec.frameCount(), 10) << "a paused recorder keeps nothing";

  std::vector<std::string> events;
  RecordingEvents told;
  told.processingDone = [&] { events.push_back("processed"); };
  told.progress = [&](int job, float f) { events.push_back(std::to_string(job) + " " + std::to_string(int(f * 100))); };
  told.saved = [&](int job, const fs::path& file) {
    events.push_back(std::to_string(job) + " saved " + file.string());
  };
  told.failed = [&](int job, const std::string& why) { events.push_back(std::to_string(job) + " failed " + why); };
  // Job numbers start at 1 and go up with each save, whether or not it succeeds; the failures
  // below take 2 and 3.
  EXPECT_EQ(rec.save(told), 1);
  EXPECT_TRUE(events.empty()) << "answers come on the next frame";
  mainThread().runPending();
  EXPECT_EQ(events, (std::vector<std::string>{"processed", "1 50", "1 100", "1 saved recording-1.gif"}));
  EXPECT_EQ(rec.savedFrames, std::vector<int>{10});

  // Nothing recorded since, or a save told to fail: processed, then failed.
  events.clear();
  // The first save emptied the ring. This job fails for want of frames even though one is added
  // before the queue runs, so its outcome is settled at the call.
  EXPECT_EQ(rec.save(told), 2);
  // Needed because the recorder has been paused since the earlier check.
  rec.record();
  rec.addFrame(frame, 7.0);
  rec.failNextSave = "disk full";
  EXPECT_EQ(rec.save(told), 3);
  mainThread().runPending();
  EXPECT_EQ(events, (std::vector<std::string>{"processed", "2 failed nothing was recorded", "processed",
                                              "3 failed disk full"}));
  EXPECT_EQ(rec.saves.size(), 1u);
}

TEST(FrameRing, ScalingAveragesWholeBoxes) {
  // Two columns of 0 and 200 become one of 100; a frame narrow enough stays.
  PixelImage frame{4, 2, {}};
  // Pixels alternate between 0 and 200 in all four channels, so each 2 by 2 box averages (0 + 200
  // + 0 + 200) / 4 = 100.
  for (int i = 0; i < 8; ++i)
    for (int c = 0; c < 4; ++c) frame.rgba.push_back(std::uint8_t(i % 2 ? 200 : 0));
  PixelImage half = scaledToWidth(frame, 2);
  ASSERT_EQ(half.width, 2);
  ASSERT_EQ(half.height, 1);
  for (std::uint8_t v : half.rgba) EXPECT_EQ(v, 100);
  EXPECT_EQ(scaledToWidth(frame, 4).rgba, frame.rgba);
}

TEST_F(Devices_, PickerShareReviewPermissionAndVibrationAnswerLater) {
  TestImagePicker picker;
  // Starts with a value so that the empty result can only have come from the callback.
  std::optional<fs::path> picked = fs::path("unset");
  picker.pickImage("Fondo", [&](std::optional<fs::path> p) { picked = p; });
  mainThread().runPending();
  EXPECT_FALSE(picked.has_value()) << "no pick set: the player cancelled";
  picker.nextPick = fs::path("/photos/cat.jpg");
  picker.pickImage("Fondo", [&](std::optional<fs::path> p) { picked = p; });
  mainThread().runPending();
  EXPECT_EQ(picked, fs::path("/photos/cat.jpg"));
  EXPECT_EQ(picker.titles.size(), 2u);

  TestShareSheet sheet;
  bool shared = false;
  sheet.share({"/data/share.jpg", "image/jpeg", "subject", "text", "title"}, [&](bool ok) { shared = ok; });
  EXPECT_FALSE(shared);
  mainThread().runPending();
  EXPECT_TRUE(shared);
  EXPECT_EQ(sheet.requests.at(0).subject, "subject");

  TestStoragePermission storage;
  storage.current = Permission::NotAsked;
  storage.answer = Permission::Granted;
  // Starts as Denied, which differs from the planned answer, so Granted proves that the callback
  // ran.
  Permission p = Permission::Denied;
  storage.request([&](Permission got) { p = got; });
  mainThread().runPending();
  EXPECT_EQ(p, Permission::Granted);
  EXPECT_EQ(storage.state(), Permission::Granted);

  TestStoreReview review;
  bool shown = false;
  review.requestReview([&](bool s) { shown = s; });
  mainThread().runPending();
  EXPECT_TRUE(shown);

  // Installs a whole set of test services and returns pointers to them, which match what devices()
  // hands out.
  TestDeviceSet t = installTestDevices();
  devices().vibration().vibrate(400);
  // Vibration has no answer to wait for, so it is recorded at once, without a run of the queue.
  EXPECT_EQ(t.vibration->buzzes, (std::vector<int>{400}));
  EXPECT_EQ(&devices().gallery(), t.gallery);
  EXPECT_EQ(&devices().rewardedAds(), t.ads);
}

TEST(Log, LinesGoToTheDataFolderFileAndToCaptures) {
  fs::path dir = fs::path(LF_TEST_TMP_ROOT) / "services_log";
  fs::remove_all(dir);
  fs::create_directories(dir);
  log::setStderr(false);
  log::Capture capture;
  log::openFile(dir);
  log::error("Picture resource \"", "Sprites/x", "\": missing ", 3);
  log::info("plain");
  log::closeFile();
  // With the file closed the line still reaches the capture, but not the file, as the two
  // comparisons below show.
  log::debug("after close");
  log::setStderr(true);
  // The arguments are joined with nothing between them, after the level and a colon. Captured
  // lines have no newline, while those in the file end with one.
  EXPECT_EQ(capture.lines(), (std::vector<std::string>{"error: Picture resource \"Sprites/x\": missing 3", "info: plain",
                                                       "debug: after close"}));
  std::ifstream in(dir / "lanternfay.log");
  std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(text, "error: Picture resource \"Sprites/x\": missing 3\ninfo: plain\n");

  // A second start appends.
  log::setStderr(false);
  log::openFile(dir);
  log::warn("again");
  log::closeFile();
  log::setStderr(true);
  std::ifstream again(dir / "lanternfay.log");
  std::string all((std::istreambuf_iterator<char>(again)), {});
  // The new line must follow directly on the last line of the first session, which shows that
  // opening did not clear the file.
  EXPECT_NE(all.find("plain\nwarning: again\n"), std::string::npos);
}

TEST(Log, HelperThreadsCanLogAtTheSameTime) {
  log::setStderr(false);
  log::Capture capture;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([t] {
      for (int i = 0; i < 200; ++i) log::info("thread ", t, " line ", i);
    });
  for (auto& th : threads) th.join();
  log::setStderr(true);
  ASSERT_EQ(capture.lines().size(), 800u);
  // rfind from position 0 tests for a prefix. Together with the count of 4 * 200 = 800 it shows
  // that no line was lost and each begins as a line of its own.
  for (const auto& line : capture.lines()) EXPECT_EQ(line.rfind("info: thread ", 0), 0u) << line;
}

}  // namespace
}  // namespace lf
