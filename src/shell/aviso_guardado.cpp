/*
 * Carries a refused write from the data manager to the player. The failure listener builds a
 * message in the current language, and avisar finds the notice object, or makes it from its
 * template, and shows the text. Showing also schedules the hiding, by operation name.
 */
#include "shell/aviso_guardado.h"

#include "data/manager/manejador_datos.h"
#include "i18n/idioma.h"
#include "platform/services/log.h"

namespace lf {

void AvisoGuardado::describe(TypeBuilder<AvisoGuardado>& t) {
  t.field("banda", &AvisoGuardado::banda);
  t.field("texto", &AvisoGuardado::texto);
  t.field("segundos", &AvisoGuardado::segundos);
  t.operation("ocultar", &AvisoGuardado::ocultar);
}

void AvisoGuardado::mostrar(const std::string& mensaje) {
  if (texto) texto->setText(mensaje);
  if (banda) banda->setActive(true);
  // A new message restarts the time. With 6 seconds, messages at 0 and 4 hide the banner at 10;
  // without the cancel the first timer would hide it at 6.
  cancelInvoke("ocultar");
  invoke("ocultar", segundos);
}

void AvisoGuardado::ocultar() {
  if (banda) banda->setActive(false);
}

void AvisoGuardado::avisar(const std::string& mensaje) {
  Engine* engine = Engine::currentOrNull();
  if (!engine) return;
  AvisoGuardado* aviso = nullptr;
  if (GameObject* found = engine->find(kName)) aviso = found->getComponent<AvisoGuardado>();
  if (!aviso) {
    GameObject* plantilla = engine->loadTemplate(kTemplate);
    if (!plantilla) {
      log::warn("no template ", kTemplate, "; the player is not told: ", mensaje);
      return;
    }
    GameObject* copia = engine->instantiate(*plantilla);
    // The copy must bear this name, because the next call looks it up by kName and would otherwise
    // make another.
    copia->setName(kName);
    engine->dontDestroyOnLoad(copia);
    aviso = copia->getComponent<AvisoGuardado>();
  }
  if (aviso) aviso->mostrar(mensaje);
}

std::string mensajeGuardadoFallido(int idioma, StoreFault fault, const std::string& reason) {
  IDIOMA textos(idioma);
  const auto& tabla = textos.DATOS_GUARDADO;
  // Entry 0 of the table is the opening and 1 to 3 are the known causes; other faults show the
  // store's own reason, untranslated.
  std::string causa = fault == StoreFault::Full       ? tabla[1]
                      : fault == StoreFault::ReadOnly ? tabla[2]
                      : fault == StoreFault::Busy     ? tabla[3]
                                                      : reason;
  // A full-width colon (Chinese, Japanese) already holds its space.
  bool fullWidth = tabla[0].size() >= 3 && tabla[0].compare(tabla[0].size() - 3, 3, "\xEF\xBC\x9A") == 0;
  // The colon takes three bytes in UTF-8. The size is tested before them because size() - 3 would
  // wrap around on a shorter text.
  return tabla[0] + (fullWidth ? "" : " ") + causa;
}

void avisarFallosDeGuardado(ManejadorDatos& datos) {
  // The language as the manager has it: a choice whose write just failed is
  // already the player's language (it waits in memory).
  datos.setWriteFailureListener([&datos](StoreFault fault, const std::string& reason) {
    // The language is asked for at each failure, not when the listener is set. datos is held by
    // reference and must be alive whenever this runs.
    AvisoGuardado::avisar(mensajeGuardadoFallido(datos.obtenerIdioma(), fault, reason));
  });
}

}  // namespace lf
