// The stored number forms: which digits and layout are written, and which
// texts read back as numbers.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

#include "data/xml/number_text.h"

namespace lf::xmltext {
namespace {

struct FloatCase {
  float value;
  const char* text;
};

// Lets the test library print the expected text when a case fails, in place of the raw bytes of
// the struct.
std::ostream& operator<<(std::ostream& out, const FloatCase& c) { return out << c.text; }

class FloatText : public ::testing::TestWithParam<FloatCase> {};

// Each case is checked both ways: the value must give exactly this text, and the text must give
// back the same float.
TEST_P(FloatText, WritesAndReadsBack) {
  const auto& c = GetParam();
  EXPECT_EQ(formatFloat(c.value), c.text);
  std::optional<float> back = parseFloat(c.text);
  ASSERT_TRUE(back.has_value());
  // NaN is unequal to everything, itself included, so it needs its own test.
  if (std::isnan(c.value)) {
    EXPECT_TRUE(std::isnan(*back));
  } else {
    // Bits are compared because == treats -0 and 0 as equal and would miss a lost sign.
    EXPECT_EQ(std::memcmp(&*back, &c.value, sizeof(float)), 0) << "bits differ for " << c.text;
  }
}

constexpr float kFloatMax = std::numeric_limits<float>::max();
// The smallest positive float, far below the smallest normal one, where fewer significant bits
// remain.
constexpr float kFloatTiny = std::numeric_limits<float>::denorm_min();

// Seven digits are written when they read back to the same float, otherwise up to nine: 128/255 is
// 0.5019608, but a third needs 0.333333343. The exponent form starts below 0.0001, and has a sign
// and at least two digits. For large numbers it depends on the digits needed: 1e7 fits in seven
// and becomes 1E+07, while 12345678 does not fit and stays plain.
INSTANTIATE_TEST_SUITE_P(
    Values, FloatText,
    ::testing::Values(FloatCase{0.5f, "0.5"}, FloatCase{1, "1"}, FloatCase{0.1f, "0.1"}, FloatCase{-0.0f, "-0"},
                      FloatCase{0, "0"}, FloatCase{1.0f / 3, "0.333333343"}, FloatCase{100, "100"},
                      FloatCase{12.5f, "12.5"}, FloatCase{-3, "-3"}, FloatCase{1e-5f, "1E-05"},
                      FloatCase{0.0001f, "0.0001"}, FloatCase{0.00012345f, "0.00012345"},
                      FloatCase{-1.5e-7f, "-1.5E-07"}, FloatCase{1e7f, "1E+07"}, FloatCase{1234567, "1234567"},
                      FloatCase{12345678, "12345678"}, FloatCase{16777216, "16777216"},
                      FloatCase{1e10f, "1E+10"}, FloatCase{123.456f, "123.456"},
                      FloatCase{128 / 255.0f, "0.5019608"}, FloatCase{kFloatMax, "3.40282347E+38"},
                      FloatCase{-kFloatMax, "-3.40282347E+38"}, FloatCase{kFloatTiny, "1.401298E-45"},
                      FloatCase{1.17549435e-38f, "1.17549435E-38"}, FloatCase{1e15f, "1E+15"},
                      FloatCase{INFINITY, "INF"}, FloatCase{-INFINITY, "-INF"}, FloatCase{NAN, "NaN"}));

struct DoubleCase {
  double value;
  const char* text;
};

std::ostream& operator<<(std::ostream& out, const DoubleCase& c) { return out << c.text; }

class DoubleText : public ::testing::TestWithParam<DoubleCase> {};

TEST_P(DoubleText, WritesAndReadsBack) {
  const auto& c = GetParam();
  EXPECT_EQ(formatDouble(c.value), c.text);
  std::optional<double> back = parseDouble(c.text);
  ASSERT_TRUE(back.has_value());
  if (std::isnan(c.value)) {
    EXPECT_TRUE(std::isnan(*back));
  } else {
    EXPECT_EQ(std::memcmp(&*back, &c.value, sizeof(double)), 0) << "bits differ for " << c.text;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Values, DoubleText,
    ::testing::Values(DoubleCase{2, "2"}, DoubleCase{0.1, "0.1"}, DoubleCase{-0.0, "-0"},
                      DoubleCase{1.0 / 3, "0.33333333333333331"}, DoubleCase{0.1 + 0.2, "0.30000000000000004"},
                      DoubleCase{1e15, "1E+15"}, DoubleCase{123456789012345, "123456789012345"},
                      DoubleCase{1e-5, "1E-05"}, DoubleCase{1e100, "1E+100"}, DoubleCase{1e-100, "1E-100"},
                      DoubleCase{4.99, "4.99"}, DoubleCase{std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
                      DoubleCase{std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
                      DoubleCase{INFINITY, "INF"}, DoubleCase{-INFINITY, "-INF"}, DoubleCase{NAN, "NaN"}));

// Forms read though never written: signs, blanks, other exponent spellings.
struct ReadCase {
  const char* text;
  float value;
};

std::ostream& operator<<(std::ostream& out, const ReadCase& c) { return out << "'" << c.text << "'"; }

class FloatTolerance : public ::testing::TestWithParam<ReadCase> {};

TEST_P(FloatTolerance, Reads) {
  std::optional<float> value = parseFloat(GetParam().text);
  ASSERT_TRUE(value.has_value());
  EXPECT_EQ(*value, GetParam().value);
}

// Blanks and line ends around the number are passed over, and a digit may be missing on one side
// of the point. 1e-50 is too small for a float and reads as 0 instead of being refused, unlike a
// number that is too large.
INSTANTIATE_TEST_SUITE_P(Values, FloatTolerance,
                         ::testing::Values(ReadCase{" 1.5 ", 1.5f}, ReadCase{"\n\t2\r\n", 2}, ReadCase{"+3", 3},
                                           ReadCase{"1e5", 1e5f}, ReadCase{"1E+05", 1e5f}, ReadCase{".5", 0.5f},
                                           ReadCase{"5.", 5}, ReadCase{"-.25", -0.25f}, ReadCase{"007", 7},
                                           ReadCase{"1e-50", 0}, ReadCase{" INF", INFINITY}));

// The result equals 0 either way, so signbit is what tells -0 from 0. The parameterised tests
// above are registered under the prefix Values, so this plain test can share their suite name.
TEST(FloatTolerance, UnderflowKeepsTheSign) {
  std::optional<float> value = parseFloat("-1e-60");
  ASSERT_TRUE(value.has_value());
  EXPECT_TRUE(*value == 0 && std::signbit(*value));
}

class NotANumber : public ::testing::TestWithParam<const char*> {};

TEST_P(NotANumber, IsRefusedAsFloatAndDouble) {
  EXPECT_FALSE(parseFloat(GetParam()).has_value());
  EXPECT_FALSE(parseDouble(GetParam()).has_value());
}

// These must fail for both types, so the overflow case is 1e400, beyond even a double. The special
// words count only in their written form: INF reads, but inf, Infinity and -NaN do not. A comma is
// no decimal point, at most one sign is allowed, and an exponent needs digits on both sides of the
// e.
INSTANTIATE_TEST_SUITE_P(Values, NotANumber,
                         ::testing::Values("", " ", "abc", "1,5", "1.5x", "1 5", "inf", "nan", "Infinity", "0x10",
                                           "--1", "+-1", "-+1", "++1", "1e", "e5", ".", "-", "+", "1e400",
                                           "1.0.0", "INFx", "-NaN"));

TEST(NotANumber, FloatOverflowIsRefusedButFitsADouble) {
  // 1e40 lies between the largest float, about 3.4e38, and the largest double, about 1.8e308.
  EXPECT_FALSE(parseFloat("1e40").has_value());
  EXPECT_EQ(parseDouble("1e40"), 1e40);
}

struct IntCase {
  const char* text;
  // Empty when the text must be refused.
  std::optional<int> value;
};

std::ostream& operator<<(std::ostream& out, const IntCase& c) { return out << "'" << c.text << "'"; }

class IntText : public ::testing::TestWithParam<IntCase> {};

TEST_P(IntText, Reads) { EXPECT_EQ(parseInt(GetParam().text), GetParam().value); }

// Both ends of the 32-bit range read, and one past the top is refused, not wrapped. The minimum is
// spelled -2147483647 - 1 because 2147483648 alone does not fit an int before the minus applies. A
// fraction or exponent is refused even when the value is whole, as in 1.0 and 1e3, and a sign must
// touch its digits.
INSTANTIATE_TEST_SUITE_P(Values, IntText,
                         ::testing::Values(IntCase{"42", 42}, IntCase{" -7 ", -7}, IntCase{"+5", 5},
                                           IntCase{"\n3\n", 3}, IntCase{"2147483647", 2147483647},
                                           IntCase{"-2147483648", -2147483647 - 1}, IntCase{"0", 0},
                                           IntCase{"2147483648", std::nullopt}, IntCase{"1.0", std::nullopt},
                                           IntCase{"1e3", std::nullopt}, IntCase{"", std::nullopt},
                                           IntCase{"a", std::nullopt}, IntCase{"- 1", std::nullopt},
                                           IntCase{"+", std::nullopt}, IntCase{"-", std::nullopt},
                                           IntCase{"+-1", std::nullopt}, IntCase{"--1", std::nullopt},
                                           IntCase{"0x1", std::nullopt}, IntCase{"1 2", std::nullopt}));

struct BoolCase {
  const char* text;
  std::optional<bool> value;
};

std::ostream& operator<<(std::ostream& out, const BoolCase& c) { return out << "'" << c.text << "'"; }

class BoolText : public ::testing::TestWithParam<BoolCase> {};

TEST_P(BoolText, Reads) { EXPECT_EQ(parseBool(GetParam().text), GetParam().value); }

// Four spellings count, with blanks around them allowed. Case matters, so True is refused. The
// digits are matched as text and not as a number, so 01 is refused although its value is 1.
INSTANTIATE_TEST_SUITE_P(Values, BoolText,
                         ::testing::Values(BoolCase{"true", true}, BoolCase{"false", false}, BoolCase{"1", true},
                                           BoolCase{"0", false}, BoolCase{" true\n", true},
                                           BoolCase{"True", std::nullopt}, BoolCase{"yes", std::nullopt},
                                           BoolCase{"2", std::nullopt}, BoolCase{"", std::nullopt},
                                           BoolCase{"01", std::nullopt}));

}  // namespace
}  // namespace lf::xmltext
