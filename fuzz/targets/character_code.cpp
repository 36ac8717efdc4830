// A pasted character code (the library's paste button, lanternfay-save
// from-code): any text either reads as a character or is refused with a
// code fault, and a character read from a code makes a code again that
// reads as the same character.

#include <string>

#include "data/codes/character_code.h"
#include "data/xml/helper.h"
#include "platform/services/log.h"
#include "support/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (lf::log::setStderr(false), true);
  (void)quiet;
  const std::string_view text = lf::fuzz::textOf(data, size);
  lf::Personaje record;
  try {
    record = lf::codes::decodeCharacter(text);
  } catch (const lf::codes::CodeError& e) {
    if (std::string(e.what()).empty()) lf::fuzz::fail("a refused code says nothing of why");
    return 0;  // refused: the sound answer to a foreign or damaged paste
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
  return 0;
}
