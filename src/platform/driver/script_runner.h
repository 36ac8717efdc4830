#pragma once
// Runs a parsed play-through against the game through ScriptHost. The first
// failed step stops the run; the report names the file, line number, the line
// and what the game showed instead.

#include <memory>
#include <ostream>
#include <string>

#include <vector>

#include "platform/driver/script.h"
#include "platform/math.h"
#include "platform/services/log.h"

namespace lf::script {

// What one step did: ok, or a failure with what was found. A step that could
// not do its work but should not stop the run (a screenshot without a
// renderer) is ok with a note.
struct Outcome {
  bool ok = true;
  std::string message;
  static Outcome pass(std::string note = {}) { return {true, std::move(note)}; }
  static Outcome fail(std::string found) { return {false, std::move(found)}; }
};

// The game as a script sees it.
class ScriptHost {
 public:
  virtual ~ScriptHost() = default;
  virtual Outcome tap(const std::string& name) = 0;
  virtual Outcome tapAt(Vector2 canvas) = 0;
  virtual Outcome drag(const std::string& from, const std::string& to) = 0;
  virtual Outcome dragAt(Vector2 from, Vector2 to) {
    (void)from, (void)to;
    return Outcome::fail("this run cannot drag between points");
  }
  // The game asked to quit: start it again on its main scene.
  virtual Outcome restart() { return Outcome::fail("this run cannot restart the game"); }
  // A drag from the object's centre by `move` canvas units (y up).
  virtual Outcome dragBy(const std::string& from, Vector2 move) {
    (void)from;
    (void)move;
    return Outcome::fail("drag-by is not supported here");
  }
  virtual Outcome type(const std::string& text) = 0;
  virtual Outcome key(const std::string& key) = 0;
  virtual void wait(double seconds) = 0;
  virtual void frames(int count) = 0;
  virtual Outcome screenshot(const std::string& file) = 0;
  virtual Outcome expectText(const std::string& name, const std::string& text) = 0;
  // Every shown label's text fits its box.
  virtual Outcome expectTextsFit() { return Outcome::fail("this run cannot measure its texts"); }
  // At least `count` shown objects named `prefix`... lie wholly in view.
  virtual Outcome expectVisibleCount(const std::string& prefix, int count) {
    (void)prefix, (void)count;
    return Outcome::fail("this run cannot tell what is in view");
  }
  // Shown object `left`'s centre lies left of `right`'s on the screen.
  virtual Outcome expectLeftOf(const std::string& left, const std::string& right) {
    (void)left, (void)right;
    return Outcome::fail("this run cannot tell where things are");
  }
  // The keyboard focus shows on the control named `name`.
  virtual Outcome expectFocus(const std::string& name) {
    (void)name;
    return Outcome::fail("this run has no keyboard focus");
  }
  virtual Outcome expectShown(const std::string& name, bool shown) = 0;
  virtual Outcome expectKey(const std::string& key, const std::string& text) = 0;
  virtual std::string dump() = 0;
  // True once the game asked to quit; the script stops there.
  virtual bool quitRequested() const { return false; }
};

// Runs commands one at a time as a run does (the clock a `clock` command
// sets stays the game's clock while the stepper lives). Random play drives
// the game through it, so its replay script runs the very same steps.
class Stepper {
 public:
  Stepper(ScriptHost& host, std::ostream& out);
  ~Stepper();
  Stepper(const Stepper&) = delete;
  Stepper& operator=(const Stepper&) = delete;
  Outcome step(const Command& command);

 private:
  struct Clock;
  ScriptHost& host_;
  std::ostream& out_;
  std::unique_ptr<Clock> clock_;
};

// Prints parse errors; returns false when there were any.
bool reportParseErrors(const Script& script, const std::string& file, std::ostream& err);

// Runs every command; returns the process exit code (0 when all passed).
// `seed`, `clock` and `advance-clock` are run here: the clock a script sets
// is the game's clock until the run ends. A run passes only if every error
// line logged (in `logged`, else from the first command on) is one the
// script declares with "# expect-log: TEXT", and each declared one was logged.
int run(const Script& script, const std::string& file, ScriptHost& host, std::ostream& out, std::ostream& err,
        const log::Capture* logged = nullptr);

// The check above on its own: reports each undeclared error line and each
// declared one that is missing; true when there are none.
bool checkLoggedErrors(const Script& script, const std::vector<std::string>& lines, const std::string& file,
                       std::ostream& err);

}  // namespace lf::script
