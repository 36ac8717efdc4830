// The text engine against the real font chain: every language the game
// speaks draws real glyphs, Arabic runs right to left, wrapping and fitting
// keep text inside its box.

#include <gtest/gtest.h>

#include "platform/sdl/text_engine.h"
#include "platform/sdl/unicode_text.h"
#include "support/screens.h"

namespace lf::sdl {
namespace {

using testing::Box;
using testing::inkBounds;
using testing::inkedPixels;
using testing::toRgba;

// Checks layouts and rendered pictures made by one text engine that loads its fonts from the test
// asset root. Tests on the shared fixture, and on the fixtures derived from it, either call layout
// and read line and run positions, or call render and measure inked pixels after converting the
// surfaces to RGBA. Tables of cases feed the parameterised tests. The line-breaking pairs and the
// UTF-8 cases call their functions directly and need no engine.
std::filesystem::path fontDir() { return std::filesystem::path(LF_TEST_ASSET_ROOT) / "fonts"; }

class TextEngineTest : public ::testing::Test {
 protected:
  // Runs once per suite, not per test, so the fonts load once for all tests of a suite. Derived
  // fixtures are suites of their own and build their own engine through this same pointer, one
  // after another.
  static void SetUpTestSuite() { engine_ = new TextEngine(fontDir()); }
  static void TearDownTestSuite() {
    delete engine_;
    // Cleared so that the pointer does not dangle between the end of one suite and the start of
    // the next.
    engine_ = nullptr;
  }
  static TextEngine& engine() { return *engine_; }
  static TextEngine* engine_;
};
TextEngine* TextEngineTest::engine_ = nullptr;

struct Phrase {
  // Doubles as the test name and as part of the saved picture's name, so it must be unique and
  // hold only letters, digits or underscores.
  const char* language;
  const char* text;
  const char* expectedFace;  // the face drawing the phrase's letters
};

// The mixed row expects the Arabic face although it also holds Latin letters: the face test counts
// Latin letters only for rows that expect the Latin face.
const Phrase kPhrases[] = {
    {"english", "Dress up", "Quicksand-Bold.ttf"},
    {"spanish", "Vestir", "Quicksand-Bold.ttf"},
    {"portuguese", "Vestir", "Quicksand-Bold.ttf"},
    {"arabic", "تلبيس", "Lemonada-SemiBold.otf"},
    {"chinese", "换装", "NotoSansCJK-Bold.ttc"},
    {"russian", "Наряды", "NotoSans-Bold.ttf"},
    {"japanese", "着せ替え", "Mplus1-Bold.otf"},
    {"mixed", "تلبيس 25 Dress", "Lemonada-SemiBold.otf"},
};

class TextInEveryLanguage : public TextEngineTest, public ::testing::WithParamInterface<Phrase> {};

TEST_P(TextInEveryLanguage, DrawsRealGlyphsInsideItsBox) {
  const Phrase& p = GetParam();
  ASSERT_FALSE(engine().fonts().empty()) << "no fonts in " << fontDir();
  TextStyle style;
  style.pixelSize = 48;
  style.align = HAlign::Center;
  style.verticalAlign = VAlign::Middle;
  const int boxW = 480, boxH = 120;
  const RenderedText& text = engine().render(p.text, style, boxW, boxH);
  ASSERT_TRUE(text.fill) << p.language;
  RgbaImage image = toRgba(text.fill.get());
  // Saved before the ink is measured, so the picture can be looked at even when the expectations
  // below do not hold.
  testing::saveToScreens(testing::onBackground(image, {60, 40, 90, 255}), std::string("text_") + p.language);
  Box ink = inkBounds(image);
  // A floor well above zero, so that a few stray pixels do not pass for drawn text.
  EXPECT_GT(inkedPixels(image, {0, 0, image.width, image.height}), 200) << p.language;
  // The ink box is in picture coordinates and text.x, text.y place the picture in the box, so
  // their sum is a box coordinate. A picture at x 150 with ink from 4 and 170 wide ends at 324,
  // inside 480.
  EXPECT_GE(text.x + ink.x, 0);
  EXPECT_LE(text.x + ink.x + ink.w, boxW);
  EXPECT_GE(text.y + ink.y, 0);
  EXPECT_LE(text.y + ink.y + ink.h, boxH);
  // Ink reaching the picture's edge means glyphs were cut off (a face whose
  // descent is larger than its metrics claim).
  EXPECT_GT(ink.y, 0) << p.language << " cut at the top";
  EXPECT_LT(ink.y + ink.h, image.height) << p.language << " cut at the bottom";
}

TEST_P(TextInEveryLanguage, EveryLetterHasAFaceOfItsScript) {
  const Phrase& p = GetParam();
  FontChain& fonts = engine().fonts();
  std::u32string text = decodeUtf8(p.text);
  // Chinese and Japanese share characters, so a single one cannot tell the language. One kana
  // anywhere marks the whole phrase: せ does so for 着せ替え, while 换装 has none.
  bool japanese = std::any_of(text.begin(), text.end(), [](char32_t c) { return scriptOf(c) == Script::Kana; });
  bool sawExpected = false;
  for (char32_t c : text) {
    int face = fonts.faceFor(c, scriptOf(c), japanese);
    // A negative index means that no face was found. The assertion stops the test before such an
    // index reaches faceName.
    ASSERT_GE(face, 0) << p.language << " U+" << std::hex << uint32_t(c);
    // One matching letter is enough, since the result is or-ed together. Common characters such as
    // spaces are left out because they do not tell which script's face was chosen.
    if (scriptOf(c) != Script::Common && scriptOf(c) != Script::Latin) sawExpected |= fonts.faceName(face) == p.expectedFace;
    // Latin letters count only where the Latin face is expected, so "Dress" in the mixed phrase
    // neither helps nor harms its check.
    if (scriptOf(c) == Script::Latin && std::string(p.expectedFace) == "Quicksand-Bold.ttf")
      sawExpected |= fonts.faceName(face) == p.expectedFace;
  }
  EXPECT_TRUE(sawExpected) << p.language << " is not drawn with " << p.expectedFace;
}

INSTANTIATE_TEST_SUITE_P(Languages, TextInEveryLanguage, ::testing::ValuesIn(kPhrases),
                         [](const auto& info) { return std::string(info.param.language); });

// Ink per column, to compare where two pictures of related texts agree.
std::vector<int> columnInk(const RgbaImage& image) {
  // One total per column, starting at zero; the loops add the alpha byte, the fourth of each
  // pixel. In a picture 10 wide, x 2 and y 1 give (10 + 2) * 4 + 3 = 51.
  std::vector<int> ink(image.width, 0);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) ink[x] += image.pixels[(size_t(y) * image.width + x) * 4 + 3];
  return ink;
}

// Sums the absolute differences between part and the stretch of whole that starts at shift. With
// whole {5, 0, 9}, part {0, 9} and compare 2, shift 0 gives 14 and shift 1 gives 0. Nothing is
// bounds-checked: compare must not exceed part's size, nor shift + compare whole's.
double profileDistance(const std::vector<int>& whole, const std::vector<int>& part, int shift, int compare) {
  double d = 0;
  for (int x = 0; x < compare; ++x) d += std::abs(whole[x + shift] - part[x]);
  return d;
}

TEST_F(TextEngineTest, ArabicFirstLogicalLetterIsOnTheRight) {
  // Without its first letter the word keeps its left part and loses its right end.
  TextStyle style;
  style.pixelSize = 64;
  style.wrap = false;
  RgbaImage whole = toRgba(engine().render("تلبيس", style, 600, 120).fill.get());
  RgbaImage rest = toRgba(engine().render("لبيس", style, 600, 120).fill.get());
  // Also keeps the shift used below positive, so that profileDistance does not index before the
  // start of the whole word's profile.
  ASSERT_GT(whole.width, rest.width);
  std::vector<int> w = columnInk(whole), r = columnInk(rest);
  // Only the left two thirds are compared, because the letter that now comes first takes another
  // joined form at the right end. With widths 150 and 120, columns 0 to 79 are compared, against
  // whole's 0 to 79 and then its 30 to 109.
  int compare = rest.width * 2 / 3;
  double keptLeft = profileDistance(w, r, 0, compare);
  double keptRight = profileDistance(w, r, whole.width - rest.width, compare);
  // The shorter word matches the left part of the whole one better, so the letter that was taken
  // away stood on the right.
  EXPECT_LT(keptLeft, keptRight);
}

TEST_F(TextEngineTest, ArabicLettersJoin) {
  // Shaped, the letters take their joined forms; kept apart by zero-width
  // non-joiners they stay in their wider isolated forms. Without shaping
  // both would be drawn alike.
  TextStyle style;
  style.pixelSize = 64;
  style.wrap = false;
  int joined = engine().layout("تلبيس", style, 2000, 200).width;
  TextLayout laid = engine().layout("ت\u200Cل\u200Cب\u200Cي\u200Cس", style, 2000, 200);
  // Integer form of "narrower than nine tenths". With 200 px apart, 170 joined passes (1700 <
  // 1800) and 185 does not (1850).
  EXPECT_LT(joined * 10, laid.width * 9) << "joined " << joined << " px, apart " << laid.width << " px";
  // The invisible marks stay in the Arabic run instead of falling to another face.
  ASSERT_EQ(laid.lines.size(), 1u);
  EXPECT_EQ(laid.lines[0].runs.size(), 1u);
}

TEST_F(TextEngineTest, MixedArabicLineOrdersRunsRightToLeft) {
  TextLayout laid = engine().layout("تلبيس 25 Dress", TextStyle{48}, 1000, 200);
  ASSERT_EQ(laid.lines.size(), 1u);
  const TextLine& line = laid.lines[0];
  EXPECT_TRUE(line.rightToLeft);
  // -1 stands for "not found"; the assertions after the loop catch a missing run before positions
  // are compared.
  int arabicX = -1, digitsX = -1, latinX = -1;
  for (const TextRun& run : line.runs) {
    if (run.script == Script::Arabic && run.utf8.find("تلبيس") != std::string::npos) arabicX = run.x;
    if (run.utf8.find("25") != std::string::npos) digitsX = run.x;
    if (run.utf8.find("Dress") != std::string::npos) latinX = run.x;
  }
  ASSERT_GE(arabicX, 0);
  ASSERT_GE(digitsX, 0);
  ASSERT_GE(latinX, 0);
  // From left to right the picture shows Dress, 25, then the Arabic word: the reverse of the order
  // in which the text is stored.
  EXPECT_LT(latinX, digitsX);
  EXPECT_LT(digitsX, arabicX);
}

// The magic-word subtitle in Arabic: its second line begins with a Latin word
// but belongs to a right-to-left text, so it reads right to left too.
TEST_F(TextEngineTest, LineOfAnArabicTextThatStartsInLatinReadsRightToLeft) {
  // The box is 2000 px wide so that the newline is the only break, which makes lines[1] the line
  // that begins in Latin.
  TextLayout laid = engine().layout("ابحث عن الكلمة\nInstagram أو Facebook:", TextStyle{40}, 2000, 400);
  ASSERT_EQ(laid.lines.size(), 2u);
  const TextLine& line = laid.lines[1];
  EXPECT_TRUE(line.rightToLeft);
  int instagramX = -1, facebookX = -1;
  for (const TextRun& run : line.runs) {
    if (run.utf8.find("Instagram") != std::string::npos) instagramX = run.x;
    if (run.utf8.find("Facebook") != std::string::npos) facebookX = run.x;
  }
  ASSERT_GE(instagramX, 0);
  ASSERT_GE(facebookX, 0);
  EXPECT_GT(instagramX, facebookX);  // the first word read stands on the right
}

// The counterpart of the Arabic cases: digits between Latin words must not turn the line round,
// and its first run must hold the first word.
TEST_F(TextEngineTest, LatinLineStaysLeftToRight) {
  TextLayout laid = engine().layout("Dress 25 up", TextStyle{48}, 1000, 200);
  ASSERT_EQ(laid.lines.size(), 1u);
  EXPECT_FALSE(laid.lines[0].rightToLeft);
  ASSERT_FALSE(laid.lines[0].runs.empty());
  EXPECT_NE(laid.lines[0].runs[0].utf8.find("Dress"), std::string::npos);
}

struct WrapCase {
  const char* name;
  const char* text;
  int width;
  // A lower bound rather than an exact count, since the real number of lines depends on the widths
  // of the glyphs.
  size_t minLines;
};

class TextWrapping : public TextEngineTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(TextWrapping, EveryLineFitsTheWidth) {
  const WrapCase& c = GetParam();
  TextStyle style;
  style.pixelSize = 40;
  TextLayout laid = engine().layout(c.text, style, c.width, 2000);
  EXPECT_GE(laid.lines.size(), c.minLines);
  for (const TextLine& line : laid.lines) EXPECT_LE(line.width, c.width) << c.name;
  // Lines must stack without gaps or overlaps: each y equals the sum of the heights above it. With
  // heights of 48 the lines start at 0, 48 and 96.
  int y = 0;
  for (const TextLine& line : laid.lines) {
    EXPECT_EQ(line.y, y);
    y += line.height;
  }
}

// The cases cover breaks at spaces, between characters of scripts written without spaces, inside a
// word too long for the box, and at a newline in a box wide enough for everything.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextWrapping,
    ::testing::Values(WrapCase{"words", "Choose a dress for your cat girl today", 300, 3},
                      WrapCase{"chinese", "换装换装换装换装换装换装换装换装", 200, 3},
                      WrapCase{"japanese", "着せ替え着せ替え着せ替え着せ替え", 200, 3},
                      WrapCase{"arabic", "تلبيس تلبيس تلبيس تلبيس تلبيس", 250, 2},
                      WrapCase{"one long word", "Supercalifragilisticexpialidocious", 200, 2},
                      WrapCase{"newline", "Dress\nup", 1000, 2}),
    [](const auto& info) {
      std::string n = info.param.name;
      // Test names may not contain spaces, so "one long word" becomes "one_long_word".
      std::replace(n.begin(), n.end(), ' ', '_');
      return n;
    });

// The Chinese and Japanese line-breaking rules, pair by pair.
struct BreakCase {
  // before would end a line and after would start the next one.
  char32_t before, after;
  bool allowed;
  const char* why;
};

class LineBreakRules : public ::testing::TestWithParam<BreakCase> {};

TEST_P(LineBreakRules, KeepClosingAndOpeningMarksInPlace) {
  const BreakCase& c = GetParam();
  EXPECT_EQ(mayBreakBetween(c.before, c.after), c.allowed) << c.why;
}

// The tests are named by row number because neither the characters nor the sentences in the rows
// could serve as test names.
INSTANTIATE_TEST_SUITE_P(
    Pairs, LineBreakRules,
    ::testing::Values(BreakCase{U'着', U'せ', true, "between two kana or kanji"},
                      BreakCase{U'す', U'。', false, "a full stop never starts a line"},
                      BreakCase{U'え', U'、', false, "nor does a comma"},
                      BreakCase{U'好', U'，', false, "nor a full-width comma"},
                      BreakCase{U'え', U'」', false, "nor a closing bracket"},
                      BreakCase{U'服', U'）', false, "nor a closing parenthesis"},
                      BreakCase{U'い', U'！', false, "nor an exclamation mark"},
                      BreakCase{U'キ', U'ャ', false, "nor a small kana"},
                      BreakCase{U'ケ', U'ー', false, "nor the prolonged sound mark"},
                      BreakCase{U'「', U'着', false, "an opening bracket never ends a line"},
                      BreakCase{U'（', U'服', false, "nor an opening parenthesis"},
                      BreakCase{U'。', U'ね', true, "after a full stop a line may break"},
                      BreakCase{U'」', U'で', true, "after a closing bracket too"},
                      BreakCase{U'は', U'「', true, "and before an opening bracket"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// Wrapped at every width, no line starts with a closing mark or ends with an
// opening bracket, and every character is kept.
TEST_F(TextEngineTest, CjkLinesFollowTheBreakingRules) {
  const std::u32string noStart = U"、。，！？」』）ャュョッー";
  const std::u32string noEnd = U"「『（";
  for (const char* text : {"いいえ、これは「着せ替え」です。ねこの服を選んでね。かわいい！キャットー",
                           "你好，这是「换装」游戏。选一件衣服吧！（好的）"}) {
    const std::u32string whole = decodeUtf8(text);
    // Steps of 12 px, half the type size, over 28 widths move the break points through the text,
    // so that different pairs of characters meet at a line end.
    for (int width = 96; width <= 420; width += 12) {
      TextStyle style;
      style.pixelSize = 24;
      TextLayout laid = engine().layout(text, style, width, 4000);
      std::u32string joined;
      for (size_t i = 0; i < laid.lines.size(); ++i) {
        std::string utf8;
        for (const TextRun& run : laid.lines[i].runs) utf8 += run.utf8;
        std::u32string line = decodeUtf8(utf8);
        // front() and back() below are undefined on an empty string, so an empty line has to stop
        // the test here.
        ASSERT_FALSE(line.empty());
        // The first line is exempt because no break comes before it; likewise the last line is
        // exempt from the check on line ends.
        if (i > 0) EXPECT_EQ(noStart.find(line.front()), std::u32string::npos) << "line " << i << " at width " << width;
        if (i + 1 < laid.lines.size())
          EXPECT_EQ(noEnd.find(line.back()), std::u32string::npos) << "line " << i << " at width " << width;
        joined += line;
      }
      // Equality with the source shows that wrapping neither dropped nor repeated a character and
      // put no hyphen in.
      EXPECT_EQ(joined, whole) << "width " << width;
    }
  }
}

TEST_F(TextEngineTest, BestFitShrinksUntilTheTextFits) {
  TextStyle style;
  style.pixelSize = 120;
  style.minSize = 10;
  style.bestFit = true;
  // Without wrapping, a smaller size is the way left to bring this line within 300 px.
  style.wrap = false;
  TextLayout laid = engine().layout("Dress up your cat", style, 300, 100);
  EXPECT_LT(laid.pixelSize, 120);
  EXPECT_LE(laid.width, 300);
  EXPECT_LE(laid.height, 100);
  // The same style in a box with plenty of room keeps its full 120 px, so best fit does not shrink
  // text needlessly.
  TextLayout roomy = engine().layout("Hi", style, 1000, 400);
  EXPECT_EQ(roomy.pixelSize, 120);
}

// Words of alphabets stay whole: a line breaks at a space or after an
// in-word hyphen, best fit shrinks before it cuts a word, and only a single
// word wider than the box is cut, with a hyphen at the cut.
struct WholeWordCase {
  const char* name;
  const char* text;
  int width;
  bool bestFit;
  std::vector<std::string> lines;  // empty: only check that no word is cut
  // Expected value of the layout's cutWords; it also switches on the hyphen check.
  bool cut;
};

class WholeWords : public TextEngineTest, public ::testing::WithParamInterface<WholeWordCase> {};

// Joins the runs in stored order, which is reading order for the left-to-right Latin and Cyrillic
// cases used here.
std::string lineText(const TextLine& line) {
  std::string utf8;
  for (const TextRun& run : line.runs) utf8 += run.utf8;
  return utf8;
}

TEST_P(WholeWords, BreakAtSpacesAndHyphensBeforeCuttingAWord) {
  const WholeWordCase& c = GetParam();
  TextStyle style;
  style.pixelSize = 40;
  style.bestFit = c.bestFit;
  style.minSize = 16;
  TextLayout laid = engine().layout(c.text, style, c.width, 2000);
  std::vector<std::string> lines;
  for (const TextLine& line : laid.lines) {
    lines.push_back(lineText(line));
    EXPECT_LE(line.width, c.width) << lines.back();
  }
  // The space at a break belongs to neither line, while a hyphen stays on the line it ends:
  // "arco-iris" gives "arco-" and "iris".
  if (!c.lines.empty()) EXPECT_EQ(lines, c.lines);
  EXPECT_EQ(laid.cutWords, c.cut);
  if (c.bestFit && !c.cut) EXPECT_LT(laid.pixelSize, 40) << "it shrank instead of cutting";
  if (c.cut) {
    // The cut lines end with a hyphen, and no letter was lost.
    std::string joined;
    // Every line but the last must end in an added hyphen, which is removed before joining:
    // "Super-" and "cali" would give "Supercali". This needs cut cases that are single words with
    // no hyphen or space of their own.
    for (size_t i = 0; i < lines.size(); ++i) {
      if (i + 1 < lines.size()) {
        ASSERT_EQ(lines[i].back(), '-') << lines[i];
        lines[i].pop_back();
      }
      joined += lines[i];
    }
    EXPECT_EQ(joined, c.text);
  }
}

// The two long words differ in best fit: one is still too wide at the smallest size, 16, and the
// other may not shrink at all, so both end up cut.
INSTANTIATE_TEST_SUITE_P(
    Cases, WholeWords,
    ::testing::Values(WholeWordCase{"after_a_hyphen", "arco-iris", 150, false, {"arco-", "iris"}, false},
                      WholeWordCase{"cyrillic_at_spaces", "Наряд котёнка", 220, false, {"Наряд", "котёнка"}, false},
                      WholeWordCase{"shrinks_first", "Personalização incrível", 250, true, {}, false},
                      WholeWordCase{"cyrillic_shrinks_first", "Сохранить персонажа", 180, true, {}, false},
                      WholeWordCase{"too_wide_even_small", "Supercalifragilisticexpialidocious", 150, true, {}, true},
                      WholeWordCase{"too_wide_without_fit", "Supercalifragilistic", 200, false, {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct AlignCase {
  HAlign align;
  int expectedX;  // for a text 100 px narrower than its box, -1 = centred
};

TEST_F(TextEngineTest, AlignmentPlacesTheTextInItsBox) {
  TextStyle style;
  style.pixelSize = 40;
  style.wrap = false;
  for (HAlign align : {HAlign::Left, HAlign::Center, HAlign::Right}) {
    style.align = align;
    const RenderedText& text = engine().render("Dress", style, 600, 100);
    // The free width beside the text. For a text 140 px wide it is 460, giving x 0 at the left,
    // 230 centred and 460 at the right; an odd remainder is rounded down when centred.
    int slack = 600 - text.width;
    int expected = align == HAlign::Left ? 0 : align == HAlign::Center ? slack / 2 : slack;
    EXPECT_EQ(text.x, expected) << int(align);
  }
}

TEST_F(TextEngineTest, OutlineSurroundsTheGlyphs) {
  TextStyle style;
  style.pixelSize = 48;
  style.outline = 3;
  const RenderedText& text = engine().render("Dress up", style, 600, 120);
  ASSERT_TRUE(text.fill);
  ASSERT_TRUE(text.outline);
  RgbaImage fill = toRgba(text.fill.get()), outline = toRgba(text.outline.get());
  Box f = inkBounds(fill), o = inkBounds(outline);
  // The outline picture is drawn 3 px up and left of the fill picture.
  EXPECT_LE(o.x - 3, f.x);
  EXPECT_LE(o.y - 3, f.y);
  // The right and bottom edges move by the same 3 px. Outline ink from 2 and 106 wide spans -1 to
  // 105, which encloses fill ink from 2 to 102. The 3 must follow style.outline above.
  EXPECT_GE(o.x - 3 + o.w, f.x + f.w);
  EXPECT_GE(o.y - 3 + o.h, f.y + f.h);
  EXPECT_GT(inkedPixels(outline, {0, 0, outline.width, outline.height}),
            inkedPixels(fill, {0, 0, fill.width, fill.height}));
}

TEST_F(TextEngineTest, EmptyTextDrawsNothing) {
  const RenderedText& text = engine().render("", TextStyle{}, 100, 100);
  // Empty text yields no surface at all, so users of a RenderedText must test fill before reading
  // it.
  EXPECT_FALSE(text.fill);
  EXPECT_EQ(text.width, 0);
}

struct Utf8Case {
  const char* name;
  std::string bytes;
  std::u32string expected;
};

class Utf8Decoding : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Decoding, DecodesOrReplaces) {
  EXPECT_EQ(decodeUtf8(GetParam().bytes), GetParam().expected);
}

// Each byte that cannot be decoded becomes its own U+FFFD. The truncated case has a three-byte
// lead and one continuation, hence two marks. The surrogate's three bytes are well formed in shape
// but encode U+D800, which UTF-8 forbids, hence three.
INSTANTIATE_TEST_SUITE_P(Cases, Utf8Decoding,
                         ::testing::Values(Utf8Case{"ascii", "ab", U"ab"}, Utf8Case{"arabic", "تل", U"تل"},
                                           Utf8Case{"emoji", "\xF0\x9F\x98\xBA", U"\U0001F63A"},
                                           Utf8Case{"truncated", "a\xE6\x8D", U"a\uFFFD\uFFFD"},
                                           Utf8Case{"stray continuation", "\x80z", U"\uFFFDz"},
                                           Utf8Case{"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"}),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           std::replace(n.begin(), n.end(), ' ', '_');
                           return n;
                         });

TEST(Utf8Encoding, RoundTrips) {
  // Holds characters of one, two, three and four bytes in UTF-8: ASCII, Arabic and Cyrillic,
  // Chinese and Japanese, and the emoji.
  std::u32string text = U"Dress تلبيس 换装 Наряды 着せ替え \U0001F63A";
  EXPECT_EQ(decodeUtf8(encodeUtf8(text)), text);
}

}  // namespace
}  // namespace lf::sdl
