#pragma once
// Character codes: a saved character as a short text a player can copy into
// a chat and paste into another game. A code is "LF1-" followed by the
// base64url form (no padding) of
//
//   4 bytes  CRC-32 of everything after it (big-endian)
//   4 bytes  length of the record's XML text in bytes (big-endian)
//   ...      that XML text, raw-deflated with the dictionary of version 1
//
// The XML text is the record exactly as the store holds it. Reading a code
// checks, in this order and before allocating anything of the size the code
// claims: the length of the pasted text, the version prefix, the alphabet,
// the checksum, the claimed size, that inflating gives exactly that many
// bytes (no more: a compression bomb stops at the limit), and then that the
// XML is a character record and nothing else (decodeCharacter).

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "data/records/personaje.h"

namespace lf::codes {

// Why a pasted text is not a code the game can read.
enum class CodeFault {
  NotACode,       // no "LF<n>-" prefix: some other text
  NewerVersion,   // "LF2-" and later: made by a newer game
  TooLong,        // longer than any character's code can be
  Damaged,        // cut short, changed, or not base64url
  TooLarge,       // claims a record larger than a character can be
  NotACharacter,  // reads, but is not a character record (an unknown field, a path, …)
};

class CodeError : public std::runtime_error {
 public:
  CodeError(CodeFault fault, const std::string& what) : std::runtime_error(what), fault_(fault) {}
  CodeFault fault() const { return fault_; }

 private:
  CodeFault fault_;
};

inline constexpr std::string_view kCodePrefix = "LF1-";
// The most text a paste is looked at (spaces and line breaks a chat put in included).
inline constexpr std::size_t kMaxPastedBytes = 64 * 1024;
// The most characters of base64url after the prefix.
inline constexpr std::size_t kMaxCodeCharacters = 24 * 1024;
// The largest XML text of a record a code may carry (a character of every
// category, each with two colours, is about a tenth of it).
inline constexpr std::size_t kMaxRecordBytes = 96 * 1024;

// The code of `record`. Throws CodeError (NotACharacter or TooLarge) when
// the record could not be read back from a code: it breaks the rules below.
std::string encodeCharacter(const Personaje& record);

// The record a code carries. Leading and trailing white space and line
// breaks inside the code are ignored. Throws CodeError naming what is wrong.
// The record's Name is the name it was copied under, a suggestion only: the
// caller names the new character.
Personaje decodeCharacter(std::string_view code);

// The record rules a code's XML must keep, beside being a readable
// Personaje: only the fields of a character (no unknown element or
// attribute), at most 64 parts of at most 8 colours each and 64 layer
// names, finite numbers, picture, category and layer names of at most 64
// characters without "/", "\", ":" or ".", and short texts. Throws CodeError
// (NotACharacter) naming the first break.
void checkCodeRecord(std::string_view xml);

// A few English words for a fault ("is cut short or was changed").
std::string_view describe(CodeFault fault);

}  // namespace lf::codes
