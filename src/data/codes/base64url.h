#pragma once
// The URL- and file-safe base64 alphabet ("-" and "_" for "+" and "/"),
// without padding: the alphabet of character codes, which survive chats,
// addresses and file names unchanged.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lf::codes {

std::string toBase64Url(const std::vector<std::uint8_t>& bytes);

// Nothing for a character outside the alphabet, "=" included, or a length
// no byte string encodes to (one character left over).
std::optional<std::vector<std::uint8_t>> fromBase64Url(std::string_view text);

}  // namespace lf::codes
