// The language tables: every language has every entry, the quoted texts are
// as the game shows them, and damaged or missing files fall back to English.

#include "i18n/idioma.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/config/settings.h"
#include "platform/core/utf8.h"
#include "platform/services/log.h"

namespace lf {
namespace {

namespace fs = std::filesystem;

// The tables in the source tree, so a mistake in a translation fails here directly.
const fs::path kTrackedFolder = fs::path(LF_TEST_SOURCE_ROOT) / "assets" / "lang";

// The last test points the static folder at damaged files, so each test sets the tracked folder
// and empty settings again before it starts.
class Idioma : public ::testing::Test {
 protected:
  void SetUp() override {
    log::setStderr(false);
    IDIOMA::setFolder(kTrackedFolder);
    Settings::setCurrent({});
  }
};

TEST_F(Idioma, EveryLanguageHasExactlyEveryEntry) {
  for (const auto& language : languages()) {
    fs::path file = kTrackedFolder / (std::string(language.code) + ".json");
    // The checker returns a list of problems, joined here so that one run shows all the faults of
    // a file.
    auto problems = checkLanguageFile(file);
    std::string all;
    for (const auto& p : problems) all += "\n  " + p;
    EXPECT_TRUE(problems.empty()) << file << all;
  }
}

TEST_F(Idioma, QuotedTextsAreThoseTheGameShows) {
  struct Case {
    int idioma;
    std::string table;
    std::size_t entry;
    std::string text;
  };
  // Line breaks and the spaces around them are part of the texts and must match exactly.
  const Case cases[] = {
      {INGLES, "DATOS_REGALO", 8, "WORD NOT VALID"},
      {INGLES, "DATOS_DE_LAYOUT_EDITOR", 8, "TOUCH TO MOVE"},
      {INGLES, "CONFIRMATION_PANELNAME_YOUR_CHARACTER", 2, "Empty names or special chars are not allowed"},
      {INGLES, "CONFIRMATION_PANEL_SAVED_CHARACTER", 0, "CHARACTER SAVED!"},
      {INGLES, "DATOS_DE_TUTORIAL", 4, "-Press  the item you wish to delete \n-Drag the item to the can"},
      {INGLES, "DATOS_MINIJUEGO_BURBUJAS", 3, "Unlock at least 50 items\n of the previous world"},
      {ESPAÑOL, "DATOS_DE_LAYOUT_EDITOR", 10, "PANTALLA \n COMPLETA"},
      {PORTUGUES, "DATOS_DE_LAYOUT_EDITOR", 10, "TELA \n COMPLETA"},
      {JAPONES, "DATOS_DE_LAYOUT_EDITOR", 9, "MENU"},
      {JAPONES, "DATOS_DE_LAYOUT_EDITOR", 10, "FULL SCREEN"},
      {JAPONES, "DATOS_DE_LAYOUT_EDITOR", 11, "STORE"},
  };
  for (const Case& c : cases) {
    IDIOMA record(c.idioma);
    auto table = record.table(c.table);
    // Stops the test before an entry past the end of a short table is read.
    ASSERT_LT(c.entry, table.size()) << c.table;
    EXPECT_EQ(table[c.entry], c.text) << c.idioma << " " << c.table << "[" << c.entry << "]";
  }
}

TEST_F(Idioma, ZoomToggleLabelsInEveryLanguage) {
  // Rows follow the language numbers, so row 0 is English and row 6 Japanese; column 0 is the
  // whole body and column 1 the face.
  const std::array<std::array<std::string, 2>, kLanguageCount> expected = {{
      {"FULLBODY", "FACE"}, {"CUERPO", "CARA"}, {"corpo", "rosto"}, {"الجسم", "وجه"},
      {"身体", "脸"}, {"ТЕЛО", "ЛИЦО"}, {"体", "顔"},
  }};
  for (int i = 0; i < kLanguageCount; ++i) {
    IDIOMA record(i);
    EXPECT_EQ(record.FULLBODY_FACE[0], expected[i][0]) << i;
    EXPECT_EQ(record.FULLBODY_FACE[1], expected[i][1]) << i;
  }
}

// A text of a language that is still English (or otherwise not written in the
// language's script) is an untranslated entry.
TEST_F(Idioma, TextsAreWrittenInTheirOwnScript) {
  // A script with one range leaves the second at 0 to 0, which matches only code point 0 and so
  // adds no letters.
  struct Script {
    int idioma;
    char32_t from, to;       // a range the script's letters fall in
    char32_t from2 = 0, to2 = 0;
  };
  // Only languages with a script of their own are listed: Spanish and Portuguese share the Latin
  // letters with English, so this check could not tell them apart.
  const Script scripts[] = {
      {ARABE, 0x0600, 0x06FF},
      {CHINO, 0x4E00, 0x9FFF},
      {RUSO, 0x0400, 0x04FF},
      {JAPONES, 0x3040, 0x30FF, 0x4E00, 0x9FFF},  // kana or kanji
  };
  for (const Script& script : scripts) {
    IDIOMA record(script.idioma);
    for (auto name : IDIOMA::tableNames()) {
      auto table = record.table(name);
      for (std::size_t i = 0; i < table.size(); ++i) {
        // Entries 9 to 11 are "MENU", "FULL SCREEN" and "STORE", as the quoted texts above
        // require.
        if (script.idioma == JAPONES && name == "DATOS_DE_LAYOUT_EDITOR" && i >= 9) continue;  // kept in English
        bool inScript = false;
        // One character in range is enough, so digits, spaces and Latin words may stand beside it.
        // For "ЛИЦО" the first letter, 0x041B, already falls in 0x0400 to 0x04FF.
        for (char32_t cp : decodeUtf8(table[i])) {
          inScript |= (cp >= script.from && cp <= script.to) || (cp >= script.from2 && cp <= script.to2);
        }
        EXPECT_TRUE(inScript) << "language " << script.idioma << " " << name << "[" << i << "]: " << table[i];
      }
    }
  }
}

TEST_F(Idioma, PicturesAlbumAndContactAddress) {
  // Set before the records are built, since the address is looked for in the finished text of each
  // record.
  Settings::setCurrent(Settings::parse("contact_email = makers@example.org\n", "test"));
  for (int i = 0; i < kLanguageCount; ++i) {
    IDIOMA record(i);
    EXPECT_NE(record.SAVED_PICTURE[1].find("lanternfay"), std::string::npos) << i;
    EXPECT_EQ(record.SAVED_PICTURE[1].find("velvetkit"), std::string::npos) << i;
    EXPECT_NE(record.TERMS_OF_SERVICE[1].find("makers@example.org"), std::string::npos) << i;
    for (auto name : IDIOMA::tableNames()) {
      // An opening brace in a finished text would be a placeholder that was not filled in.
      for (const auto& text : record.table(name)) EXPECT_EQ(text.find('{'), std::string::npos) << i << " " << text;
    }
  }
  Settings::setCurrent({});
  EXPECT_NE(IDIOMA(INGLES).TERMS_OF_SERVICE[1].find("@"), std::string::npos) << "a default address is named";
}

TEST_F(Idioma, BadNumbersAndBadFilesFallBackToEnglish) {
  fs::path dir = fs::path(LF_TEST_TMP_ROOT) / "lang-damaged";
  // Clears what an earlier run may have left, so only the three files written below are in the
  // folder.
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::copy_file(kTrackedFolder / "en.json", dir / "en.json");
  // The temporary stream closes at the end of the statement, so the file is complete before any
  // record reads it.
  std::ofstream(dir / "es.json") << "{ this is not json";
  // Valid JSON with a single entry of a single table, unlike the Spanish file, which cannot be
  // parsed at all.
  std::ofstream(dir / "pt.json") << R"({"tables": {"DATOS_REGALO": ["Tempo restante:"]}})";
  IDIOMA::setFolder(dir);
  // Starts before the records are built, to catch what loading them logs.
  log::Capture capture;

  // The numbers just outside 0 to 6 on both sides, and one far off. The record must also report
  // English as its own language, not the number it was given.
  for (int bad : {-1, 7, 1000}) {
    IDIOMA record(bad);
    EXPECT_EQ(record.idioma, INGLES);
    EXPECT_EQ(record.DATOS_MENU[4], "Dress up") << bad;
  }
  IDIOMA spanish(ESPAÑOL);
  EXPECT_EQ(spanish.DATOS_REGALO[8], "WORD NOT VALID");
  EXPECT_TRUE(capture.contains("es.json")) << "the damaged file is named";

  // The fallback works entry by entry: within one table, entry 0 is Portuguese and entry 1
  // English.
  IDIOMA portuguese(PORTUGUES);
  EXPECT_EQ(portuguese.DATOS_REGALO[0], "Tempo restante:") << "entries the file has are used";
  EXPECT_EQ(portuguese.DATOS_REGALO[1], "Free gift!") << "the rest comes from English";
  EXPECT_TRUE(capture.contains("pt.json lacks"));

  // The checker is stricter than loading: a file that still gives a usable record through the
  // fallback is reported as incomplete.
  auto problems = checkLanguageFile(dir / "pt.json");
  EXPECT_FALSE(problems.empty());
  EXPECT_NE(problems.front().find("missing"), std::string::npos) << problems.front();
}

}  // namespace
}  // namespace lf
