#pragma once
// The pickers of the scene: backgrounds and floors, the sticker families,
// and the text boxes. One card over the scene's button bar shows a row of
// family tabs and the family's choices; pressing a choice sets the
// background or floor, or drops a sticker. The card holds no words, so it
// reads the same in every language.

#include <string>
#include <vector>

#include "platform/core/core.h"

namespace lf {

class ScenePanel : public Behaviour {
  LF_BEHAVIOUR(ScenePanel)

 public:
  static void describe(TypeBuilder<ScenePanel>& t);

  // The families each button of the scene's bar opens, first one shown.
  static std::vector<std::string> familiasDe(const std::string& grupo);

  // The card, the tab row, the choices' holder and its scroll view.
  Ref<GameObject> tarjeta;
  Ref<GameObject> pestanas;
  Ref<GameObject> contenido;
  Ref<ScrollRect> scroll;
  // Templates of one choice and one tab.
  Ref<GameObject> entrada;
  Ref<GameObject> pestana;
  // The picture of a "none" choice.
  SpritePtr ninguno;

  // Opens the card on `grupo` ("fondo", "sticker" or "texto"); the same
  // group again closes it.
  void abrir(std::string grupo);
  void cerrar();
  // Shows the choices of one family.
  void mostrarFamilia(std::string familia);

  const std::string& grupoAbierto() const { return grupo_; }
  const std::string& familiaAbierta() const { return familia_; }

 private:
  struct Opcion {
    std::string nombre;
    SpritePtr imagen;
  };
  std::vector<Opcion> opciones(const std::string& familia);
  void marcarElegido();
  std::string grupo_;
  std::string familia_;
};

}  // namespace lf
