#include "platform/driver/game_loop.h"

#include "platform/core/audio.h"
#include "platform/core/text_measurer.h"
#include "platform/services/devices.h"
#include "platform/ui/layout.h"

#if LF_HAVE_PHYSICS
#include "platform/physics/physics2d.h"
#endif

namespace lf {

GameLoop::GameLoop(Frontend& frontend) : frontend_(frontend), engine_(std::make_unique<Engine>()) {
  engine_->setTextMeasurer(frontend_.makeTextMeasurer());
  engine_->setAudio(frontend_.makeAudio());
  events_ = std::make_unique<EventSystem>(*engine_);
  events_->setWindow(frontend_.windowSize());
  // Input fields copy and paste through the device's clipboard: the
  // desktop's in a player's run, one in memory in tests and scripts.
  events_->setClipboard([] { return devices().clipboard().text(); },
                        [](const std::string& text) { devices().clipboard().setText(text); });
  // F11 is the window's own: full screen and back, whatever the game shows.
  events_->addShortcutListener([this](const KeyChord& k) {
    if (k.key != Key::F11 || k.modifiers) return false;
    frontend_.setFullscreen(!frontend_.fullscreen());
    engine_->requestRedraw();
    return true;
  });
  events_->setFocusListener([this](bool active, Rect area) { frontend_.setTextInput(active, area); });
#if LF_HAVE_PHYSICS
  // Presses that meet no interface object go to the world object with a collider there.
  events_->setWorldPicker([this](Vector2 world) { return Physics2D::pickWorldObjects(*engine_, world); });
#endif

  engine_->setInputHandler([this] {
    events_->beginFrame();
    polled_.clear();
    frontend_.pollInput(polled_);
    for (auto& e : injected_) polled_.push_back(std::move(e));
    injected_.clear();
    if (!polled_.empty()) layout();  // presses hit what is shown now
    for (const InputEvent& e : polled_) {
      events_->handle(e);
      if (e.kind == InputEvent::Kind::Resize) engine_->requestRedraw();
    }
  });
  // Controls' shown parts and the layout settle before drawing, which only reads.
  engine_->setSettleHandler([this] {
    events_->syncControls();
    layout();
    // The keyboard focus's ring follows what the layout placed.
    if (events_->keyboardFocus().settle()) layout();
  });
  engine_->setDrawHandler([this] { frontend_.present(*engine_); });
}

GameLoop::~GameLoop() {
  engine_->setInputHandler({});
  engine_->setSettleHandler({});
  engine_->setDrawHandler({});
  events_.reset();
  engine_.reset();
}

void GameLoop::layout() {
  // The window may have changed, or a newly loaded scene's canvas may want another shape.
  events_->setWindow(frontend_.windowSize());
  layoutScene(*engine_);
}

void GameLoop::frame() {
  // At rest the front-end sleeps until input or the game's next deadline.
  frontend_.waitForFrame(engine_->secondsToNextFrame());
  float seconds = frontend_.frameSeconds();
  engine_->frame(seconds, frontend_.takeRestedSeconds());
}

void GameLoop::run(const std::function<bool()>& keepGoing) {
  while (!quitRequested() && (!keepGoing || keepGoing())) frame();
}

}  // namespace lf
