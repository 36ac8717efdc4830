/*
 * Holds the table of fixed storage keys and judges character names against it. Characters are
 * stored under their own names in the same key space, so characterNameProblem looks a name up with
 * findFixedKey before it scans the bytes for control characters.
 */
#include "data/manager/key_table.h"

#include <algorithm>

namespace lf {

const std::vector<KeySpec>& fixedKeys() {
  // Built once, on the first call, and never changed, so the pointers findFixedKey returns into it
  // stay valid. The third column is filled only for Xml entries.
  static const std::vector<KeySpec> table = {
      {"Monedas", ValueForm::NativeInt, ""},
      {"Chest_Controller", ValueForm::TimeStamp, ""},
      {"Tiempo_Espera", ValueForm::TimeStamp, ""},
      {"Tiempo_EsperaDiario", ValueForm::TimeStamp, ""},
      {"anuncios__disponibles", ValueForm::NativeInt, ""},
      {"personajes", ValueForm::Xml, "ArrayOfString"},
      {"n_personajes_creados", ValueForm::Xml, "int"},
      {"mostrarReview", ValueForm::Xml, "boolean"},
      {"mostrarTutorial", ValueForm::Xml, "boolean"},
      {"ESTA_BLECER_IDIOMA", ValueForm::Xml, "int"},
      {"ESTA_BLECER_SONIDO", ValueForm::NativeInt, ""},
      {"ESTA_BLECER_MUSICA", ValueForm::NativeInt, ""},
      {"personajesString_escena", ValueForm::Xml, "ArrayOfString"},
      {"personajesVector3_escena", ValueForm::Xml, "ArrayOfVector3"},
      {"fondo_escena", ValueForm::Xml, "string"},
      {"PISO_escena_", ValueForm::Xml, "string"},
      {"drags_escena", ValueForm::Xml, "ArrayOfObjetoDragable"},
      {"fotosPersonajes", ValueForm::Xml, "int"},
      {"Colores_addded_new", ValueForm::Xml, "ArrayOfColor"},
      {"itemsCompra", ValueForm::Xml, "ArrayOfItemIndividual"},
      {"oPaquetes", ValueForm::Xml, "ArrayOfPaquete"},
      {"Mundos", ValueForm::Xml, "ArrayOfMundo"},
      {"RegalosDesbloqueados", ValueForm::Xml, "ArrayOfRegalosDesbloqueados"},
      {"NombreMundoActual", ValueForm::PlainText, ""},
      {"MaximoNivelMergeDesbloqueado", ValueForm::NativeInt, ""},
      {"CargasDisponiblesParaSpawn", ValueForm::NativeInt, ""},
      {"GuardarJuego", ValueForm::Xml, "ArrayOfGatoMerge"},
      {"random_locks", ValueForm::Xml, "ArrayOfString"},
  };
  return table;
}

const KeySpec* findFixedKey(std::string_view key) {
  const auto& table = fixedKeys();
  // The match is exact and case-sensitive: "Monedas" is found, while "monedas" is not and may name
  // a character.
  auto found = std::find_if(table.begin(), table.end(), [&](const KeySpec& spec) { return spec.key == key; });
  return found == table.end() ? nullptr : &*found;
}

namespace {

// C0 controls, DEL, and the C1 controls U+0080..U+009F (0xC2 0x80..0x9F in UTF-8).
bool hasControlCharacter(std::string_view name) {
  for (std::size_t i = 0; i < name.size(); ++i) {
    // The cast matters where char is signed: a byte such as 0xC3 would otherwise be negative, pass
    // the test below 0x20 and refuse ordinary accented letters.
    auto byte = static_cast<unsigned char>(name[i]);
    if (byte < 0x20 || byte == 0x7F) return true;
    // 0xC2 also begins printable characters, so the second byte decides: 0xC2 0x85 is a control
    // character, 0xC2 0xBF is not. The length test keeps a name that ends in 0xC2 from being read
    // past its end.
    if (byte == 0xC2 && i + 1 < name.size()) {
      auto next = static_cast<unsigned char>(name[i + 1]);
      if (next >= 0x80 && next <= 0x9F) return true;
    }
  }
  return false;
}

}  // namespace

NameProblem characterNameProblem(std::string_view name) {
  // The first problem found is the one reported, so a caller gets one reason even if several
  // apply.
  if (name.empty()) return NameProblem::Empty;
  if (findFixedKey(name) != nullptr) return NameProblem::FixedKey;
  if (hasControlCharacter(name)) return NameProblem::ControlCharacter;
  return NameProblem::None;
}

}  // namespace lf
