// The colour arithmetic: hexadecimal text, the saturation boost, 8-bit rounding.

#include "tools/colour/colour_math.h"

#include <gtest/gtest.h>

namespace lf::colour {
namespace {

// One row per text. The four numbers are compared only when good is true, so refused rows leave
// them out and they default to zero.
struct HexCase {
  const char* text;
  bool good;
  int r, g, b, a;
};

class ParseHexTest : public ::testing::TestWithParam<HexCase> {};

TEST_P(ParseHexTest, ReadsTheFourFormsAndRefusesTheRest) {
  const HexCase& c = GetParam();
  std::optional<Color> got = parseHex(c.text);
  // The assertion ends the row when parser and table disagree, so the next line does not
  // dereference an empty optional.
  ASSERT_EQ(got.has_value(), c.good) << c.text;
  if (c.good) EXPECT_EQ(*got, Color::fromBytes(c.r, c.g, c.b, c.a)) << c.text;
}

// Lengths of 3, 4, 6 and 8 digits pass; 0, 5, 7 and 9 are refused. "F0 0" and "##F00" (four
// characters once one "#" is dropped) have a valid length, so they fail only if each digit is
// checked.
INSTANTIATE_TEST_SUITE_P(Texts, ParseHexTest,
                         ::testing::Values(HexCase{"F00", true, 255, 0, 0, 255},    // opaque red
                                           HexCase{"F008", true, 255, 0, 0, 0x88},  // alpha doubled too
                                           HexCase{"#f00", true, 255, 0, 0, 255},   // lower case, with "#"
                                           HexCase{"12AB9C", true, 0x12, 0xab, 0x9c, 255},
                                           HexCase{"12AB9C40", true, 0x12, 0xab, 0x9c, 0x40}, HexCase{"12345", false},
                                           HexCase{"1234567", false}, HexCase{"", false}, HexCase{"#", false},
                                           HexCase{"GG0", false}, HexCase{"F0 0", false}, HexCase{"##F00", false},
                                           HexCase{"F00F00F00", false}));

TEST(HexText, IsEightUpperCaseDigitsClampedAndRounded) {
  EXPECT_EQ(toHex(Color::fromBytes(255, 0, 0)), "FF0000FF");
  EXPECT_EQ(toHex(Color::fromBytes(0x12, 0xab, 0x9c, 0x40)), "12AB9C40");
  // 1.7 clamps to FF, -0.2 to 00, and 0.5 * 255 = 127.5 rounds up to 128, which is 80; truncation
  // would give 7F.
  EXPECT_EQ(toHex({1.7f, -0.2f, 0.5f, 1}), "FF0080FF");
  for (const char* t : {"00000000", "7F80FF01", "FFFFFFFF"}) EXPECT_EQ(toHex(*parseHex(t)), t);
}

TEST(SaturationBoost, ABoostPastOneLosesTheSmallestChannelAndKeepsTheLargest) {
  // A pale colour of saturation 0.3 and value 0.8.
  const Color pale = fromHsv(0.6f, 0.3f, 0.8f, 1);
  // The smallest channel is value * (1 - saturation): red starts at 0.8 * 0.7 = 0.56 and reaches 0
  // once saturation is 1 or more, while blue, the largest, equals the value.
  const Color boosted = boostSaturation(pale, 1);
  EXPECT_EQ(boosted.r, 0) << "the smallest channel is clamped to 0";
  EXPECT_NEAR(boosted.b, toByte(0.8f), 1e-6f) << "the largest stays at the value";
  EXPECT_EQ(boosted.a, 1);
  // Rounding a channel that is already a whole number of 255ths must change nothing, hence the
  // exact comparison.
  for (float ch : {boosted.r, boosted.g, boosted.b}) EXPECT_EQ(ch, toByte(ch)) << "taken at 8 bits";
}

TEST(SaturationBoost, NoBoostKeepsTheColourAtEightBitsAndMakesItOpaque) {
  const Color c = Color::fromBytes(198, 150, 255, 90);
  Color expected = c;
  expected.a = 1;
  const Color got = boostSaturation(c, 0);
  // The tolerance lets a channel land one 8-bit step away after the trip through HSV, but not two.
  EXPECT_NEAR(got.r, expected.r, 1.5f / 255);
  EXPECT_NEAR(got.g, expected.g, 1.5f / 255);
  EXPECT_NEAR(got.b, expected.b, 1.5f / 255);
  EXPECT_EQ(got.a, 1);
}

// A grey has no hue and black has no saturation either, so these colours exercise the cases the
// usual HSV formulas cannot divide through.
TEST(Hsv, RoundTripsThePalettesAndGreys) {
  for (Color c : {Color::fromBytes(237, 20, 95), Color::fromBytes(113, 255, 85), Color::fromBytes(150, 169, 255),
                  Color::fromBytes(128, 128, 128), Color::fromBytes(0, 0, 0), Color::fromBytes(255, 255, 255)}) {
    const Color back = fromHsv(toHsv(c));
    EXPECT_NEAR(back.r, c.r, 1e-5f);
    EXPECT_NEAR(back.g, c.g, 1e-5f);
    EXPECT_NEAR(back.b, c.b, 1e-5f);
  }
}

TEST(Multiply, DarkensTheChannelsAndSaturatesAlpha) {
  // The factors are on the 0 to 1 scale, so an alpha factor of 255 overshoots and has to be
  // clamped: 1 * 255 becomes 1.
  const Color got = multiply(Color::fromBytes(200, 100, 50, 255), {0.5f, 0.5f, 0.5f, 255});
  EXPECT_NEAR(got.r, 100 / 255.0f, 1e-6f);
  EXPECT_EQ(got.a, 1);
}

}  // namespace
}  // namespace lf::colour
