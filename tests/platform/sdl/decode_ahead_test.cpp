// Decoding ahead on a worker: finished pictures are handed over once, a
// picture asked for before it is finished is left to the caller at once
// (never waited for, never handed over twice), and finished pictures stay
// within their memory budget.

#include "platform/sdl/decode_ahead.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace lf::sdl {
namespace {

// A decoder that makes a 2 x 2 picture of any file but "bad", and holds on
// "slow" until the gate opens; it writes down every file it decodes.
struct FakeDecoder {
  std::mutex mutex;
  std::condition_variable cv;
  bool open = false;
  bool slowStarted = false;
  std::vector<std::string> decoded;

  RgbaImage operator()(const std::filesystem::path& file, std::string* error) {
    std::unique_lock lock(mutex);
    decoded.push_back(file.string());
    if (file == "slow") {
      slowStarted = true;
      cv.notify_all();
      cv.wait(lock, [&] { return open; });
    }
    if (file == "bad") {
      if (error) *error = "damaged";
      return {};
    }
    return {2, 2, std::vector<uint8_t>(16, uint8_t(file.string().size()))};
  }
  void waitUntilSlowStarted() {
    std::unique_lock lock(mutex);
    cv.wait(lock, [&] { return slowStarted; });
  }
  void openGate() {
    std::lock_guard lock(mutex);
    open = true;
    cv.notify_all();
  }
  std::vector<std::string> files() {
    std::lock_guard lock(mutex);
    return decoded;
  }
};

// Polls `done` for up to a minute (a loaded machine is slow, never wrong).
template <typename F>
bool eventually(F done) {
  for (int i = 0; i < 60000; ++i) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

struct Ahead : ::testing::Test {
  FakeDecoder fake;
  std::unique_ptr<DecodeAhead> ahead;
  void make(std::size_t budget = DecodeAhead::kDefaultBudget) {
    ahead = std::make_unique<DecodeAhead>([this](const auto& f, std::string* e) { return fake(f, e); }, budget);
  }
  void TearDown() override {
    fake.openGate();
    ahead.reset();
  }
};

TEST_F(Ahead, FinishedPicturesAreHandedOverOnce) {
  make();
  ahead->queue("a.png");
  ahead->queue("a.png");  // once is enough
  ASSERT_TRUE(eventually([&] { return ahead->ready() == 1; }));
  std::optional<RgbaImage> a = ahead->take("a.png");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->width, 2);
  EXPECT_EQ(a->pixels[0], 5);
  EXPECT_FALSE(ahead->take("a.png"));
  // Queued again after it was taken: nothing more is decoded.
  ahead->queue("a.png");
  EXPECT_FALSE(ahead->take("never-queued.png"));
  EXPECT_EQ(fake.files(), std::vector<std::string>{"a.png"});
}

TEST_F(Ahead, APictureAskedForTooSoonIsLeftToTheCaller) {
  make();
  ahead->queue("slow");
  ahead->queue("waiting.png");
  fake.waitUntilSlowStarted();
  // Both answers come while the worker is still busy with "slow".
  EXPECT_FALSE(ahead->take("slow"));
  EXPECT_FALSE(ahead->take("waiting.png"));
  fake.openGate();
  ahead->queue("after.png");
  ASSERT_TRUE(eventually([&] { return ahead->waiting() == 0 && ahead->ready() == 1; }));
  // "slow" was thrown away and "waiting.png" never decoded.
  EXPECT_FALSE(ahead->takeIfReady("slow"));
  EXPECT_TRUE(ahead->takeIfReady("after.png"));
  EXPECT_EQ(fake.files(), (std::vector<std::string>{"slow", "after.png"}));
}

TEST_F(Ahead, AnUnreadableFileIsLeftToTheCallerToReport) {
  make();
  ahead->queue("bad");
  ASSERT_TRUE(eventually([&] { return ahead->waiting() == 0; }));
  EXPECT_EQ(ahead->ready(), 0u);
  EXPECT_FALSE(ahead->take("bad"));
}

// The hook wakes a resting window: by the time it runs, the picture it
// announces is ready to take; a file that cannot be read announces nothing.
TEST_F(Ahead, EachFinishedPictureIsAnnouncedOnceReady) {
  make();
  std::mutex mutex;
  std::vector<bool> readyWhenAnnounced;
  ahead->setFinishedHook([&] {
    std::lock_guard lock(mutex);
    readyWhenAnnounced.push_back(ahead->ready() > 0);
  });
  ahead->queue("bad");
  ahead->queue("a.png");
  ahead->queue("bb.png");
  ASSERT_TRUE(eventually([&] {
    std::lock_guard lock(mutex);
    return readyWhenAnnounced.size() == 2 && ahead->waiting() == 0;
  }));
  std::lock_guard lock(mutex);
  EXPECT_EQ(readyWhenAnnounced, (std::vector<bool>{true, true}));
}

TEST_F(Ahead, TheWorkerPausesWhileFinishedPicturesFillTheBudget) {
  make(16);  // one 2 x 2 picture
  ahead->queue("slow");
  ahead->queue("two.png");
  fake.waitUntilSlowStarted();
  // Not finished: asking whether it is ready leaves it to the worker.
  EXPECT_FALSE(ahead->takeIfReady("slow"));
  fake.openGate();
  ASSERT_TRUE(eventually([&] { return ahead->ready() == 1; }));
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(ahead->ready(), 1u);
  EXPECT_EQ(ahead->waiting(), 1u);
  EXPECT_TRUE(ahead->take("slow"));
  ASSERT_TRUE(eventually([&] { return ahead->ready() == 1 && ahead->waiting() == 0; }));
  EXPECT_TRUE(ahead->take("two.png"));
}

// A picture about to show (loaded, under a cover) goes before the panels'
// thumbnails, and is decoded even while held pictures fill the budget.
TEST_F(Ahead, APictureNeededFirstJumpsTheQueueAndTheBudget) {
  make(16);
  ahead->queue("slow");
  ahead->queue("thumbs.png");
  ahead->queue("later.png");
  fake.waitUntilSlowStarted();
  ahead->queueFirst("later.png");  // moves to the front
  ahead->queueFirst("cover.png");
  fake.openGate();
  // "slow" fills the budget; both first files are decoded regardless.
  ASSERT_TRUE(eventually([&] { return ahead->ready() == 3; }));
  EXPECT_EQ(fake.files(), (std::vector<std::string>{"slow", "later.png", "cover.png"}));
  EXPECT_EQ(ahead->waiting(), 1u);
  EXPECT_TRUE(ahead->take("cover.png"));
  // Needed first again once taken (its sheet freed and loaded again): decoded again.
  ahead->queueFirst("cover.png");
  ASSERT_TRUE(eventually([&] { return bool(ahead->takeIfReady("cover.png")); }));
  EXPECT_TRUE(ahead->take("slow"));
  EXPECT_TRUE(ahead->take("later.png"));
  ASSERT_TRUE(eventually([&] { return ahead->waiting() == 0; }));
  EXPECT_TRUE(ahead->take("thumbs.png"));
}

// Many files queued and taken from the main thread while the worker runs:
// every file is handed over at most once, and whatever was not handed over
// was reported as not ready (the caller decoded it).
TEST_F(Ahead, TakingWhileTheWorkerRunsNeverGivesAPictureTwice) {
  make();
  std::vector<std::string> files;
  for (int i = 0; i < 400; ++i) files.push_back("f" + std::to_string(i));
  for (const auto& f : files) ahead->queue(f);
  int handedOver = 0;
  for (std::size_t i = 0; i < files.size(); i += 3) handedOver += bool(ahead->take(files[i]));
  ASSERT_TRUE(eventually([&] { return ahead->waiting() == 0; }));
  for (std::size_t i = 0; i < files.size(); i += 3) EXPECT_FALSE(ahead->take(files[i]));
  for (const auto& f : files) handedOver += bool(ahead->takeIfReady(f));
  EXPECT_LE(handedOver, int(files.size()));
  EXPECT_GE(handedOver, int(files.size() - (files.size() + 2) / 3));
}

}  // namespace
}  // namespace lf::sdl
