/*
 * Packs a character record into a short text and unpacks it again. Encoding serializes the record,
 * checks it, compresses it, puts the length and checksum in front and writes the result as
 * base64url behind the prefix. Decoding undoes these steps in reverse, with the cheap tests first,
 * so that nothing is inflated until the checksum and the claimed size have passed. Both directions
 * share the dictionary, the size limits and checkCodeRecord, so a rule changed for one side
 * changes for the other.
 */
#include "data/codes/character_code.h"

#include <zlib.h>

#include <cctype>
#include <cstdint>
#include <vector>

#include "data/codes/base64url.h"
#include "data/codes/code_dictionary.h"
#include "data/xml/helper.h"

namespace lf::codes {

namespace {

constexpr std::size_t kHeaderBytes = 8;  // checksum, record length

[[noreturn]] void fail(CodeFault fault, const std::string& why) { throw CodeError(fault, why); }

void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(v >> shift));
}

// Needs four readable bytes at `p`; decodeCharacter tests the payload length before calling it.
std::uint32_t readBigEndian(const std::uint8_t* p) {
  return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

std::uint32_t checksum(const std::uint8_t* data, std::size_t size) {
  return std::uint32_t(crc32(crc32(0, nullptr, 0), data, uInt(size)));
}

const Bytef* dictionaryBytes() { return reinterpret_cast<const Bytef*>(codeDictionaryV1().data()); }
uInt dictionarySize() { return uInt(codeDictionaryV1().size()); }

std::vector<std::uint8_t> deflateRecord(const std::string& xml) {
  z_stream z{};
  // Raw deflate (no zlib header or Adler sum: the code has its own checksum).
  if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK)
    fail(CodeFault::Damaged, "cannot start the compressor");
  // Must come after the init and before the first deflate call. The output then refers back into
  // this text and can be inflated only with the same one.
  deflateSetDictionary(&z, dictionaryBytes(), dictionarySize());
  // deflateBound gives the worst-case size, so a single call with Z_FINISH can complete the
  // stream.
  std::vector<std::uint8_t> out(deflateBound(&z, uLong(xml.size())));
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(xml.data()));
  z.avail_in = uInt(xml.size());
  z.next_out = out.data();
  z.avail_out = uInt(out.size());
  int result = deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  // Tested after deflateEnd, so the compressor's memory is released on failure too.
  if (result != Z_STREAM_END) fail(CodeFault::Damaged, "cannot compress the record");
  return out;
}

// Exactly `size` bytes out of the stream, or a CodeError: a stream that
// ends early, goes on past `size` or leaves bytes after its end is damaged.
std::string inflateRecord(const std::uint8_t* data, std::size_t length, std::size_t size) {
  z_stream z{};
  if (inflateInit2(&z, -15) != Z_OK) fail(CodeFault::Damaged, "cannot start the decompressor");
  // A raw stream has no header that could ask for a dictionary, so it is set up front rather than
  // on Z_NEED_DICT.
  inflateSetDictionary(&z, dictionaryBytes(), dictionarySize());
  // The buffer is exactly the claimed size and zlib cannot write past it, which caps the work a
  // stream can cause. The caller has already limited `size`.
  std::string out(size, '\0');
  z.next_in = const_cast<Bytef*>(data);
  z.avail_in = uInt(length);
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = uInt(out.size());
  int result = inflate(&z, Z_FINISH);
  // All three must hold: the stream ended, it filled the buffer, and no input is left behind it.
  bool complete = result == Z_STREAM_END && z.avail_out == 0 && z.avail_in == 0;
  // Z_BUF_ERROR with the output full: the stream holds more than it claims.
  bool overflows = z.avail_out == 0 && result != Z_STREAM_END;
  inflateEnd(&z);
  if (overflows) fail(CodeFault::TooLarge, "the code holds more than the record it claims");
  if (!complete) fail(CodeFault::Damaged, "the code is cut short or was changed");
  return out;
}

// The code without the spaces and line breaks a chat may have put into it.
std::string withoutSpaces(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (!std::isspace(static_cast<unsigned char>(c))) out += c;
  return out;
}

}  // namespace

std::string_view describe(CodeFault fault) {
  switch (fault) {
    case CodeFault::NotACode: return "is not a character code";
    case CodeFault::NewerVersion: return "was made by a newer version of the game";
    case CodeFault::TooLong: return "is longer than any character code";
    case CodeFault::Damaged: return "is cut short or was changed";
    case CodeFault::TooLarge: return "claims a character larger than any";
    case CodeFault::NotACharacter: return "does not hold a character";
  }
  // Reached only by a value that is none of the enumerators.
  return "is not a character code";
}

std::string encodeCharacter(const Personaje& record) {
  std::string xml = Helper::Serialize(record);
  if (xml.size() > kMaxRecordBytes) fail(CodeFault::TooLarge, "the character is too large for a code");
  // The same check that decoding runs, so a record that would be refused on pasting gets no code
  // in the first place.
  checkCodeRecord(xml);
  std::vector<std::uint8_t> packed = deflateRecord(xml);
  // Four zero bytes keep the place of the checksum, which can be computed only once the length and
  // the packed bytes stand behind it.
  std::vector<std::uint8_t> payload(4, 0);
  putBigEndian(payload, std::uint32_t(xml.size()));
  payload.insert(payload.end(), packed.begin(), packed.end());
  std::uint32_t sum = checksum(payload.data() + 4, payload.size() - 4);
  // Highest byte first, as readBigEndian expects: 0x12345678 is stored as 12 34 56 78.
  for (int i = 0; i < 4; ++i) payload[std::size_t(i)] = std::uint8_t(sum >> (24 - 8 * i));
  std::string code = std::string(kCodePrefix) + toBase64Url(payload);
  if (code.size() - kCodePrefix.size() > kMaxCodeCharacters)
    fail(CodeFault::TooLarge, "the character is too large for a code");
  return code;
}

Personaje decodeCharacter(std::string_view pasted) {
  // Measured before the spaces are removed, so a huge paste is not even copied.
  if (pasted.size() > kMaxPastedBytes) fail(CodeFault::TooLong, "the text is far longer than a character code");
  std::string code = withoutSpaces(pasted);
  if (code.empty()) fail(CodeFault::NotACode, "there is no code: the text is empty");
  // "LF" and a version number, then "-".
  std::size_t digits = 0;
  while (2 + digits < code.size() && std::isdigit(static_cast<unsigned char>(code[2 + digits]))) ++digits;
  // The size test comes first because it guards code[2 + digits]. "LF2-" has one digit and passes;
  // "LF-" has none and is not a code.
  bool versioned = code.size() > 2 + digits && code.compare(0, 2, "LF") == 0 && digits > 0 && code[2 + digits] == '-';
  if (!versioned) fail(CodeFault::NotACode, "a character code starts with \"" + std::string(kCodePrefix) + "\"");
  // The text has the shape of a code by now, so only its number can differ: "LF12-..." is reported
  // as version 12.
  if (code.compare(0, kCodePrefix.size(), kCodePrefix) != 0)
    fail(CodeFault::NewerVersion, "the code is of version " + code.substr(2, digits) + "; this game reads version 1");
  std::string_view body = std::string_view(code).substr(kCodePrefix.size());
  if (body.size() > kMaxCodeCharacters) fail(CodeFault::TooLong, "the code is longer than any character's");
  std::optional<std::vector<std::uint8_t>> payload = fromBase64Url(body);
  if (!payload) fail(CodeFault::Damaged, "the code holds a letter no code has, or is cut short");
  // At least nine bytes are needed, the header and one packed byte, before the reads below may
  // touch the payload.
  if (payload->size() <= kHeaderBytes) fail(CodeFault::Damaged, "the code is cut short");
  const std::uint8_t* bytes = payload->data();
  // The sum covers the length field as well, so a garbled length is caught before it is used.
  if (readBigEndian(bytes) != checksum(bytes + 4, payload->size() - 4))
    fail(CodeFault::Damaged, "the code does not match its checksum: it is cut short or was changed");
  std::uint32_t size = readBigEndian(bytes + 4);
  if (size == 0) fail(CodeFault::Damaged, "the code holds an empty record");
  // Must precede inflateRecord, which allocates `size` bytes.
  if (size > kMaxRecordBytes) fail(CodeFault::TooLarge, "the code claims a character larger than any");
  std::string xml = inflateRecord(bytes + kHeaderBytes, payload->size() - kHeaderBytes, size);
  checkCodeRecord(xml);
  return Helper::Deserialize<Personaje>(xml);
}

}  // namespace lf::codes
