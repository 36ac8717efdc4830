#include "scenes/engine_test.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_layout.h"

namespace lf::scenes {

void EngineTestPanel::pulsar() { invoke("mostrarMensaje", _retraso); }

void EngineTestPanel::mostrarMensaje() {
  ++shown;
  if (_mensaje) _mensaje->setText(_texto + " " + std::to_string(shown));
}

void EngineTestPanel::cargarEscena(std::string nombre) { engine().scenes().load(nombre); }

void DraggableSticker::onBeginDrag(const PointerEventData&) {
  if (_estado) _estado->setText("arrastrando");
}

void DraggableSticker::onDrag(const PointerEventData& e) {
  GameObject& self = gameObject();
  if (!self.hasRect()) return;
  // The sticker lies on an overlay canvas, where canvas units are its parent's units.
  setAnchoredPosition(self, self.rect()->anchoredPosition + e.delta);
}

void DraggableSticker::onEndDrag(const PointerEventData& e) {
  if (!_estado) return;
  bool inside = _zona && rectContainsCanvasPoint(*_zona, e.position);
  _estado->setText(inside ? "dentro" : "fuera");
}

void registerEngineTestBehaviours() {
  registerBehaviour<EngineTestPanel>();
  registerBehaviour<DraggableSticker>();
}

}  // namespace lf::scenes
