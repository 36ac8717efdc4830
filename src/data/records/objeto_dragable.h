#pragma once
// Stickers of the scene: a picture sticker (ObjetoDragable) and a text
// sticker (ObjetoDragableLetra, which adds its box style and text). A stored
// list of stickers may hold both kinds, so a list entry is a Sticker.

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "data/records/text.h"

namespace lf {

struct ObjetoDragable {
  float X = 0;
  float Y = 0;
  // The picture's name; for a text sticker the name of its scene object.
  OptionalText Name;

  ObjetoDragable() = default;
  ObjetoDragable(float x, float y, std::string name) : X(x), Y(y), Name(std::move(name)) {}

  friend bool operator==(const ObjetoDragable&, const ObjetoDragable&) = default;
};

struct ObjetoDragableLetra : ObjetoDragable {
  // Name of the picture behind the text.
  OptionalText TipoCuadro;
  // The text the player typed.
  OptionalText Texto;

  ObjetoDragableLetra() = default;
  ObjetoDragableLetra(std::string tipoCuadro, std::string texto)
      : TipoCuadro(std::move(tipoCuadro)), Texto(std::move(texto)) {}
  ObjetoDragableLetra(float x, float y, std::string name, std::string tipoCuadro,
                      std::string texto)
      : ObjetoDragable(x, y, std::move(name)),
        TipoCuadro(std::move(tipoCuadro)),
        Texto(std::move(texto)) {}

  friend bool operator==(const ObjetoDragableLetra&, const ObjetoDragableLetra&) = default;
};

// One entry of a list of stickers: either kind.
using Sticker = std::variant<ObjetoDragable, ObjetoDragableLetra>;

// The properties both kinds share.
inline const ObjetoDragable& stickerBase(const Sticker& sticker) {
  return std::visit([](const auto& s) -> const ObjetoDragable& { return s; }, sticker);
}
inline ObjetoDragable& stickerBase(Sticker& sticker) {
  return std::visit([](auto& s) -> ObjetoDragable& { return s; }, sticker);
}

}  // namespace lf
