#pragma once
// The screen recorder of the desktop: keeps the last seconds of the window
// (scaled down, at a fixed rate) and saves them as an animated GIF into the
// gallery's album. Encoding runs on a thread of its own, so the game keeps
// drawing its progress; every event reaches the game on the main thread.
// One save at a time: a save asked for while one runs does nothing.

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "platform/services/devices.h"
#include "platform/services/frame_ring.h"

namespace lf::desktop {

// The part of a frame to keep, in pixels from its top-left corner.
struct FrameArea {
  int x = 0, y = 0, width = 0, height = 0;
};

class GifScreenRecorder : public ScreenRecorder {
 public:
  // `album` is the gallery album the pictures go to; `area` (when set) tells
  // which part of the window is the game's (letterbox bars are left out).
  explicit GifScreenRecorder(std::string album = "lanternfay", std::function<std::optional<FrameArea>()> area = {});
  ~GifScreenRecorder() override;

  void record() override;
  void pause() override { recording_ = false; }
  bool isRecording() const override { return recording_; }
  void addFrame(const PixelImage& frame, double seconds) override;
  int frameCount() const override { return int(ring_.size()); }
  int save(RecordingEvents events) override;
  bool isSaving() const override { return saving_; }

  // "recording-YYYYMMDD-HHMMSS.gif" at the local time now; a name already
  // given out in this run gets "-2", "-3", … before the extension.
  std::string nextFileName();

 private:
  void finish(int job, RecordingEvents events, std::optional<std::vector<std::uint8_t>> bytes, std::string error);

  std::string album_;
  std::function<std::optional<FrameArea>()> area_;
  FrameRing ring_;
  bool recording_ = false;
  bool saving_ = false;
  int jobs_ = 0;
  std::string lastStem_;
  int sameStem_ = 0;
  std::thread worker_;
  std::shared_ptr<std::atomic<bool>> cancelled_ = std::make_shared<std::atomic<bool>>(false);
  // Events still queued when this recorder goes are dropped.
  std::shared_ptr<GifScreenRecorder*> self_ = std::make_shared<GifScreenRecorder*>(this);
};

// `frame` cut to `area` (clamped to the frame).
PixelImage cropped(const PixelImage& frame, const FrameArea& area);

}  // namespace lf::desktop
