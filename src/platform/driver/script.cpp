/*
 * Turns the text of a play-through script into a list of checked commands and a list of errors
 * with their line numbers. parse walks the text line by line: a comment line may set an option of
 * the run, while any other line is looked up by its first word, split by splitWords, and checked
 * for its argument count and then for the form of its numbers, date or key. A line that fails a
 * check is recorded and passed over, so one pass can report several bad lines and only accepted
 * lines become commands.
 */
#include "platform/driver/script.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>

#include "platform/ui/key_names.h"

namespace lf::script {

namespace {

// What a command word demands of its line. parse compares the argument count with words exactly,
// so no argument is optional.
struct Shape {
  Op op;
  size_t words;     // arguments after the command word
  bool restIsText;  // the last argument is the rest of the line
};

// Built on the first call and shared by later ones; parse reports a first word without a row here
// as an unknown command.
const std::map<std::string, Shape, std::less<>>& shapes() {
  static const std::map<std::string, Shape, std::less<>> table{
      {"tap", {Op::Tap, 1, false}},
      {"tap-at", {Op::TapAt, 2, false}},
      {"drag", {Op::Drag, 2, false}},
      {"drag-by", {Op::DragBy, 3, false}},
      {"type", {Op::Type, 1, true}},
      {"key", {Op::Key, 1, false}},
      {"wait", {Op::Wait, 1, false}},
      {"frames", {Op::Frames, 1, false}},
      {"screenshot", {Op::Screenshot, 1, true}},
      {"dump", {Op::Dump, 0, false}},
      {"expect-text", {Op::ExpectText, 2, true}},
      {"expect-texts-fit", {Op::ExpectTextsFit, 0, false}},
      {"expect-visible-count", {Op::ExpectVisibleCount, 2, false}},
      {"expect-left-of", {Op::ExpectLeftOf, 2, false}},
      {"expect-shown", {Op::ExpectShown, 1, false}},
      {"expect-hidden", {Op::ExpectHidden, 1, false}},
      {"expect-key", {Op::ExpectKey, 2, true}},
      {"seed", {Op::Seed, 1, false}},
      {"clock", {Op::Clock, 2, false}},
      {"advance-clock", {Op::AdvanceClock, 1, false}},
      {"drag-at", {Op::DragAt, 4, false}},
      {"restart", {Op::Restart, 0, false}},
      {"wait-for-text", {Op::WaitForText, 3, true}},
      {"next-pick", {Op::NextPick, 1, true}},
      {"expect-focus", {Op::ExpectFocus, 1, false}},
  };
  return table;
}

// Strips \r as well, so a script saved with Windows line endings reads the same as one without.
std::string_view trim(std::string_view s) {
  size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string_view::npos) return {};
  size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

bool readNumber(const std::string& word, double& out) {
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, out);
  // The number must use up the whole word, so "3x" fails. from_chars also accepts "inf" and "nan",
  // which isfinite turns away.
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

// Reads one quoted word starting at s[i] == '"'; returns false if unclosed.
bool readQuoted(std::string_view s, size_t& i, std::string& word) {
  // On success i ends just past the closing quote, where the caller reads on. A backslash before
  // anything but a quote, a backslash or n is kept as an ordinary character.
  for (++i; i < s.size(); ++i) {
    char c = s[i];
    if (c == '\\' && i + 1 < s.size() && (s[i + 1] == '"' || s[i + 1] == '\\')) {
      word += s[++i];
    } else if (c == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
      word += '\n';  // a text of two lines
      ++i;
    } else if (c == '"') {
      ++i;
      return true;
    } else {
      word += c;
    }
  }
  return false;
}

}  // namespace

bool readDateTime(const std::string& date, const std::string& time, DateTime& out) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, se = 0;
  char tail = 0;
  // The extra %c catches trailing characters: "2024-05-01x" fills four fields instead of three and
  // is refused.
  if (std::sscanf(date.c_str(), "%4d-%2d-%2d%c", &y, &mo, &d, &tail) != 3) return false;
  if (std::sscanf(time.c_str(), "%2d:%2d:%2d%c", &h, &mi, &se, &tail) != 3) return false;
  if (y < 1 || mo < 1 || mo > 12 || d < 1 || h > 23 || mi > 59 || se > 59 || h < 0 || mi < 0 || se < 0)
    return false;
  static const int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  // The table grants February 29 days, so the leap test must take the last one back: 2024 and 2000
  // keep it, 2023 and 2100 do not.
  if (d > kDays[mo - 1] || (mo == 2 && d == 29 && !leap)) return false;
  out = {y, mo, d, h, mi, se};
  return true;
}

std::vector<std::string> splitWords(std::string_view line, size_t restFrom, std::string& error) {
  std::vector<std::string> words;
  size_t i = 0;
  while (true) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= line.size()) break;
    // restFrom counts the command word as word 0. For expect-text it is 2: word 1 is the name, and
    // all that follows becomes one argument.
    if (words.size() == restFrom) {
      std::string_view rest = trim(line.substr(i));
      std::string word;
      size_t j = 0;
      // The quotes come off only when a single quoted word fills the whole rest. With "a" or "b"
      // the first word closes early, so the text stays as written, quotes included.
      if (!rest.empty() && rest[0] == '"' && readQuoted(rest, j, word) && j == rest.size()) {
        words.push_back(word);
      } else {
        words.emplace_back(rest);
      }
      break;
    }
    std::string word;
    if (line[i] == '"') {
      if (!readQuoted(line, i, word)) {
        error = "unclosed quote";
        return words;
      }
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t') word += line[i++];
    }
    words.push_back(word);
  }
  return words;
}

Script parse(std::string_view text) {
  Script script;
  int number = 0;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = trim(text.substr(start, end - start));
    // Moved on before any check, so each continue below goes to the next line instead of reading
    // this one again.
    start = end + 1;
    ++number;
    if (line.empty() || line[0] == '#') {
      constexpr std::string_view kSceneHeader = "# scene:";
      constexpr std::string_view kExpectLog = "# expect-log:";
      if (line == "# first-run") script.firstRun = true;
      if (line.substr(0, kSceneHeader.size()) == kSceneHeader) {
        script.scene = std::string(trim(line.substr(kSceneHeader.size())));
      } else if (line.substr(0, kExpectLog.size()) == kExpectLog) {
        std::string_view wanted = trim(line.substr(kExpectLog.size()));
        // An empty text would be found in every logged line, and so would declare any error at all
        // as expected.
        if (wanted.empty()) script.errors.push_back({number, std::string(line), "expect-log needs a text"});
        else script.expectedLog.emplace_back(wanted);
      }
      if (end == text.size()) break;
      continue;
    }
    auto fail = [&](std::string message) {
      script.errors.push_back({number, std::string(line), std::move(message)});
    };
    std::string word(line.substr(0, line.find_first_of(" \t")));
    auto shape = shapes().find(word);
    if (shape == shapes().end()) {
      fail("unknown command '" + word + "'");
      continue;
    }
    std::string error;
    const Shape& s = shape->second;
    // Without a rest-of-line argument the index is npos, which the word count never reaches, so
    // each word stays separate.
    auto words = splitWords(line, s.restIsText ? s.words : std::string::npos, error);
    if (!error.empty()) {
      fail(error);
      continue;
    }
    // The line is not blank here, so splitWords returned at least the command word and begin() + 1
    // is valid.
    Command command{number, std::string(line), s.op, {words.begin() + 1, words.end()}, 0, 0, 0, 0, 0};
    // Must come before the blocks below, which index args without looking at its size.
    if (command.args.size() != s.words) {
      fail(word + " takes " + std::to_string(s.words) + " argument" + (s.words == 1 ? "" : "s") +
           ", found " + std::to_string(command.args.size()));
      continue;
    }
    // All three keep their number in args[0]. Wait times may have fractions, but "frames 2.5" is
    // refused.
    if (s.op == Op::Wait || s.op == Op::Frames || s.op == Op::WaitForText) {
      if (!readNumber(command.args[0], command.number) || command.number < 0 ||
          (s.op == Op::Frames && command.number != std::floor(command.number))) {
        fail("'" + command.args[0] + "' is not a " +
             (s.op == Op::Frames ? "whole number of frames" : "number of seconds"));
        continue;
      }
    }
    // The upper bound is 2^53. Up to there a double holds every whole number exactly, so the
    // runner's cast to an integer seed loses nothing.
    if (s.op == Op::Seed) {
      if (!readNumber(command.args[0], command.number) || command.number < 0 ||
          command.number != std::floor(command.number) || command.number > 9007199254740992.0) {
        fail("'" + command.args[0] + "' is not a whole number for a seed");
        continue;
      }
    }
    // Unlike wait, this takes negative numbers too.
    if (s.op == Op::AdvanceClock && !readNumber(command.args[0], command.number)) {
      fail("'" + command.args[0] + "' is not a number of seconds");
      continue;
    }
    // The date is only checked here and then dropped; the runner reads it again from args and
    // relies on this check having passed.
    if (s.op == Op::Clock) {
      DateTime date;
      if (!readDateTime(command.args[0], command.args[1], date)) {
        fail("clock wants a date and time YYYY-MM-DD HH:MM:SS");
        continue;
      }
    }
    // drag-by has the object's name in args[0], so its two numbers start at index 1.
    if (s.op == Op::TapAt || s.op == Op::DragBy) {
      const size_t first = s.op == Op::DragBy ? 1 : 0;
      double x = 0, y = 0;
      if (!readNumber(command.args[first], x) || !readNumber(command.args[first + 1], y)) {
        fail(s.op == Op::DragBy ? "drag-by needs a name and two numbers (canvas units)"
                                : "tap-at needs two numbers (canvas units)");
        continue;
      }
      command.x = float(x);
      command.y = float(y);
    }
    // Only tests that the chord can be read; the command keeps the text, which the host receives
    // as written.
    if (s.op == Op::Key) {
      std::string why;
      if (!parseKeyChord(command.args[0], why)) {
        fail(why);
        continue;
      }
    }
    if (s.op == Op::DragAt) {
      double v[4] = {};
      bool ok = true;
      for (int i = 0; i < 4; ++i) ok = ok && readNumber(command.args[std::size_t(i)], v[i]);
      if (!ok) {
        fail("drag-at needs four numbers (canvas units): from X Y, to X Y");
        continue;
      }
      command.x = float(v[0]), command.y = float(v[1]), command.toX = float(v[2]), command.toY = float(v[3]);
    }
    // Reached only when no check has failed, so a line ends up either here or in errors, not in
    // both.
    script.commands.push_back(std::move(command));
    if (end == text.size()) break;
  }
  return script;
}

}  // namespace lf::script
