/*
 * Turns the entries of a store into JSON text and back, and moves that text to and from a file. On
 * the way out each value is tagged "int" or "text" and the complete text goes to one durable
 * write. On the way in the whole file is loaded, then the format name, the version and each entry
 * are checked before the list is returned. Strings that JSON cannot carry take a detour through
 * base64 in both directions. Content that breaks the format is reported as StoreFileError: the
 * parser names the entry or key, and the file functions put the path in front.
 */
#include "data/cli/store_file.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "data/xml/xml_chars.h"

#include "platform/services/durable_file.h"

namespace lf {
namespace {

using nlohmann::json;

// Written into each export and compared on reading, so changing this or the version makes exports
// already made unreadable.
constexpr const char* kFormat = "lanternfay-save";
constexpr int kVersion = 1;

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Packs three bytes into 24 bits and cuts them into four letters of six bits. Bytes missing at the
// end count as zero and their letters become "=": the single byte 0xFF gives 63 and 48, which is
// "/w==".
std::string toBase64(std::string_view bytes) {
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    std::uint32_t chunk = static_cast<unsigned char>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) chunk |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) chunk |= static_cast<unsigned char>(bytes[i + 2]);
    out += kBase64[(chunk >> 18) & 63];
    out += kBase64[(chunk >> 12) & 63];
    out += i + 1 < bytes.size() ? kBase64[(chunk >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kBase64[chunk & 63] : '=';
  }
  return out;
}

// The strict inverse of toBase64: white space, a foreign letter or a length that is not a multiple
// of four gives nothing. Empty text is valid and gives an empty string.
std::optional<std::string> fromBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::string out;
  for (std::size_t i = 0; i < text.size(); i += 4) {
    std::uint32_t chunk = 0;
    int padding = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      char c = text[i + k];
      // The length 64 leaves out the array's closing zero, so a NUL in the text does not count as
      // a letter.
      const char* at = std::char_traits<char>::find(kBase64, 64, c);
      // "=" may stand only in the last two places of the last group, and once one is seen a letter
      // after it is refused: "QQ=A" fails, "QQ==" passes.
      if (c == '=' && i + 4 == text.size() && k >= 2) {
        ++padding;
      } else if (at == nullptr || padding > 0) {
        return std::nullopt;
      }
      chunk = (chunk << 6) | (at ? static_cast<std::uint32_t>(at - kBase64) : 0);
    }
    out += static_cast<char>((chunk >> 16) & 0xFF);
    // Each "=" takes one byte off the group: "/w==" has padding 2 and yields only 0xFF.
    if (padding < 2) out += static_cast<char>((chunk >> 8) & 0xFF);
    if (padding < 1) out += static_cast<char>(chunk & 0xFF);
  }
  return out;
}

// Puts `text` under `name`, or base64 under `name` + "Base64" when not UTF-8.
void putText(json& object, const std::string& name, const std::string& text) {
  // dump() throws on a string that is not UTF-8, so such bytes must be coded before they enter the
  // JSON.
  if (xmlchars::isValidUtf8(text)) {
    object[name] = text;
  } else {
    object[name + "Base64"] = toBase64(text);
  }
}

// The inverse of putText. The plain name wins if both forms are present, and `where` opens each
// error message.
std::string takeText(const json& object, const std::string& name, const std::string& where) {
  if (auto plain = object.find(name); plain != object.end()) {
    if (!plain->is_string()) throw StoreFileError(where + ": \"" + name + "\" is not a text");
    return plain->get<std::string>();
  }
  if (auto coded = object.find(name + "Base64"); coded != object.end()) {
    auto bytes = coded->is_string() ? fromBase64(coded->get<std::string>()) : std::nullopt;
    if (!bytes) throw StoreFileError(where + ": \"" + name + "Base64\" is not base64 text");
    return *bytes;
  }
  throw StoreFileError(where + ": no \"" + name + "\"");
}

StoreEntry parseEntry(const json& item, std::size_t index) {
  // Counted from 1 for the reader of the message; the key joins it as soon as it is known.
  std::string where = "entry " + std::to_string(index + 1);
  if (!item.is_object()) throw StoreFileError(where + ": not an object");
  std::string key = takeText(item, "key", where);
  where += " (key \"" + key + "\")";
  auto kind = item.find("kind");
  if (kind == item.end() || !kind->is_string()) throw StoreFileError(where + ": no \"kind\"");
  if (*kind == "int") {
    auto value = item.find("value");
    if (value == item.end() || !value->is_number_integer()) throw StoreFileError(where + ": \"value\" is not an integer");
    auto number = value->get<std::int64_t>();
    // An unsigned number above the 64-bit signed range would turn negative in the line above:
    // 18446744073709551615 would become -1 and pass. It is replaced by a value that the range test
    // below refuses.
    if (value->is_number_unsigned() && value->get<std::uint64_t>() > std::numeric_limits<std::int32_t>::max()) {
      number = std::numeric_limits<std::int64_t>::max();
    }
    if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max()) {
      throw StoreFileError(where + ": " + value->dump() + " does not fit in 32 bits");
    }
    return {std::move(key), StoreValue(static_cast<std::int32_t>(number))};
  }
  if (*kind == "text") return {std::move(key), StoreValue(takeText(item, "value", where))};
  throw StoreFileError(where + ": unknown kind " + kind->dump());
}

}  // namespace

std::string storeFileText(const std::vector<StoreEntry>& entries) {
  json list = json::array();
  for (const auto& entry : entries) {
    json item = json::object();
    putText(item, "key", entry.key);
    if (const auto* number = std::get_if<std::int32_t>(&entry.value)) {
      item["kind"] = "int";
      item["value"] = *number;
    } else {
      item["kind"] = "text";
      putText(item, "value", std::get<std::string>(entry.value));
    }
    list.push_back(std::move(item));
  }
  // json sorts the names of an object, so "entries" comes out before "format". Reading looks
  // fields up by name and does not depend on the order.
  json file = {{"format", kFormat}, {"version", kVersion}, {"entries", std::move(list)}};
  return file.dump(2) + "\n";
}

std::vector<StoreEntry> parseStoreFile(const std::string& text) {
  json file;
  try {
    file = json::parse(text);
  } catch (const json::exception& error) {  // parse errors, and numbers too large (out_of_range)
    throw StoreFileError(std::string("not JSON: ") + error.what());
  }
  // value() throws on anything but an object, so is_object() must come first. A missing "format"
  // becomes null, which equals no text.
  if (!file.is_object() || file.value("format", json()) != kFormat) {
    throw StoreFileError("not a lanternfay-save export (no \"format\": \"lanternfay-save\")");
  }
  auto version = file.find("version");
  // 1.0 would compare equal to 1, so the integer test is what keeps it out.
  if (version == file.end() || !version->is_number_integer() || *version != kVersion) {
    throw StoreFileError("unsupported export version " + (version == file.end() ? "(none)" : version->dump()));
  }
  auto list = file.find("entries");
  if (list == file.end() || !list->is_array()) throw StoreFileError("no \"entries\" list");

  std::vector<StoreEntry> entries;
  std::set<std::string> seen;
  for (std::size_t i = 0; i < list->size(); ++i) {
    auto entry = parseEntry((*list)[i], i);
    // Keys are compared after decoding, so "key": "A" and "keyBase64": "QQ==" collide. The insert
    // copies the key and must stay ahead of the move below.
    if (!seen.insert(entry.key).second) throw StoreFileError("the key \"" + entry.key + "\" appears twice");
    entries.push_back(std::move(entry));
  }
  return entries;
}

void writeStoreFile(const std::filesystem::path& file, const std::vector<StoreEntry>& entries) {
  std::string why;
  if (!writeFileDurably(file, storeFileText(entries), &why))
    throw StoreFileError("\"" + file.string() + "\": cannot be written (" + why + ")");
}

std::vector<StoreEntry> readStoreFile(const std::filesystem::path& file) {
  // Some platforms let a folder be opened as a stream, which would then look like an empty file.
  if (std::filesystem::is_directory(file)) throw StoreFileError("\"" + file.string() + "\": is a folder");
  std::ifstream in(file, std::ios::binary);
  if (!in) throw StoreFileError("\"" + file.string() + "\": cannot be opened");
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  try {
    return parseStoreFile(text);
  } catch (const StoreFileError& error) {
    // Rethrown with the path in front, since the parser knows only the text.
    throw StoreFileError("\"" + file.string() + "\": " + error.what());
  }
}

}  // namespace lf
