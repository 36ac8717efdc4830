#pragma once
// Random play: taps, drags, typing and key presses chosen among the objects
// that take input on the screen as it is now (found afresh every step, so
// every screen and every control a scene brings is played without being
// named here), with the game's own checks after each step. Every step is a
// play-through line run through the script stepper, so the steps written
// down replay the run exactly; a failure writes them up to the failing one.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/driver/step_shrinker.h"
#include "platform/services/log.h"

namespace lf {

class GameLoop;
class EngineScriptHost;

struct MonkeyCheck {
  std::string name;  // "coins", "store", for messages
  // Empty when all is well, else what is wrong.
  std::function<std::string()> problem;
  int every = 1;  // steps between two checks
};

// A screen (or a control's answer) the game wants random play to reach:
// named in the summary, and sought by its tour.
struct MonkeyScreen {
  std::string name;
  // Reached once this holds after a step. When empty, the screen is reached
  // when random play presses an object named `pressed` (an answer more than
  // a screen: an undo, a lock).
  std::function<bool()> shown;
  std::string pressed;
  // Or, with neither, when the game logs a line holding this text (an answer
  // told only in words: a code on the clipboard).
  std::string logged;
  // Names of the objects whose presses lead there, from the main menu on
  // (`pressed` counts as the last; "sticker_*" names every object whose
  // name starts so). Until the screen is reached in the current tour,
  // random play often presses the furthest one it sees.
  std::vector<std::string> way;
  // While this holds and the screen is not reached yet, random play stays
  // where it is: it waits and taps, without the back key and with its walk
  // home put off (a minigame round, whose end is the screen).
  std::function<bool()> hold;
};

struct MonkeyOptions {
  int steps = 1000;
  std::uint64_t seed = 1;
  // The replay script, written whole after every return to the main menu
  // and at the end (so a run that dies leaves the steps up to its last
  // return home).
  std::filesystem::path replayFile;
  std::vector<MonkeyCheck> checks;
  // True while the game shows its main menu.
  std::function<bool()> atMainMenu;
  // Screens the summary says were reached or not.
  std::vector<MonkeyScreen> screens;
  // Steps between two walks back to the main menu by the back key.
  int homeEvery = 150;
  // The command line that replays the script, for the failure message.
  std::string replayCommand;

  // Steps played instead of random ones, with the same checks after each
  // (every check after every step) and a walk back to the main menu at the
  // end: the replay of a failure (lanternfay --monkey-replay FILE).
  std::vector<std::string> replaySteps;
  // Replays steps on a fresh game and returns the kind of failure it ended
  // with (failureKind), or empty when every check passed. When set, a
  // failing run is shrunk with it into `shortReplayFile`.
  std::function<std::string(const std::vector<std::string>&)> replay;
  std::filesystem::path shortReplayFile;
  std::string shortReplayCommand;
  ShrinkBudget shrinkBudget;
};

// What a replay must fail with again to count as the same failure: the
// check that failed, the error logged or the step's message (numbers left
// out), or the walk home. Printed by a replay as "monkey-failure-kind: …".
inline constexpr const char* kFailureKindLine = "monkey-failure-kind: ";

// Plays, checking; returns 0 when every step passed, else 1 after printing
// the seed, the failure and the replay scripts' paths to `err` (a failure is
// shrunk first when `options.replay` is set).
int runMonkey(GameLoop& loop, EngineScriptHost& host, const MonkeyOptions& options, const log::Capture& logged,
              std::ostream& out, std::ostream& err);

// The lines random play of `seed` starts with (seed and a fixed clock).
std::vector<std::string> monkeyPreamble(std::uint64_t seed);

// The steps of a replay script (its lines but comments and blank ones).
std::vector<std::string> replayStepsOf(const std::string& scriptText);

}  // namespace lf
