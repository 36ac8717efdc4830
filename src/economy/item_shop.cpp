/*
 * Fills the store's tabs with locked items and sells them. refill() draws the lists from the
 * editor's data, or from the stored data when there is no editor, and gives each buy button a
 * listener that calls buy(). A purchase checks the item, takes the coins, unlocks the item, then
 * redraws the editor's panel and the store. update() watches for the store becoming visible, and
 * that moment also uses up the name left by a locked item pressed in the editor.
 */
#include "economy/item_shop.h"

#include <algorithm>

#include "data/manager/manejador_datos.h"
#include "economy/currency_controller.h"
#include "economy/economy_texts.h"
#include "economy/item_pictures.h"
#include "economy/store_control.h"
#include "editor/control_juego.h"
#include "editor/panels/objet_pooler.h"
#include "platform/services/log.h"

namespace lf {
namespace {

ManejadorDatos* datos() { return ManejadorDatos::HasInstance() ? &ManejadorDatos::Instance() : nullptr; }

Text* textOn(GameObject* o) { return o ? o->getComponentInChildren<Text>(true) : nullptr; }

}  // namespace

void ItemShop::describe(TypeBuilder<ItemShop>& t) {
  t.field("panels", &ItemShop::panels)
      .field("categories", &ItemShop::categories)
      .field("emptyNotes", &ItemShop::emptyNotes)
      .field("message", &ItemShop::message)
      .field("storePanel", &ItemShop::storePanel)
      .field("price", &ItemShop::price);
  t.looksUp(kEntryPicture).looksUp(kEntryPrice).looksUp(kEntryBuy);
  t.operation("refill", &ItemShop::refill).operation("showItem", &ItemShop::showItem);
}

void ItemShop::awake() { claimInstance(); }

void ItemShop::start() {
  if (ControlJuego* cj = ControlJuego::instance()) {
    editor_ = cj;
    Ref<ItemShop> self(this);
    // A press only notes the name; opened() acts on it when the store next appears. If several
    // items are pressed before that, the last one counts.
    lockedPressed_ = cj->lockedItemPressed.add([self](const std::string& nombre) {
      if (self) self->wanted_ = nombre;
    });
  }
  refill();
}

void ItemShop::onDestroy() {
  // The cast holds because start() puts nothing but a ControlJuego in editor_.
  if (auto* cj = static_cast<ControlJuego*>(editor_.get())) cj->lockedItemPressed.remove(lockedPressed_);
}

void ItemShop::update() {
  GameObject* store = storePanel.get();
  const bool shown = store && store->activeInHierarchy();
  // Runs once per opening, on the change from hidden to shown. storeShown_ begins as false, so a
  // store already visible at the first update counts as opened too.
  if (shown && !storeShown_) opened();
  storeShown_ = shown;
}

void ItemShop::showLine(bool shown) {
  Text* line = message.get();
  if (!line) return;
  // The line and the box it sits on.
  line->gameObject().setActive(shown);
  if (GameObject* box = line->gameObject().parent()) box->setActive(shown);
}

void ItemShop::opened() {
  showLine(false);
  // The lists are refilled before showItem(), which searches the names listed by the latest
  // refill.
  refill();
  if (!wanted_.empty()) {
    std::string nombre;
    // Swapping empties wanted_, so the request is served once and the next opening starts without
    // a picked entry.
    std::swap(nombre, wanted_);
    showItem(nombre);
  }
}

// Each item returned has a Nombre; refill() and buy() dereference it without checking, so keep
// that condition in both branches.
std::vector<ItemIndividual> ItemShop::lockedOf(const std::string& categoria) const {
  std::vector<ItemIndividual> out;
  if (ControlJuego* cj = ControlJuego::instance()) {
    for (const ItemIndividual& item : cj->itemNoComprados)
      if (item.Categoria && *item.Categoria == categoria && item.Nombre) out.push_back(item);
    return out;
  }
  if (ManejadorDatos* d = datos())
    for (ItemIndividual& item : d->obtenerItemsCompra())
      if (!item.Disponible && item.Categoria && *item.Categoria == categoria && item.Nombre)
        out.push_back(std::move(item));
  return out;
}

void ItemShop::refill() {
  GameObject* pattern = engine().loadTemplate(kEntryTemplate);
  if (!pattern) {
    log::error("ItemShop: the entry template ", kEntryTemplate, " is missing");
    return;
  }
  // Entries survive between refills and are reused, while the names start again from nothing. If a
  // tab had 5 locked items and now has 4, its 5 entries remain, 4 are active and the fifth stays
  // hidden until it is needed.
  entries_.resize(panels.size());
  names_.assign(panels.size(), {});
  const std::string priceText = std::to_string(price);
  for (std::size_t p = 0; p < panels.size(); ++p) {
    GameObject* holder = panels[p].get();
    if (!holder) continue;
    // A panel without a matching category gets an empty list, which hides its entries and shows
    // its note.
    std::vector<ItemIndividual> locked =
        p < categories.size() ? lockedOf(categories[p]) : std::vector<ItemIndividual>{};
    auto& made = entries_[p];
    while (made.size() < locked.size()) made.push_back(engine().instantiate(*pattern, holder));
    for (std::size_t i = 0; i < made.size(); ++i) {
      GameObject* entry = made[i].get();
      if (!entry) continue;
      const bool used = i < locked.size();
      entry->setActive(used);
      if (!used) continue;
      const ItemIndividual& item = locked[i];
      const std::string nombre = *item.Nombre;
      names_[p].push_back(nombre);
      entry->setName("Articulo_" + nombre);
      if (GameObject* picture = lookUp(kEntryPicture, entry))
        if (Image* image = picture->getComponent<Image>()) {
          SpritePtr thumbnail = itemThumbnail(engine().resources(), item);
          image->setSprite(thumbnail ? thumbnail : engine().resources().load("Sprites/ui/paquete"));
          image->preserveAspect = true;
        }
      if (Text* label = textOn(lookUp(kEntryPrice, entry))) label->setText(priceText);
      if (GameObject* buyObject = lookUp(kEntryBuy, entry)) {
        buyObject->setName("Comprar_" + nombre);
        if (Button* button = buyObject->getComponent<Button>()) {
          // A reused entry still carries the listener of the item it showed before; left in place,
          // one press would try to buy both. The name is captured by value because the locked list
          // ends with this pass of the loop.
          button->onClick.removeAllListeners();
          Ref<ItemShop> self(this);
          button->onClick.addListener([self, nombre] {
            if (self) self->buy(nombre);
          });
        }
        if (Text* caption = textOn(buyObject)) caption->setText(economyTexts().DATOS_ECONOMIA[18]);
      }
    }
    if (p < emptyNotes.size())
      if (GameObject* note = emptyNotes[p].get()) note->setActive(locked.empty());
  }
}

std::vector<std::vector<std::string>> ItemShop::listed() const { return names_; }

void ItemShop::say(const std::string& text, bool bad) {
  Text* line = message.get();
  if (!line) return;
  // The line is made active first, so the animator trigger below goes to an object that is
  // switched on.
  showLine(true);
  line->setText(text);
  line->color = bad ? Color{0.88f, 0.27f, 0.48f, 1} : Color{0.2f, 0.55f, 0.42f, 1};
  if (Animator* a = line->gameObject().getComponent<Animator>()) a->setTrigger(bad ? "sacudir" : "aparecer");
}

bool ItemShop::buy(const std::string& nombre) {
  std::string categoria;
  // The category is whatever stands before "Compra_" at the very start of the name: "ojosCompra_3"
  // matches "ojos". With no match it stays empty and the purchase is refused below.
  for (const std::string& c : categories)
    if (nombre.rfind(c + "Compra_", 0) == 0) categoria = c;
  // The locked list is read afresh because the pressed entry may be older than the data. The check
  // comes before the payment, so an item that is no longer locked costs nothing, and the refill
  // removes its entry.
  const std::vector<ItemIndividual> locked = categoria.empty() ? std::vector<ItemIndividual>{} : lockedOf(categoria);
  if (std::none_of(locked.begin(), locked.end(), [&](const ItemIndividual& it) { return *it.Nombre == nombre; })) {
    log::warn("ItemShop: ", nombre, " is not a locked item of the store");
    refill();
    return false;
  }
  CurrencyController* coins = CurrencyController::Instance();
  // A failed RemoveCurrency leaves the balance alone, so returning here needs no refund. At the
  // default price of 60, a balance of 100 buys one item and leaves 40, and the next purchase is
  // refused.
  if (!coins || !coins->RemoveCurrency(price)) {
    say(economyTexts().DATOS_ECONOMIA[12], true);
    return false;
  }
  // With an editor present the unlock goes through it, since lockedOf() then reads the editor's
  // list; otherwise it is written straight to the data.
  if (ControlJuego* cj = ControlJuego::instance()) cj->comprar(nombre);
  else if (ManejadorDatos* d = datos()) d->actualizarItemCompra(nombre, true);
  log::info("ItemShop: bought ", nombre, " for ", price, " coins");
  say(economyTexts().DATOS_ECONOMIA[13], false);
  refreshEditorPanel(categoria);
  // Kept last because a click passes in the name held by the button's own listener, and refill()
  // removes that listener. Nothing may read nombre after this call.
  refill();
  return true;
}

void ItemShop::refreshEditorPanel(const std::string& categoria) {
  ControlJuego* cj = ControlJuego::instance();
  ObjetPooler* pool = ObjetPooler::current();
  if (!cj || !pool || cj->ActivePanel.empty()) return;
  // Only an open panel of the bought item's category has to change; other panels are left as they
  // are.
  if (ControlJuego::categoriaCatalogo(cj->ActivePanel, true) != categoria) return;
  GameObject* panel = cj->PrefabPanel.get();
  if (!panel || !panel->activeInHierarchy()) return;
  // The open panel lists the item as unlocked from now on, scrolled where it was.
  ScrollRect* scroll = panel->getComponentInChildren<ScrollRect>(true);
  // Read before the elements are loaded again and restored after the chosen one is marked.
  const Vector2 where = scroll ? scroll->normalizedPosition : Vector2{0, 1};
  pool->setParentName(cj->ActivePanel);
  cj->cargarElementosTema(cj->ActivePanel);
  cj->marcarElegido(cj->ActivePanel);
  if (scroll) scroll->setNormalizedPosition(where);
}

void ItemShop::showItem(const std::string& nombre) {
  StoreControl* store = StoreControl::Instance();
  for (std::size_t p = 0; p < names_.size(); ++p) {
    auto at = std::find(names_[p].begin(), names_[p].end(), nombre);
    // A name that is in no list falls through the loop, and the store stays on its current view.
    if (at == names_[p].end()) continue;
    // The tab is switched first, so that the entry is on view when its trigger is set. Without a
    // StoreControl the entry is still triggered.
    if (store) {
      store->mostrarPanelItems(int(p));
      store->cambiarPantalla("items");
    }
    GameObject* entry = entries_[p][std::size_t(at - names_[p].begin())].get();
    if (entry)
      if (Animator* a = entry->getComponent<Animator>()) a->setTrigger("elegido");
    return;
  }
}

}  // namespace lf
