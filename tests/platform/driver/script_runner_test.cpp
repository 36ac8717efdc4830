// Running scripts: steps go to the host in order, the first failure stops
// the run and the report names the right line.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/driver/script_runner.h"
#include "platform/services/log.h"

namespace lf::script {
namespace {

// Records every step; fails expect-text when the text is not "ok".
class FakeHost : public ScriptHost {
 public:
  // One text per step, in the order the runner made the calls. Failing steps are in it too, so its
  // size tells how far a run got.
  std::vector<std::string> calls;
  // Set by a test before the run, and handed to the runner through quitRequested().
  bool quit = false;
  // Some names have a side effect. Broken logs an error while the tap itself passes, so such a run
  // can fail only through the log. Clock and Dice sample the global clock and random generator in
  // the middle of the run, when the script's seed and clock lines are in force. Missing is the one
  // name that fails.
  Outcome tap(const std::string& n) override {
    if (n == "Broken") log::error("Broken: the button lost its panel");
    if (n == "Clock") seen.push_back(Clock::current().nowTicks());
    if (n == "Dice") rolls.push_back(Random::global().range(0, 1000000));
    return record("tap " + n, n != "Missing");
  }
  // Clock ticks and dice rolls sampled by tap, kept per host so that two runs can be compared.
  std::vector<std::int64_t> seen;
  std::vector<int> rolls;
  Outcome tapAt(Vector2 p) override {
    // The casts cut off fractions, so tests should give whole coordinates.
    return record("tap-at " + std::to_string(int(p.x)) + " " + std::to_string(int(p.y)), true);
  }
  Outcome drag(const std::string& a, const std::string& b) override {
    return record("drag " + a + " " + b, true);
  }
  Outcome type(const std::string& t) override { return record("type " + t, true); }
  Outcome key(const std::string& k) override { return record("key " + k, true); }
  // std::to_string writes a double with six decimals, so wait 0.5 is recorded as "wait 0.500000".
  void wait(double s) override { calls.push_back("wait " + std::to_string(s)); }
  void frames(int n) override { calls.push_back("frames " + std::to_string(n)); }
  // A pass that carries a note: the step did nothing, but the run must go on and tell the user
  // why.
  Outcome screenshot(const std::string& f) override {
    calls.push_back("screenshot " + f);
    return Outcome::pass("no renderer: screenshot skipped");
  }
  Outcome expectText(const std::string& n, const std::string& t) override {
    calls.push_back("expect-text " + n + " " + t);
    return t == "ok" ? Outcome::pass() : Outcome::fail("found text \"other\"");
  }
  // One host call serves both expect-shown and expect-hidden; the flag tells them apart.
  Outcome expectShown(const std::string& n, bool shown) override {
    return record(std::string(shown ? "shown " : "hidden ") + n, true);
  }
  Outcome expectKey(const std::string& k, const std::string& t) override {
    return record("key? " + k + "=" + t, true);
  }
  // Not recorded in calls. The text is returned for the runner to print, so tests look for it in
  // the output stream.
  std::string dump() override { return "TREE\n"; }
  bool quitRequested() const override { return quit; }

 private:
  // The call is stored before the outcome is made, which is why a failing step counts as run.
  Outcome record(std::string call, bool ok) {
    calls.push_back(std::move(call));
    return ok ? Outcome::pass() : Outcome::fail("no object named \"Missing\"");
  }
};

// The exit code and what the run wrote to its output and error streams.
struct RunResult {
  int code;
  std::string out, err;
};

// Parse errors are not checked here: run() receives the whole parsed script and must report them
// itself. The name play.script is what reports put before the line number.
RunResult runText(const std::string& text, FakeHost& host) {
  std::ostringstream out, err;
  int code = run(parse(text), "play.script", host, out, err);
  return {code, out.str(), err.str()};
}

TEST(ScriptRunner, RunsEveryStepInOrder) {
  FakeHost host;
  RunResult r = runText("tap A\ntap-at 5 -6\ndrag A B\ntype hi\nkey enter\nwait 0.5\nframes 2\n"
                        "expect-text L ok\nexpect-shown P\nexpect-hidden Q\nexpect-key K v\ndump\n",
                        host);
  EXPECT_EQ(r.code, 0) << r.err;
  // Eleven calls for twelve script lines, because dump leaves no entry and shows up in r.out
  // instead.
  std::vector<std::string> want{"tap A", "tap-at 5 -6", "drag A B", "type hi", "key enter",
                                "wait 0.500000", "frames 2", "expect-text L ok", "shown P",
                                "hidden Q", "key? K=v"};
  EXPECT_EQ(host.calls, want);
  EXPECT_EQ(r.out, "TREE\n");
}

// A script that must not succeed. Code 1 means a step failed during the run, code 2 that the
// script could not be parsed.
struct FailureCase {
  const char* text;
  int code;
  const char* report;   // expected start of the report
  const char* found;    // what it found
  size_t stepsRun;
};

class ScriptRunnerFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ScriptRunnerFailure, StopsAndReportsTheLine) {
  const FailureCase& c = GetParam();
  FakeHost host;
  RunResult r = runText(c.text, host);
  EXPECT_EQ(r.code, c.code);
  // rfind with position 0 can match only at the very start, so this checks that the report begins
  // with the file, line and source text.
  EXPECT_EQ(r.err.rfind(c.report, 0), 0u) << r.err;
  EXPECT_NE(r.err.find(c.found), std::string::npos) << r.err;
  // The failing step is included: tap A and expect-text make 2 in the first case, and tap B after
  // it is not reached. A parse error gives 0, since even the good line before it must not run.
  EXPECT_EQ(host.calls.size(), c.stepsRun);
}

INSTANTIATE_TEST_SUITE_P(
    Reports, ScriptRunnerFailure,
    ::testing::Values(
        FailureCase{"tap A\n\n# note\nexpect-text L wrong\ntap B\n", 1,
                    "play.script:4: expect-text L wrong\n", "found text \"other\"", 2},
        FailureCase{"tap Missing\ntap B", 1, "play.script:1: tap Missing\n",
                    "no object named \"Missing\"", 1},
        FailureCase{"tap A\nfly away\n", 2, "play.script:2: fly away\n", "unknown command", 0}));

TEST(ScriptRunner, ScreenshotWithoutRendererSaysSoAndGoesOn) {
  FakeHost host;
  RunResult r = runText("screenshot a.png\ntap A\n", host);
  EXPECT_EQ(r.code, 0);
  // The note goes to the error stream with its line number, although the exit code stays 0.
  EXPECT_NE(r.err.find("play.script:1: no renderer"), std::string::npos) << r.err;
  EXPECT_EQ(host.calls.size(), 2u);
}

// A logged error fails the run unless the script declares it; a declared
// error that never comes fails it too.
TEST(ScriptRunner, LoggedErrorsFailTheRunUnlessDeclared) {
  // The planted errors would clutter the test output. The checks in the loop are EXPECTs, which do
  // not leave the function, so the switch back at the end is reached.
  log::setStderr(false);
  struct Case {
    const char* text;
    int code;
    const char* report;
  };
  // In the last case the declared text does not match, so the real error counts as unexpected and
  // must be quoted. The empty report of the passing case matches any output; there the exit code
  // is the check.
  const Case cases[] = {
      {"tap A\ntap Broken\ntap C\n", 1, "the game logged an error the script does not expect"},
      {"# expect-log: lost its panel\ntap Broken\n", 0, ""},
      {"# expect-log: lost its panel\ntap A\n", 1, "expects an error holding \"lost its panel\""},
      {"# expect-log: another thing\ntap Broken\n", 1, "error: Broken: the button lost its panel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    FakeHost host;
    RunResult r = runText(c.text, host);
    EXPECT_EQ(r.code, c.code) << r.err;
    EXPECT_NE(r.err.find(c.report), std::string::npos) << r.err;
  }
  log::setStderr(true);
}

TEST(ScriptRunner, SeedAndClockMakeARunRepeat) {
  const std::string text =
      "seed 7\ntap Dice\ntap Dice\nclock 2025-03-01 09:30:00\ntap Clock\nadvance-clock 90\ntap Clock\n";
  // A fresh host for each run, so the second run's samples are not appended to the first's.
  FakeHost first, second;
  ASSERT_EQ(runText(text, first).code, 0);
  ASSERT_EQ(runText(text, second).code, 0);
  EXPECT_EQ(first.rolls, second.rolls);
  // Two equal rolls would mean that the generator does not move on, and then the comparison above
  // would prove little.
  EXPECT_NE(first.rolls[0], first.rolls[1]);
  ASSERT_EQ(first.seen.size(), 2u);
  EXPECT_EQ(first.seen[0], ticksFromDate({2025, 3, 1, 9, 30, 0}));
  // Exactly 90 seconds: no real time may slip in between the two taps, or runs would differ.
  EXPECT_EQ(first.seen[1] - first.seen[0], 90 * kTicksPerSecond);
  EXPECT_EQ(second.seen, first.seen);
  // The script's clock is the game's only while the script runs.
  EXPECT_NE(Clock::current().nowTicks(), first.seen[1]);
  // The line is good on its own, so the parser accepts it; the missing clock line is found while
  // running, hence code 1 and not 2.
  FakeHost early;
  RunResult r = runText("advance-clock 5\n", early);
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("needs a clock line before it"), std::string::npos) << r.err;
}

TEST(ScriptRunner, StopsWhenTheGameQuits) {
  FakeHost host;
  // The game has quit before the first step, so the run must fail without calling the host at all.
  host.quit = true;
  RunResult r = runText("tap A\n", host);
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("quit"), std::string::npos);
  EXPECT_TRUE(host.calls.empty());
}

}  // namespace
}  // namespace lf::script
