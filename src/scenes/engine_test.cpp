/*
 * Button operations and drag callbacks that write their outcome into text labels, so a run can be
 * followed on screen. Scene data reaches the operations by the names given in describe, and the
 * delayed message goes through such a name too. Labels and the drop zone are optional references,
 * tested before use.
 */
#include "scenes/engine_test.h"

#include <cstdio>

#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/core/random.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/layout.h"
#include "platform/services/log.h"
#include "platform/ui/rect_layout.h"

namespace lf::scenes {

// The string must match the operation name given in describe; the compiler cannot check it.
void EngineTestPanel::pulsar() { invoke("mostrarMensaje", _retraso); }

void EngineTestPanel::mostrarMensaje() {
  // Counts even without a label, so the number is calls made, not texts shown: by default "Hola
  // 1", then "Hola 2".
  ++shown;
  if (_mensaje) _mensaje->setText(_texto + " " + std::to_string(shown));
}

void EngineTestPanel::cargarEscena(std::string nombre) { engine().scenes().load(nombre); }

void EngineTestPanel::tirarDado() {
  DateTime now = dateFromTicks(Clock::current().nowTicks());
  char when[32];
  std::snprintf(when, sizeof when, "%04d-%02d-%02d %02d:%02d:%02d", now.year, now.month, now.day, now.hour,
                now.minute, now.second);
  if (_dado) _dado->setText(std::to_string(Random::global().range(1, 1000001)) + " " + when);
}

void EngineTestPanel::fallar() { log::error("EngineTest: the failure button was pressed"); }

bool DraggableSticker::onBeginDrag(const PointerEventData&) {
  if (_estado) _estado->setText("arrastrando");
  return true;
}

void DraggableSticker::onDrag(const PointerEventData& e) {
  GameObject& self = gameObject();
  if (!self.hasRect()) return;
  // The sticker lies on an overlay canvas, where canvas units are its parent's units.
  setAnchoredPosition(self, self.rect()->anchoredPosition + e.delta);
}

void DraggableSticker::onEndDrag(const PointerEventData& e) {
  if (!_estado) return;
  // With no zone set, a drop reads as "fuera".
  bool inside = _zona && rectContainsCanvasPoint(*_zona, e.position);
  _estado->setText(inside ? "dentro" : "fuera");
}

void registerEngineTestBehaviours() {
  registerBehaviour<EngineTestPanel>();
  registerBehaviour<DraggableSticker>();
}

}  // namespace lf::scenes
