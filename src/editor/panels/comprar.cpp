// The catalogue split into unlocked and locked items when the scene starts,
// and unlocking one item or a whole pack.

#include <algorithm>

#include "data/manager/manejador_datos.h"
#include "editor/control_juego.h"
#include "editor/mover_capa.h"
#include "platform/services/log.h"
#include "tools/item_panel_names.h"

namespace lf {

namespace {

// Moves an item from the locked list to the unlocked one. An item already in `compra` is not added
// twice, and entries with a missing or empty `Nombre` are dropped from `compra` on the way.
void pasarADesbloqueado(std::vector<ItemIndividual>& compra, std::vector<ItemIndividual>& noComprados,
                        const ItemIndividual& item) {
  if (std::find(compra.begin(), compra.end(), item) == compra.end()) compra.push_back(item);
  std::erase_if(compra, [](const ItemIndividual& it) { return !it.Nombre || it.Nombre->empty(); });
  auto at = std::find(noComprados.begin(), noComprados.end(), item);
  if (at != noComprados.end()) noComprados.erase(at);
}

}  // namespace

void ControlJuego::leerCatalogo() {
  // Emptied first, so reading again adds no duplicates and a missing manager leaves all three
  // lists empty.
  itemsCompra.clear();
  itemNoComprados.clear();
  paquetes.clear();
  // The assigned manager wins; the shared instance is asked for only once it exists.
  ManejadorDatos* datos = manager ? manager : (ManejadorDatos::HasInstance() ? &ManejadorDatos::Instance() : nullptr);
  if (!datos) {
    log::error("ControlJuego: there is no data manager; the item panels list free items only");
    return;
  }
  for (ItemIndividual& it : datos->obtenerItemsCompra())
    (it.Disponible ? itemsCompra : itemNoComprados).push_back(std::move(it));
  paquetes = datos->obtenerPaquetes();
}

// No character layer or no character object counts as not shown.
bool ControlJuego::editorMostrado() {
  if (modoEscena()) return false;
  moverCapa* mc = moverCapa::Instance();
  GameObject* raiz = mc ? mc->personaje.get() : nullptr;
  return raiz && raiz->activeInHierarchy();
}

void ControlJuego::comprar(std::string id) {
  if (id.empty()) {
    log::info("the item does not exist");
    return;
  }
  ManejadorDatos* datos = manager ? manager : (ManejadorDatos::HasInstance() ? &ManejadorDatos::Instance() : nullptr);
  // An id that contains `kCompra` is looked up as an item's `Nombre`; every other id is taken for
  // a pack.
  if (id.find(categorias::kCompra) != std::string::npos) {
    auto at = std::find_if(itemNoComprados.begin(), itemNoComprados.end(),
                           [&](const ItemIndividual& it) { return it.Nombre && *it.Nombre == id; });
    if (at == itemNoComprados.end()) {
      log::info("the item does not exist");
      return;
    }
    // The copy stays valid while the helper erases the slot it came from.
    const ItemIndividual item = *at;
    pasarADesbloqueado(itemsCompra, itemNoComprados, item);
    if (datos) datos->actualizarItemCompra(id, true);
    return;
  }
  auto pack = std::find_if(paquetes.begin(), paquetes.end(),
                           [&](const Paquete& p) { return p.IdCompraGooglePlay && *p.IdCompraGooglePlay == id; });
  if (pack == paquetes.end()) {
    log::info("the pack does not exist");
    return;
  }
  log::info("you buy the pack!");
  if (datos) datos->actualizarPaqueteComprado(id, true);
  std::vector<ItemIndividual> P;
  // Copies are gathered first because the unlocking loop below erases from `itemNoComprados`,
  // which would invalidate an iteration over it.
  for (const ItemIndividual& it : itemNoComprados)
    if (it.Paquete && *it.Paquete == id) P.push_back(it);
  if (P.empty()) {
    // Nothing was left locked (the pack was opened before): the panels
    // already list everything, so the open panel stays as it is.
    log::info("the pack has no locked item left");
    return;
  }
  const std::string primera = P.front().Categoria.value_or("");
  for (const ItemIndividual& it : P) pasarADesbloqueado(itemsCompra, itemNoComprados, it);
  // The lists are already up to date here; only the redraw depends on the editor being visible.
  if (!editorMostrado()) return;
  log::info(primera);
  // `ConstruirPanelCategoria` returns early when the open panel already bears the category's name,
  // so that panel is hidden first to get it refilled.
  if (GameObject* abierto = lookUp(item_panel::kOpen)) abierto->setActive(false);
  ConstruirPanelCategoria(primera);
}

}  // namespace lf
