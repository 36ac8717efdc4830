/*
 * Plays a parsed script against a ScriptHost and turns the outcome into an exit code. run refuses
 * a script with parse errors, then sends its commands through a Stepper, which handles the random
 * seed and the clock itself and passes other steps to the host; next-pick goes round the Stepper
 * because it needs the script's path. The first failed step ends the run, and only a run that gets
 * through all its commands has its logged errors compared with the declared ones.
 */
#include "platform/driver/script_runner.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/services/test_devices.h"

namespace lf::script {

namespace {

// The clock a script set with "clock": it stands still but for
// advance-clock, and is the game's clock until the run ends.
struct ScriptClock {
  // Declared before installed so that it is destroyed after it: the ScopedClock goes first, while
  // the clock it was given still exists.
  ManualClock clock;
  std::optional<ScopedClock> installed;
  void set(const DateTime& date) {
    clock.set(date);
    // Only the first clock line installs; a later one sets a new time on the clock already in
    // place.
    if (!installed) installed.emplace(clock);
  }
};

Outcome timeStep(const Command& c, ScriptClock& clock) {
  switch (c.op) {
    case Op::Seed: Random::global().reseed(static_cast<std::uint64_t>(c.number)); return Outcome::pass();
    case Op::Clock: {
      DateTime date;
      // The result can be ignored for parsed commands, since parse refuses a clock line whose date
      // cannot be read.
      readDateTime(c.args[0], c.args[1], date);
      clock.set(date);
      return Outcome::pass();
    }
    case Op::AdvanceClock:
      // Without this check the line would advance a clock that was not installed, and would pass
      // with no effect on the game.
      if (!clock.installed) return Outcome::fail("advance-clock needs a clock line before it");
      clock.clock.advanceSeconds(c.number);
      return Outcome::pass();
    default: return Outcome::fail("not a clock command");
  }
}

// The picture the player chooses the next time the game asks for one.
Outcome nextPick(const Command& c, const std::string& scriptFile) {
  // The cast gives null when the run uses some other kind of picker, and the step then fails
  // instead of being silently skipped.
  auto* picker = dynamic_cast<TestImagePicker*>(&devices().imagePicker());
  if (!picker) return Outcome::fail("this run's picture picker is not the scripted one");
  if (c.args[0].empty()) {
    picker->nextPick.reset();
    return Outcome::pass();
  }
  std::filesystem::path file(c.args[0]);
  // Resolved against the script's folder, not the working directory: "pics/b.png" in scripts/a.txt
  // means scripts/pics/b.png, wherever the run was started.
  if (file.is_relative()) file = std::filesystem::absolute(std::filesystem::path(scriptFile)).parent_path() / file;
  picker->nextPick = file;
  return Outcome::pass();
}

Outcome step(const Command& c, ScriptHost& host, std::ostream& out) {
  switch (c.op) {
    case Op::Tap: return host.tap(c.args[0]);
    case Op::TapAt: return host.tapAt({c.x, c.y});
    case Op::Drag: return host.drag(c.args[0], c.args[1]);
    case Op::DragAt: return host.dragAt({c.x, c.y}, {c.toX, c.toY});
    case Op::Restart: return host.restart();
    case Op::DragBy: return host.dragBy(c.args[0], {c.x, c.y});
    case Op::Type: return host.type(c.args[0]);
    case Op::Key: return host.key(c.args[0]);
    case Op::Wait: host.wait(c.number); return Outcome::pass();
    case Op::Frames: host.frames(int(c.number)); return Outcome::pass();
    case Op::Screenshot: return host.screenshot(c.args[0]);
    case Op::Dump: out << host.dump(); return Outcome::pass();
    case Op::ExpectText: return host.expectText(c.args[0], c.args[1]);
    case Op::ExpectTextsFit: return host.expectTextsFit();
    case Op::ExpectVisibleCount: {
      // parse leaves the count as text, so it is read here. The whole word must be a number of
      // zero or more: "3x" and "-1" both fail.
      int n = -1;
      const std::string& word = c.args[1];
      auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), n);
      if (ec != std::errc() || end != word.data() + word.size() || n < 0)
        return Outcome::fail("expect-visible-count wants a count, not " + word);
      return host.expectVisibleCount(c.args[0], n);
    }
    case Op::ExpectLeftOf: return host.expectLeftOf(c.args[0], c.args[1]);
    case Op::ExpectShown: return host.expectShown(c.args[0], true);
    case Op::ExpectHidden: return host.expectShown(c.args[0], false);
    case Op::ExpectKey: return host.expectKey(c.args[0], c.args[1]);
    case Op::ExpectFocus: return host.expectFocus(c.args[0]);
    case Op::WaitForText: {
      constexpr double kPoll = 0.05;
      // Looks before it waits, so a text already shown passes at once and a limit of 0 still gets
      // one look. With 0.1 seconds it looks at 0, 0.05 and 0.1, then returns the last failure,
      // which says what was found.
      for (double waited = 0;; waited += kPoll) {
        Outcome seen = host.expectText(c.args[1], c.args[2]);
        if (seen.ok || waited >= c.number) return seen;
        host.wait(kPoll);
      }
    }
    case Op::Seed:
    case Op::Clock:
    case Op::AdvanceClock:
    case Op::NextPick: break;  // run by the runner itself
  }
  return Outcome::fail("unknown command");
}

}  // namespace

struct Stepper::Clock {
  ScriptClock clock;
};

Stepper::Stepper(ScriptHost& host, std::ostream& out) : host_(host), out_(out), clock_(std::make_unique<Clock>()) {}
// Defined here, where Clock is complete, because unique_ptr needs the full type to delete it.
Stepper::~Stepper() = default;

Outcome Stepper::step(const Command& c) {
  bool timed = c.op == Op::Seed || c.op == Op::Clock || c.op == Op::AdvanceClock;
  // The script:: is needed: inside the class, the plain name step finds this method and hides the
  // free function.
  return timed ? timeStep(c, clock_->clock) : script::step(c, host_, out_);
}

bool reportParseErrors(const Script& script, const std::string& file, std::ostream& err) {
  for (const ParseError& e : script.errors) {
    err << file << ":" << e.line << ": " << e.source << "\n  " << e.message << "\n";
  }
  return script.errors.empty();
}

// Matches both ways: each error line must hold a declared text, and each declared text must turn
// up in some error line.
bool checkLoggedErrors(const Script& script, const std::vector<std::string>& lines, const std::string& file,
                       std::ostream& err) {
  constexpr std::string_view kError = "error: ";
  bool ok = true;
  std::vector<bool> seen(script.expectedLog.size(), false);
  for (const std::string& line : lines) {
    if (line.compare(0, kError.size(), kError) != 0) continue;
    bool declared = false;
    for (std::size_t i = 0; i < script.expectedLog.size(); ++i) {
      // No break on a match, because one line may hold several declared texts and each of them has
      // to be marked as seen.
      if (line.find(script.expectedLog[i]) != std::string::npos) declared = seen[i] = true;
    }
    if (!declared) {
      err << file << ": the game logged an error the script does not expect (add \"# expect-log: TEXT\" if it "
          << "must):\n  " << line << "\n";
      ok = false;
    }
  }
  for (std::size_t i = 0; i < seen.size(); ++i) {
    if (!seen[i]) {
      err << file << ": the script expects an error holding \"" << script.expectedLog[i]
          << "\", but none was logged\n";
      ok = false;
    }
  }
  return ok;
}

// Returns 2 when the script has parse errors, before any step is run, and 1 when a step or the log
// check fails.
int run(const Script& script, const std::string& file, ScriptHost& host, std::ostream& out, std::ostream& err,
        const log::Capture* logged) {
  if (!reportParseErrors(script, file, err)) return 2;
  // What is logged from here on, unless the caller caught it from earlier.
  std::unique_ptr<log::Capture> own;
  if (!logged) logged = (own = std::make_unique<log::Capture>()).get();
  Stepper stepper(host, out);
  for (const Command& c : script.commands) {
    // After a quit only restart may follow. The test comes before each command, so a quit caused
    // by the last one does not fail the run.
    if (host.quitRequested() && c.op != Op::Restart) {
      err << file << ":" << c.line << ": " << c.source << "\n  the game quit before this line\n";
      return 1;
    }
    // The picked file is named relative to the script, which only the runner knows.
    Outcome result = c.op == Op::NextPick ? nextPick(c, file) : stepper.step(c);
    if (!result.ok) {
      err << file << ":" << c.line << ": " << c.source << "\n  " << result.message << "\n";
      return 1;
    }
    // A passed step may carry a note; it is printed and the run goes on.
    if (!result.message.empty()) err << file << ":" << c.line << ": " << result.message << "\n";
  }
  return checkLoggedErrors(script, logged->lines(), file, err) ? 0 : 1;
}

}  // namespace lf::script
