// A pasted character code (the library's paste button, lanternfay-save
// from-code): any text either reads as a character or is refused with a
// code fault, and a character read from a code makes a code again that
// reads as the same character. Mutated text seldom passes the checksum, so
// each input is also wrapped as the payload of a code with a right
// checksum (its first three bytes giving the claimed size), to reach the
// inflating and the record rules behind it.

#include <zlib.h>

#include <string>

#include "data/codes/character_code.h"
#include "data/xml/helper.h"
#include "platform/services/log.h"
#include "support/fuzz_target.h"

namespace {

std::string base64url(const std::string& bytes) {
  static const char* const alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string out;
  unsigned bits = 0, held = 0;
  for (unsigned char c : bytes) {
    held = (held << 8) | c;
    bits += 8;
    while (bits >= 6) out += alphabet[(held >> (bits -= 6)) & 63];
  }
  if (bits > 0) out += alphabet[(held << (6 - bits)) & 63];
  return out;
}

void putBigEndian(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out += char((v >> shift) & 0xff);
}

// A code whose envelope holds the claimed size the input starts with and
// the rest of the input as the deflated record, its checksum right.
std::string wrapped(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return {};
  std::string rest;
  putBigEndian(rest, std::uint32_t(data[0]) << 16 | std::uint32_t(data[1]) << 8 | data[2]);
  rest.append(reinterpret_cast<const char*>(data + 3), size - 3);
  std::string envelope;
  putBigEndian(envelope,
               std::uint32_t(crc32(0, reinterpret_cast<const Bytef*>(rest.data()), static_cast<uInt>(rest.size()))));
  return std::string(lf::codes::kCodePrefix) + base64url(envelope + rest);
}

void pasted(std::string_view text) {
  lf::Personaje record;
  try {
    record = lf::codes::decodeCharacter(text);
  } catch (const lf::codes::CodeError& e) {
    if (std::string(e.what()).empty()) lf::fuzz::fail("a refused code says nothing of why");
    return;  // refused: the sound answer to a foreign or damaged paste
  }
  std::string again;
  try {
    again = lf::codes::encodeCharacter(record);
  } catch (const lf::codes::CodeError& e) {
    lf::fuzz::fail(std::string("a character read from a code cannot be copied again: ") + e.what());
  }
  lf::Personaje back;
  try {
    back = lf::codes::decodeCharacter(again);
  } catch (const lf::codes::CodeError& e) {
    lf::fuzz::fail(std::string("a code made from a pasted character does not read: ") + e.what());
  }
  if (!(back == record)) lf::fuzz::fail("a pasted character copied again reads as another one");
  if (lf::Helper::Serialize(back) != lf::Helper::Serialize(record))
    lf::fuzz::fail("a pasted character copied again is stored differently");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (lf::log::setStderr(false), true);
  (void)quiet;
  pasted(lf::fuzz::textOf(data, size));
  if (std::string code = wrapped(data, size); !code.empty()) pasted(code);
  return 0;
}
