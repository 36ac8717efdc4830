#include "platform/sdl/sdl_frontend.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/resources.h"
#include "platform/sdl/font_measurer.h"
#include "platform/sdl/mixer_backend.h"
#include "platform/services/devices.h"
#include "platform/services/log.h"
#include "platform/services/main_thread.h"
#include "platform/ui/key_names.h"

namespace lf::sdl {
namespace {

// Longest real time one frame may advance the game (after a stall or a drag of the window).
constexpr float kMaxFrameSeconds = 0.1f;
// Shortest frame when the renderer does not wait for the display.
constexpr double kFrameCap = 1.0 / 60;

unsigned modifiersOf(Uint16 mod) {
  unsigned out = 0;
  // The command key of a Mac keyboard does what Ctrl does elsewhere.
  if (mod & (KMOD_CTRL | KMOD_GUI)) out |= KeyModifier::Ctrl;
  if (mod & KMOD_SHIFT) out |= KeyModifier::Shift;
  if (mod & KMOD_ALT) out |= KeyModifier::Alt;
  return out;
}

std::optional<Key> namedKey(SDL_Keycode sym) {
  switch (sym) {
    case SDLK_ESCAPE: case SDLK_AC_BACK: return Key::Escape;
    case SDLK_RETURN: case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_TAB: return Key::Tab;
    case SDLK_SPACE: return Key::Space;
    case SDLK_PAGEUP: return Key::PageUp;
    case SDLK_PAGEDOWN: return Key::PageDown;
    case SDLK_F11: return Key::F11;
    case SDLK_PRINTSCREEN: return Key::PrintScreen;
    case SDLK_COPY: return Key::Copy;
    case SDLK_CUT: return Key::Cut;
    case SDLK_PASTE: return Key::Paste;
    default: return std::nullopt;
  }
}

std::optional<KeyChord> chordOf(const SDL_KeyboardEvent& k) {
  unsigned modifiers = modifiersOf(k.keysym.mod);
  if (std::optional<Key> key = namedKey(k.keysym.sym)) return shortcutChord(*key, 0, modifiers);
  // A letter or digit is a key only as a shortcut: alone it arrives as typed text.
  SDL_Keycode sym = k.keysym.sym;
  bool letterOrDigit = (sym >= SDLK_a && sym <= SDLK_z) || (sym >= SDLK_0 && sym <= SDLK_9);
  if (letterOrDigit && (modifiers & (KeyModifier::Ctrl | KeyModifier::Alt)))
    return shortcutChord(Key::Character, char(sym), modifiers);
  return std::nullopt;
}

}  // namespace

std::unique_ptr<SdlFrontend> SdlFrontend::open(const FrontendOptions& options, std::string* error) {
  auto fail = [&](const std::string& what) -> std::unique_ptr<SdlFrontend> {
    std::string message = what + ": " + SDL_GetError();
    log::error("window: ", message);
    if (error) *error = message;
    return nullptr;
  };
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  // Long compositions (a Japanese sentence) arrive whole instead of cut at 32 bytes.
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  // Touches arrive as finger events; the mouse stays the mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail("cannot start SDL video");

  std::unique_ptr<SdlFrontend> f(new SdlFrontend());
  f->assets_ = options.assets;
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  int w = std::max(1, options.size.width), h = std::max(1, options.size.height);
  f->window_ = SDL_CreateWindow("lanternfay", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!f->window_) return fail("cannot open the window");
  // Without a display the software renderer draws into the window's own
  // pixels, which follow resizes; the offscreen GL surface keeps its first size.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* renderDriver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  bool offscreen = driver && std::string(driver) == "offscreen" && !renderDriver;
  // Software drawing shows its pixels best through the window system's own
  // image (shared memory on X11): a GL-backed window surface would send
  // every frame through the GL driver again (llvmpipe without a GPU).
  if (renderDriver && std::string(renderDriver) == "software")
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  if (!offscreen)
    f->renderer_ = SDL_CreateRenderer(f->window_, -1,
                                      SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
  // The offscreen window's own memory is the fastest place for software
  // drawing; a GL-backed window surface would copy every frame through llvmpipe.
  if (offscreen) SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  if (!f->renderer_) {
    if (!offscreen) log::info("window: no accelerated renderer (", SDL_GetError(), "); drawing in software");
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    f->renderer_ = SDL_CreateRenderer(f->window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  }
  if (!f->renderer_) return fail("cannot make a renderer");
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(f->renderer_, &info) == 0) {
    log::info("window: drawing with ", info.name);
    // The software renderer claims vsync but never waits for a display.
    f->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) && !(info.flags & SDL_RENDERER_SOFTWARE);
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_StopTextInput();
  f->text_ = std::make_unique<TextEngine>(options.assets / "fonts");
  f->scene_ = std::make_unique<SceneRenderer>(f->renderer_, *f->text_);
  // The software renderer draws into the window's own pixels, which stay
  // from one frame to the next: a frame need only draw what changed. Other
  // renderers' back buffers are undefined after presenting.
  const bool software = SDL_GetRendererInfo(f->renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  f->scene_->setTargetKeepsFrame(software);
  f->scene_->setCopyComposedPictures(software);
  f->updateSize();
  f->lastTick_ = SDL_GetPerformanceCounter();
  // Answers of device services posted from other threads, and pictures the
  // decoding worker finished, wake a resting window.
  static Uint32 wakeEvent = SDL_RegisterEvents(1);
  auto wake = [] {
    SDL_Event e{};
    e.type = wakeEvent;
    SDL_PushEvent(&e);
  };
  mainThread().setWakeHook(wake);
  f->scene_->textures().ahead().setFinishedHook(wake);
  return f;
}

SdlFrontend::~SdlFrontend() {
  mainThread().setWakeHook({});
  scene_.reset();
  text_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  // The video subsystem stays up for the rest of the process: the x11
  // driver cannot start again once stopped, and a later window (the next
  // test, a restarted front-end) must still open.
}

void SdlFrontend::updateSize() {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) SDL_GetWindowSize(window_, &w, &h);
  WindowSize now{std::max(1, w), std::max(1, h)};
  if (!(now == size_)) dirty_ = true;
  size_ = now;
}

Vector2 SdlFrontend::toPixels(float x, float y) const {
  int pw = 0, ph = 0;
  SDL_GetWindowSize(window_, &pw, &ph);
  float sx = pw > 0 ? float(size_.width) / float(pw) : 1, sy = ph > 0 ? float(size_.height) / float(ph) : 1;
  return {x * sx, y * sy};
}

void SdlFrontend::translate(const SDL_Event& e, std::vector<InputEvent>& out) {
  switch (e.type) {
    case SDL_QUIT:
      out.push_back(InputEvent::quit());
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED: {
          WindowSize before = size_;
          updateSize();
          if (!(before == size_)) out.push_back(InputEvent::resized(size_.width, size_.height));
          break;
        }
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
          dirty_ = true;
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          // A press cut short by losing the window ends as cancelled.
          if (mouseDown_ || finger_) out.push_back(InputEvent::pointer(TouchPhase::Cancelled, {}));
          mouseDown_ = false;
          finger_.reset();
          break;
        default:
          break;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || finger_) break;
      mouseDown_ = true;
      out.push_back(InputEvent::pointer(TouchPhase::Began, toPixels(float(e.button.x), float(e.button.y))));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
      out.push_back(InputEvent::pointer(TouchPhase::Moved, toPixels(float(e.motion.x), float(e.motion.y))));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
      mouseDown_ = false;
      out.push_back(InputEvent::pointer(TouchPhase::Ended, toPixels(float(e.button.x), float(e.button.y))));
      break;
    case SDL_MOUSEWHEEL: {
      int mx = 0, my = 0;
      SDL_GetMouseState(&mx, &my);
      float dir = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      out.push_back(InputEvent::scroll({e.wheel.preciseX * dir, e.wheel.preciseY * dir}, toPixels(float(mx), float(my))));
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Only the first finger down counts, until it lifts.
      if (e.type == SDL_FINGERDOWN) {
        if (finger_ || mouseDown_) break;
        finger_ = e.tfinger.fingerId;
      } else if (!finger_ || *finger_ != e.tfinger.fingerId) {
        break;
      }
      Vector2 at{e.tfinger.x * float(size_.width), e.tfinger.y * float(size_.height)};
      TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                         : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                  : TouchPhase::Moved;
      if (e.type == SDL_FINGERUP) finger_.reset();
      out.push_back(InputEvent::pointer(phase, at));
      break;
    }
    case SDL_TEXTINPUT:
      out.push_back(InputEvent::typed(e.text.text));
      break;
    case SDL_TEXTEDITING:
      out.push_back(InputEvent::composing(e.edit.text, e.edit.start));
      break;
    case SDL_TEXTEDITING_EXT:
      out.push_back(InputEvent::composing(e.editExt.text ? e.editExt.text : "", e.editExt.start));
      SDL_free(e.editExt.text);
      break;
    case SDL_KEYDOWN: {
      bool ctrl = (e.key.keysym.mod & KMOD_CTRL) != 0;
      if (ctrl && e.key.keysym.sym == SDLK_q) {
        out.push_back(InputEvent::quit());
        break;
      }
      if (std::optional<KeyChord> chord = chordOf(e.key)) out.push_back(InputEvent::pressKey(*chord));
      break;
    }
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      dirty_ = true;
      break;
    default:
      break;
  }
}

bool SdlFrontend::fullscreen() const {
  return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

void SdlFrontend::setFullscreen(bool on) {
  if (on == fullscreen()) return;
  // The desktop's own mode: no mode switch, the canvas letterboxes into the display.
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    log::warn("window: cannot ", on ? "fill the screen" : "leave full screen", ": ", SDL_GetError());
    return;
  }
  updateSize();
  dirty_ = true;
}

void SdlFrontend::pollInput(std::vector<InputEvent>& out) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) translate(e, out);
}

void SdlFrontend::render(Engine& engine, bool changesOnly) {
  if (changesOnly) scene_->drawChanges(engine, size_);
  else scene_->draw(engine, size_);
  lastEngine_ = &engine;
  drewEver_ = true;
}

RgbaImage SdlFrontend::readBackBuffer() {
  RgbaImage image;
  image.width = size_.width;
  image.height = size_.height;
  image.pixels.resize(size_t(image.width) * image.height * 4);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, image.pixels.data(), image.width * 4) != 0) {
    log::error("window: cannot read the frame back: ", SDL_GetError());
    return {};
  }
  // Every pixel on screen is opaque even where the renderer left alpha low.
  for (size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
  return image;
}

void SdlFrontend::workAhead(Engine& engine) {
  Resources& resources = engine.resources();
  if (std::vector<std::string> files = resources.takeExpectedFiles(); !files.empty())
    scene_->textures().decodeFilesAhead(files);
  // A sheet loaded since whose pixels the worker finished gets its texture.
  if (resources.loadedSheetCount() != sheetsSeen_) {
    sheetsSeen_ = resources.loadedSheetCount();
    scene_->textures().adoptDecodedAhead(resources.loadedSheets());
  }
  // One texture a frame; while they come the window stays awake for the next.
  if (scene_->textures().uploadOneAhead()) engine.keepAwake();
}

void SdlFrontend::present(Engine& engine) {
  updateSize();
  workAhead(engine);
  drewLast_ = false;
  // A recording wants every frame, changed or not.
  ScreenRecorder& recorder = devices().screenRecorder();
  bool recording = recorder.isRecording();
  if (!recording && !dirty_ && !engine.needsRedraw() && lastEngine_ == &engine) return;
  // The window still shows the last frame unless it was exposed or reset.
  render(engine, !dirty_ && lastEngine_ == &engine);
  stats_ = scene_->stats();
  if (recording) {
    RgbaImage frame = readBackBuffer();
    if (!frame.empty()) {
      PixelImage pixels;
      pixels.width = frame.width;
      pixels.height = frame.height;
      pixels.rgba = std::move(frame.pixels);
      recorder.addFrame(pixels, engine.time().unscaledTime);
    }
  }
  SDL_RenderPresent(renderer_);
  engine.clearNeedsRedraw();
  dirty_ = false;
  drewLast_ = true;
}

void SdlFrontend::waitForFrame(double seconds) {
  rested_ = 0;
  if (!waitWhenIdle_) return;
  // A recording or a window to draw again wants its frame now.
  if (dirty_ || devices().screenRecorder().isRecording()) seconds = 0;
  const double frequency = double(SDL_GetPerformanceFrequency());
  auto since = [&] { return double(SDL_GetPerformanceCounter() - lastTick_) / frequency; };
  // Without vsync (software drawing) frames are held to 60 a second.
  const double pace = vsync_ ? 0 : kFrameCap;
  if (seconds <= Engine::kDecorativeFrame + 1e-6) {
    // Pacing: a short sleep that input does not cut (it is read next frame).
    double left = std::max(seconds, pace) - since();
    if (left > 0) SDL_Delay(Uint32(left * 1000));
    return;
  }
  // At rest: sleep until input (or a device answer) arrives or the deadline.
  Uint64 start = SDL_GetPerformanceCounter();
  if (!std::isfinite(seconds)) {
    SDL_WaitEvent(nullptr);
  } else {
    double left = seconds - since();
    if (left > 0) SDL_WaitEventTimeout(nullptr, int(std::min(std::ceil(left * 1000), 1e9)));
  }
  rested_ = double(SDL_GetPerformanceCounter() - start) / frequency;
}

float SdlFrontend::frameSeconds() {
  Uint64 now = SDL_GetPerformanceCounter();
  double seconds = double(now - lastTick_) / double(SDL_GetPerformanceFrequency()) - rested_;
  lastTick_ = now;
  return std::clamp(float(seconds), 0.0f, kMaxFrameSeconds);
}

RgbaImage SdlFrontend::readFrame() {
  RgbaImage image;
  Engine* engine = Engine::currentOrNull();
  if (!drewEver_ || !engine || engine != lastEngine_) return image;
  // The back buffer is undefined after presenting, so the frame is drawn
  // again (drawing only reads the tree) and read before it is shown.
  render(*engine, false);
  image = readBackBuffer();
  SDL_RenderPresent(renderer_);
  return image;
}

PixelImage SdlFrontend::readPixels(Rect area) {
  PixelImage out;
  int x0 = int(std::floor(area.x)), y0 = int(std::floor(area.y));
  int x1 = int(std::ceil(area.x + area.width)), y1 = int(std::ceil(area.y + area.height));
  x0 = std::max(x0, 0), y0 = std::max(y0, 0);
  x1 = std::min(x1, size_.width), y1 = std::min(y1, size_.height);
  if (x1 <= x0 || y1 <= y0) return out;
  RgbaImage frame = readFrame();
  if (frame.empty()) return out;
  out.width = x1 - x0;
  out.height = y1 - y0;
  out.rgba.resize(size_t(out.width) * out.height * 4);
  // Lower-left origin: screen row y is frame row (height - 1 - y).
  for (int row = 0; row < out.height; ++row) {
    int frameRow = frame.height - y1 + row;
    std::copy_n(frame.pixels.begin() + (ptrdiff_t(frameRow) * frame.width + x0) * 4, size_t(out.width) * 4,
                out.rgba.begin() + ptrdiff_t(row) * out.width * 4);
  }
  return out;
}

bool SdlFrontend::screenshot(const std::filesystem::path& file) {
  RgbaImage frame = readFrame();
  if (frame.empty()) {
    log::warn("window: no frame to write to ", file.string());
    return false;
  }
  std::string error;
  if (!writePng(file, frame, &error)) {
    log::error("window: ", error);
    return false;
  }
  return true;
}

std::unique_ptr<TextMeasurer> SdlFrontend::makeTextMeasurer() { return std::make_unique<FontMeasurer>(*text_); }

std::unique_ptr<AudioBackend> SdlFrontend::makeAudio() { return makeAudioBackend(assets_ / "Audio"); }

std::string SdlFrontend::clipboardText() {
  if (SDL_HasClipboardText()) {
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    SDL_free(text);
    if (!out.empty()) return out;
  }
  return clipboard_;
}

void SdlFrontend::setClipboardText(const std::string& text) {
  clipboard_ = text;
  SDL_SetClipboardText(text.c_str());
}

void SdlFrontend::setTextInput(bool active, Rect area) {
  if (active) {
    SDL_Rect r{int(area.x), int(area.y), int(area.width), int(area.height)};
    // The input method places its window in points, not drawing pixels.
    Vector2 scale = toPixels(1, 1);
    if (scale.x > 0 && scale.y > 0) r = {int(area.x / scale.x), int(area.y / scale.y), int(area.width / scale.x),
                                         int(area.height / scale.y)};
    SDL_SetTextInputRect(&r);
    if (!textInput_) SDL_StartTextInput();
  } else if (textInput_) {
    SDL_StopTextInput();
  }
  textInput_ = active;
}

}  // namespace lf::sdl
