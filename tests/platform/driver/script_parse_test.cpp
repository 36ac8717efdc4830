// Reading play-through scripts: commands, quoting, numbers and the line
// numbers of mistakes.
#include <gtest/gtest.h>

#include "platform/driver/script.h"

namespace lf::script {
namespace {

// One correct line and the single command it must become. The arguments are listed as they come
// out of the parser, with outer quotes and their escapes gone and spare spaces dropped: `tap
// "Boton Jugar"` gives one argument, not two.
struct ParseCase {
  const char* line;
  Op op;
  std::vector<std::string> args;
};

class ScriptParseCommand : public ::testing::TestWithParam<ParseCase> {};

// Each line is parsed as a whole script, so the same entry point serves single commands and full
// play-throughs.
TEST_P(ScriptParseCommand, ReadsOpAndArguments) {
  const ParseCase& c = GetParam();
  Script s = parse(c.line);
  // The message after << is built only when the check fails, so errors[0] is not read from an
  // empty list.
  ASSERT_TRUE(s.errors.empty()) << s.errors[0].message;
  // An ASSERT, not an EXPECT: the lines below index commands[0] and must not run when nothing was
  // parsed.
  ASSERT_EQ(s.commands.size(), 1u);
  EXPECT_EQ(s.commands[0].op, c.op);
  EXPECT_EQ(s.commands[0].args, c.args);
  // Lines count from 1, as in the reports of the runner.
  EXPECT_EQ(s.commands[0].line, 1);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Commands, ScriptParseCommand,
    ::testing::Values(
        ParseCase{"tap BotonJugar", Op::Tap, {"BotonJugar"}},
        ParseCase{"tap \"Boton Jugar\"", Op::Tap, {"Boton Jugar"}},
        ParseCase{"  tap   Boton  ", Op::Tap, {"Boton"}},
        ParseCase{"tap-at 10 -20.5", Op::TapAt, {"10", "-20.5"}},
        ParseCase{"drag Sticker Bin", Op::Drag, {"Sticker", "Bin"}},
        ParseCase{"type hello world", Op::Type, {"hello world"}},
        ParseCase{"type \"  padded \"", Op::Type, {"  padded "}},
        ParseCase{"type \"a \\\"quote\\\"\"", Op::Type, {"a \"quote\""}},
        ParseCase{"key escape", Op::Key, {"escape"}},
        ParseCase{"key ctrl+shift+z", Op::Key, {"ctrl+shift+z"}},
        ParseCase{"wait 0.5", Op::Wait, {"0.5"}},
        ParseCase{"frames 3", Op::Frames, {"3"}},
        ParseCase{"screenshot out/shot one.png", Op::Screenshot, {"out/shot one.png"}},
        ParseCase{"dump", Op::Dump, {}},
        ParseCase{"expect-text Label Hello there", Op::ExpectText, {"Label", "Hello there"}},
        ParseCase{"expect-text \"My Label\" \"\"", Op::ExpectText, {"My Label", ""}},
        ParseCase{"expect-text Label \"two\" words", Op::ExpectText, {"Label", "\"two\" words"}},
        ParseCase{"expect-text Label ¡Hola, señor!", Op::ExpectText, {"Label", "¡Hola, señor!"}},
        ParseCase{"expect-shown Panel", Op::ExpectShown, {"Panel"}},
        ParseCase{"expect-hidden Panel", Op::ExpectHidden, {"Panel"}},
        ParseCase{"expect-key Monedas 150", Op::ExpectKey, {"Monedas", "150"}},
        ParseCase{"seed 42", Op::Seed, {"42"}},
        ParseCase{"clock 2024-02-29 23:59:59", Op::Clock, {"2024-02-29", "23:59:59"}},
        ParseCase{"advance-clock 86400", Op::AdvanceClock, {"86400"}},
        ParseCase{"advance-clock -60", Op::AdvanceClock, {"-60"}},
        ParseCase{"drag-at 1 2 -3 4.5", Op::DragAt, {"1", "2", "-3", "4.5"}},
        ParseCase{"restart", Op::Restart, {}}));
// clang-format on

TEST(ScriptParse, NumbersAreRead) {
  // The arguments stay texts, while the values read from them land in separate fields: number for
  // wait and frames, x and y for tap-at, and x, y, toX and toY for drag-at. The commands are
  // indexed in script order, so drag-at is commands[3].
  Script s = parse("wait 1.25\nframes 7\ntap-at -3 4.5\ndrag-at 1 2 -3 4.5");
  ASSERT_TRUE(s.errors.empty());
  ASSERT_EQ(s.commands.size(), 4u);
  EXPECT_FLOAT_EQ(s.commands[3].x, 1);
  EXPECT_FLOAT_EQ(s.commands[3].y, 2);
  EXPECT_FLOAT_EQ(s.commands[3].toX, -3);
  // 4.5 has an exact float value, so the comparison does not depend on rounding.
  EXPECT_FLOAT_EQ(s.commands[3].toY, 4.5f);
  EXPECT_DOUBLE_EQ(s.commands[0].number, 1.25);
  EXPECT_DOUBLE_EQ(s.commands[1].number, 7);
  EXPECT_FLOAT_EQ(s.commands[2].x, -3);
  EXPECT_FLOAT_EQ(s.commands[2].y, 4.5f);
}

TEST(ScriptParse, AQuotedTextWritesALineBreakAsBackslashN) {
  // Two levels of escaping meet here. The C++ literal \\n puts a backslash and an n into the
  // script, which the parser turns into a line break inside the quotes; the plain \n before type
  // is a real line break and ends the first command. The last text reaches the parser as a, two
  // backslashes and n.
  Script s = parse("expect-text Label \"Time left:\\n1H00m00s\"\ntype \"a\\\\n\"");
  ASSERT_TRUE(s.errors.empty());
  ASSERT_EQ(s.commands.size(), 2u);
  EXPECT_EQ(s.commands[0].args[1], "Time left:\n1H00m00s");
  // The pair of backslashes is read first and leaves one, so the n after it is an ordinary letter.
  // Replacing every backslash-n without reading from left to right would give a line break here.
  EXPECT_EQ(s.commands[1].args[0], "a\\n") << "an escaped backslash stays one";
}

TEST(ScriptParse, CommentsAndBlankLinesKeepLineNumbers) {
  // Line by line: 1 a comment, 2 empty, 3 tap A with a Windows line ending, 4 only spaces, 5 a
  // comment, 6 expect-shown B. Skipped lines still count, hence 3 and 6 below.
  Script s = parse("# start\n\ntap A\r\n   \n# more\nexpect-shown B\n");
  ASSERT_TRUE(s.errors.empty());
  ASSERT_EQ(s.commands.size(), 2u);
  EXPECT_EQ(s.commands[0].line, 3);
  // The source text is kept for reports and must not carry the carriage return along.
  EXPECT_EQ(s.commands[0].source, "tap A");
  EXPECT_EQ(s.commands[1].line, 6);
}

TEST(ScriptParse, SceneHeaderNamesTheStartScene) {
  // The header need not be the first line, and the spaces after the name are cut off.
  EXPECT_EQ(parse("# The engine scene\n# scene: EngineTest  \ntap A\n").scene, "EngineTest");
  EXPECT_EQ(parse("# no scene named here\ntap A\n").scene, "");
  // Without the space after # the line is an ordinary comment, and a script that names no scene
  // leaves the field empty.
  EXPECT_EQ(parse("tap A\n#scene:Start").scene, "") << "only the header form counts";
}

TEST(ScriptParse, ExpectLogLinesDeclareErrorsTheRunLogs) {
  // Declarations add up in script order. The middle one lacks the space after # and is ignored;
  // the last loses its outer spaces but keeps the colon inside its text, since just the first
  // colon ends the keyword.
  Script s = parse("# expect-log: cannot be saved\ntap A\n#expect-log: no\n# expect-log:   gallery: full  \n");
  EXPECT_EQ(s.expectedLog, (std::vector<std::string>{"cannot be saved", "gallery: full"}));
}

// A script with one mistake, the line it is on and a part of the message. Matching a part leaves
// the rest of the wording free to change.
struct ErrorCase {
  const char* text;
  int line;
  const char* fragment;
};

class ScriptParseError : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ScriptParseError, NamesLineAndProblem) {
  const ErrorCase& c = GetParam();
  Script s = parse(c.text);
  // Exactly one error: a mistake must not cause follow-up errors, and the good lines around it,
  // such as tap A before click B, must add none.
  ASSERT_EQ(s.errors.size(), 1u);
  EXPECT_EQ(s.errors[0].line, c.line);
  EXPECT_NE(s.errors[0].message.find(c.fragment), std::string::npos) << s.errors[0].message;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Mistakes, ScriptParseError,
    ::testing::Values(ErrorCase{"tap A\nclick B", 2, "unknown command 'click'"},
                      ErrorCase{"tap", 1, "takes 1 argument, found 0"},
                      ErrorCase{"tap A B", 1, "takes 1 argument, found 2"},
                      ErrorCase{"\n\ndrag A", 3, "takes 2 arguments"},
                      ErrorCase{"wait soon", 1, "number of seconds"},
                      ErrorCase{"wait -1", 1, "number of seconds"},
                      ErrorCase{"wait nan", 1, "number of seconds"},
                      ErrorCase{"frames 2.5", 1, "whole number"},
                      ErrorCase{"tap-at 1 y", 1, "two numbers"},
                      ErrorCase{"drag-at 1 2 3 far", 1, "four numbers"},
                      ErrorCase{"drag-at 1 2 3", 1, "takes 4 arguments"},
                      ErrorCase{"restart now", 1, "takes 0 arguments"},
                      ErrorCase{"tap \"open", 1, "unclosed quote"},
                      ErrorCase{"expect-text Label", 1, "takes 2 arguments"},
                      ErrorCase{"seed -1", 1, "whole number for a seed"},
                      ErrorCase{"seed 1.5", 1, "whole number for a seed"},
                      ErrorCase{"clock 2023-02-29 10:00:00", 1, "YYYY-MM-DD HH:MM:SS"},
                      ErrorCase{"clock 2024-01-01 24:00:00", 1, "YYYY-MM-DD HH:MM:SS"},
                      ErrorCase{"clock 2024-01-01", 1, "takes 2 arguments"},
                      ErrorCase{"advance-clock soon", 1, "number of seconds"},
                      ErrorCase{"tap A\nkey ctrl+hyperspace", 2, "unknown key \"hyperspace\""},
                      ErrorCase{"key super+z", 1, "unknown modifier \"super\""},
                      ErrorCase{"# expect-log:\ntap A", 1, "expect-log needs a text"}));
// clang-format on

TEST(ScriptParse, EveryBadLineIsReported) {
  // Parsing goes on after a bad line, so an author sees all mistakes at once. The good line
  // between them is still kept as a command; refusing to play a script that has errors is left to
  // run().
  Script s = parse("bogus\ntap A\nwait x\n");
  ASSERT_EQ(s.errors.size(), 2u);
  EXPECT_EQ(s.errors[0].line, 1);
  EXPECT_EQ(s.errors[1].line, 3);
  EXPECT_EQ(s.commands.size(), 1u);
}

}  // namespace
}  // namespace lf::script
