#pragma once
// The texts of one language: fixed-size tables addressed by table name and
// index (DATOS_REGALO[8]). Built whole from the language's data file,
// lang/<code>.json under the resource root; every language has every entry.

#include <array>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lf {

// Language numbers, as stored and as the drop-down lists them.
enum Idioma : int {
  INGLES = 0,
  ESPAÑOL = 1,
  PORTUGUES = 2,
  ARABE = 3,
  CHINO = 4,
  RUSO = 5,
  JAPONES = 6,
};
inline constexpr int kLanguageCount = 7;

struct LanguageInfo {
  int number;
  std::string_view code;  // file name under lang/
  std::string_view name;  // as the drop-down shows it, in the language itself
  bool rightToLeft;
};
// The seven languages in number order.
std::span<const LanguageInfo> languages();

class IDIOMA {
 public:
  // An empty record (every text empty).
  IDIOMA() = default;
  // The record of language `idioma`. A number outside 0-6 gives English; a
  // language file that is missing or damaged is logged and English is used,
  // entry by entry where only some entries are missing.
  explicit IDIOMA(int idioma);

  // Where the language files are (normally <resource root>/lang).
  static void setFolder(std::filesystem::path folder);
  static const std::filesystem::path& folder();

  int idioma = INGLES;  // the language this record holds

  std::array<std::string, 12> DATOS_DE_LAYOUT_EDITOR;
  std::array<std::string, 4> DATOS_DE_CONFIGURACION;
  std::array<std::string, 5> DATOS_DE_TUTORIAL;
  std::array<std::string, 2> TERMS_OF_SERVICE;
  std::array<std::string, 2> CLEAN_SCENE;
  std::array<std::string, 2> CONFIRMATION_PANEL;
  std::array<std::string, 7> CONFIRMATION_PANELNAME_YOUR_CHARACTER;
  std::array<std::string, 2> CONFIRMATION_PANEL_SAVED_CHARACTER;
  std::array<std::string, 2> SAVED_PICTURE;
  std::array<std::string, 2> CLOSE_EDIT_CHARACTER_PANEL;
  std::array<std::string, 2> FULLBODY_FACE;
  std::array<std::string, 4> DATOS_DE_TUTORIAL_SUB;
  std::array<std::string, 2> DATOS_TIENDA;
  std::array<std::string, 9> DATOS_REGALO;
  std::array<std::string, 6> DATOS_MENU;
  std::array<std::string, 4> DATOS_MINIJUEGO_BURBUJAS;
  std::array<std::string, 2> DATOS_MINIJUEGO_MERGE;
  std::array<std::string, 2> DATOS_REVIEW;
  // A write the save store refused: the message's start, then the causes
  // (full disk, read-only folder, store in use).
  std::array<std::string, 4> DATOS_GUARDADO;
  // The character library: the name field's hint, the list's title, the
  // new-character and example cards.
  std::array<std::string, 4> DATOS_BIBLIOTECA;
  // The store, chest, adverts and item shop: messages, tabs, captions and the
  // sample video's lines.
  std::array<std::string, 19> DATOS_ECONOMIA;
  // The editor's menu: its title and entries (1-10, 18, 19), then what a
  // picture that could not be saved, shared or used says (11-17).
  std::array<std::string, 20> MENU_EDITOR;
  // Character codes in the library: the paste button's caption, then what
  // copying and pasting a code tell.
  std::array<std::string, 11> CODIGOS_PERSONAJE;

  // A table by its name, for code and tests that go by name; empty if unknown.
  std::span<const std::string> table(std::string_view name) const;
  // Every table name, in order.
  static std::vector<std::string_view> tableNames();
};

// The problems of one language file against the tables (missing tables,
// entries too few or too many, unknown tables), each as a readable line;
// empty when the file fits exactly.
std::vector<std::string> checkLanguageFile(const std::filesystem::path& file);

}  // namespace lf
