/*
 * Switches the store between its chest and items views and keeps one slider in step with the shown
 * view's ScrollRect. cambiarPantalla shows one view, hides the other and hands the scroll area to
 * attach; for the items view it goes on to mostrarPanelItems, which does the same for one panel.
 * Both directions of the slider link meet in attached_: the listener added in start reads it, and
 * attach sets it and listens to the new area.
 */
#include "economy/store_control.h"

#include "economy/click_sound.h"
#include "platform/services/log.h"

namespace lf {
namespace {

// An index past the end, such as 5 for two tabs, makes all tabs normal. An unset picture leaves a
// tab as it is.
void pick(const std::vector<Ref<Image>>& tabs, std::size_t chosen, const SpritePtr& normal, const SpritePtr& selected) {
  for (std::size_t i = 0; i < tabs.size(); ++i)
    if (Image* tab = tabs[i].get()) {
      const SpritePtr& picture = i == chosen ? selected : normal;
      if (picture) tab->setSprite(picture);
    }
}

}  // namespace

void StoreControl::describe(TypeBuilder<StoreControl>& t) {
  t.field("cofre", &StoreControl::cofre)
      .field("items", &StoreControl::items)
      .field("btnsItems", &StoreControl::btnsItems)
      .field("scrollbarT", &StoreControl::scrollbarT)
      .field("audioClick", &StoreControl::audioClick)
      .field("itemsPaneles", &StoreControl::itemsPaneles)
      .field("viewTabs", &StoreControl::viewTabs)
      .field("itemTabs", &StoreControl::itemTabs)
      .field("tabNormal", &StoreControl::tabNormal)
      .field("tabSelected", &StoreControl::tabSelected);
  t.operation("cambiarPantalla", &StoreControl::cambiarPantalla)
      .operation("mostrarPanelItems", &StoreControl::mostrarPanelItems);
}

// A later store replaces an earlier one.
void StoreControl::awake() { instance_ = this; }

void StoreControl::onDestroy() {
  if (ScrollRect* scroll = attached_.get()) scroll->onValueChanged.removeListener(scrollListener_);
  // A later store may already hold instance_, so only the current holder clears it.
  if (instance_.get() == this) instance_ = nullptr;
}

void StoreControl::start() {
  if (Slider* bar = scrollbarT.get()) {
    Ref<StoreControl> self(this);
    sliderListener_ = bar->onValueChanged.addListener([self](float value) {
      if (!self) return;
      // attached_ is read at each move of the bar, so this one listener follows every change of
      // view; x is kept.
      if (ScrollRect* scroll = self->attached_.get())
        scroll->setNormalizedPosition({scroll->normalizedPosition.x, value});
    });
  }
}

ScrollRect* StoreControl::scrollOf(GameObject* view) const {
  if (!view) return nullptr;
  return view->getComponentInChildren<ScrollRect>(true);
}

void StoreControl::attach(GameObject* view) {
  ScrollRect* scroll = scrollOf(view);
  if (ScrollRect* old = attached_.get(); old && old != scroll) old->onValueChanged.removeListener(scrollListener_);
  if (!scroll || scroll == attached_.get()) return;
  attached_ = scroll;
  Ref<StoreControl> self(this);
  scrollListener_ = scroll->onValueChanged.addListener([self](Vector2 position) {
    if (self && self->scrollbarT) self->scrollbarT->setValue(position.y, false);
  });
  // The bar takes the new view's position at once, without waiting for its first scroll.
  if (Slider* bar = scrollbarT.get()) bar->setValue(scroll->normalizedPosition.y, false);
}

void StoreControl::cambiarPantalla(std::string tipo) {
  playClick(audioClick.get());
  const bool chest = tipo == "cofre";
  if (!chest && tipo != "items") return;
  GameObject* shown = chest ? cofre.get() : items.get();
  GameObject* hidden = chest ? items.get() : cofre.get();
  if (hidden) hidden->setActive(false);
  if (shown) shown->setActive(true);
  if (GameObject* tabs = btnsItems.get()) tabs->setActive(!chest);
  // The shared bar drives the shown view (the items view through its open panel).
  attach(chest ? shown : (panel_ < int(itemsPaneles.size()) ? itemsPaneles[std::size_t(panel_)].get() : shown));
  shown_ = tipo;
  // Tab 0 is the chest, tab 1 the items.
  pick(viewTabs, chest ? 0 : 1, tabNormal, tabSelected);
  // panel_ starts at 0 and survives a visit to the chest, so the items view reopens on its last
  // panel.
  if (!chest) mostrarPanelItems(panel_);
}

// An index outside the list, such as -1, leaves the open panel and panel_ unchanged.
void StoreControl::mostrarPanelItems(int indice) {
  if (indice < 0 || indice >= int(itemsPaneles.size())) return;
  panel_ = indice;
  for (std::size_t i = 0; i < itemsPaneles.size(); ++i)
    if (GameObject* panel = itemsPaneles[i].get()) panel->setActive(int(i) == indice);
  attach(itemsPaneles[std::size_t(indice)].get());
  pick(itemTabs, std::size_t(indice), tabNormal, tabSelected);
}

}  // namespace lf
