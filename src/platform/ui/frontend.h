#pragma once
// The seam between the engine and what shows it: a window with a renderer,
// or nothing at all (headless runs and tests). The driver asks it for input
// each frame, lets it draw, and takes the services that need it (text
// measuring, audio) from it when the engine is made.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/services/pixel_image.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input_event.h"

namespace lf {

class Engine;
class TextMeasurer;
class AudioBackend;

struct FrontendOptions {
  WindowSize size{540, 960};
  bool fullscreen = false;
  // The resource root (fonts live in its fonts/ folder).
  std::filesystem::path assets;
};

class Frontend {
 public:
  virtual ~Frontend() = default;

  // False for a front-end that never makes pixels.
  virtual bool drawsPixels() const = 0;

  // Appends the input that arrived since the last call.
  virtual void pollInput(std::vector<InputEvent>& out) = 0;
  // Draws the engine's object tree if it changed or something animates.
  virtual void present(Engine& engine) = 0;
  // Writes the last drawn frame as PNG; false (nothing written) when it cannot.
  virtual bool screenshot(const std::filesystem::path& file) = 0;

  virtual WindowSize windowSize() const = 0;
  // Waits until the next frame is due, `seconds` after the last one began
  // (0: at the front-end's own pace; infinity: until input arrives); input
  // ends a long wait at once. Front-ends that step on their own return at once.
  virtual void waitForFrame(double seconds) { (void)seconds; }
  // Real seconds the coming frame advances the game (headless: a fixed step),
  // not counting the rest below.
  virtual float frameSeconds() = 0;
  // Real seconds of the last wait spent at rest (nothing needed a frame).
  virtual double takeRestedSeconds() { return 0; }
  // Whether waitForFrame sleeps at all (tests and scripts step as fast as they can).
  virtual void setWaitWhenIdle(bool wait) { (void)wait; }

  // Services the engine takes over; the front-end must outlive the engine.
  virtual std::unique_ptr<TextMeasurer> makeTextMeasurer() = 0;
  virtual std::unique_ptr<AudioBackend> makeAudio() = 0;

  // The clipboard for copy and paste in input fields.
  virtual std::string clipboardText() = 0;
  virtual void setClipboardText(const std::string& text) = 0;
  // An input field took or lost focus: show or hide the input method over
  // `area` (window pixels).
  virtual void setTextInput(bool active, Rect area) { (void)active; (void)area; }
  // Full screen (the whole display, the canvas letterboxed in it) or a window.
  virtual bool fullscreen() const = 0;
  virtual void setFullscreen(bool on) = 0;
  // Pixels of the last drawn frame inside `area` (lower-left origin, drawing
  // pixels), rows top to bottom; empty where nothing is drawn.
  virtual PixelImage readPixels(Rect area) { (void)area; return {}; }
};

}  // namespace lf
