#pragma once
// The play-through script: one command a line, read whole before anything
// runs so a mistyped line is reported before the game starts.
//
//   tap NAME              tap-at X Y            drag NAME TO-NAME
//   drag-by NAME DX DY
//   type TEXT             key KEY               wait SECONDS
//   frames N              screenshot FILE       dump
//   expect-text NAME TEXT expect-shown NAME     expect-hidden NAME
//   expect-key KEY TEXT   seed N                clock YYYY-MM-DD HH:MM:SS
//   advance-clock SECONDS expect-texts-fit      drag-at X Y TO-X TO-Y
//   wait-for-text SECONDS NAME TEXT             restart
//   next-pick FILE        expect-focus NAME         expect-fullscreen on|off
//
// key KEY: presses a key as the window would report it, modifiers joined
// by + ("key tab", "key shift+tab", "key ctrl+shift+z", "key f11"); the
// names are platform/ui/key_names.h's.
// expect-focus NAME: the keyboard focus (moved by Tab and the arrows) shows
// on the control named NAME (or whose path ends in NAME: "Btnojos/Lock").
// expect-fullscreen: the window fills the screen (on) or is a window (off),
// as F11 turns it.
// next-pick FILE: the next time the game opens the picture picker, the
// player chooses FILE (relative to the script's folder); next-pick "" makes
// the player cancel it.
//
// wait-for-text: lets the game run until the label shows TEXT (work done
// outside the game's frames, such as encoding a recording, takes its own
// time); fails with what it shows after SECONDS of game time.
// drag-at: a drag between two canvas points. restart: the game asked to
// quit; it is started again on its main scene with the data it stored (as a
// player who closed it and opened it again), and the script goes on.
// expect-texts-fit: every shown label's laid-out text, at the size it is
// drawn, lies inside its box (fails naming each one that does not).
// expect-visible-count PREFIX N: at least N shown objects whose names start
// with PREFIX lie wholly on the screen and inside the views that clip them.
// expect-left-of A B: shown object A's centre lies left of B's on the screen
// (a mirrored layout turns it round).
//
// Words are separated by spaces; a word holding spaces is written in double
// quotes (\" and \\ inside, \n for a line break). The last TEXT of a command is the rest of the
// line, or one quoted word ("" for the empty text). Lines starting with #
// and blank lines are skipped, except "# scene: NAME", which names the scene
// the script starts in, and "# expect-log: TEXT", which declares that the run
// logs an error line holding TEXT (any other logged error fails the run),
// and "# first-run", which starts the game as the store has it: without it
// the game starts as for a returning player, its first-run walk-through
// (settings, terms, tutorial) marked done before the scene loads.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/clock.h"

namespace lf::script {

// clang-format off
enum class Op {
  Tap, TapAt, Drag, DragBy, Type, Key, Wait, Frames, Screenshot, Dump,
  ExpectText, ExpectTextsFit, ExpectVisibleCount, ExpectLeftOf, ExpectShown, ExpectHidden, ExpectKey, Seed, Clock,
  AdvanceClock, WaitForText, DragAt, Restart, NextPick, ExpectFocus, ExpectFullscreen
};
// clang-format on

struct Command {
  int line = 0;            // 1-based line number in the file
  std::string source;      // the line as written, trimmed
  Op op = Op::Dump;
  std::vector<std::string> args;
  double number = 0;       // seconds for wait and advance-clock, count for frames, the seed
  float x = 0, y = 0;      // tap-at; where drag-at starts; drag-by's move
  float toX = 0, toY = 0;  // where drag-at ends
};

struct ParseError {
  int line = 0;
  std::string source;
  std::string message;
};

struct Script {
  std::vector<Command> commands;
  std::vector<ParseError> errors;
  // The scene the script starts in, from a line "# scene: NAME" (empty: scene 0).
  std::string scene;
  // Error lines the run is expected to log, from "# expect-log: TEXT" lines.
  std::vector<std::string> expectedLog;
  // From a line "# first-run": the walk-through of a first start is not skipped.
  bool firstRun = false;
};

Script parse(std::string_view text);

// "2024-05-01" "13:30:00" -> a date; false when either is not a real date or time.
bool readDateTime(const std::string& date, const std::string& time, DateTime& out);

// Splits a line into words as described above; `restFrom` makes every word
// from that index on one word (the rest of the line). Sets `error` when a
// quote is not closed.
std::vector<std::string> splitWords(std::string_view line, size_t restFrom, std::string& error);

}  // namespace lf::script
