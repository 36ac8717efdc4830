/*
 * Loads the game's texts for one language into a record of named tables. The constructor fills the
 * record from the English file, then lays the chosen language over it, and finally puts the
 * contact address into the terms. slotsOf is the one list that ties table names to fields;
 * loading, lookup by name and the check of language files all go through it, so a new table has to
 * be added there.
 */
#include "i18n/idioma.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <type_traits>

#include "platform/config/settings.h"
#include "platform/services/log.h"

namespace lf {
namespace {

// Indexed directly by language number, so entry i has to be language i. The code is also the file
// name: "es" is read from es.json.
constexpr LanguageInfo kLanguages[] = {
    {INGLES, "en", "English", false},   {ESPAÑOL, "es", "Español", false}, {PORTUGUES, "pt", "Português", false},
    {ARABE, "ar", "العربية", true},     {CHINO, "zh", "中文", false},       {RUSO, "ru", "Русский", false},
    {JAPONES, "ja", "日本語", false},
};

// The contact address the terms name; the text holds "{contact_email}".
constexpr std::string_view kContactPlaceholder = "{contact_email}";
constexpr std::string_view kContactSetting = "contact_email";
constexpr std::string_view kContactDefault = "hello@lanternfay.invalid";

// One table of a record by name; Text is std::string or const std::string.
template <typename Text>
struct TableSlot {
  // The span points into the record it was made from, so a slot must not outlive that record. The
  // name is a literal and stays valid.
  std::string_view name;
  std::span<Text> entries;
};

// The record's tables by name, in order (writable for a record, read-only for
// a const one).
template <typename Record>
auto slotsOf(Record& r) {
  using Text = std::conditional_t<std::is_const_v<Record>, const std::string, std::string>;
  return std::vector<TableSlot<Text>>{
      {"DATOS_DE_LAYOUT_EDITOR", r.DATOS_DE_LAYOUT_EDITOR},
      {"DATOS_DE_CONFIGURACION", r.DATOS_DE_CONFIGURACION},
      {"DATOS_DE_TUTORIAL", r.DATOS_DE_TUTORIAL},
      {"TERMS_OF_SERVICE", r.TERMS_OF_SERVICE},
      {"CLEAN_SCENE", r.CLEAN_SCENE},
      {"CONFIRMATION_PANEL", r.CONFIRMATION_PANEL},
      {"CONFIRMATION_PANELNAME_YOUR_CHARACTER", r.CONFIRMATION_PANELNAME_YOUR_CHARACTER},
      {"CONFIRMATION_PANEL_SAVED_CHARACTER", r.CONFIRMATION_PANEL_SAVED_CHARACTER},
      {"SAVED_PICTURE", r.SAVED_PICTURE},
      {"CLOSE_EDIT_CHARACTER_PANEL", r.CLOSE_EDIT_CHARACTER_PANEL},
      {"FULLBODY_FACE", r.FULLBODY_FACE},
      {"DATOS_DE_TUTORIAL_SUB", r.DATOS_DE_TUTORIAL_SUB},
      {"DATOS_TIENDA", r.DATOS_TIENDA},
      {"DATOS_REGALO", r.DATOS_REGALO},
      {"DATOS_MENU", r.DATOS_MENU},
      {"DATOS_MINIJUEGO_BURBUJAS", r.DATOS_MINIJUEGO_BURBUJAS},
      {"DATOS_MINIJUEGO_MERGE", r.DATOS_MINIJUEGO_MERGE},
      {"DATOS_REVIEW", r.DATOS_REVIEW},
      {"DATOS_GUARDADO", r.DATOS_GUARDADO},
      {"DATOS_BIBLIOTECA", r.DATOS_BIBLIOTECA},
      {"DATOS_ECONOMIA", r.DATOS_ECONOMIA},
      {"MENU_EDITOR", r.MENU_EDITOR},
      {"CODIGOS_PERSONAJE", r.CODIGOS_PERSONAJE},
  };
}

std::filesystem::path& languageFolder() {
  // One folder shared by all records. A change affects only records built and files looked up
  // afterwards.
  static std::filesystem::path folder = "assets/lang";
  return folder;
}

// Indexes without a range check; the constructor brings the number into range before calling.
std::filesystem::path fileOf(int idioma) {
  return languageFolder() / (std::string(kLanguages[idioma].code) + ".json");
}

// The file's tables, or nothing (logged) when it cannot be read.
std::optional<nlohmann::json> readTables(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    log::error("language file ", file.string(), " cannot be opened");
    return std::nullopt;
  }
  // With exceptions turned off, a syntax error comes back as a discarded value, which the next
  // test has to catch before it looks for "tables".
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("tables") || !doc["tables"].is_object()) {
    log::error("language file ", file.string(), " is not a language file (no \"tables\" object)");
    return std::nullopt;
  }
  return doc["tables"];
}

// Fills what `tables` has; returns how many entries it lacked.
int fill(IDIOMA& record, const nlohmann::json& tables) {
  int missing = 0;
  for (auto& slot : slotsOf(record)) {
    const nlohmann::json* table = tables.contains(slot.name) ? &tables[std::string(slot.name)] : nullptr;
    for (std::size_t i = 0; i < slot.entries.size(); ++i) {
      if (table && table->is_array() && i < table->size() && (*table)[i].is_string()) {
        slot.entries[i] = (*table)[i].get<std::string>();
      } else {
        ++missing;
      }
    }
  }
  return missing;
}

void replaceAll(std::string& text, std::string_view what, std::string_view with) {
  // The search goes on behind the inserted text, so a replacement that holds the placeholder
  // itself does not loop. `what` must not be empty, since an empty text is found at every
  // position.
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
}

}  // namespace

std::span<const LanguageInfo> languages() { return kLanguages; }

void IDIOMA::setFolder(std::filesystem::path folder) { languageFolder() = std::move(folder); }
const std::filesystem::path& IDIOMA::folder() { return languageFolder(); }

IDIOMA::IDIOMA(int requested) {
  if (requested < 0 || requested >= kLanguageCount) {
    log::warn("language number ", requested, " is not one of 0-6; English is shown");
    requested = INGLES;
  }
  // Holds the number in use, which is English when the requested one was out of range.
  idioma = requested;
  // English first, so an entry the chosen language lacks still reads.
  std::optional<nlohmann::json> english = readTables(fileOf(INGLES));
  if (english) fill(*this, *english);
  if (requested != INGLES) {
    std::optional<nlohmann::json> own = readTables(fileOf(requested));
    if (!own) {
      log::error("the texts of ", kLanguages[requested].name, " cannot be read; English is shown");
    } else if (int missing = fill(*this, *own); missing > 0) {
      log::error("language file ", fileOf(requested).string(), " lacks ", missing, " entries; English is shown for them");
    }
  }
  std::string contact = Settings::current().text(kContactSetting, kContactDefault);
  // Done after both fills, because the second one can overwrite the terms and bring the
  // placeholder back.
  for (auto& entry : TERMS_OF_SERVICE) replaceAll(entry, kContactPlaceholder, contact);
}

// The span looks into this record and is valid only as long as it lives. An unknown name gives an
// empty span, which checkLanguageFile uses as its test.
std::span<const std::string> IDIOMA::table(std::string_view name) const {
  for (const auto& slot : slotsOf(*this)) {
    if (slot.name == name) return slot.entries;
  }
  return {};
}

std::vector<std::string_view> IDIOMA::tableNames() {
  IDIOMA empty;
  std::vector<std::string_view> names;
  // The names are literals, so they may be returned although the record they were listed from ends
  // here.
  for (const auto& slot : slotsOf(empty)) names.push_back(slot.name);
  return names;
}

// Gathers the problems it finds instead of stopping at the first; an empty list means the file
// fits. Only a file that cannot be read ends the check early.
std::vector<std::string> checkLanguageFile(const std::filesystem::path& file) {
  std::vector<std::string> problems;
  std::optional<nlohmann::json> tables = readTables(file);
  if (!tables) return {file.string() + ": cannot be read as a language file"};
  // A blank record supplies the expected tables and their sizes.
  IDIOMA shape;
  for (const auto& slot : slotsOf(shape)) {
    std::string name(slot.name);
    if (!tables->contains(name)) {
      problems.push_back(name + ": missing");
      continue;
    }
    const auto& table = (*tables)[name];
    if (!table.is_array()) {
      problems.push_back(name + ": not a list of texts");
      continue;
    }
    // A wrong count does not end the check of this table; the entries that are there are still
    // looked at one by one.
    if (table.size() != slot.entries.size()) {
      problems.push_back(name + ": " + std::to_string(table.size()) + " entries, expected " +
                         std::to_string(slot.entries.size()));
    }
    for (std::size_t i = 0; i < table.size(); ++i) {
      if (!table[i].is_string()) problems.push_back(name + "[" + std::to_string(i) + "]: not a text");
      else if (table[i].get<std::string>().empty()) problems.push_back(name + "[" + std::to_string(i) + "]: empty");
    }
  }
  // The opposite direction: names in the file that the record does not know, such as a misspelt
  // table, which loading would silently ignore.
  for (const auto& [name, value] : tables->items()) {
    if (shape.table(name).empty()) problems.push_back(name + ": not a table of the game");
  }
  return problems;
}

}  // namespace lf
