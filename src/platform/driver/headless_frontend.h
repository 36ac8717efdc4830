#pragma once
// The front-end of headless runs (tests, play-through scripts, scene checks):
// no window and no pixels; every frame advances the game by the same fixed
// step, input comes only from what the driver queues, text is measured by
// the approximation and sound is silent.

#include <string>
#include <vector>

#include "platform/ui/frontend.h"

namespace lf {

class HeadlessFrontend : public Frontend {
 public:
  explicit HeadlessFrontend(WindowSize size = {540, 960}, float step = 0.02f) : size_(size), step_(step) {}

  bool drawsPixels() const override { return false; }
  void pollInput(std::vector<InputEvent>& out) override;
  void present(Engine&) override { ++presented_; }
  bool screenshot(const std::filesystem::path&) override { return false; }
  WindowSize windowSize() const override { return size_; }
  float frameSeconds() override { return step_; }
  std::unique_ptr<TextMeasurer> makeTextMeasurer() override;
  std::unique_ptr<AudioBackend> makeAudio() override;
  std::string clipboardText() override { return clipboard_; }
  void setClipboardText(const std::string& text) override { clipboard_ = text; }
  // Only remembered: there is no window to fill the screen.
  bool fullscreen() const override { return fullscreen_; }
  void setFullscreen(bool on) override { fullscreen_ = on; }

  // Input handed out at the next poll.
  void queue(InputEvent event) { queued_.push_back(std::move(event)); }
  int presentedFrames() const { return presented_; }

 private:
  WindowSize size_;
  float step_;
  std::vector<InputEvent> queued_;
  std::string clipboard_;
  int presented_ = 0;
  bool fullscreen_ = false;
};

}  // namespace lf
