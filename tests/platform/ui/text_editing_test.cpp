// Editing an input field's text: multi-byte characters, limits, composition.
#include <gtest/gtest.h>

#include "platform/ui/text_editing.h"
#include "platform/ui/text_fit.h"

namespace lf {
namespace {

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
  e.setComposition("にほ");
  EXPECT_EQ(e.text(), "ab");
  EXPECT_EQ(e.shown(), "aにほb");
  e.insert("日本");
  EXPECT_EQ(e.composition(), "");
  EXPECT_EQ(e.shown(), "a日本b");
}

// A measurer where each character is 0.5 font sizes wide and a line is one
// font size high, wrapping at whole characters.
Vector2 fakeMeasure(std::string_view text, float size, float wrap) {
  float width = float(text.size()) * size * 0.5f;
  if (wrap <= 0 || width <= wrap) return {width, size};
  int perLine = std::max(1, int(wrap / (size * 0.5f)));
  int lines = (int(text.size()) + perLine - 1) / perLine;
  return {perLine * size * 0.5f, lines * size};
}

struct FitCase {
  const char* text;
  FitRequest request;
  int size;
};

class TextBestFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(TextBestFit, PicksLargestSizeThatFits) {
  const FitCase& c = GetParam();
  EXPECT_EQ(bestFitSize(c.text, c.request, fakeMeasure), c.size);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, TextBestFit,
    ::testing::Values(FitCase{"abcd", {{100, 100}, false, 10, 80}, 50},
                      FitCase{"abcd", {{100, 30}, false, 10, 80}, 30},
                      FitCase{"abcdefgh", {{100, 100}, true, 1, 80}, 50},
                      FitCase{"abcdefghi", {{100, 100}, true, 1, 80}, 40},
                      FitCase{"abcd", {{10, 10}, false, 14, 40}, 14},
                      FitCase{"", {{10, 10}, false, 5, 40}, 10}));

}  // namespace
}  // namespace lf
