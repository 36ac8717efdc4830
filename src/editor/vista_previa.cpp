/*
 * Tries character records on the edited character and reports the outcome in the log and, when
 * set, in a text. Both operations work through ControlJuego: reset the character, set its record,
 * then place it. The round trip adds a reading before and after, and compares the two as XML text.
 */
#include "editor/vista_previa.h"

#include "data/xml/helper.h"
#include "editor/control_juego.h"
#include "platform/services/log.h"

namespace lf {

void VistaPreviaEditor::describe(TypeBuilder<VistaPreviaEditor>& t) {
  t.field("registros", &VistaPreviaEditor::registros);
  t.field("resultado", &VistaPreviaEditor::resultado);
  t.operation("mostrarRegistro", &VistaPreviaEditor::mostrarRegistro);
  t.operation("idaYVuelta", &VistaPreviaEditor::idaYVuelta);
}

void VistaPreviaEditor::informar(const std::string& texto) {
  log::info("VistaPreviaEditor: ", texto);
  if (resultado) resultado->setText(texto);
}

void VistaPreviaEditor::mostrarRegistro(int indice) {
  ControlJuego* control = ControlJuego::instance();
  if (!control || indice < 0 || indice >= int(registros.size())) {
    informar("no record " + std::to_string(indice));
    return;
  }
  Personaje p;
  try {
    // Parsed before the reset, so an unreadable record leaves the character on screen as it was.
    p = Helper::Deserialize<Personaje>(registros[std::size_t(indice)]);
  } catch (const XmlError& e) {
    informar(std::string("unreadable record: ") + e.what());
    return;
  }
  control->reestablecerPersonaje();
  control->personaje = p;
  control->colocarPersonaje(p);
  informar(p.Name.value_or("record " + std::to_string(indice)));
}

void VistaPreviaEditor::idaYVuelta() {
  ControlJuego* control = ControlJuego::instance();
  if (!control) return;
  // Brings control->personaje up to date with the character; the text taken from it is the
  // reference for the second reading.
  control->construirPersonaje();
  std::string antes = Helper::Serialize(control->personaje);
  Personaje leido = Helper::Deserialize<Personaje>(antes);
  control->reestablecerPersonaje();
  control->personaje = leido;
  control->colocarPersonaje(leido);
  control->construirPersonaje();
  // Comparing the texts covers whatever the serializer writes, without a comparison per field.
  informar(Helper::Serialize(control->personaje) == antes ? "iguales" : "distintos");
}

}  // namespace lf
