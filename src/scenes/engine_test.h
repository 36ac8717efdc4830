#pragma once
// Behaviours of the engine test scene: a panel whose button shows a message
// after a delayed call, and a sticker the player drags onto a drop zone.

#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/behaviour_type.h"
#include "platform/core/graphics.h"
#include "platform/ui/event_handlers.h"

namespace lf::scenes {

class EngineTestPanel : public Behaviour {
  LF_BEHAVIOUR(EngineTestPanel)
 public:
  static void describe(TypeBuilder<EngineTestPanel>& t) {
    t.operation("pulsar", &EngineTestPanel::pulsar);
    t.operation("mostrarMensaje", &EngineTestPanel::mostrarMensaje);
    t.operation("cargarEscena", &EngineTestPanel::cargarEscena);
    t.operation("tirarDado", &EngineTestPanel::tirarDado);
    t.operation("fallar", &EngineTestPanel::fallar);
    t.field("_mensaje", &EngineTestPanel::_mensaje);
    t.field("_dado", &EngineTestPanel::_dado);
    t.field("_texto", &EngineTestPanel::_texto);
    t.field("_retraso", &EngineTestPanel::_retraso);
  }

  // The button: the message appears `_retraso` seconds later.
  void pulsar();
  void mostrarMensaje();
  // Another scene by name, loaded at the end of this frame.
  void cargarEscena(std::string nombre);
  // Shows a random draw and the clock's date and time (for seeded runs).
  void tirarDado();
  // Logs an error (for the play-through that checks logged errors fail a run).
  void fallar();

  Ref<Text> _mensaje;
  Ref<Text> _dado;
  std::string _texto = "Hola";
  float _retraso = 0.5f;
  int shown = 0;
};

class DraggableSticker : public Behaviour, public DragHandler {
  LF_BEHAVIOUR(DraggableSticker)
 public:
  static void describe(TypeBuilder<DraggableSticker>& t) {
    t.field("_zona", &DraggableSticker::_zona);
    t.field("_estado", &DraggableSticker::_estado);
  }

  bool onBeginDrag(const PointerEventData& e) override;
  void onDrag(const PointerEventData& e) override;
  void onEndDrag(const PointerEventData& e) override;

  // Where a drop counts, and the label that says whether it landed there.
  Ref<GameObject> _zona;
  Ref<Text> _estado;
};

void registerEngineTestBehaviours();

}  // namespace lf::scenes
