/*
 * Converts numbers and bools between values and their stored text. Writing tries a short digit
 * count first, takes a longer one if the short text does not read back equal, and then lays the
 * digits out in plain or exponent form. Parsing trims blanks, demands that the whole remaining
 * text be used, and reports failure as an empty optional without throwing. The layout must stay
 * stable, since it ends up in stored files.
 */
#include "data/xml/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace lf::xmltext {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view trim(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Lays out `digits` (no trailing zeros, first digit non-zero) with decimal
// exponent `exponent` in the general form for `precision` significant digits.
void appendGeneral(std::string& out, bool negative, std::string_view digits, int exponent,
                   int precision) {
  if (negative) out += '-';
  // The exponent form starts below -4 or at `precision`. With precision 7, 1234567 (exponent 6)
  // stays plain, while 10000000 (exponent 7) becomes 1E+07.
  if (exponent < -4 || exponent >= precision) {
    out += digits.front();
    if (digits.size() > 1) {
      out += '.';
      out.append(digits.substr(1));
    }
    out += 'E';
    out += exponent < 0 ? '-' : '+';
    int magnitude = std::abs(exponent);
    // Pads the exponent to at least two digits: 5 gives 05, and 38 stays 38.
    if (magnitude < 10) out += '0';
    appendInt(out, magnitude);
    return;
  }
  if (exponent < 0) {
    out += "0.";
    // Digits 12 with exponent -3 get two zeros after the point: 0.0012.
    out.append(static_cast<std::size_t>(-exponent - 1), '0');
    out.append(digits);
    return;
  }
  // Number of digits before the point. With exponent 2, digits 15 are padded to 150, and 12345
  // splits into 123.45.
  auto whole = static_cast<std::size_t>(exponent) + 1;
  if (digits.size() <= whole) {
    out.append(digits);
    out.append(whole - digits.size(), '0');
  } else {
    out.append(digits.substr(0, whole));
    out += '.';
    out.append(digits.substr(whole));
  }
}

// Writes `value` in scientific form with `precision` digits and reports
// whether that text reads back to the same value.
template <typename F>
bool scientific(F value, int precision, char* buffer, char*& end) {
  // to_chars counts the digits after the point, hence one less than `precision`. The caller's
  // buffer must hold 64 characters.
  end = std::to_chars(buffer, buffer + 64, value, std::chars_format::scientific, precision - 1).ptr;
  F back{};
  std::from_chars(buffer, end, back);
  return back == value;
}

// NaN, infinities and zero leave early, because the code below expects an 'e' and a non-zero first
// digit. Zero keeps its sign.
template <typename F>
void appendNumber(std::string& out, F value, int shortPrecision, int longPrecision) {
  if (std::isnan(value)) {
    out += "NaN";
    return;
  }
  if (std::isinf(value)) {
    out += value < 0 ? "-INF" : "INF";
    return;
  }
  if (value == 0) {
    out += std::signbit(value) ? "-0" : "0";
    return;
  }
  char buffer[64];
  char* end = nullptr;
  int precision = shortPrecision;
  // The chosen precision also moves the limit for the exponent form. As a float, 16777216 fails
  // with 7 digits (16777220), so 9 are used and it is written plainly.
  if (!scientific(value, precision, buffer, end)) {
    precision = longPrecision;
    scientific(value, precision, buffer, end);
  }
  // buffer holds [-]d[.ddd]e(+|-)xx
  const char* p = buffer;
  bool negative = *p == '-';
  if (negative) ++p;
  char digits[24];
  std::size_t count = 0;
  for (; *p != 'e'; ++p) {
    if (*p != '.') digits[count++] = *p;
  }
  while (count > 1 && digits[count - 1] == '0') --count;
  ++p;  // 'e'
  bool negativeExponent = *p == '-';
  // Steps over the sign, because from_chars does not accept a leading '+'.
  ++p;
  int exponent = 0;
  std::from_chars(p, end, exponent);
  if (negativeExponent) exponent = -exponent;
  appendGeneral(out, negative, std::string_view(digits, count), exponent, precision);
}

// Rough decimal magnitude of a plain number text, to tell underflow (which
// reads as zero) from overflow (which is refused).
bool underflows(std::string_view text) {
  // For a non-zero number, counts digits before the point from the first non-zero one, or minus
  // the zeros right after the point: 0.001 gives -2. The exponent is added later, so 1e-400 ends
  // at -399 and underflows, while 1e400 ends at 401.
  long magnitude = 0;
  bool seenDigit = false, seenPoint = false;
  std::size_t i = 0;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c == '.') {
      seenPoint = true;
    } else if (c >= '0' && c <= '9') {
      if (c != '0') seenDigit = true;
      if (!seenDigit && seenPoint) --magnitude;
      if (seenDigit && !seenPoint) ++magnitude;
      if (seenDigit && seenPoint) break;
    } else if (c == 'e' || c == 'E') {
      break;
    }
  }
  // Searched separately, because the loop may stop at a digit before reaching the exponent.
  auto e = text.find_first_of("eE");
  if (e != std::string_view::npos) {
    std::string_view rest = text.substr(e + 1);
    if (!rest.empty() && rest.front() == '+') rest.remove_prefix(1);
    long exponent = 0;
    auto [ptr, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), exponent);
    // The exponent does not even fit a long, so its sign alone decides.
    if (ec == std::errc::result_out_of_range) return !rest.empty() && rest.front() == '-';
    magnitude += exponent;
  }
  return magnitude < 0;
}

template <typename F>
std::optional<F> parseNumber(std::string_view text) {
  text = trim(text);
  if (text == "INF") return F(INFINITY);
  if (text == "-INF") return F(-INFINITY);
  if (text == "NaN") return F(NAN);
  // The sign is taken off here and applied at the end, which lets a leading '+' through.
  bool negative = !text.empty() && text.front() == '-';
  std::string_view body = text;
  if (!body.empty() && (body.front() == '+' || body.front() == '-')) body.remove_prefix(1);
  // from_chars would also take "inf", "nan" and a second sign; the stored form
  // starts with a digit or a point.
  if (body.empty() || !((body.front() >= '0' && body.front() <= '9') || body.front() == '.')) {
    return std::nullopt;
  }
  F value{};
  auto [ptr, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
  // Checked before the range error, so trailing characters are refused even after an out-of-range
  // number.
  if (ptr != body.data() + body.size()) return std::nullopt;
  if (ec == std::errc::result_out_of_range) {
    if (!underflows(body)) return std::nullopt;
    value = 0;
  } else if (ec != std::errc()) {
    return std::nullopt;
  }
  // A negative number that underflowed becomes -0.
  return negative ? -value : value;
}

}  // namespace

// The longer counts, 9 for float and 17 for double, are enough to restore any finite value
// exactly.
void appendFloat(std::string& out, float value) { appendNumber(out, value, 7, 9); }
void appendDouble(std::string& out, double value) { appendNumber(out, value, 15, 17); }

void appendInt(std::string& out, int value) {
  char buffer[16];
  auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  out.append(buffer, end);
}

std::string formatFloat(float value) {
  std::string out;
  appendFloat(out, value);
  return out;
}

std::string formatDouble(double value) {
  std::string out;
  appendDouble(out, value);
  return out;
}

std::optional<float> parseFloat(std::string_view text) { return parseNumber<float>(text); }
std::optional<double> parseDouble(std::string_view text) { return parseNumber<double>(text); }

std::optional<int> parseInt(std::string_view text) {
  text = trim(text);
  bool plus = !text.empty() && text.front() == '+';
  if (plus) text.remove_prefix(1);
  // A '-' is left for from_chars but allowed only without a '+', so "+-5" is refused.
  std::size_t first = (!plus && !text.empty() && text.front() == '-') ? 1 : 0;
  if (text.size() <= first || text[first] < '0' || text[first] > '9') return std::nullopt;
  int value = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Refuses overflow, such as 2147483648 for a 32-bit int, and leftovers, such as "12.0".
  if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<bool> parseBool(std::string_view text) {
  // Case matters: "True" gives no value.
  text = trim(text);
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  return std::nullopt;
}

}  // namespace lf::xmltext
