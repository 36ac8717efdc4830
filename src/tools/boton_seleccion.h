#pragma once
// Hands out the normal and the highlighted picture of a category's button.
// The instance survives scene loads; a second copy destroys itself.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/core.h"

namespace lf {

class botonSeleccion : public SingleInstance<botonSeleccion> {
  LF_BEHAVIOUR(botonSeleccion)

 public:
  static void describe(TypeBuilder<botonSeleccion>& t);

  // Pictures of "Sprites/botones/categoriaSeleccion" and "Sprites/botones/categoria",
  // in sheet order, loaded when the scene starts.
  std::vector<SpritePtr> botonesSeleccionados;
  std::vector<SpritePtr> botonesNormales;

  // The picture index of a category's button, the same in both sheets; 0 for
  // a name the table does not know (compared exactly).
  static int categoriaR(std::string_view categoria);

  // The highlighted or the normal picture of the category's button; null
  // when the sheet has no picture at that index.
  SpritePtr devolverBotonSeleccionado(const std::string& categoria, bool seleccionado);

  void awake() override;
  void start() override;

 private:
  void cargar();
};

}  // namespace lf
