// Putting a pressed panel choice on the edited character, and moving the
// open category's part up and down.

#include "data/manager/manejador_datos.h"
#include "editor/control_juego.h"
#include "editor/mover_capa.h"
#include "platform/services/log.h"
#include "platform/ui/event_system.h"

namespace lf {

namespace {

namespace cat = categorias;

bool contiene(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

}  // namespace

void ControlJuego::CambiarItem(std::string categoria) {
  engine().resources().unloadUnused();
  categoria = quitarTodo(std::move(categoria), cat::kCompra);
  EventSystem* events = EventSystem::current();
  GameObject* pulsado = events ? events->selected() : nullptr;
  if (!pulsado) {
    log::warn("CambiarItem: nothing was pressed for \"", categoria, "\"");
    return;
  }
  const std::string nombre = pulsado->name();
  const bool ninguno = contiene(nombre, "none");
  // ponerItem knows every layer rule (sweater and hands, body and its
  // second picture, names that fit no item).
  ponerItem(categoria, ninguno ? std::string(cat::kMascara) : nombre, false);
  marcarElegido(categoria);
  // The scene's background and floor are stored as chosen.
  if (categoria == cat::kFondo) guardarFondo(ninguno ? std::string() : nombre);
  else if (categoria == cat::kPiso) guardarPiso(ninguno ? std::string(cat::kMascara) : nombre);
}

void ControlJuego::moverItem(int arriba) {
  if (ActivePanel.empty() || cat::itemsNoP.contiene(ActivePanel)) return;
  moverCapa* mc = moverCapa::Instance();
  if (!mc) return;
  auto it = mc->nombrelayer.find(ActivePanel);
  if (it == mc->nombrelayer.end() || it->second < 0 || it->second >= int(mc->layers.size()) ||
      !mc->layers[std::size_t(it->second)]) {
    log::warn("moverItem: no layer \"", ActivePanel, "\"");
    return;
  }
  GameObject* capa = mc->layers[std::size_t(it->second)].get();
  Vector3 p = capa->localPosition();
  if (arriba == 0)
    p.y -= 1;
  else if (arriba == 1)
    p.y += 1;
  else
    p.y = obtenerPosicionInicial(ActivePanel).y;
  capa->setLocalPosition(p);
}

}  // namespace lf
