/*
 * Moves one character between the library and the clipboard as text. Copying loads and encodes the
 * record, and sets the clipboard only when both have worked. Pasting decodes the text, then goes
 * back and forth between askName() and store() until a name is accepted; until then the record
 * lives only in the question's callback. Caught exceptions leave their reason in the log, while
 * the player reads a sentence of the language in use.
 */
#include "editor/library/character_codes.h"

#include <exception>

#include "data/codes/character_code.h"
#include "data/codes/coded_character.h"
#include "data/manager/manejador_datos.h"
#include "editor/control_juego.h"
#include "editor/library/comun.h"
#include "platform/services/devices.h"
#include "platform/services/log.h"

namespace lf {

namespace {

const auto& texts() { return biblioteca::textos().CODIGOS_PERSONAJE; }

// What the player reads for each reason a code is refused.
const std::string& refusal(codes::CodeFault fault) {
  switch (fault) {
    case codes::CodeFault::NotACode: return texts()[4];
    case codes::CodeFault::NewerVersion: return texts()[6];
    default: return texts()[5];
  }
}

}  // namespace

void CharacterCodes::tell(const std::string& title, const std::string& message) {
  ControlJuego* editor = &editor_;
  // The two flags hide the name field and the rename button, so confirming only closes the panel.
  editor_.preguntar(&title, message, false, false, [editor] { editor->cerrarPanelConfirmar(); });
}

void CharacterCodes::copy(const std::string& name) {
  std::optional<Personaje> record;
  try {
    record = editor_.manager ? editor_.manager->Cargar(name) : std::nullopt;
  } catch (const std::exception& e) {
    log::warn("library: \"", name, "\" cannot be read for a code: ", e.what());
  }
  // No manager, no record under that name and a record that failed to load all arrive here empty
  // and get the same answer.
  if (!record) {
    tell(texts()[1], texts()[9]);
    return;
  }
  std::string code;
  try {
    code = codes::encodeCharacter(*record);
  } catch (const codes::CodeError& e) {
    log::warn("library: \"", name, "\" cannot be made into a code: ", e.what());
    tell(texts()[1], texts()[9]);
    return;
  }
  devices().clipboard().setText(code);
  log::info("library: the code of \"", name, "\" is on the clipboard (", code.size(), " characters)");
  tell(texts()[1], texts()[2]);
}

void CharacterCodes::paste() {
  const std::string pasted = devices().clipboard().text();
  // npos means no character other than a blank was found, so an empty clipboard and one holding
  // only "\r\n" both stop here, before decoding could report them as a faulty code.
  if (pasted.find_first_not_of(" \t\r\n") == std::string::npos) {
    tell(texts()[3], texts()[10]);
    return;
  }
  Personaje record;
  try {
    record = codes::decodeCharacter(pasted);
  } catch (const codes::CodeError& e) {
    // The pasted text is the player's: only its length goes to the log.
    log::warn("library: a pasted text of ", pasted.size(), " bytes ", codes::describe(e.fault()), ": ", e.what());
    tell(texts()[3], refusal(e.fault()));
    return;
  }
  std::optional<std::string> suggested =
      editor_.manager ? codes::suggestedName(*editor_.manager, record) : std::nullopt;
  askName(record, "");
  // Must follow askName(): its preguntar() call binds inputNombre if the scene left it unset, so
  // filling the field earlier could miss it. A retry from store() does not pass here, so the name
  // last typed is not replaced by the suggestion.
  if (editor_.inputNombre) editor_.inputNombre->setText(suggested.value_or(""));
}

void CharacterCodes::askName(const Personaje& record, const std::string& message) {
  const auto& naming = biblioteca::textos().CONFIRMATION_PANELNAME_YOUR_CHARACTER;
  // The answer comes later, to a new helper over the same editor.
  ControlJuego* editor = &editor_;
  // The callback holds its own copy of the record, since the caller's is gone by the time the
  // player answers.
  editor_.preguntar(&texts()[3], message.empty() ? naming[1] : message, true, false,
                    [editor, record] { CharacterCodes(*editor).store(record); });
}

void CharacterCodes::store(const Personaje& record) {
  if (!editor_.manager) {
    log::error("library: no data manager; the pasted character is not stored");
    return;
  }
  const std::string name = editor_.inputNombre ? editor_.inputNombre->text : std::string();
  codes::NewNameProblem problem;
  try {
    // A refused name comes back as a problem and a failed write as an exception; both ask again
    // with the same record, but with different messages.
    problem = codes::storeAsNewCharacter(*editor_.manager, record, name);
  } catch (const std::exception& e) {
    // The reason (with the file's path) is for the log; the player reads the language's sentence.
    log::error("library: the pasted character \"", name, "\" cannot be stored: ", e.what());
    askName(record, biblioteca::textos().CONFIRMATION_PANELNAME_YOUR_CHARACTER[5]);
    return;
  }
  if (problem) {
    log::info("library: the pasted character is not named \"", name, "\": ", problem.describe(name));
    const auto& naming = biblioteca::textos().CONFIRMATION_PANELNAME_YOUR_CHARACTER;
    // A taken name is reported first, whatever `refused` holds; then a name the game itself uses
    // gets naming[6], and what remains gets naming[2].
    askName(record, problem.taken ? texts()[7] : biblioteca::usadoPorElJuego(problem.refused) ? naming[6] : naming[2]);
    return;
  }
  log::info("library: \"", name, "\" made from a code");
  // The field is shared with saving: guardarPersonaje() takes its text as the name when the edited
  // character has none, so this name must not stay behind in it.
  if (editor_.inputNombre) editor_.inputNombre->setText("");
  editor_.cargarPersonajes();
  tell(texts()[8], name);
}

}  // namespace lf
