// Character codes: every shape of saved character comes back exactly from
// its code, and a code that was cut, changed, blown up or made by something
// else is refused with the reason, before anything of the size it claims is
// allocated.

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "data/codes/base64url.h"
#include "data/codes/character_code.h"
#include "data/codes/code_dictionary.h"
#include "data/support/characters.h"
#include "data/xml/helper.h"

namespace lf::codes {
namespace {

// A code around any bytes, claiming `claimed` bytes of record, as a
// hand-made or hostile code would be framed.
std::string frame(const std::string& xml, std::uint32_t claimed) {
  // Negative window bits give a raw deflate stream, with no zlib header or trailer, so the stream
  // has no check of its own. The checksum added further down covers it instead.
  z_stream z{};
  deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
  // The dictionary has to be set after the init and before the first deflate call. A raw stream
  // does not record which dictionary it was made with, so the reader must start from exactly the
  // same bytes.
  deflateSetDictionary(&z, reinterpret_cast<const Bytef*>(codeDictionaryV1().data()), uInt(codeDictionaryV1().size()));
  // deflateBound gives the worst-case size, which leaves room for the single deflate call with
  // Z_FINISH to write the whole stream.
  std::vector<std::uint8_t> packed(deflateBound(&z, uLong(xml.size())));
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(xml.data()));
  z.avail_in = uInt(xml.size());
  z.next_out = packed.data();
  z.avail_out = uInt(packed.size());
  deflate(&z, Z_FINISH);
  // The buffer was sized for the worst case. Without this cut, the unused tail would become part
  // of the payload.
  packed.resize(z.total_out);
  deflateEnd(&z);
  // The payload is four checksum bytes, four bytes of claimed length, then the packed stream. The
  // checksum goes in as zeros and is filled in once the rest is there to be summed.
  std::vector<std::uint8_t> payload(4, 0);
  // Highest byte first: a claim of 1000 is 0x3E8 and is written as 00 00 03 E8.
  for (int shift = 24; shift >= 0; shift -= 8) payload.push_back(std::uint8_t(claimed >> shift));
  payload.insert(payload.end(), packed.begin(), packed.end());
  // The sum covers the length and the stream but not its own four bytes. Because it matches even
  // when the claim is false, cases built here get past the checksum test and are refused for what
  // they carry.
  std::uint32_t sum = std::uint32_t(crc32(0, payload.data() + 4, uInt(payload.size() - 4)));
  // Also highest byte first: i = 0 shifts by 24 and i = 3 shifts by 0.
  for (int i = 0; i < 4; ++i) payload[std::size_t(i)] = std::uint8_t(sum >> (24 - 8 * i));
  return std::string(kCodePrefix) + toBase64Url(payload);
}

// The honest form, claiming exactly the size of the text. Cases about bad content use it so that
// the length cannot be the reason for the refusal.
std::string frame(const std::string& xml) { return frame(xml, std::uint32_t(xml.size())); }

// The tag is left open on purpose: withXml puts the body after it and adds the closing tag.
const std::string kRoot =
    "<Personaje xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">";

// Each shape is encoded, decoded and encoded again, and SCOPED_TRACE names the shape in any
// failure of the loop.
TEST(CharacterCode, EveryShapeOfCharacterComesBackExactly) {
  for (const auto& [shape, record] : test::everyCharacterShape()) {
    SCOPED_TRACE(shape);
    std::string code = encodeCharacter(record);
    // rfind with position 0 can only match at the start, so this is a "starts with" test that does
    // not search the whole code.
    ASSERT_EQ(code.rfind(kCodePrefix, 0), 0u);
    EXPECT_EQ(code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
              std::string::npos)
        << "a code is one word of the URL-safe alphabet";
    Personaje back = decodeCharacter(code);
    EXPECT_TRUE(back == record);
    // The stored text is compared as well as the records, so a difference that == would overlook
    // still fails here.
    EXPECT_EQ(Helper::Serialize(back), Helper::Serialize(record)) << "the record is the stored text, byte for byte";
    EXPECT_EQ(encodeCharacter(back), code) << "the same character always gives the same code";
  }
}

TEST(CharacterCode, IsFarShorterThanTheRecordAndSurvivesAChatsLineBreaks) {
  Personaje dressed = test::dressedCharacter("Sakura");
  std::string xml = Helper::Serialize(dressed);
  std::string code = encodeCharacter(dressed);
  // The two sizes go into the test report only and do not affect the result.
  RecordProperty("record_bytes", int(xml.size()));
  RecordProperty("code_characters", int(code.size()));
  // The code must be under a quarter of the record: a record of 4000 bytes has to fit in fewer
  // than 1000 characters.
  EXPECT_LT(code.size() * 4, xml.size()) << "the dictionary and deflate should shrink a dressed character well";

  // The pieces cover characters 0 to 39, 40 to 72 and 73 onwards, so none is lost or repeated and
  // only white space is added. Changing one cut means changing the next offset too.
  std::string wrapped = "  \n" + code.substr(0, 40) + "\r\n" + code.substr(40, 33) + " \t" + code.substr(73) + "\n";
  EXPECT_TRUE(decodeCharacter(wrapped) == dressed);
}

// One row of the table: how to build a bad code and what the refusal must look like.
struct Refusal {
  const char* name;
  // Receives a valid code to spoil, which many rows ignore to build their own text. It is a plain
  // function pointer, so the lambdas in the table cannot capture anything.
  std::string (*make)(const std::string& good);
  CodeFault fault;
  // An empty string is found in any message, so rows with "" check the fault alone.
  const char* says;  // a part of the message
};

// Always changes the letter: an A becomes B and anything else becomes A. Both are in the code
// alphabet, so the result is refused for its changed bits and not for a strange letter. The code
// is taken by value, leaving the caller's copy intact.
std::string flip(std::string code, std::size_t at) {
  code[at] = code[at] == 'A' ? 'B' : 'A';
  return code;
}

// Wraps the body in a proper root element and an honest frame, so that a refusal has to come from
// the body itself.
std::string withXml(const std::string& body) {
  return frame("<?xml version=\"1.0\" encoding=\"utf-16\"?>\n" + kRoot + body + "</Personaje>");
}

// Each name also becomes a test name, so it must be unique and made of letters, digits and
// underscores. The flipped offsets follow the payload layout at six bits a letter: after the
// prefix, letter 1 holds bits 6 to 11, inside the checksum, and letter 7 holds bits 42 to 47,
// inside the claimed length.
const Refusal kRefusals[] = {
    // Cut short.
    {"prefix_only", [](const std::string&) { return std::string(kCodePrefix); }, CodeFault::Damaged, "cut short"},
    {"one_letter", [](const std::string& g) { return g.substr(0, kCodePrefix.size() + 1); }, CodeFault::Damaged, ""},
    {"half", [](const std::string& g) { return g.substr(0, g.size() / 2); }, CodeFault::Damaged, ""},
    {"last_four_lost", [](const std::string& g) { return g.substr(0, g.size() - 4); }, CodeFault::Damaged, "checksum"},
    {"last_one_lost", [](const std::string& g) { return g.substr(0, g.size() - 1); }, CodeFault::Damaged, ""},
    // Changed.
    {"checksum_changed", [](const std::string& g) { return flip(g, kCodePrefix.size() + 1); }, CodeFault::Damaged,
     "checksum"},
    {"length_changed", [](const std::string& g) { return flip(g, kCodePrefix.size() + 7); }, CodeFault::Damaged,
     "checksum"},
    {"middle_changed", [](const std::string& g) { return flip(g, g.size() / 2); }, CodeFault::Damaged, "checksum"},
    {"last_changed", [](const std::string& g) { return flip(g, g.size() - 1); }, CodeFault::Damaged, ""},
    {"padding_added", [](const std::string& g) { return g + "=="; }, CodeFault::Damaged, "letter no code has"},
    {"standard_base64_letters", [](const std::string& g) { return g.substr(0, 10) + "+/" + g.substr(12); },
     CodeFault::Damaged, "letter no code has"},
    {"two_codes_run_together", [](const std::string& g) { return g + g; }, CodeFault::Damaged, ""},
    // Too large.
    {"longer_than_any_code",
     [](const std::string&) { return std::string(kCodePrefix) + std::string(kMaxCodeCharacters + 4, 'A'); },
     CodeFault::TooLong, "longer"},
    {"pasted_book", [](const std::string&) { return std::string(kMaxPastedBytes + 1, ' '); }, CodeFault::TooLong,
     "longer"},
    {"claims_a_huge_record",
     [](const std::string&) { return frame(Helper::Serialize(Personaje("x")), 512u * 1024 * 1024); },
     CodeFault::TooLarge, "larger than any"},
    {"bomb_past_its_claim", [](const std::string&) { return frame(std::string(4 * 1024 * 1024, 'a'), 1000); },
     CodeFault::TooLarge, "more than the record it claims"},
    {"bomb_past_the_limit",
     [](const std::string&) { return frame(std::string(4 * 1024 * 1024, 'a'), std::uint32_t(kMaxRecordBytes)); },
     CodeFault::TooLarge, "more than the record it claims"},
    {"stream_shorter_than_its_claim",
     [](const std::string&) {
       // The stream is whole and its checksum matches, but it unpacks to ten bytes fewer than
       // claimed.
       std::string xml = Helper::Serialize(Personaje("x"));
       return frame(xml, std::uint32_t(xml.size() + 10));
     },
     CodeFault::Damaged, "cut short"},
    {"claims_nothing", [](const std::string&) { return frame("", 0); }, CodeFault::Damaged, "empty"},
    // Made by something else.
    {"empty", [](const std::string&) { return std::string(); }, CodeFault::NotACode, "empty"},
    {"only_spaces", [](const std::string&) { return std::string(" \n\t "); }, CodeFault::NotACode, "empty"},
    {"a_sentence", [](const std::string&) { return std::string("look at my cat girl!"); }, CodeFault::NotACode,
     "starts with"},
    {"an_address", [](const std::string&) { return std::string("https://example.invalid/LF1-abc"); },
     CodeFault::NotACode, "starts with"},
    {"lower_case_prefix", [](const std::string& g) { return "lf1-" + g.substr(kCodePrefix.size()); },
     CodeFault::NotACode, "starts with"},
    {"no_version", [](const std::string& g) { return "LF-" + g.substr(kCodePrefix.size()); }, CodeFault::NotACode,
     "starts with"},
    {"the_xml_itself", [](const std::string&) { return Helper::Serialize(Personaje("Mia")); }, CodeFault::NotACode,
     "starts with"},
    {"newer_version", [](const std::string& g) { return "LF2-" + g.substr(kCodePrefix.size()); },
     CodeFault::NewerVersion, "version 2"},
    {"far_newer_version", [](const std::string& g) { return "LF12-" + g.substr(kCodePrefix.size()); },
     CodeFault::NewerVersion, "version 12"},
    // Reads, but is not a character and nothing else.
    {"a_list_of_texts", [](const std::string&) { return frame(Helper::Serialize(std::vector<std::string>{"a"})); },
     CodeFault::NotACharacter, "not a character record"},
    {"not_xml", [](const std::string&) { return frame("{\"Name\": \"Mia\"}"); }, CodeFault::NotACharacter, ""},
    {"unknown_field", [](const std::string&) { return withXml("<Name>Mia</Name><Monedas>9999</Monedas>"); },
     CodeFault::NotACharacter, "<Monedas>"},
    {"unknown_part_field",
     [](const std::string&) { return withXml("<Elementos><Elemento><Ruta>/etc</Ruta></Elemento></Elementos>"); },
     CodeFault::NotACharacter, "<Ruta>"},
    {"attribute", [](const std::string&) { return withXml("<Name file=\"/tmp/x\">Mia</Name>"); },
     CodeFault::NotACharacter, "attribute"},
    {"field_twice", [](const std::string&) { return withXml("<Name>Mia</Name><Name>Bea</Name>"); },
     CodeFault::NotACharacter, "twice"},
    {"stray_text", [](const std::string&) { return withXml("<Name>Mia</Name>hello"); }, CodeFault::NotACharacter,
     "stray text"},
    {"picture_path",
     [](const std::string&) {
       // The path sits in a field that a part really has, so the value is what gets refused and
       // not an unknown field, as in the Ruta row.
       return withXml("<Elementos><Elemento><Nombre>../../../etc/passwd</Nombre></Elemento></Elementos>");
     },
     CodeFault::NotACharacter, "not a picture or layer name"},
    {"category_path",
     [](const std::string&) {
       // The value begins like the category "ojos" used elsewhere in these tests, so a check of
       // its beginning alone would let it through.
       return withXml("<Elementos><Elemento><Categoria>ojos/../x</Categoria></Elemento></Elementos>");
     },
     CodeFault::NotACharacter, "category"},
    {"layer_path", [](const std::string&) { return withXml("<OrdenPartes><string>C:\\x</string></OrdenPartes>"); },
     CodeFault::NotACharacter, "layer"},
    {"not_a_number", [](const std::string&) { return withXml("<X>NaN</X>"); }, CodeFault::NotACharacter, "finite"},
    {"infinite_colour",
     [](const std::string&) {
       return withXml("<Elementos><Elemento><Color><Color><r>INF</r></Color></Color></Elemento></Elementos>");
     },
     CodeFault::NotACharacter, "finite"},
    {"letters_for_a_number", [](const std::string&) { return withXml("<X>far</X>"); }, CodeFault::NotACharacter,
     "cannot be read"},
    {"too_many_parts",
     [](const std::string&) {
       std::string parts;
       // 65 is one past the limit of 64 named in the message. The parts are empty, so their number
       // is the only thing to object to.
       for (int i = 0; i < 65; ++i) parts += "<Elemento />";
       return withXml("<Elementos>" + parts + "</Elementos>");
     },
     CodeFault::NotACharacter, "more than 64"},
    {"long_text", [](const std::string&) { return withXml("<Resumen>" + std::string(2000, 'a') + "</Resumen>"); },
     CodeFault::NotACharacter, "too long"},
};

class CharacterCodeRefusal : public ::testing::TestWithParam<Refusal> {};

// Builds one bad code and expects decodeCharacter to throw a CodeError. An exception of another
// type is not caught here and fails the test as well.
TEST_P(CharacterCodeRefusal, SaysWhyAndGivesNothing) {
  const Refusal& c = GetParam();
  const std::string good = encodeCharacter(test::dressedCharacter("Sakura"));
  const std::string code = c.make(good);
  try {
    Personaje p = decodeCharacter(code);
    // Reached only when decoding returned a character. The code is cut to 80 characters because
    // some rows build very long ones, and the name is tested before it is dereferenced because a
    // record may have none.
    FAIL() << "read a character " << (p.Name ? *p.Name : "(no name)") << " from " << code.substr(0, 80);
  } catch (const CodeError& e) {
    // Compared as integers so that a mismatch prints two readable numbers, with the message beside
    // them.
    EXPECT_EQ(int(e.fault()), int(c.fault)) << e.what();
    EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    EXPECT_FALSE(describe(e.fault()).empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Codes, CharacterCodeRefusal, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// The encoder applies the refusal too, so a character that decoding would turn away never leaves
// as a code.
TEST(CharacterCode, ARecordThatCouldNotBePastedIsNotMadeIntoACode) {
  Personaje path("Mia");
  // Only the picture name holds a path; the category is an ordinary one.
  path.Elementos = std::vector<Elemento>{Elemento("../x", "ojos", false)};
  try {
    encodeCharacter(path);
    FAIL() << "a record with a path made a code";
  } catch (const CodeError& e) {
    EXPECT_EQ(e.fault(), CodeFault::NotACharacter);
  }
}

// The bytes grow by one at the end of each pass, so pass n tests a length of n, from 0 to 69. That
// covers all three remainders of a division by 3.
TEST(Base64Url, RoundTripsEveryLengthAndRefusesStrayBits) {
  std::vector<std::uint8_t> bytes;
  for (int n = 0; n < 70; ++n) {
    std::string text = toBase64Url(bytes);
    // Four letters carry three bytes, rounded up and without padding: 1 byte gives 6 / 3 = 2
    // letters, 2 bytes give 10 / 3 = 3, and 3 bytes give 14 / 3 = 4.
    EXPECT_EQ(text.size(), (bytes.size() * 4 + 2) / 3);
    auto back = fromBase64Url(text);
    // Has to stop the test on failure, because the next line dereferences the result.
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, bytes);
    // The cast wraps at 256, so the values keep varying: n = 6 gives 233 and n = 7 gives 270,
    // stored as 14.
    bytes.push_back(std::uint8_t(n * 37 + 11));
  }
  EXPECT_FALSE(fromBase64Url("A")) << "one letter left over encodes no byte";
  // Two letters hold 12 bits, 8 for the byte and 4 to spare. B has the value 1, which sets a spare
  // bit; accepting it would let "AA" and "AB" both mean the byte 0.
  EXPECT_FALSE(fromBase64Url("AB")) << "bits past the last byte must be zero";
  EXPECT_TRUE(fromBase64Url("AA"));
}

}  // namespace
}  // namespace lf::codes
