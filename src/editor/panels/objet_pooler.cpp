/*
 * Makes copies of one template under a common parent and lends them out by switching them on. An
 * entry's own active flag is the mark of being in use, so hiding an entry is what gives it back. A
 * new panel therefore calls `setParentName` first, which frees everything, and then
 * `getPooledObject` once per choice.
 */
#include "editor/panels/objet_pooler.h"

#include "editor/categorias.h"
#include "editor/control_juego.h"

#include "platform/services/log.h"

namespace lf {

void ObjetPooler::describe(TypeBuilder<ObjetPooler>& t) {
  t.required("pooledObject", &ObjetPooler::pooledObject);
  t.field("pooledAmount", &ObjetPooler::pooledAmount);
  t.field("willGrow", &ObjetPooler::willGrow);
  t.required("parent", &ObjetPooler::parent);
  t.field("basicImg", &ObjetPooler::basicImg);
}

void ObjetPooler::start() {
  for (int i = 0; i < pooledAmount; ++i)
    if (GameObject* e = crear()) e->setActive(false);
  expectPanelSheets();
}

// Both the family's and the category's own unlockable sheet are named, since `cargarElementosTema`
// may load either one.
void ObjetPooler::expectPanelSheets() {
  // The thumbnails of every category's panel, in the order of the categories:
  // a window decodes them ahead while the intro and the menu show.
  Resources& resources = engine().resources();
  for (const std::string& categoria : categorias::edicion()) {
    const std::string libre = ControlJuego::familiaLibre(categoria);
    const std::string catalogo = ControlJuego::categoriaCatalogo(categoria, false);
    resources.expectSoon("Sprites/" + libre + "/" + libre);
    resources.expectSoon("Sprites/" + catalogo + "/" + catalogo + "Compra");
    if (catalogo != categoria) resources.expectSoon("Sprites/" + categoria + "/" + categoria + "Compra");
  }
}

GameObject* ObjetPooler::crear() {
  if (!pooledObject || !parent) return nullptr;
  GameObject* e = engine().instantiate(*pooledObject, parent.get());
  pooledObjects.emplace_back(e);
  return e;
}

void ObjetPooler::setParentName(std::string newTheme) {
  if (!parent) return;
  parent->setName("PANEL" + newTheme);
  if (GameObject* arriba = parent->parent())
    if (ScrollRect* scroll = arriba->getComponentInParent<ScrollRect>()) scroll->setNormalizedPosition({0, 1});
  for (const Ref<GameObject>& e : pooledObjects)
    if (e) e->setActive(false);
}

GameObject* ObjetPooler::getPooledObject(const std::string&) {
  for (const Ref<GameObject>& e : pooledObjects) {
    // `activeSelf` ignores the parents: an entry under a hidden panel still counts as in use.
    if (!e || e->activeSelf()) continue;
    e->setActive(true);
    if (Image* image = e->getComponent<Image>()) {
      image->setSprite(basicImg);
      // `ponerElementoTema` turns this on for locked items, so a reused entry has to lose it.
      image->preserveAspect = false;
    }
    return e.get();
  }
  if (!willGrow) return nullptr;
  GameObject* e = crear();
  if (e) {
    e->setActive(true);
    if (Image* image = e->getComponent<Image>()) image->setSprite(basicImg);
  }
  return e;
}

}  // namespace lf
