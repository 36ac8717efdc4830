#include "editor/library/library_cards.h"

#include <algorithm>

#include "data/manager/manejador_datos.h"
#include "editor/control_juego.h"
#include "editor/library/comun.h"
#include "editor/library/fresh_icon.h"
#include "editor/library/library_names.h"
#include "media/png_uploader.h"
#include "platform/core/composed_group.h"
#include "platform/core/text_measurer.h"
#include "platform/core/utf8.h"
#include "platform/services/log.h"
#include "platform/ui/layout.h"
#include "platform/ui/recycled_list.h"

namespace lf {

namespace {

// The name as its card shows it: whole when one line of it fits the label
// at the smallest size the label shrinks to, else cut at a character and
// ended with "…". The stored name is never changed.
std::string nombreEnTarjeta(Engine& engine, const GameObject& etiqueta, const Text& t, const std::string& nombre) {
  const RectTransform* r = etiqueta.rect();
  if (!r) return nombre;
  const float ancho = r->anchorMin.x == r->anchorMax.x ? r->sizeDelta.x : localRect(etiqueta).width;
  const float tamano = float(t.bestFit ? t.bestFitMinSize : t.fontSize);
  const TextMeasurer& medida = engine.textMeasurer();
  if (ancho <= 0 || medida.measureLine(nombre, tamano).x <= ancho) return nombre;
  std::vector<char32_t> cps = decodeUtf8(nombre);
  while (!cps.empty()) {
    cps.pop_back();
    while (!cps.empty() && cps.back() == U' ') cps.pop_back();
    std::string corto = encodeUtf8(cps) + "…";
    if (medida.measureLine(corto, tamano).x <= ancho) return corto;
  }
  return "…";
}

Button* buttonIn(const Behaviour& looking, const ObjectName& name, GameObject* entry) {
  GameObject* o = looking.lookUp(name, entry);
  return o ? o->getComponent<Button>() : nullptr;
}

}  // namespace

LibraryCards& LibraryCards::of(ControlJuego& control, GameObject& list) {
  if (LibraryCards* cards = list.getComponent<LibraryCards>()) {
    cards->control_ = &control;
    return *cards;
  }
  auto* cards = list.addComponent<LibraryCards>();
  cards->control_ = &control;
  cards->icons_ = IconCache(
      kIconsKept,
      [cards](const std::string& name) {
        ControlJuego* c = cards->control_.get();
        PNGUploader* fotos = c ? biblioteca::fotos(*c) : nullptr;
        if (!fotos) return Resources::placeholder("icono");
        std::string damaged;
        if (SpritePtr icon = fotos->colocarIcono(name, &damaged)) return icon;
        // An icon file that is not a picture is made again from her look.
        std::string why;
        if (ManejadorDatos::HasInstance())
          if (SpritePtr fresh = freshIcon(cards->engine(), ManejadorDatos::Instance(), name, &why)) {
            log::warn("the icon of \"", name, "\" (", name, ".JPG) is not a picture the game can read (", damaged,
                      "); a fresh one is made from her look");
            return fresh;
          }
        log::warn("the icon of \"", name, "\" (", name, ".JPG) is not a picture the game can read (", damaged,
                  ") and no fresh one could be made (", why, "); a stand-in is shown");
        return fotos->colocarIcono(name);
      },
      IconCache::fileStamp);
  auto* recycled = list.addComponent<RecycledList>();
  recycled->makeCell = [cards](GameObject& content) { return cards->makeCard(content); };
  recycled->bindCell = [cards](GameObject& card, int entry) { cards->bindCard(card, entry); };
  recycled->attach(kLeadingCards);
  return *cards;
}

RecycledList* LibraryCards::list() const { return owner() ? owner()->getComponent<RecycledList>() : nullptr; }

void LibraryCards::show(std::vector<std::string> names) {
  RecycledList* recycled = list();
  if (!recycled) return;
  // Whatever else sits under the list (an entry of an older game's scene)
  // is not one of the cards.
  for (GameObject* child : owner()->children())
    if (!recycled->owns(*child) && !child->isDestroying()) engine().destroy(child);
  names_ = std::move(names);
  recycled->setCount(int(names_.size()));
}

void LibraryCards::remove(const std::string& name) {
  auto it = std::find(names_.begin(), names_.end(), name);
  if (it == names_.end()) return;
  names_.erase(it);
  icons_.forget(name);
  if (RecycledList* recycled = list()) recycled->setCount(int(names_.size()));
}

std::optional<std::string> LibraryCards::nameOf(const GameObject& object) const {
  RecycledList* recycled = list();
  if (!recycled) return std::nullopt;
  for (const GameObject* o = &object; o && o != owner(); o = o->parent())
    if (int entry = recycled->entryOf(*o); entry >= 0 && entry < int(names_.size())) return names_[std::size_t(entry)];
  return std::nullopt;
}

GameObject* LibraryCards::makeCard(GameObject& content) {
  ControlJuego* c = control_.get();
  if (!c || !c->prefabPersonajePanel) return nullptr;
  GameObject* card = engine().instantiate(*c->prefabPersonajePanel, &content);
  // A card is drawn as one picture, composed again only when it is bound to
  // another character or a button of it is pressed: a scrolling list then
  // costs a picture a card instead of every layer of it.
  if (!card->getComponent<ComposedGroup>()) card->addComponent<ComposedGroup>();
  using namespace library_names;
  // The buttons ask at the press which character the card shows now.
  auto onPress = [this, card = Ref<GameObject>(card)](void (ControlJuego::*what)(std::string)) {
    return [this, card, what] {
      ControlJuego* control = control_.get();
      std::optional<std::string> name = card ? nameOf(*card) : std::nullopt;
      if (control && name) (control->*what)(*name);
    };
  };
  if (Button* b = buttonIn(*c, kEntryLoad, card)) b->onClick.addListener(onPress(&ControlJuego::cargarPersonaje));
  if (Button* b = buttonIn(*c, kEntryDelete, card))
    b->onClick.addListener(onPress(&ControlJuego::borrarPersonajePantalla));
  if (Button* b = buttonIn(*c, kEntryCopyCode, card)) b->onClick.addListener(onPress(&ControlJuego::copiarCodigo));
  if (GameObject* icon = c->lookUp(kEntryIcon, card))
    if (Button* b = icon->getComponent<Button>()) b->onClick.addListener(onPress(&ControlJuego::CargarPersonajeMulti));
  return card;
}

void LibraryCards::bindCard(GameObject& card, int entry) {
  ControlJuego* c = control_.get();
  if (!c || entry < 0 || entry >= int(names_.size())) return;
  const std::string& nombre = names_[std::size_t(entry)];
  card.setName(nombre + "Panel");
  using namespace library_names;
  if (Text* t = biblioteca::textIn(*c, kEntryName, &card))
    t->setText(nombreEnTarjeta(engine(), t->gameObject(), *t, nombre));
  if (GameObject* icon = c->lookUp(kEntryIcon, &card))
    if (Image* image = icon->getComponent<Image>()) image->setSprite(icons_.get(nombre));
}

}  // namespace lf
