// The message for a refused write, in every language: the table's opening
// words and the cause in that language, never a file name.

#include "shell/aviso_guardado.h"

#include <gtest/gtest.h>

#include "i18n/idioma.h"

namespace lf {
namespace {

// Builds the message for three store faults in each language and checks it against that language's
// own DATOS_GUARDADO table, then pins a few whole sentences. The table folder must be set before
// the first IDIOMA is made.
TEST(MensajeGuardadoFallido, EveryLanguageNamesTheCauseInItsOwnWords) {
  IDIOMA::setFolder(std::filesystem::path(LF_TEST_SOURCE_ROOT) / "assets" / "lang");
  struct Cause {
    StoreFault fault;
    // Index of the cause in DATOS_GUARDADO; entry 0 is the opening that all causes share.
    int entry;
  };
  for (const LanguageInfo& language : languages()) {
    SCOPED_TRACE(std::string(language.code));
    IDIOMA textos(language.number);
    const auto& tabla = textos.DATOS_GUARDADO;
    for (Cause cause : {Cause{StoreFault::Full, 1}, Cause{StoreFault::ReadOnly, 2}, Cause{StoreFault::Busy, 3}}) {
      std::string mensaje = mensajeGuardadoFallido(language.number, cause.fault, "/home/someone/prefs.sqlite3 is odd");
      // rfind from position 0 can only match at the start, so this is a prefix test.
      EXPECT_EQ(mensaje.rfind(tabla[0], 0), 0u) << mensaje;
      EXPECT_NE(mensaje.find(tabla[cause.entry]), std::string::npos) << mensaje;
      EXPECT_EQ(mensaje.find("prefs.sqlite3"), std::string::npos) << mensaje;
    }
    for (const auto& entrada : tabla) EXPECT_FALSE(entrada.empty());
  }
  EXPECT_EQ(mensajeGuardadoFallido(INGLES, StoreFault::Full, ""), "Your progress could not be saved: the disk is full");
  EXPECT_EQ(mensajeGuardadoFallido(JAPONES, StoreFault::Full, ""), "進行状況を保存できませんでした：ディスクがいっぱいです");
  // A fault of kind Other has no table entry here: the detail passed in follows the opening
  // instead.
  EXPECT_EQ(mensajeGuardadoFallido(INGLES, StoreFault::Other, "the disk could not be written or read"),
            "Your progress could not be saved: the disk could not be written or read");
}

}  // namespace
}  // namespace lf
