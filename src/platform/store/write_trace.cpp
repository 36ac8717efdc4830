/*
 * Turns store changes and durable file writes into single log lines and turns such lines back into
 * events. text() and parse() mirror each other: prefix, verb, hash, then the escaped name, so a
 * change to one must be matched in the other. The verb carries both the target and the durable
 * flag.
 */
#include "platform/store/write_trace.h"

#include <cstdio>

#include "platform/services/durable_file.h"
#include "platform/services/log.h"

namespace lf::writetrace {
namespace {

constexpr std::string_view kPrefix = "write trace: ";

std::string fnv(std::string_view tag, std::span<const std::uint8_t> bytes) {
  std::uint64_t h = 1469598103934665603ull;
  auto mix = [&h](std::uint8_t b) {
    h ^= b;
    h *= 1099511628211ull;
  };
  // The tag is mixed in ahead of the data, so the number 5 and the text "5" are hashed as "int:5"
  // and "text:5" and do not pass for the same value.
  for (char c : tag) mix(std::uint8_t(c));
  for (std::uint8_t b : bytes) mix(b);
  // Sixteen hex digits and the terminator; leading zeros keep the width fixed.
  char out[17];
  std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
  return out;
}

// Keys and file names on one line: controls and the backslash escaped.
std::string escaped(std::string_view name) {
  std::string out;
  for (unsigned char c : name) {
    if (c == '\\') out += "\\\\";
    else if (c == '\n') out += "\\n";
    else if (c < 0x20 || c == 0x7f) {
      // Backslash, x, two digits and the terminator: a tab becomes \x09. Bytes from 0x80 up are
      // not escaped, so UTF-8 names stay readable.
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      out += hex;
    } else out += char(c);
  }
  return out;
}

std::optional<std::string> unescaped(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    // A backslash with nothing after it cannot come from escaped(), so the whole name is refused.
    if (++i >= text.size()) return std::nullopt;
    if (text[i] == '\\') out += '\\';
    else if (text[i] == 'n') out += '\n';
    else if (text[i] == 'x' && i + 2 < text.size()) {
      out += char(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
      // Stops on the second digit; the loop's own step then moves past it.
      i += 2;
    } else return std::nullopt;
  }
  return out;
}

const char* verb(const Event& e) {
  if (e.target == Target::Key) return e.durable ? "stored" : "storing";
  return e.durable ? "wrote" : "writing";
}

}  // namespace

std::string hashOf(const std::optional<StoreValue>& value) {
  if (!value) return "absent";
  if (const auto* i = std::get_if<std::int32_t>(&*value)) {
    std::string digits = std::to_string(*i);
    return fnv("int:", std::span(reinterpret_cast<const std::uint8_t*>(digits.data()), digits.size()));
  }
  const std::string& t = std::get<std::string>(*value);
  return fnv("text:", std::span(reinterpret_cast<const std::uint8_t*>(t.data()), t.size()));
}

std::string hashOf(std::span<const std::uint8_t> bytes) { return fnv("file:", bytes); }

std::string text(const Event& event) {
  return std::string(kPrefix) + verb(event) + " " + event.hash + " " + escaped(event.name);
}

std::optional<Event> parse(std::string_view line) {
  // Searched for anywhere in the line, so a level printed ahead of it does no harm.
  std::size_t at = line.find(kPrefix);
  if (at == std::string_view::npos) return std::nullopt;
  std::string_view rest = line.substr(at + kPrefix.size());
  std::size_t space = rest.find(' ');
  if (space == std::string_view::npos) return std::nullopt;
  std::string_view word = rest.substr(0, space);
  rest.remove_prefix(space + 1);
  space = rest.find(' ');
  if (space == std::string_view::npos) return std::nullopt;
  Event e;
  if (word == "storing" || word == "stored") e.target = Target::Key;
  else if (word == "writing" || word == "wrote") e.target = Target::File;
  else return std::nullopt;
  e.durable = word == "stored" || word == "wrote";
  e.hash = std::string(rest.substr(0, space));
  // The name comes last and takes the rest of the line, so it may hold spaces: "write trace:
  // stored absent a b" gives the hash "absent" and the name "a b".
  std::optional<std::string> name = unescaped(rest.substr(space + 1));
  if (!name) return std::nullopt;
  e.name = std::move(*name);
  return e;
}

void traceFileWrites(const std::filesystem::path& dataFolder) {
  // The folder is captured by value because the witness is called long after this function has
  // returned.
  setDurableWriteWitness([dataFolder](const std::filesystem::path& file,
                                      std::optional<std::span<const std::uint8_t>> bytes, bool durable) {
    std::error_code ec;
    std::filesystem::path inside = std::filesystem::relative(file, dataFolder, ec);
    // Falls back to the full path when no relative one can be made. generic_string() writes
    // forward slashes on every platform.
    std::string name = ec || inside.empty() ? file.string() : inside.generic_string();
    log::debug(text({Target::File, durable, bytes ? hashOf(*bytes) : std::string("absent"), name}));
  });
}

}  // namespace lf::writetrace
