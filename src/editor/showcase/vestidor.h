#pragma once
// Dresses a character object of its own (a copy of the character template:
// layers as direct children, "cuerpo_1" and "cabeza" under "cuerpo",
// "sueter_0" under "sueter") in a stored record, with its own pictures:
// the items, colours, places, mirrors and layer order the record holds.
// The showcase of the last saved character and the exported picture of a
// character use it; nothing of the edited character is touched.

#include <string>
#include <string_view>
#include <vector>

#include "data/records/personaje.h"
#include "platform/core/core.h"

namespace lf {

// The one or two pictures of item `indice` of `tema` (which may carry
// "Compra"): a body or a sweater has two, the second `mascara` when its
// sheet holds one; empty (logged) when the picture does not exist.
std::vector<SpritePtr> picturesOfItem(Resources& resources, const std::string& tema, int indice,
                                      const SpritePtr& mascara);

class CharacterDresser {
 public:
  struct Pictures {
    SpritePtr mascara;       // the empty picture
    SpritePtr manosSimples;  // hands without sleeves
    SpritePtr manosMedias;   // hands under a sweater with sleeves
  };

  CharacterDresser(GameObject& base, Resources& resources, Pictures pictures);

  // The record on the character: order first, then every part in turn.
  void vestir(const Personaje& p);

  // A part by name: "cuerpo_1" under "cuerpo", a name holding "_0" under
  // the layer named without it, any other a direct child; null when absent.
  GameObject* obtenerItem(std::string_view temaReal) const;
  // Puts item `nombre` on part `categoria`; false (the part emptied, logged)
  // when the name is not an item of it or its picture does not exist.
  bool ponerItem(std::string categoria, std::string nombre);
  std::vector<SpritePtr> obtenerSprite(const std::string& tema, int indice);
  void rotarObjetoActivo(std::string_view panelActivo);
  // Layers to the saved order: entry i to place i, for as many entries as
  // both the order and the character have; unknown names and "cabeza" are
  // passed over.
  void ordenarCapas(const TextArray& capas);

 private:
  GameObject& base_;
  Resources& resources_;
  Pictures pictures_;
};

}  // namespace lf
