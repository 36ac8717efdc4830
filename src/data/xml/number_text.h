#pragma once
// The text forms of stored numbers and bools.
//
// Floats are written with 7 significant digits when that text reads back to
// the same float, else 9; doubles with 15, else 17. Trailing zeros are
// dropped, and the exponent form ("1E-05", "1E+15") is used when the decimal
// exponent is below -4 or not below the digit count used. Special values are
// "INF", "-INF", "NaN" and "-0".

#include <optional>
#include <string>
#include <string_view>

namespace lf::xmltext {

// Appends the stored text of a number to `out`.
void appendFloat(std::string& out, float value);
void appendDouble(std::string& out, double value);
void appendInt(std::string& out, int value);

std::string formatFloat(float value);
std::string formatDouble(double value);

// Read a stored number or bool. Blanks (space, tab, CR, LF) around the value
// are allowed; anything else that is not the value's form gives nothing.
// Reading a number beyond the type's range gives nothing too.
std::optional<float> parseFloat(std::string_view text);
std::optional<double> parseDouble(std::string_view text);
std::optional<int> parseInt(std::string_view text);
// "true", "false", "1" or "0".
std::optional<bool> parseBool(std::string_view text);

}  // namespace lf::xmltext
