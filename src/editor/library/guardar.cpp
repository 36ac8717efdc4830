// Saving the edited character under a name, through the confirmation panel.

#include <exception>

#include "data/manager/manejador_datos.h"
#include "data/names/nombres.h"
#include "editor/control_juego.h"
#include "editor/library/comun.h"
#include "editor/library/library_names.h"
#include "editor/position/position_controller.h"
#include "editor/position/zoom_personaje.h"
#include "media/png_uploader.h"
#include "platform/services/log.h"

namespace lf {

using biblioteca::mostrar;
using biblioteca::textos;

bool ControlJuego::hasSpecialChar(std::string input) {
  return biblioteca::rechazoDe(input) != biblioteca::Rechazo::Ninguno;
}

void ControlJuego::preguntar(const std::string* titulo, const std::string& mensaje, bool conNombre, bool conRename,
                             std::function<void()> accion) {
  biblioteca::enlazar(*this);
  if (!panelConfirmar) {
    log::error("ControlJuego: the scene has no confirmation panel \"panelConfirmar\"");
    return;
  }
  const bool yaAbierto = panelConfirmar->activeInHierarchy();
  mostrar(panelConfirmar.get(), true);
  using namespace library_names;
  GameObject* panel = lookUp(kConfirmCard, panelConfirmar.get());
  if (!panel) panel = panelConfirmar.get();
  // A new question in a panel already open (the overwrite question after a
  // name) opens again, so a second tap of the same double tap is not taken
  // as its answer: buttons wait while their panel opens.
  if (yaAbierto)
    if (Animator* a = panel->getComponent<Animator>(); a && !a->entryState.empty()) a->play(a->entryState);
  if (titulo)
    if (Text* t = biblioteca::textIn(*this, kConfirmTitle, panelConfirmar.get())) t->text = *titulo;
  if (Text* t = biblioteca::textIn(*this, kConfirmMessage, panelConfirmar.get())) t->text = mensaje;
  if (inputNombre) mostrar(&inputNombre->gameObject(), conNombre);
  mostrar(btnRename.get(), conRename);
  GameObject* confirmar = lookUp(kConfirmButton, panelConfirmar.get());
  Button* boton = confirmar ? confirmar->getComponent<Button>() : nullptr;
  if (!boton) {
    log::error("ControlJuego: no button \"btnConfirmar\" in the confirmation panel");
    return;
  }
  boton->onClick.removeAllListeners();
  boton->onClick.addListener(std::move(accion));
}

void ControlJuego::solicitudGuardar() {
  biblioteca::enlazar(*this);
  mostrar(ObjetosDrag.get(), false);
  const auto& t = textos().CONFIRMATION_PANELNAME_YOUR_CHARACTER;
  if (!personaje.Name) {
    preguntar(&t[0], t[1], true, false, [this] { guardarPersonaje(false); });
    return;
  }
  std::optional<Personaje> guardado;
  try {
    guardado = manager ? manager->Cargar(*personaje.Name) : std::nullopt;
  } catch (const std::exception& e) {
    // A damaged record under that name is still a name taken.
    log::error("ControlJuego: the saved \"", *personaje.Name, "\" cannot be read: ", e.what());
    guardado = Personaje();
  }
  if (guardado) {
    preguntar(&t[4], t[3], false, true, [this] { guardarPersonaje(true); });
    return;
  }
  guardarPersonaje(false);
}

void ControlJuego::renamePersonaje() {
  personaje.Name.reset();
  solicitudGuardar();
}

void ControlJuego::guardarPersonaje(bool overr) {
  biblioteca::enlazar(*this);
  if (PositionController* pos = PositionController::instance()) pos->quitarRecuadro();
  const OptionalText nombreAntes = personaje.Name;
  if (!personaje.Name && inputNombre && !inputNombre->text.empty()) personaje.Name = inputNombre->text;

  auto mensaje = [&](const std::string& texto) {
    if (Text* t = biblioteca::textIn(*this, library_names::kConfirmMessage, panelConfirmar.get())) t->text = texto;
  };

  if (!personaje.Name || hasSpecialChar(*personaje.Name)) {
    const biblioteca::Rechazo porque = biblioteca::rechazoDe(personaje.Name.value_or(""));
    personaje.Name.reset();
    mensaje(textos().CONFIRMATION_PANELNAME_YOUR_CHARACTER[biblioteca::usadoPorElJuego(porque) ? 6 : 2]);
    return;
  }
  const std::string nombre = *personaje.Name;
  const std::string escrito = inputNombre ? inputNombre->text : std::string();
  if (inputNombre) inputNombre->setText("");
  if (!manager) {
    log::error("ControlJuego: no data manager; \"", nombre, "\" is not saved");
    personaje.Name = nombreAntes;
    return;
  }
  bool existe = false;
  try {
    existe = manager->Cargar(nombre).has_value();
  } catch (const std::exception&) {
    existe = true;  // damaged, but taken
  }
  if (existe && !overr) {
    solicitudGuardar();
    return;
  }

  // The icon is taken of the whole character.
  if (ZoomPersonaje* zoom = ZoomPersonaje::instance()) zoom->PersonajeCuerpo();
  construirPersonaje();
  // Stored first: the "saved" notice that the icon brings must be true.
  try {
    manager->guardar(personaje, nombre);
  } catch (const std::exception& e) {
    // The reason (with the file's path) is for the log; the player reads
    // the language's own sentence.
    log::error("ControlJuego: \"", nombre, "\" could not be saved: ", e.what());
    personaje.Name = nombreAntes;
    if (inputNombre) inputNombre->setText(escrito);
    mostrar(panelConfirmar.get(), true);
    mensaje(textos().CONFIRMATION_PANELNAME_YOUR_CHARACTER[5]);
    return;
  }
  mostrar(panelConfirmar.get(), false);
  auto* fotos = dynamic_cast<PNGUploader*>(uploader.get());
  if (!fotos) fotos = PNGUploader::instance();
  if (fotos)
    fotos->capturarImagen("icon", nombre);
  else
    log::warn("ControlJuego: no picture controller; \"", nombre, "\" has no icon");
  personaje.Name.reset();
}

}  // namespace lf
