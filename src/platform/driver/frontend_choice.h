#pragma once
// Picks what shows the game: the window when asked for and available, else
// the headless front-end, with a note saying why.

#include <memory>
#include <string>

#include "platform/core/audio.h"
#include "platform/core/text_measurer.h"
#include "platform/ui/frontend.h"

namespace lf {

struct FrontendChoice {
  std::unique_ptr<Frontend> frontend;
  // Empty when the front-end asked for is the one given.
  std::string note;
};

// With `fixedStep` (scripted runs) a window also advances the game by the
// headless front-end's fixed step each frame and never idles waiting for
// input, so a play-through behaves the same in a window as headless.
FrontendChoice openFrontend(const FrontendOptions& options, bool headless, bool fixedStep = false);

// Passes everything to the front-end it owns, except that every frame lasts
// `step` seconds and never waits (until stopFixedStep).
class FixedStepFrontend : public Frontend {
 public:
  FixedStepFrontend(std::unique_ptr<Frontend> inner, float step) : inner_(std::move(inner)), step_(step) {}
  bool drawsPixels() const override { return inner_->drawsPixels(); }
  void pollInput(std::vector<InputEvent>& out) override { inner_->pollInput(out); }
  void present(Engine& engine) override { inner_->present(engine); }
  bool screenshot(const std::filesystem::path& file) override { return inner_->screenshot(file); }
  WindowSize windowSize() const override { return inner_->windowSize(); }
  void waitForFrame(double seconds) override {
    if (!fixed_) inner_->waitForFrame(seconds);
  }
  float frameSeconds() override {
    float real = inner_->frameSeconds();  // keeps the window's own clock current
    return fixed_ ? step_ : real;
  }
  double takeRestedSeconds() override { return fixed_ ? 0 : inner_->takeRestedSeconds(); }
  // From now on frames last real time and the window rests while nothing changes.
  void stopFixedStep() {
    fixed_ = false;
    inner_->setWaitWhenIdle(true);
  }
  std::unique_ptr<TextMeasurer> makeTextMeasurer() override { return inner_->makeTextMeasurer(); }
  std::unique_ptr<AudioBackend> makeAudio() override { return inner_->makeAudio(); }
  std::string clipboardText() override { return inner_->clipboardText(); }
  void setClipboardText(const std::string& text) override { inner_->setClipboardText(text); }
  void setTextInput(bool active, Rect area) override { inner_->setTextInput(active, area); }
  PixelImage readPixels(Rect area) override { return inner_->readPixels(area); }
  bool fullscreen() const override { return inner_->fullscreen(); }
  void setFullscreen(bool on) override { inner_->setFullscreen(on); }

 private:
  std::unique_ptr<Frontend> inner_;
  float step_;
  bool fixed_ = true;
};

}  // namespace lf
