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
  // Steps between two walks back to the main menu by the back key.
  int homeEvery = 150;
  // The command line that replays the script, for the failure message.
  std::string replayCommand;
};

// Plays, checking; returns 0 when every step passed, else 1 after printing
// the seed, the failure and the replay script's path to `err`.
int runMonkey(GameLoop& loop, EngineScriptHost& host, const MonkeyOptions& options, const log::Capture& logged,
              std::ostream& out, std::ostream& err);

// The lines random play of `seed` starts with (seed and a fixed clock).
std::vector<std::string> monkeyPreamble(std::uint64_t seed);

}  // namespace lf
