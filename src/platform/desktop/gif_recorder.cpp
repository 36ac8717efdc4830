/*
 * Keeps recent frames in a ring and turns them into one GIF on a worker thread. Frames enter
 * through addFrame(), save() drains the ring into the worker, and the encoded bytes come back to
 * finish(), which hands them to the gallery. The worker touches no member of the recorder: it owns
 * its frames and shares only the cancel flag, while all it reports is posted to the main thread.
 * saving_ stays set from save() until a failure or the gallery's answer.
 */
#include "platform/desktop/gif_recorder.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <vector>

#include "platform/desktop/gif_encoder.h"
#include "platform/services/log.h"
#include "platform/services/main_thread.h"

namespace lf::desktop {

GifScreenRecorder::GifScreenRecorder(std::string album, std::function<std::optional<FrameArea>()> area)
    : album_(std::move(album)), area_(std::move(area)) {}

GifScreenRecorder::~GifScreenRecorder() {
  // The encoder sees the flag at its next progress call and stops, so the join need not wait for
  // the whole picture. Destroying a thread that is still joinable would end the program.
  cancelled_->store(true);
  if (worker_.joinable()) worker_.join();
}

void GifScreenRecorder::record() {
  if (recording_) return;
  ring_.setOptions(options_);
  ring_.resume();
  recording_ = true;
}

void GifScreenRecorder::addFrame(const PixelImage& frame, double seconds) {
  // The ring is asked before cropping, so a frame it does not want costs no pixel copy.
  if (!recording_ || !ring_.wants(seconds)) return;
  if (area_) {
    if (std::optional<FrameArea> a = area_()) {
      ring_.offer(cropped(frame, *a), seconds);
      return;
    }
  }
  ring_.offer(frame, seconds);
}

std::string GifScreenRecorder::nextFileName() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char stem[40];
  std::strftime(stem, sizeof stem, "recording-%Y%m%d-%H%M%S", &local);
  // The counter starts at 1 for the plain name and is raised before use, so a second call within
  // the same second ends in "-2" and a third in "-3".
  if (lastStem_ == stem) return std::string(stem) + "-" + std::to_string(++sameStem_) + ".gif";
  lastStem_ = stem;
  sameStem_ = 1;
  return std::string(stem) + ".gif";
}

int GifScreenRecorder::save(RecordingEvents events) {
  if (saving_) return 0;
  recording_ = false;
  // Raised before use, so job numbers start at 1 and 0 can mean that a save is already running.
  const int job = ++jobs_;
  std::deque<PixelImage> kept = ring_.take();
  saving_ = true;
  std::weak_ptr<GifScreenRecorder*> self = self_;
  // The weak pointer is locked when the task runs, not when it is posted, so a task that outlives
  // the recorder does nothing.
  auto onMain = [self](std::function<void(GifScreenRecorder&)> fn) {
    mainThread().post([self, fn = std::move(fn)] {
      if (auto alive = self.lock()) fn(**alive);
    });
  };
  if (kept.empty()) {
    onMain([job, events](GifScreenRecorder& r) { r.finish(job, events, std::nullopt, "nothing was recorded"); });
    return job;
  }
  if (worker_.joinable()) worker_.join();  // the last save's thread has ended
  std::vector<PixelImage> frames(std::make_move_iterator(kept.begin()), std::make_move_iterator(kept.end()));
  // 15 frames a second give 6.67, rounded to 7 hundredths; 1000 would round to 0 and is raised to
  // 1. A rate of zero or less counts as 1, giving 100.
  const int delay = std::max(1, int(std::lround(100.0 / std::max(1, options_.framesPerSecond))));
  auto cancelled = cancelled_;
  onMain([events](GifScreenRecorder&) {
    if (events.processingDone) events.processingDone();
  });
  worker_ = std::thread([onMain, job, events, frames = std::move(frames), delay, cancelled]() mutable {
    GifOptions options;
    options.frameDelayCentiseconds = delay;
    options.progress = [&](float share) {
      if (cancelled->load()) return false;
      onMain([job, events, share](GifScreenRecorder&) {
        if (events.progress) events.progress(job, share);
      });
      return true;
    };
    std::string error;
    std::optional<std::vector<std::uint8_t>> bytes = encodeGif(frames, options, &error);
    onMain([job, events, bytes = std::move(bytes), error](GifScreenRecorder& r) mutable {
      r.finish(job, events, std::move(bytes), error);
    });
  });
  return job;
}

void GifScreenRecorder::finish(int job, RecordingEvents events, std::optional<std::vector<std::uint8_t>> bytes,
                               std::string error) {
  if (!bytes) {
    // Cleared before the event, so its handler can start a new save at once.
    saving_ = false;
    log::warn("recorder: recording ", job, " not saved: ", error);
    if (events.failed) events.failed(job, error);
    return;
  }
  std::string name = nextFileName();
  std::weak_ptr<GifScreenRecorder*> self = self_;
  devices().gallery().saveImage(std::move(*bytes), album_, name, [self, job, events](SaveResult result) {
    // Only the flag needs the recorder; the events below are still told when it has gone.
    if (auto alive = self.lock()) (**alive).saving_ = false;
    if (result.ok) {
      log::info("recorder: recording ", job, " saved as ", result.location);
      if (events.saved) events.saved(job, result.location);
    } else {
      log::warn("recorder: recording ", job, " not saved: ", result.error);
      if (events.failed) events.failed(job, result.error);
    }
  });
}

PixelImage cropped(const PixelImage& frame, const FrameArea& area) {
  // The far edges are clamped from the near ones, so no size is negative. In a frame 100 wide, x =
  // -10 with width 50 keeps columns 0 to 39, and x = 120 gives an empty picture.
  const int x0 = std::clamp(area.x, 0, frame.width), y0 = std::clamp(area.y, 0, frame.height);
  const int x1 = std::clamp(area.x + area.width, x0, frame.width),
            y1 = std::clamp(area.y + area.height, y0, frame.height);
  if (x0 == 0 && y0 == 0 && x1 == frame.width && y1 == frame.height) return frame;
  PixelImage out;
  out.width = x1 - x0;
  out.height = y1 - y0;
  out.rgba.resize(std::size_t(out.width) * out.height * 4);
  for (int y = 0; y < out.height; ++y)
    std::copy_n(frame.rgba.begin() + (std::ptrdiff_t(y0 + y) * frame.width + x0) * 4, std::size_t(out.width) * 4,
                out.rgba.begin() + std::ptrdiff_t(y) * out.width * 4);
  return out;
}

}  // namespace lf::desktop
