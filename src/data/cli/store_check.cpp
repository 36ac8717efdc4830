/*
 * Decides whether stored values have the form the game expects and explains what is wrong when
 * they do not. The problem functions return nothing for an acceptable value and a message
 * otherwise, so callers can chain them and stop at the first message. checkStore applies them to a
 * whole store in a fixed order: fixed keys, listed characters, remaining keys, then the scene. The
 * later passes parse lists without catching errors and depend on the first pass having marked the
 * unreadable ones as damaged.
 */
#include "data/cli/store_check.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "data/manager/key_table.h"
#include "data/names/nombres.h"
#include "data/xml/helper.h"
#include "data/xml/normalize.h"
#include "data/xml/xml_reader.h"

namespace lf {
namespace {

// Reads `text` as the shape `root` with the type the data manager uses for it
// (a list of names may not hold absent entries). Throws XmlError.
void readAs(std::string_view root, std::string_view text) {
  if (root == "ArrayOfString") {
    Helper::Deserialize<std::vector<std::string>>(text);
  } else {
    normalizeXml(root, text);
  }
}

// Only XmlError becomes a message; other exceptions pass through to the caller.
std::optional<std::string> xmlProblem(std::string_view root, std::string_view text) {
  try {
    readAs(root, text);
    return std::nullopt;
  } catch (const XmlError& error) {
    return std::string(error.what());
  }
}

std::optional<std::string> timeStampProblem(std::string_view text) {
  std::uint64_t ticks = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), ticks);
  // Both tests are needed: "12 " fails on its space, while 18446744073709551616 is all digits but
  // one too large for 64 bits and fails through ec.
  bool digitsOnly = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!digitsOnly || ec != std::errc() || end != text.data() + text.size()) {
    return "not a time stamp (unsigned decimal ticks): \"" + std::string(text) + "\"";
  }
  return std::nullopt;
}

// Null means the value is an integer. The pointer refers into the value and lasts only as long as
// it does.
const std::string* textOf(const StoreValue& value) { return std::get_if<std::string>(&value); }

}  // namespace

std::optional<std::string> fixedKeyProblem(std::string_view key, const StoreValue& value) {
  const KeySpec* spec = findFixedKey(key);
  // No result here means that no fixed rule applies to the key, not that its value was examined.
  if (spec == nullptr) return std::nullopt;
  const std::string* text = textOf(value);
  if (spec->form == ValueForm::NativeInt) {
    if (text) return std::string("holds a text, but the game stores an integer here");
    return std::nullopt;
  }
  // From here on the form is some kind of text, so the cases below can use the pointer.
  if (!text) return std::string("holds an integer, but the game stores a text here");
  switch (spec->form) {
    case ValueForm::TimeStamp:
      return timeStampProblem(*text);
    case ValueForm::Xml:
      return xmlProblem(spec->root, *text);
    default:
      return std::nullopt;
  }
}

std::optional<std::string> listedNameProblem(const std::string& name) {
  const biblioteca::Rechazo porque = biblioteca::rechazoDe(name);
  if (porque == biblioteca::Rechazo::Ninguno) return std::nullopt;
  // A fixed key gets its own wording: the name is already taken by other data of the game.
  if (porque == biblioteca::Rechazo::ClaveFija) return "lists \"" + name + "\", the name of a fixed key, as a character";
  return "lists \"" + name + "\" as a character, but the name " + std::string(biblioteca::porQue(porque)) +
         ", so the game skips it";
}

// Judges the key a record is stored under, whereas listedNameProblem judges an entry of the list;
// the rule is the same and only the message differs.
std::optional<std::string> characterKeyProblem(const std::string& key) {
  const biblioteca::Rechazo porque = biblioteca::rechazoDe(key);
  if (porque == biblioteca::Rechazo::Ninguno) return std::nullopt;
  return "holds a character, but the game cannot name a character \"" + key + "\": the name " +
         std::string(biblioteca::porQue(porque));
}

std::optional<std::string> duplicateProblem(const std::vector<std::string>& names) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Looks for the name among the entries before it. For A, B, A the third finds the first and is
    // reported; later repeats are not looked for.
    if (std::find(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(i), names[i]) !=
        names.begin() + static_cast<std::ptrdiff_t>(i)) {
      return "lists \"" + names[i] + "\" twice";
    }
  }
  return std::nullopt;
}

bool holdsACharacter(const StoreValue& value) {
  const std::string* text = textOf(value);
  if (!text) return false;
  // Text whose root can be read is settled here. The rest of the function works on plain
  // characters, so that a broken record is reported as a damaged character and not passed over as
  // ordinary text.
  if (xmlread::rootNameOf(*text) == "Personaje") return true;
  // A damaged record still starts as one, after its declaration.
  std::string_view rest(*text);
  if (rest.substr(0, 5) == "<?xml") {
    auto end = rest.find("?>");
    // A declaration that never closes leaves nothing to look at, and the answer becomes false.
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 2);
  }
  auto start = rest.find_first_not_of(" \t\r\n");
  if (start == std::string_view::npos) return false;
  rest = rest.substr(start);
  // "<Personaje" is 10 characters long, and the next one must end the name: "<Personaje>" counts,
  // "<Personajes>" does not. Text cut off right after the name counts too.
  return rest.substr(0, 10) == "<Personaje" && (rest.size() == 10 || std::string_view(" />\t\r\n").find(rest[10]) !=
                                                                           std::string_view::npos);
}

std::optional<std::string> characterProblem(const StoreValue& value) {
  const std::string* text = textOf(value);
  if (!text) return std::string("holds an integer, but a saved character is an XML text");
  return xmlProblem("Personaje", *text);
}

std::string describeKind(const StoreValue& value) {
  const std::string* text = textOf(value);
  if (!text) return "int";
  // Text without a recognised XML shape falls through to plain "text".
  if (auto shape = detectXmlShape(*text)) return "xml " + *shape;
  return "text";
}

CheckReport checkStore(SaveStore& store) {
  CheckReport report;
  auto note = [&](std::string_view key, const std::optional<std::string>& problem) {
    // Counts a value as checked whether or not it has a problem. Problems pushed straight into the
    // report below concern values or lists already counted.
    ++report.checked;
    if (problem) report.damaged.push_back({std::string(key), *problem});
  };
  // Guards the later passes: a key found damaged may hold an integer or unreadable XML, and
  // parsing it again would fail.
  auto damagedAlready = [&](std::string_view key) {
    return std::any_of(report.damaged.begin(), report.damaged.end(), [&](const auto& d) { return d.key == key; });
  };

  for (const auto& spec : fixedKeys()) {
    // An absent fixed key is no problem and is not counted.
    if (auto value = store.get(spec.key)) note(spec.key, fixedKeyProblem(spec.key, *value));
  }

  // Saved characters, as listed under "personajes".
  std::vector<std::string> listed;
  if (auto list = store.get("personajes"); list && !damagedAlready("personajes")) {
    listed = Helper::Deserialize<std::vector<std::string>>(*textOf(*list));
    // A repeated name is reported, but the list is still readable, so its characters are checked
    // all the same.
    if (auto twice = duplicateProblem(listed)) report.damaged.push_back({"personajes", *twice});
    for (const auto& name : listed) {
      if (auto problem = listedNameProblem(name)) {
        report.damaged.push_back({"personajes", *problem});
        // A refused name is not looked up: it may be a fixed key, whose value would then be judged
        // as a character.
        continue;
      }
      if (auto value = store.get(name)) {
        // Only the record's content is judged here, as its name passed just above.
        note(name, characterProblem(*value));
      } else if (std::find(report.missingCharacters.begin(), report.missingCharacters.end(), name) ==
                 report.missingCharacters.end()) {
        // The search before this keeps a missing character that is listed twice from being noted
        // twice.
        report.missingCharacters.push_back(name);
      }
    }
  }

  // Every other key: a saved character that the list does not name is a
  // record the library cannot show (and a save under its name would find it
  // taken).
  for (const auto& key : store.keys()) {
    // Fixed keys and listed names were dealt with above. When the list itself is absent or
    // damaged, `listed` is empty and all saved characters come through here as unlisted.
    if (findFixedKey(key.key) != nullptr || std::find(listed.begin(), listed.end(), key.key) != listed.end()) continue;
    auto value = store.get(key.key);
    if (!value || !holdsACharacter(*value)) continue;
    report.unlistedRecords.push_back(key.key);
    auto problem = characterKeyProblem(key.key);
    // The name's problem comes first; the content is read only when the name is acceptable, so a
    // record adds one problem at most.
    if (!problem) problem = characterProblem(*value);
    note(key.key, problem);
  }

  // The scene's names and positions are read together.
  auto names = store.get("personajesString_escena");
  auto places = store.get("personajesVector3_escena");
  if (names && !damagedAlready("personajesString_escena") && !damagedAlready("personajesVector3_escena")) {
    auto nameList = Helper::Deserialize<std::vector<std::string>>(*textOf(*names));
    // Absent positions count as none, so a scene with names alone is damaged.
    std::size_t placeCount = places ? Helper::Deserialize<std::vector<Vector3>>(*textOf(*places)).size() : 0;
    // Three names with two positions leave one character without a place. Spare positions are
    // accepted.
    if (placeCount < nameList.size()) {
      report.damaged.push_back({"personajesVector3_escena", std::to_string(nameList.size()) + " scene names but " +
                                                                std::to_string(placeCount) + " positions"});
    }
    // Unlike duplicateProblem, this goes on after a find: a name placed three times is reported
    // twice.
    for (std::size_t i = 0; i < nameList.size(); ++i) {
      if (std::find(nameList.begin(), nameList.begin() + static_cast<std::ptrdiff_t>(i), nameList[i]) !=
          nameList.begin() + static_cast<std::ptrdiff_t>(i)) {
        report.damaged.push_back({"personajesString_escena", "the character \"" + nameList[i] + "\" is placed twice"});
      }
    }
  }
  return report;
}

}  // namespace lf
