#pragma once
// Runs the engine under a front-end: each frame takes the front-end's input
// (and any the driver adds) into the event system, lets the engine run its
// lifecycle, lays the interface out and has the front-end draw it.

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/engine.h"
#include "platform/ui/event_system.h"
#include "platform/ui/frontend.h"

namespace lf {

class GameLoop {
 public:
  // The front-end must outlive the loop; it gives the engine its text
  // measurer and audio.
  explicit GameLoop(Frontend& frontend);
  ~GameLoop();
  GameLoop(const GameLoop&) = delete;
  GameLoop& operator=(const GameLoop&) = delete;

  Engine& engine() { return *engine_; }
  EventSystem& events() { return *events_; }
  Frontend& frontend() { return frontend_; }

  // Input delivered at the start of the next frame, after the front-end's own.
  void inject(InputEvent event) { injected_.push_back(std::move(event)); }
  // One frame of the front-end's length.
  void frame();
  // Frames until the game asks to quit (or `keepGoing` says stop).
  void run(const std::function<bool()>& keepGoing = {});
  bool quitRequested() const { return events_->quitRequested(); }
  // Lay the interface out now (hit tests and the driver read the rectangles).
  void layout();

 private:
  Frontend& frontend_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<EventSystem> events_;
  std::vector<InputEvent> injected_;
  std::vector<InputEvent> polled_;
};

}  // namespace lf
