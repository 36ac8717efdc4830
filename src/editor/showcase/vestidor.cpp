/*
 * Dresses a character object from a stored record. vestir sets the layer order, then takes each
 * element in turn: mirror, picture, colour and place. Pictures go through ponerItem, which turns
 * an item name into a number, gets the sprites from picturesOfItem and spreads them over the
 * layers that belong together. Parts are found by name below the base object, and the mask picture
 * stands for an empty layer.
 */
#include "editor/showcase/vestidor.h"

#include <algorithm>

#include "editor/categorias.h"
#include "platform/services/log.h"

namespace lf {

namespace {

namespace cat = categorias;

// As the first colour of an element this means that no colour was stored, and vestir leaves the
// part's tint as it is.
constexpr Color kSinColor{0, 0, 0, 0};
// The mirrored state: a half turn about the vertical axis.
constexpr Quaternion kGirado{0, -1, 0, 0};

void mostrar(GameObject* o, const SpritePtr& sprite) {
  if (!o) return;
  if (Image* image = o->getComponent<Image>()) image->setSprite(sprite);
}

void pintar(GameObject* o, Color color) {
  if (!o) return;
  if (Image* image = o->getComponent<Image>()) image->setColor(color);
}

bool contiene(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

}  // namespace

CharacterDresser::CharacterDresser(GameObject& base, Resources& resources, Pictures pictures)
    : base_(base), resources_(resources), pictures_(std::move(pictures)) {
  // Pictures the scene leaves unset are the game's own.
  if (!pictures_.mascara) pictures_.mascara = resources_.load(cat::kRutaMascara);
  if (!pictures_.manosSimples) pictures_.manosSimples = resources_.load("Sprites/manos/ManosSimples");
  if (!pictures_.manosMedias) pictures_.manosMedias = resources_.load("Sprites/manos/ManosMedias");
}

GameObject* CharacterDresser::obtenerItem(std::string_view temaReal) const {
  if (temaReal == cat::kCuerpo1) {
    GameObject* cuerpo = base_.findChild(cat::kCuerpo);
    return cuerpo ? cuerpo->findChild(cat::kCuerpo1) : nullptr;
  }
  // "sueter_0" loses its "_0" to give the layer "sueter", in which the child "sueter_0" is then
  // looked for.
  if (size_t at = temaReal.find("_0"); at != std::string_view::npos) {
    std::string padre = quitarTodo(std::string(temaReal), "_0");
    GameObject* layer = base_.findChild(padre);
    return layer ? layer->findChild(temaReal) : nullptr;
  }
  return base_.findChild(temaReal);
}

std::vector<SpritePtr> picturesOfItem(Resources& resources, const std::string& tema, int indice,
                                      const SpritePtr& mascara) {
  const std::string base = quitarTodo(tema, cat::kCompra);
  const std::string ruta = rutaDeItem(tema, indice);
  if (!resources.exists(ruta)) {
    log::warn("No picture \"", ruta, "\"");
    return {};
  }
  // For these two themes the result holds either two pictures or none. ponerItem reads P[1]
  // without checking the size, so a one-picture sheet has to be filled up with the mask.
  if (base == cat::kCuerpo || base == cat::kSueter) {
    std::vector<SpritePtr> sheet = resources.loadSheet(ruta);
    if (sheet.empty()) return {};
    return {sheet[0], sheet.size() >= 2 ? sheet[1] : mascara};
  }
  return {resources.load(ruta)};
}

std::vector<SpritePtr> CharacterDresser::obtenerSprite(const std::string& tema, int indice) {
  return picturesOfItem(resources_, tema, indice, pictures_.mascara);
}

bool CharacterDresser::ponerItem(std::string categoria, std::string nombre) {
  // The suffix is taken from the item name and removed from the category, because bought items
  // share the ordinary layer. "sueterCompra_2" goes on layer "sueter", but its number and picture
  // are looked up under "sueterCompra".
  const bool compra = contiene(nombre, cat::kCompra);
  categoria = quitarTodo(std::move(categoria), cat::kCompra);
  const std::string suffix = compra ? std::string(cat::kCompra) : std::string();
  if (contiene(nombre, cat::kManosBase)) nombre = cat::kMascara;
  GameObject* T = obtenerItem(categoria);
  if (!T) {
    log::warn("CharacterDresser: \"", base_.name(), "\" has no layer \"", categoria, "\"");
    return false;
  }
  // Empties the part together with the layers that depend on it: a removed sweater also clears its
  // second layer and brings back the sleeveless hands, and a removed body clears "cuerpo_1".
  auto vaciar = [&] {
    mostrar(T, pictures_.mascara);
    if (categoria == cat::kSueter) {
      mostrar(obtenerItem(cat::kSueter0), pictures_.mascara);
      mostrar(obtenerItem(cat::kManos), pictures_.manosSimples);
    } else if (categoria == cat::kCuerpo) {
      mostrar(obtenerItem(cat::kCuerpo1), pictures_.mascara);
    }
  };
  if (nombre == cat::kMascara) {
    vaciar();
    return true;
  }
  std::vector<SpritePtr> P;
  if (std::optional<int> n = numeroDeItem(nombre, categoria + suffix + "_")) P = obtenerSprite(categoria + suffix, *n);
  if (P.empty()) {
    log::warn("CharacterDresser: \"", nombre, "\" is not shown on \"", categoria, "\"");
    // An unknown item empties the part rather than leaving the previous one showing.
    vaciar();
    return false;
  }
  if (categoria == cat::kSueter) {
    // The sheet's order is crossed over: its second picture goes on the sweater layer and its
    // first on "sueter_0". If the second one is named like the mask there are no sleeves, so the
    // plain hands are used.
    mostrar(T, P[1]);
    mostrar(obtenerItem(cat::kSueter0), P[0]);
    mostrar(obtenerItem(cat::kManos), P[1]->name == cat::kMascara ? pictures_.manosSimples : pictures_.manosMedias);
  } else {
    mostrar(T, P[0]);
    if (categoria == cat::kCuerpo) mostrar(obtenerItem(cat::kCuerpo1), P[1]);
  }
  return true;
}

void CharacterDresser::rotarObjetoActivo(std::string_view panelActivo) {
  if (GameObject* part = obtenerItem(panelActivo)) part->setLocalRotation(kGirado);
}

void CharacterDresser::ordenarCapas(const TextArray& capas) {
  // Every object of the character but the three sub-layers can take a place.
  const std::size_t objetos = base_.subtree(true).size();
  const std::size_t k = objetos > 3 ? objetos - 3 : 0;
  // With 20 objects counted and 25 entries, only the first 17 entries are used.
  const std::size_t n = std::min(capas.size(), k);
  // Ascending order matters: a layer pulled forward to place i leaves the places below i as
  // already set. A skipped entry still uses up its index, so the entries after it keep their own
  // places.
  for (std::size_t i = 0; i < n; ++i) {
    if (!capas[i]) continue;
    log::info(*capas[i]);
    if (*capas[i] == cat::kCabeza) continue;
    if (GameObject* layer = base_.findChild(*capas[i])) layer->setSiblingIndex(int(i));
    else log::warn("CharacterDresser: \"", base_.name(), "\" has no layer \"", *capas[i], "\"; passed over");
  }
}

void CharacterDresser::vestir(const Personaje& p) {
  if (p.OrdenPartes) ordenarCapas(*p.OrdenPartes);
  if (!p.Elementos) return;
  for (const Elemento& e : *p.Elementos) {
    const std::string c = e.Categoria.value_or("");
    if (e.Rotado) rotarObjetoActivo(c);
    if (c != cat::kBase) ponerItem(c, e.Nombre.value_or(""));
    GameObject* T = obtenerItem(c);
    // The background takes a picture only; its colour and position are passed over.
    if (!T || c == cat::kFondo) continue;
    if (e.Color && !e.Color->empty() && (*e.Color)[0] != kSinColor) {
      const std::vector<Color>& colores = *e.Color;
      if (c == cat::kSueter) {
        // Colours follow the same crossing as the pictures: the second for the sweater layer, the
        // first for "sueter_0". A single colour paints both.
        pintar(T, colores[colores.size() > 1 ? 1 : 0]);
        pintar(obtenerItem(cat::kSueter0), colores[0]);
      } else {
        pintar(T, colores[0]);
        // The body's colour is the skin's, so hands and ears take it as well.
        if (c == cat::kCuerpo) {
          pintar(obtenerItem(cat::kManos), colores[0]);
          pintar(obtenerItem("orejas"), colores[0]);
        }
      }
    }
    // A zero position counts as not stored and keeps the part where the template has it.
    if (e.Posicion != Vector3{}) T->setLocalPosition(e.Posicion);
  }
}

}  // namespace lf
