#pragma once
// The play-through script's view of the running game: names are looked up
// among the shown objects, taps and drags go in as pointer events at the
// object's centre through the event system (one frame pressed, one frame
// released, exactly as a mouse would), and expectations read the object
// tree and the save store.

#include <functional>
#include <string>

#include "platform/driver/game_loop.h"
#include "platform/driver/script_runner.h"

namespace lf {

class SaveStore;

class EngineScriptHost : public script::ScriptHost {
 public:
  // `store` may be null (expect-key then fails saying so).
  EngineScriptHost(GameLoop& loop, SaveStore* store) : loop_(loop), store_(store) {}

  script::Outcome tap(const std::string& name) override;
  script::Outcome tapAt(Vector2 canvas) override;
  script::Outcome drag(const std::string& from, const std::string& to) override;
  script::Outcome dragAt(Vector2 from, Vector2 to) override;
  script::Outcome restart() override;
  script::Outcome dragBy(const std::string& from, Vector2 move) override;
  script::Outcome type(const std::string& text) override;
  script::Outcome key(const std::string& key) override;
  void wait(double seconds) override;
  void frames(int count) override;
  script::Outcome screenshot(const std::string& file) override;
  script::Outcome expectText(const std::string& name, const std::string& text) override;
  script::Outcome expectTextsFit() override;
  script::Outcome expectVisibleCount(const std::string& prefix, int count) override;
  script::Outcome expectLeftOf(const std::string& left, const std::string& right) override;
  script::Outcome expectShown(const std::string& name, bool shown) override;
  script::Outcome expectFocus(const std::string& name) override;
  script::Outcome expectKey(const std::string& key, const std::string& text) override;
  std::string dump() override;
  bool quitRequested() const override { return loop_.quitRequested(); }

  // Frames a drag moves through between press and release.
  int dragSteps = 8;

 private:
  // A drag from `from`'s centre to endOf(start); `toName` names the end in messages.
  script::Outcome dragFrom(const std::string& from, const std::function<Vector2(Vector2)>& endOf,
                           const std::string& toName);
  // The shown object of that name (or "a/b" path), or null with `why` set.
  GameObject* findShown(const std::string& name, std::string& why);
  // Where the object sits on the canvas: its rectangle's centre, or a world
  // object's position through the world camera.
  Vector2 centreOf(const GameObject& object) const;
  Vector2 toWindow(Vector2 canvas) const;
  // True when the canvas point lies on the canvas (inside the window, not on a bar).
  bool onScreen(Vector2 canvas) const;
  void pointer(TouchPhase phase, Vector2 canvas);

  GameLoop& loop_;
  SaveStore* store_;
};

}  // namespace lf
