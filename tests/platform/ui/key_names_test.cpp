// Key names as scripts write them, and the chords a window's key presses
// make: both must agree, or a play-through would press other keys than a
// player does.
#include <gtest/gtest.h>

#include "platform/ui/key_names.h"

namespace lf {
namespace {

// Checks that parseKeyChord and keyChordName are inverses over a table of names, and that bad
// names are refused with a useful message. Each good name is parsed, compared with the expected
// chord, written back and parsed again. Each bad name must yield no chord and leave its reason in
// the string passed as the second argument. The last test looks for sample names in the list that
// knownKeyNames builds for messages.
constexpr unsigned kCtrl = KeyModifier::Ctrl, kShift = KeyModifier::Shift, kAlt = KeyModifier::Alt;

struct NameCase {
  const char* name;
  KeyChord chord;
  // May differ from name: case is lowered, an alias gives way to the main name ("back" becomes
  // "escape"), and ctrl comes before shift, so "shift+ctrl+z" becomes "ctrl+shift+z".
  const char* written;  // how keyChordName writes it back
};

class KeyNameReading : public ::testing::TestWithParam<NameCase> {};

TEST_P(KeyNameReading, ReadsAndWritesBack) {
  const NameCase& c = GetParam();
  std::string why;
  std::optional<KeyChord> chord = parseKeyChord(c.name, why);
  // Must stop the test on failure, since the lines below dereference chord.
  ASSERT_TRUE(chord) << c.name << ": " << why;
  EXPECT_TRUE(*chord == c.chord) << c.name << " read as " << keyChordName(*chord);
  EXPECT_EQ(keyChordName(*chord), c.written);
  // Parses the written form, not c.name, so a spelling that keyChordName makes up but
  // parseKeyChord refuses fails here.
  std::optional<KeyChord> again = parseKeyChord(keyChordName(*chord), why);
  ASSERT_TRUE(again) << why;
  EXPECT_TRUE(*again == *chord) << "the written name reads back as the same chord";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Names, KeyNameReading,
    ::testing::Values(
        NameCase{"escape", {Key::Escape}, "escape"},
        NameCase{"back", {Key::Escape}, "escape"},
        NameCase{"Enter", {Key::Enter}, "enter"},
        NameCase{"tab", {Key::Tab}, "tab"},
        NameCase{"shift+tab", {Key::Tab, 0, kShift}, "shift+tab"},
        NameCase{"f11", {Key::F11}, "f11"},
        NameCase{"printscreen", {Key::PrintScreen}, "printscreen"},
        NameCase{"space", {Key::Space}, "space"},
        NameCase{"ctrl+z", {Key::Character, 'z', kCtrl}, "ctrl+z"},
        NameCase{"CTRL+Shift+Z", {Key::Character, 'z', kCtrl | kShift}, "ctrl+shift+z"},
        NameCase{"shift+ctrl+z", {Key::Character, 'z', kCtrl | kShift}, "ctrl+shift+z"},
        NameCase{"ctrl+y", {Key::Character, 'y', kCtrl}, "ctrl+y"},
        NameCase{"alt+1", {Key::Character, '1', kAlt}, "alt+1"},
        // Ctrl+C is the copy key of input fields, from a script as from the window.
        NameCase{"ctrl+c", {Key::Copy, 0, kCtrl}, "ctrl+c"},
        NameCase{"copy", {Key::Copy}, "copy"},
        NameCase{"ctrl+shift+c", {Key::Character, 'c', kCtrl | kShift}, "ctrl+shift+c"},
        NameCase{"ctrl+left", {Key::Left, 0, kCtrl}, "ctrl+left"}));
// clang-format on

struct BadName {
  const char* name;
  // Only a part of the message, so the wording around it can change without breaking the case.
  const char* fragment;
};

class KeyNameMistake : public ::testing::TestWithParam<BadName> {};

TEST_P(KeyNameMistake, SaysWhatIsWrong) {
  std::string why;
  EXPECT_FALSE(parseKeyChord(GetParam().name, why));
  EXPECT_NE(why.find(GetParam().fragment), std::string::npos) << why;
}

// The three "empty part" cases put the gap at the end, the start and the middle. A repeated
// modifier is refused, not merged, and shift alone does not make a character key a chord.
INSTANTIATE_TEST_SUITE_P(Mistakes, KeyNameMistake,
                         ::testing::Values(BadName{"hyperspace", "unknown key \"hyperspace\""},
                                           BadName{"ctrl+", "empty part"}, BadName{"+z", "empty part"},
                                           BadName{"ctrl++z", "empty part"},
                                           BadName{"meta+z", "unknown modifier \"meta\""},
                                           BadName{"ctrl+ctrl+z", "named twice"}, BadName{"z", "only with ctrl or alt"},
                                           BadName{"shift+z", "only with ctrl or alt"},
                                           BadName{"ctrl+zz", "unknown key \"zz\""}));

TEST(KeyNames, EveryKnownNameIsListedForMessages) {
  std::string list = knownKeyNames();
  // "escape (back)" requires the alias to be shown in brackets after its main name.
  for (const char* name : {"escape (back)", "enter", "tab", "f11", "printscreen", "select-all"})
    EXPECT_NE(list.find(name), std::string::npos) << name;
}

}  // namespace
}  // namespace lf
