#pragma once
// The desktop front-end: an SDL window titled "lanternfay" with a renderer
// (vsync, high-DPI, resizable, optionally full screen), the canvas
// letterboxed into it, input turned into the event system's raw events,
// sound over SDL_mixer and screenshots read back from the drawn frame.
// It draws only when the object tree changed or the window needs it, and
// sleeps until input or the game's next deadline while nothing happens, so
// a game at rest costs nothing.
// While the screen recorder records, every frame is drawn and handed to it.
// Works under SDL's offscreen video driver (tests, CI) as well.

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/core/sprite.h"
#include "platform/sdl/png_io.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/text_engine.h"
#include "platform/ui/frontend.h"

namespace lf::sdl {

class SdlFrontend : public Frontend {
 public:
  // Opens the window; null and a message in `error` when SDL cannot.
  static std::unique_ptr<SdlFrontend> open(const FrontendOptions& options, std::string* error = nullptr);
  ~SdlFrontend() override;
  SdlFrontend(const SdlFrontend&) = delete;
  SdlFrontend& operator=(const SdlFrontend&) = delete;

  bool drawsPixels() const override { return true; }
  void pollInput(std::vector<InputEvent>& out) override;
  void present(Engine& engine) override;
  bool screenshot(const std::filesystem::path& file) override;
  // Drawing pixels (high-DPI windows have more pixels than points).
  WindowSize windowSize() const override { return size_; }
  void waitForFrame(double seconds) override;
  float frameSeconds() override;
  double takeRestedSeconds() override { return std::exchange(rested_, 0.0); }
  std::unique_ptr<TextMeasurer> makeTextMeasurer() override;
  std::unique_ptr<AudioBackend> makeAudio() override;
  std::string clipboardText() override;
  void setClipboardText(const std::string& text) override;
  void setTextInput(bool active, Rect area) override;
  bool fullscreen() const override;
  void setFullscreen(bool on) override;

  // Pixels of the last drawn frame inside `area`, given with a lower-left
  // origin (x, y of its lower-left corner, in drawing pixels), rows top to
  // bottom. Empty when nothing was drawn yet or the area is outside.
  PixelImage readPixels(Rect area) override;
  // The whole last frame.
  RgbaImage readFrame();

  // Redraw at the next present even if nothing changed.
  void invalidate() { dirty_ = true; }
  // True when the last present really drew.
  bool drewLastFrame() const { return drewLast_; }
  // What the last present drew (reading the frame back does not change it).
  const FrameStats& stats() const { return stats_; }
  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  TextEngine& text() { return *text_; }
  SceneRenderer& sceneRenderer() { return *scene_; }

  // Idle waiting (for tests and scripts that step frames as fast as they can).
  void setWaitWhenIdle(bool wait) override { waitWhenIdle_ = wait; }

 private:
  SdlFrontend() = default;
  void updateSize();
  Vector2 toPixels(float x, float y) const;
  void translate(const SDL_Event& e, std::vector<InputEvent>& out);
  // Draws the engine's tree into the back buffer (not presented): only what
  // changed since the last frame when `changesOnly`.
  void render(Engine& engine, bool changesOnly);
  // Files game code expects to draw soon go to the decoding worker, and one
  // loaded sheet it finished becomes a texture, so a panel opened later
  // finds its pictures ready.
  void workAhead(Engine& engine);
  // The back buffer as drawn, before it is presented.
  RgbaImage readBackBuffer();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::filesystem::path assets_;
  std::unique_ptr<TextEngine> text_;
  std::unique_ptr<SceneRenderer> scene_;
  WindowSize size_;
  Engine* lastEngine_ = nullptr;
  bool dirty_ = true;
  bool drewLast_ = false;
  bool drewEver_ = false;
  std::size_t sheetsSeen_ = 0;
  bool waitWhenIdle_ = true;
  bool vsync_ = false;
  bool textInput_ = false;
  std::optional<SDL_FingerID> finger_;  // the first finger while it is down
  bool mouseDown_ = false;
  Uint64 lastTick_ = 0;
  double rested_ = 0;      // seconds of the last wait spent at rest
  std::string clipboard_;  // used when the system clipboard is unavailable
  FrameStats stats_;
};

}  // namespace lf::sdl
