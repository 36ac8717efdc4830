#include "platform/driver/monkey.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <sstream>

#include "platform/core/behaviour.h"
#include "platform/core/controls.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/driver/engine_host.h"
#include "platform/driver/game_loop.h"
#include "platform/services/durable_file.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_layout.h"

namespace lf {
namespace {

// What random play types into a focused field: ordinary names in the game's
// scripts, and names that must never become a path, a key or an object name
// as they stand.
const char* const kTexts[] = {
    "Mia",        "Ana María",
    "猫ちゃん",   "مرحبا",
    "Кошка",      "🐱✨",
    "../x",       "a/b",
    "a\\b",       "CON",
    "NUL",        "aux.txt",
    "\u202Eevil", "\u200B",
    "   ",        ".",
    "..",         "Mia.JPG",
    "personajes", "Monedas",
    "ojos",       "x'; DROP TABLE t;--",
    "%s%n",       "<Personaje>",
    "&amp;",
};

std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::string pathOf(const GameObject& o) {
  std::string path = o.name();
  for (const GameObject* p = o.parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

std::string number(float v) { return std::to_string(std::lround(v)); }

// A message with its numbers left out (coordinates, counts, times vary
// between a run and the replay of a part of it).
std::string withoutNumbers(const std::string& text) {
  std::string out;
  for (char c : text) {
    bool digit = c >= '0' && c <= '9';
    if (!digit) out += c;
    else if (out.empty() || out.back() != '#') out += '#';
  }
  return out;
}

// A control, a handler of presses, drags or the wheel, or a world object the
// picker returns: something a press there is meant for.
bool takesInput(const GameObject& o) {
  if (!o.hasRect()) return true;  // the picker reaches world objects only through their colliders
  for (const auto& c : o.components()) {
    Component* p = c.get();
    if (!p->enabled()) continue;
    if (auto* b = dynamic_cast<Button*>(p)) return b->interactable;
    if (auto* t = dynamic_cast<Toggle*>(p)) return t->interactable;
    if (auto* s = dynamic_cast<Slider*>(p)) return s->interactable;
    if (auto* d = dynamic_cast<Dropdown*>(p)) return d->interactable;
    if (auto* f = dynamic_cast<InputField*>(p)) return f->interactable;
    if (dynamic_cast<ScrollRect*>(p) || dynamic_cast<PointerHandler*>(p) || dynamic_cast<DragHandler*>(p) ||
        dynamic_cast<ScrollHandler*>(p))
      return true;
  }
  return false;
}

// Something that takes a drag as more than a tap: a slider, a list, a
// handler of drags, or a world object (a sticker, a cat on the board).
bool takesDrags(const GameObject& o) {
  if (!o.hasRect()) return true;
  for (const auto& c : o.components()) {
    Component* p = c.get();
    if (p->enabled() && (dynamic_cast<DragHandler*>(p) || dynamic_cast<ScrollRect*>(p) || dynamic_cast<Slider*>(p)))
      return true;
  }
  return false;
}

// Names the tour types into a field it presses (with a number after them).
const char* const kTourNames[] = {"Mia", "Luna", "Sakura", "Кошка", "ميا", "猫ちゃん"};

// Keys a player presses beside the back key: the focus ring's, the undo and
// redo shortcuts, saving and the picture of the screen.
const char* const kKeys[] = {"key tab",          "key shift+tab", "key enter",      "key space",
                             "key left",         "key down",      "key ctrl+z",     "key ctrl+y",
                             "key ctrl+shift+z", "key ctrl+s",    "key printscreen"};

// A name of a way: the object's name, or the start of it before a "*".
bool namedBy(const std::string& name, const std::string& pattern) {
  if (!pattern.empty() && pattern.back() == '*') return name.rfind(pattern.substr(0, pattern.size() - 1), 0) == 0;
  return name == pattern;
}

struct Target {
  GameObject* object = nullptr;
  Vector2 at;      // where a press reaches it
  Vector2 extent;  // half its size, for presses off its centre
  bool drags = false;
};

class Monkey {
 public:
  Monkey(GameLoop& loop, EngineScriptHost& host, const MonkeyOptions& options, const log::Capture& logged,
         std::ostream& out)
      : loop_(loop), options_(options), logged_(logged), stepper_(host, out), random_(options.seed) {}

  // Runs the preamble and the steps (or the steps to replay); the failure, or empty.
  std::string play() {
    if (!options_.replaySteps.empty()) {
      for (const std::string& line : options_.replaySteps) {
        ++step_;
        // The game is started again after each step that asked to quit, as
        // in the run itself; the written "restart" marks where that was.
        if (line == "restart") continue;
        if (std::string problem = run(line); !problem.empty()) return problem;
        if (std::string problem = afterStep(); !problem.empty()) return problem;
      }
      return walkHome();
    }
    for (const std::string& line : monkeyPreamble(options_.seed))
      if (std::string problem = run(line); !problem.empty()) return problem;
    if (std::string problem = afterStep(); !problem.empty()) return problem;
    int homeDueSince = 0;  // the step a walk home fell due, while a screen holds it off
    for (step_ = 1; step_ <= options_.steps; ++step_) {
      if (std::string problem = run(chooseStep()); !problem.empty()) return problem;
      if (std::string problem = afterStep(); !problem.empty()) return problem;
      if (step_ % options_.homeEvery == 0 && !homeDueSince) homeDueSince = step_;
      if (step_ == options_.steps || (homeDueSince && (!holding() || step_ - homeDueSince >= kLongestHold))) {
        if (std::string problem = walkHome(); !problem.empty()) return problem;
        writeReplay("");
        homeDueSince = 0;
      }
    }
    return {};
  }

  int step() const { return step_; }
  const std::string& failureKind() const { return kind_; }
  const std::vector<std::string>& lines() const { return lines_; }
  void writeReplay(const std::string& failure) const {
    std::ostringstream text;
    text << "# Random play of seed " << options_.seed << ", " << (step_ > options_.steps ? options_.steps : step_)
         << " step(s)" << (failure.empty() ? "" : ", up to the one that failed:\n#   " + oneLine(failure)) << "\n";
    if (!options_.replayCommand.empty()) text << "# Replay on an empty data folder: " << options_.replayCommand << "\n";
    for (const std::string& line : lines_) text << line << "\n";
    std::string why;
    if (!options_.replayFile.empty()) writeFileDurably(options_.replayFile, text.str(), &why);
  }

  static std::string oneLine(std::string s) {
    std::replace(s.begin(), s.end(), '\n', ' ');
    return s;
  }

  // Runs one script line (kept for the replay); the failure, or empty.
  std::string run(const std::string& line) {
    lines_.push_back(line);
    script::Script parsed = script::parse(line);
    if (!parsed.errors.empty() || parsed.commands.size() != 1) {
      kind_ = "unreadable line";
      return "random play wrote a line it cannot read: " + line;
    }
    script::Outcome outcome = stepper_.step(parsed.commands[0]);
    if (!outcome.ok) {
      kind_ = "step: " + withoutNumbers(outcome.message);
      return line + ": " + outcome.message;
    }
    return {};
  }

  // "3 scenes (Start, Bubbles, Merge), 140 objects pressed".
  std::string summary() const {
    std::string names;
    for (const std::string& s : scenes_) names += (names.empty() ? "" : ", ") + s;
    std::string text = std::to_string(scenes_.size()) + " scene(s) (" + names + "), " +
                       std::to_string(pressed_.size()) + " different object(s) pressed";
    if (options_.screens.empty()) return text;
    std::string reached, missed;
    for (const MonkeyScreen& screen : options_.screens) {
      std::string& list = reached_.count(screen.name) ? reached : missed;
      list += (list.empty() ? "" : ", ") + screen.name;
    }
    return text + "; " + std::to_string(tours_) +
           " tour(s) of every screen; screens reached: " + (reached.empty() ? "none" : reached) +
           (missed.empty() ? "" : "; not reached: " + missed);
  }

 private:
  std::string afterStep() {
    const std::string& scene = loop_.engine().scenes().activeName();
    if (std::find(scenes_.begin(), scenes_.end(), scene) == scenes_.end()) scenes_.push_back(scene);
    for (const MonkeyScreen& screen : options_.screens) {
      if (onTour_.count(screen.name) || !reachedNow(screen)) continue;
      reached_.insert(screen.name);
      onTour_.insert(screen.name);
    }
    tapped_.clear();
    // Every screen seen once: the tour starts again, so long runs keep
    // coming back to each.
    if (!options_.screens.empty() && onTour_.size() == options_.screens.size()) {
      onTour_.clear();
      ++tours_;
    }
    // A game that asked to quit is started again: a player opens it again.
    if (loop_.quitRequested())
      if (std::string problem = run("restart"); !problem.empty()) return problem;
    const std::vector<std::string>& lines = logged_.lines();
    for (; seenLines_ < lines.size(); ++seenLines_)
      if (lines[seenLines_].rfind("error: ", 0) == 0) {
        kind_ = "logged " + withoutNumbers(lines[seenLines_]);
        return "the game logged " + lines[seenLines_];
      }
    const bool replaying = !options_.replaySteps.empty();
    for (const MonkeyCheck& check : options_.checks) {
      if (!replaying && check.every > 1 && step_ % check.every != 0) continue;
      if (std::string problem = check.problem(); !problem.empty()) {
        kind_ = "check " + check.name;
        return check.name + ": " + problem;
      }
    }
    return {};
  }

  // Whether the step just played reached `screen` (the log lines it added
  // are those from seenLines_ on).
  bool reachedNow(const MonkeyScreen& screen) const {
    if (screen.shown) return screen.shown();
    if (!screen.pressed.empty()) return tapped_ == screen.pressed;
    if (screen.logged.empty()) return false;
    const std::vector<std::string>& lines = logged_.lines();
    return std::any_of(lines.begin() + std::ptrdiff_t(std::min(seenLines_, lines.size())), lines.end(),
                       [&](const std::string& line) { return line.find(screen.logged) != std::string::npos; });
  }

  // Every screen must lead back to the main menu: mostly by the back key,
  // with a tap now and then for a panel that keeps the key until it is
  // answered (a gift to claim).
  std::string walkHome() {
    if (!options_.atMainMenu) return {};
    constexpr int kTries = 30;
    for (int i = 0; i < kTries; ++i) {
      if (options_.atMainMenu()) return {};
      std::string action = "key back";
      if (i % 3 == 2)
        if (std::vector<Target> on = targets(); !on.empty()) {
          Vector2 p = on[std::size_t(draw(int(on.size())))].at;
          action = "tap-at " + number(p.x) + " " + number(p.y);
        }
      if (std::string problem = run(action); !problem.empty()) return problem;
      if (std::string problem = run("wait 0.7"); !problem.empty()) return problem;
      if (std::string problem = afterStep(); !problem.empty()) return problem;
    }
    if (options_.atMainMenu()) return {};
    kind_ = "home";
    // What a press could still reach tells where the game was stuck, even
    // when a replay does not get stuck there again.
    std::string reachable;
    for (const Target& t : targets()) reachable += (reachable.empty() ? "" : ", ") + pathOf(*t.object);
    return std::to_string(kTries) + " presses of the back key and taps did not bring scene \"" +
           loop_.engine().scenes().activeName() + "\" back to the main menu; a press reaches " +
           (reachable.empty() ? "nothing" : reachable);
  }

  // Steps a screen may hold off a walk home.
  static constexpr int kLongestHold = 200;

  // True while a screen not yet reached on this tour wants random play to stay.
  bool holding() const {
    return std::any_of(options_.screens.begin(), options_.screens.end(),
                       [&](const MonkeyScreen& s) { return s.hold && !onTour_.count(s.name) && s.hold(); });
  }

  // How far along the way to a screen not yet reached on this tour a press
  // of `o` goes (1 for its first step), or 0.
  int wayStep(const GameObject& o) const {
    int furthest = 0;
    for (const MonkeyScreen& s : options_.screens) {
      if (onTour_.count(s.name)) continue;
      for (std::size_t i = 0; i < s.way.size(); ++i)
        if (namedBy(o.name(), s.way[i])) furthest = std::max(furthest, int(i) + 1);
      if (!s.pressed.empty() && s.pressed == o.name()) furthest = std::max(furthest, int(s.way.size()) + 1);
    }
    return furthest;
  }

  std::string tapOn(const Target& target, bool offCentre) {
    pressed_.insert(pathOf(*target.object));
    tapped_ = target.object->name();
    Vector2 p = offCentre ? pointIn(target) : target.at;
    return "tap-at " + number(p.x) + " " + number(p.y);
  }

  // Often the press furthest along the way to a screen not reached yet;
  // on a screen no way leads on from, now and then the back key. Empty
  // when the step is left to chance.
  std::string tourStep(const std::vector<Target>& on) {
    if (onTour_.size() == options_.screens.size()) return {};
    const int roll = draw(100);
    if (roll >= 40) return {};
    int furthest = 0;
    std::vector<const Target*> best;
    for (const Target& t : on) {
      int step = wayStep(*t.object);
      // An empty field on the way is filled before anything further is pressed.
      if (step > 0 && emptyField(*t.object)) step = 1000;
      if (step > furthest) best.clear(), furthest = step;
      if (step == furthest && step > 0) best.push_back(&t);
    }
    if (best.empty()) return roll < 8 ? "key back" : "";
    const Target& chosen = *best[std::size_t(draw(int(best.size())))];
    // A field the tour presses gets a name a player would give next.
    if (chosen.object->getComponent<InputField>())
      queued_.push_back("type " + quoted(std::string(kTourNames[draw(int(std::size(kTourNames)))]) + " " +
                                         std::to_string(1 + draw(99))));
    return tapOn(chosen, false);
  }

  static bool emptyField(GameObject& o) {
    InputField* f = o.getComponent<InputField>();
    return f && f->text.empty();
  }

  // While a screen holds random play: mostly waiting, taps on what is there.
  std::string holdStep(const std::vector<Target>& on) {
    if (on.empty() || draw(2) == 0) return "wait 1.5";
    return tapOn(on[std::size_t(draw(int(on.size())))], true);
  }

  std::vector<Target> targets() {
    loop_.layout();
    EventSystem& events = loop_.events();
    const Rect screen = events.canvas().canvasRect();
    std::vector<Target> found;
    for (GameObject* o : loop_.engine().allObjects(false)) {
      // Only what takes input is aimed at (a press on a label goes to its
      // button, which is aimed at itself): picking is the costly part.
      if (!takesInput(*o)) continue;
      Vector2 at, extent;
      if (o->hasRect()) {
        Rect r = canvasRectOf(*o);
        at = centreOf(r);
        extent = {r.width / 2, r.height / 2};
      } else {
        Vector3 p = o->position();
        at = events.canvas().worldToCanvas({p.x, p.y});
      }
      if (!screen.contains(at)) continue;
      GameObject* hit = events.pickLaidOut(at);
      if (!hit) continue;
      // The object a press there goes to: the hit or the nearest ancestor that takes input.
      GameObject* taker = hit;
      while (taker && !takesInput(*taker)) taker = taker->parent();
      if (!taker || (taker != o && !o->isChildOf(taker))) continue;
      if (std::any_of(found.begin(), found.end(), [&](const Target& t) { return t.object == taker; })) continue;
      found.push_back({taker, at, extent, takesDrags(*taker)});
    }
    return found;
  }

  int draw(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }
  float spread(float half) { return half <= 0 ? 0 : std::uniform_real_distribution<float>(-half, half)(random_); }

  Vector2 pointIn(const Target& t) {
    // Mostly the centre; now and then elsewhere on it (a slider's track, a list's rows).
    if (draw(3) != 0) return t.at;
    Vector2 p{t.at.x + spread(t.extent.x * 0.8f), t.at.y + spread(t.extent.y * 0.8f)};
    const Rect screen = loop_.events().canvas().canvasRect();
    return screen.contains(p) ? p : t.at;
  }

  Vector2 anywhere() {
    const Rect s = loop_.events().canvas().canvasRect();
    return {s.x + std::uniform_real_distribution<float>(0.5f, s.width - 0.5f)(random_),
            s.y + std::uniform_real_distribution<float>(0.5f, s.height - 0.5f)(random_)};
  }

  std::string chooseStep() {
    // The name for the field the tour pressed, if the press gave it the focus.
    if (!queued_.empty()) {
      std::string next = queued_.front();
      queued_.erase(queued_.begin());
      if (loop_.events().focused()) return next;
    }
    std::vector<Target> on = targets();
    if (holding()) return holdStep(on);
    const int roll = draw(100);
    if (loop_.events().focused() && roll < 35) {
      if (draw(4) == 0) return draw(2) ? "key backspace" : "key enter";
      return "type " + quoted(kTexts[draw(int(std::size(kTexts)))]);
    }
    if (std::string toured = tourStep(on); !toured.empty()) return toured;
    if (on.empty() || roll >= 94) {
      if (roll % 3 == 0) return "key back";
      std::ostringstream wait;
      wait << "wait " << (1 + draw(20)) / 10.0;
      return wait.str();
    }
    if (roll < 65) return tapOn(on[std::size_t(draw(int(on.size())))], true);
    if (roll < 80) {
      // Mostly from something that takes drags, often onto another such
      // (a sticker onto the bin, a cat onto its like).
      std::vector<const Target*> draggable;
      for (const Target& t : on)
        if (t.drags) draggable.push_back(&t);
      auto any = [&](const std::vector<const Target*>& among) { return among[std::size_t(draw(int(among.size())))]; };
      const bool fromDraggable = !draggable.empty() && draw(4) != 0;
      Vector2 from = pointIn(fromDraggable ? *any(draggable) : on[std::size_t(draw(int(on.size())))]);
      const int where = draw(3);
      Vector2 to = where == 0                    ? anywhere()
                   : where == 1 && fromDraggable ? any(draggable)->at
                                                 : on[std::size_t(draw(int(on.size())))].at;
      return "drag-at " + number(from.x) + " " + number(from.y) + " " + number(to.x) + " " + number(to.y);
    }
    if (roll < 85) {
      Vector2 p = anywhere();
      return "tap-at " + number(p.x) + " " + number(p.y);
    }
    if (roll < 88) return "key back";
    if (roll < 91) return kKeys[draw(int(std::size(kKeys)))];
    std::ostringstream wait;
    wait << "wait " << (1 + draw(15)) / 10.0;
    return wait.str();
  }

  GameLoop& loop_;
  const MonkeyOptions& options_;
  const log::Capture& logged_;
  script::Stepper stepper_;
  std::mt19937_64 random_;
  std::vector<std::string> lines_;
  std::vector<std::string> scenes_;
  std::set<std::string> pressed_;
  std::set<std::string> reached_;  // of options_.screens
  std::set<std::string> onTour_;   // reached since the tour last started again
  int tours_ = 0;
  std::string tapped_;               // the name of the object this step's tap was aimed at
  std::vector<std::string> queued_;  // typing the tour wants next, into the field it pressed
  std::size_t seenLines_ = 0;
  int step_ = 0;
  std::string kind_;  // of the failure, once there is one
};

// A script of steps, with what it replays written above them.
std::string scriptText(const std::vector<std::string>& header, const std::vector<std::string>& steps) {
  std::string text;
  for (const std::string& h : header) text += "# " + h + "\n";
  for (const std::string& line : steps) text += line + "\n";
  return text;
}

}  // namespace

std::vector<std::string> monkeyPreamble(std::uint64_t seed) {
  return {"seed " + std::to_string(seed), "clock 2026-06-01 12:00:00"};
}

std::vector<std::string> replayStepsOf(const std::string& scriptText) {
  std::vector<std::string> steps;
  std::istringstream in(scriptText);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(" \t") == std::string::npos || line[line.find_first_not_of(" \t")] == '#') continue;
    steps.push_back(line);
  }
  return steps;
}

int runMonkey(GameLoop& loop, EngineScriptHost& host, const MonkeyOptions& options, const log::Capture& logged,
              std::ostream& out, std::ostream& err) {
  Monkey monkey(loop, host, options, logged, out);
  std::string failure = monkey.play();
  if (!options.replaySteps.empty()) {
    if (failure.empty()) {
      out << "the replay of " << options.replaySteps.size() << " step(s) passed every check\n";
      return 0;
    }
    out << kFailureKindLine << monkey.failureKind() << "\n";
    err << "lanternfay: the replay failed at step " << monkey.step() << ": " << failure << "\n";
    return 1;
  }
  monkey.writeReplay(failure);
  if (failure.empty()) {
    out << "random play of seed " << options.seed << ": " << options.steps << " step(s), every check passed; "
        << monkey.summary() << "\n";
    return 0;
  }
  err << "lanternfay: random play of seed " << options.seed << " failed at step " << monkey.step() << ": " << failure
      << "\n";
  if (!options.replayFile.empty())
    err << "  the steps that lead there: " << options.replayFile.string() << "\n"
        << "  replay them: " << options.replayCommand << "\n";
  if (!options.replay || options.shortReplayFile.empty()) return 1;

  // The shortest script that still fails the same way.
  const std::string kind = monkey.failureKind();
  const std::vector<std::string>& steps = monkey.lines();
  if (options.replay(steps) != kind) {
    err << "  the failure did not come back when its steps were replayed on a fresh game (it hangs on timing or "
           "on the machine), so they are not shortened\n";
    return 1;
  }
  ShrinkResult shrunk = shrinkSteps(
      steps, [&](const std::vector<std::string>& candidate) { return options.replay(candidate) == kind; },
      options.shrinkBudget, monkeyPreamble(options.seed).size());
  std::string why;
  const std::string text = scriptText(
      {"Random play of seed " + std::to_string(options.seed) + " shortened from " + std::to_string(steps.size()) +
           " to " + std::to_string(shrunk.steps.size()) + " line(s); it still fails with:",
       "  " + Monkey::oneLine(failure), "Replay on an empty data folder: " + options.shortReplayCommand},
      shrunk.steps);
  if (!writeFileDurably(options.shortReplayFile, text, &why)) {
    err << "  " << why << "\n";
    return 1;
  }
  err << "  shortened to " << shrunk.steps.size() << " of " << steps.size() << " line(s) in " << shrunk.replays
      << " replay(s)" << (shrunk.exhausted ? " (the budget ran out; it may shorten further)" : "") << ": "
      << options.shortReplayFile.string() << "\n";
  return 1;
}

}  // namespace lf
