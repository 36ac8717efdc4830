// Editing an input field's text: multi-byte characters, limits, composition.
#include <gtest/gtest.h>

#include "platform/ui/text_editing.h"

namespace lf {
namespace {

// Drives TextEditing directly, with no field or window: the tests type, delete or move the cursor,
// then read the text back. The cursor and the limit count characters, not bytes, so the end of
// "ñá" is 2 although it takes four bytes in UTF-8.
TEST(TextEditing, TypesAtTheCursorAndDeletesWholeCharacters) {
  TextEditing e("ñá");
  EXPECT_EQ(e.cursor(), 2);
  e.left();
  EXPECT_TRUE(e.insert("日本"));
  EXPECT_EQ(e.text(), "ñ日本á");
  EXPECT_EQ(e.cursor(), 3);
  EXPECT_TRUE(e.backspace());
  EXPECT_EQ(e.text(), "ñ日á");
  EXPECT_TRUE(e.deleteForward());
  EXPECT_EQ(e.text(), "ñ日");
  EXPECT_FALSE(e.deleteForward());
  e.home();
  EXPECT_FALSE(e.backspace());
  e.end();
  EXPECT_EQ(e.cursor(), 2);
  e.right();
  EXPECT_EQ(e.cursor(), 2);
}

TEST(TextEditing, TypedControlCharactersAreRemoved) {
  // C0 and C1 controls, DEL, the non-characters U+FFFE and U+FFFF, and
  // bytes that are not UTF-8: none can be stored in a save's XML.
  TextEditing e;
  // The length is given because the literal holds a NUL, where a plain C string would end. The
  // literal is split after \x85 because the letter a would be read as one more hex digit. U+00A0
  // lies just past the C1 range and stays.
  EXPECT_TRUE(e.insert(std::string("M\0i\x01\x1b\x7f\xC2\x85" "a\xEF\xBF\xBE\xEF\xBF\xBF\xFF\tñ\xC2\xA0", 21)));
  EXPECT_EQ(e.text(), "Miañ\xC2\xA0");
}

struct LimitCase {
  const char* start;
  const char* typed;
  int limit;
  const char* result;
};

class TextEditingLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(TextEditingLimit, CutsTypedTextAtTheLimit) {
  const LimitCase& c = GetParam();
  TextEditing e("", c.limit);
  // setText obeys the limit too: "abcdef" at 4 becomes "abcd", which leaves no room for the x. A
  // limit of 0 means no limit.
  e.setText(c.start);
  e.insert(c.typed);
  EXPECT_EQ(e.text(), c.result);
}

INSTANTIATE_TEST_SUITE_P(Limits, TextEditingLimit,
                         ::testing::Values(LimitCase{"", "abcdef", 4, "abcd"},
                                           LimitCase{"ab", "ЖЖЖЖ", 3, "abЖ"},
                                           LimitCase{"abcdef", "x", 4, "abcd"},
                                           LimitCase{"", "abc", 0, "abc"},
                                           LimitCase{"a", "b\nc\td", 0, "abcd"},
                                           LimitCase{"", "ok\xff\xfe!", 0, "ok!"},
                                           LimitCase{"", "\xe6\x97", 0, ""}));

TEST(TextEditing, CompositionShowsAtTheCursorUntilCommitted) {
  TextEditing e("ab");
  e.left();
  // Only shown() includes the composition; text() stays "ab" until insert replaces it.
  e.setComposition("にほ");
  EXPECT_EQ(e.text(), "ab");
  EXPECT_EQ(e.shown(), "aにほb");
  e.insert("日本");
  EXPECT_EQ(e.composition(), "");
  EXPECT_EQ(e.shown(), "a日本b");
}

}  // namespace
}  // namespace lf
