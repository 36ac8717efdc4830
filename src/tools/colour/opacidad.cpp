/*
 * Links the opacity slider to the alpha of one picture. The open category and the layer toggles go
 * through opacityTarget, which picks the picture; cambiarOpacidad writes the slider's value to it
 * and leerOpacidad copies its alpha back to the slider. Both go through ObtenerImg, which may also
 * switch the toggles, while alfaElegido makes the same choice and changes nothing.
 */
#include "tools/colour/opacidad.h"

#include "platform/services/log.h"
#include "tools/colour/part_colouring.h"
#include "tools/colour/part_lookup.h"
#include "tools/colour/seleccionador_capa.h"

namespace lf {

void Opacidad::describe(TypeBuilder<Opacidad>& t) {
  t.field("panelOpacidad", &Opacidad::panelOpacidad);
  t.field("slider_Opacidad", &Opacidad::slider_Opacidad);
  t.operation("cambiarOpacidad", &Opacidad::cambiarOpacidad);
  t.operation("mostrarPanelOpacidad", &Opacidad::mostrarPanelOpacidad);
  t.operation("leerOpacidad", &Opacidad::leerOpacidad);
}

// Has a side effect: when the target asks for it, the first toggle is switched on. The target
// already points at the first layer by then, so it need not be worked out again.
Image* Opacidad::ObtenerImg() {
  if (tools::pickerOpen(engine())) return nullptr;
  std::optional<std::string> category = tools::activeCategory(engine());
  if (!category) return nullptr;
  SeleccionadorCapa& layers = SeleccionadorCapa::Instance();
  LayerTarget target = opacityTarget(*category, layers.obtenerNum());
  if (target.toFirstLayer) layers.seleccionarPrimeraCapa();
  return target.images.empty() ? nullptr : target.images.front();
}

std::optional<float> Opacidad::alfaElegido() {
  if (tools::pickerOpen(engine())) return std::nullopt;
  std::optional<std::string> category = tools::activeCategory(engine());
  if (!category) return std::nullopt;
  // toFirstLayer is ignored here on purpose of reading alone: OpacityLabel calls this from its
  // update, and must not move the toggles.
  LayerTarget target = opacityTarget(*category, SeleccionadorCapa::Instance().obtenerNum());
  if (target.images.empty() || !target.images.front()) return std::nullopt;
  return target.images.front()->color.a;
}

void Opacidad::cambiarOpacidad() {
  Image* image = ObtenerImg();
  activeImg = image;
  if (!image || !slider_Opacidad) return;
  const float value = slider_Opacidad->value;
  // Wraps the picture already found, so that the alpha is written by applyOpacity, which keeps
  // red, green and blue.
  LayerTarget target;
  target.images.push_back(image);
  applyOpacity(target, value);
  log::info("Opacidad ", value, " ", image->color.r, " ", image->color.g, " ", image->color.b, " ", image->color.a);
}

void Opacidad::mostrarPanelOpacidad() {
  if (GameObject* p = panelOpacidad.get()) p->setActive(!p->activeSelf());
}

void Opacidad::leerOpacidad() {
  Image* image = ObtenerImg();
  if (image && slider_Opacidad) slider_Opacidad->setValue(image->color.a, false);
}

}  // namespace lf
